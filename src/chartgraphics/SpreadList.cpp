#include "chartgraphics/SpreadList.h"

#include "chartgraphics/GPlanet.h"
#include "graphics/WheelGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace selvanta {

namespace {

constexpr double kFixedGap = 300;  // 3 degrees, in hundredths
constexpr double kFull = 36000;
constexpr double kRad = std::numbers::pi / 18000;  // radians per hundredth of a degree

IntPoint boxOf(const tSpreadRec& r)
{
    return r.PLANET ? r.PLANET->GlyphBox() : r.BOX;
}

// The angle (hundredths) two neighbouring glyphs (or a glyph and a fixed
// label) need between them on a ring of radius R around the angle of `mid`.
double gapBetween(const tSpreadRec& a, const tSpreadRec& b, double aspd, double mid, double R)
{
    if ((!a.PLANET && !a.LABEL && !b.PLANET && !b.LABEL) || R <= 0)
        return kFixedGap;
    // Along the circle a glyph at wheel angle t moves by (sin t, cos t).
    const double angle = mid * kRad - aspd;
    const double chord = BoxesApart(boxOf(a), boxOf(b), std::sin(angle), std::cos(angle));
    if (chord >= 2 * R)
        return kFull / 2;
    return 2 * std::asin(chord / (2 * R)) / kRad;
}

// Places the glyphs at u (ascending, unwrapped) with at least gaps[i]
// between glyph i and i + 1, moving them as little as possible: runs of
// glyphs too close together become blocks centred on their mean, and a
// block that then reaches its neighbour joins it.
std::vector<double> placeInLine(const std::vector<double>& u, const std::vector<double>& gaps,
                                const std::vector<bool>& fixed = {})
{
    // A fixed label holds its block where it stands.
    auto weight = [&fixed](size_t j) { return j < fixed.size() && fixed[j] ? 1e6 : 1.0; };
    struct Block {
        size_t first, last;
        double start;
        double span;  // from the first glyph to the last
    };
    const size_t n = u.size();
    std::vector<double> offset(n, 0);  // from the block's first glyph
    std::vector<Block> blocks;
    for (size_t i = 0; i < n; ++i) {
        blocks.push_back({i, i, u[i], 0});
        offset[i] = 0;
        while (blocks.size() > 1) {
            Block& prev = blocks[blocks.size() - 2];
            const Block& cur = blocks.back();
            if (prev.start + prev.span + gaps[prev.last] <= cur.start)
                break;
            double o = prev.span + gaps[prev.last];
            for (size_t j = cur.first; j <= cur.last; ++j) {
                offset[j] += o;
            }
            prev.last = cur.last;
            prev.span = offset[prev.last];
            double sum = 0, weights = 0;
            for (size_t j = prev.first; j <= prev.last; ++j) {
                sum += weight(j) * (u[j] - offset[j]);
                weights += weight(j);
            }
            prev.start = sum / weights;
            blocks.pop_back();
        }
    }
    std::vector<double> p(n);
    for (const Block& b : blocks)
        for (size_t j = b.first; j <= b.last; ++j)
            p[j] = b.start + offset[j];
    return p;
}

}  // namespace

double BoxesApart(IntPoint a, IntPoint b, double dx, double dy)
{
    const double w = (a.x + b.x) / 2.0;
    const double h = (a.y + b.y) / 2.0;
    const double inf = std::numeric_limits<double>::infinity();
    const double x = std::fabs(dx);
    const double y = std::fabs(dy);
    return 1.1 * std::min(x > 1e-9 ? w / x : inf, y > 1e-9 ? h / y : inf);
}

std::vector<double> SpreadAlongLine(const std::vector<double>& u, const std::vector<double>& gaps, double lo,
                                    double hi)
{
    std::vector<double> p = placeInLine(u, gaps);
    const size_t n = p.size();
    // A block pushed past an end moves back inside, as a whole.
    double need = lo;
    for (size_t k = 0; k < n; ++k) {
        p[k] = std::max(p[k], need);
        need = p[k] + gaps[k];
    }
    need = hi;
    for (size_t k = n; k-- > 0;) {
        p[k] = std::min(p[k], need);
        if (k > 0)
            need = p[k] - gaps[k - 1];
    }
    return p;
}

int Compare(const tSpreadRec& Item1, const tSpreadRec& Item2)
{
    if (Item1.POS < Item2.POS)
        return -1;
    return Item1.POS > Item2.POS ? 1 : 0;
}

void tSpreadList::SortOut()
{
    std::sort(ITEMS.begin(), ITEMS.end(),
              [](const tSpreadRec& a, const tSpreadRec& b) { return Compare(a, b) < 0; });
}

bool tSpreadList::SpreadPositions(double R)
{
    const size_t n = ITEMS.size();
    if (n < 2)
        return true;
    bool fits = true;
    std::vector<double> truePos(n);
    for (size_t i = 0; i < n; ++i)
        truePos[i] = ITEMS[i].POS;
    std::vector<double> placed = truePos;
    double aspd = 0;
    for (const tSpreadRec& r : ITEMS)
        if (r.PLANET) {
            aspd = r.PLANET->ASPD;
            break;
        }
    auto gapAfter = [&](size_t i) {
        const size_t j = (i + 1) % n;
        double d = placed[j] - placed[i];
        if (j == 0)
            d += kFull;
        const double gap = gapBetween(ITEMS[i], ITEMS[j], aspd, placed[i] + d / 2, R);
        if (!ITEMS[i].LABEL || !ITEMS[j].LABEL)
            return gap;
        // Two labels side by side push each other no further apart than
        // they stand.
        double apart = ITEMS[j].POS - ITEMS[i].POS;
        if (j == 0)
            apart += kFull;
        return std::min(gap, apart);
    };
    // The gaps depend on where along the ring the glyphs end up: a few
    // rounds settle them.
    for (int round = 0; round < 4; ++round) {
        std::vector<double> gaps(n);
        double total = 0;
        for (size_t i = 0; i < n; ++i)
            total += gaps[i] = gapAfter(i);
        // Cut the ring where there is most room to spare.
        size_t cut = 0;
        double most = -std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            const double room = truePos[j] - truePos[i] + (j == 0 ? kFull : 0) - gaps[i];
            if (room > most) {
                most = room;
                cut = j;
            }
        }
        std::vector<double> u(n), g(n);
        std::vector<bool> fixed(n);
        for (size_t k = 0; k < n; ++k) {
            const size_t i = (cut + k) % n;
            u[k] = truePos[i] + (i < cut ? kFull : 0);
            g[k] = gaps[i];
            fixed[k] = ITEMS[i].LABEL != nullptr;
        }
        std::vector<double> p;
        fits = total < kFull;
        if (!fits) {
            // More glyphs than the ring holds: evenly along it.
            p.resize(n);
            for (size_t k = 0; k < n; ++k)
                p[k] = u[0] + k * kFull / n;
        } else {
            p = placeInLine(u, g, fixed);
            // The last may still reach round to the first: then they all
            // make one block.
            if (p[n - 1] + g[n - 1] > p[0] + kFull) {
                const double scale = kFull / total;
                double sum = 0, o = 0;
                std::vector<double> offs(n);
                for (size_t k = 0; k < n; ++k) {
                    offs[k] = o;
                    sum += u[k] - o;
                    o += g[k] * scale;
                }
                const double start = sum / n;
                for (size_t k = 0; k < n; ++k)
                    p[k] = start + offs[k];
            }
        }
        for (size_t k = 0; k < n; ++k)
            placed[(cut + k) % n] = p[k] - (((cut + k) % n) < cut ? kFull : 0);
    }
    for (size_t i = 0; i < n; ++i) {
        double v = std::fmod(std::nearbyint(placed[i]), kFull);
        if (v < 0)
            v += kFull;
        ITEMS[i].POS = int32_t(v);
    }
    return fits;
}

bool tSpreadList::Spread(double R)
{
    const bool fits = SpreadPositions(R);
    for (const tSpreadRec& rec : ITEMS) {
        if (!rec.PLANET)
            continue;
        const double a = (std::numbers::pi / 180) * (rec.POS / 100.0) - rec.PLANET->ASPD;
        rec.PLANET->CENTER = WheelPoint(R, a);
    }
    return fits;
}

}  // namespace selvanta
