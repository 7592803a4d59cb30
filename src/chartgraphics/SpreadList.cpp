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

// A glyph's record, or one that takes a glyph's room without a glyph (a
// box, staying nowhere).
bool glyphLike(const tSpreadRec& r)
{
    return r.PLANET || (!r.fixed() && r.BOX.x > 0 && r.BOX.y > 0);
}

// How far (logical units) the middle of a box (width, height) at wheel
// angle a must stand from the line along the radius at a, with a tenth to
// spare: its half extent across that line.
double acrossRadius(IntPoint box, double a)
{
    return 1.1 * (box.x / 2.0 * std::fabs(std::sin(a)) + box.y / 2.0 * std::fabs(std::cos(a)));
}

// The angle (hundredths) from a box that stays (a label, a text beside the
// wheel) at which a glyph on the ring of radius R clears it, a tenth to
// spare: the glyph after it (side 1) or before it (side -1).
double clearOfBox(const tSpreadRec& stays, const tSpreadRec& glyph, int side, double aspd, double R)
{
    const IntPoint box = boxOf(glyph);
    const double w = 1.1 * (box.x + stays.BOX.x) / 2, h = 1.1 * (box.y + stays.BOX.y) / 2;
    const double from = stays.POS * kRad - aspd;
    for (double d = 0; d < kFull / 4; d += 10) {
        const IntPoint p = WheelPoint(R, from + side * d * kRad);
        if (std::abs(p.x - stays.AT.x) >= w || std::abs(p.y - stays.AT.y) >= h)
            return d;
    }
    return kFull / 4;
}

// The angle (hundredths) two neighbouring glyphs (or a glyph and a fixed
// label or line) need between them on a ring of radius R around the angle
// of `mid`.
double gapBetween(const tSpreadRec& a, const tSpreadRec& b, double aspd, double mid, double R)
{
    if (R <= 0 || (!glyphLike(a) && !a.fixed() && !glyphLike(b) && !b.fixed()))
        return kFixedGap;
    if (a.SPAN >= 0 || b.SPAN >= 0) {
        // a comes first, counter-clockwise: a line reaches the glyph after
        // it by its SPAN, the one before it by its SPANBACK.
        if (a.SPAN >= 0 && b.SPAN >= 0)
            return 0;
        const tSpreadRec& other = a.SPAN >= 0 ? b : a;
        const double reach = a.SPAN >= 0 ? a.SPAN : b.SPANBACK;
        const double away = acrossRadius(boxOf(other), mid * kRad - aspd) + reach;
        return away >= R ? kFull / 4 : std::asin(away / R) / kRad;
    }
    if ((a.LABEL || a.STAYS || b.LABEL || b.STAYS) && (glyphLike(a) || glyphLike(b)))
        return clearOfBox(glyphLike(a) ? b : a, glyphLike(a) ? a : b, glyphLike(a) ? -1 : 1, aspd, R);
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
std::vector<double> placeInLine(const std::vector<double>& u, const std::vector<double>& gaps)
{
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
            double sum = 0;
            for (size_t j = prev.first; j <= prev.last; ++j)
                sum += u[j] - offset[j];
            prev.start = sum / double(prev.last - prev.first + 1);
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
    const bool anyFixed = std::any_of(ITEMS.begin(), ITEMS.end(), [](const tSpreadRec& r) { return r.fixed(); });
    const bool anyFree = std::any_of(ITEMS.begin(), ITEMS.end(), [](const tSpreadRec& r) { return !r.fixed(); });
    if (anyFixed && anyFree)
        return SpreadBetweenFixed(R);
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
    auto apartAfter = [&](size_t i) {
        const size_t j = (i + 1) % n;
        return placed[j] - placed[i] + (j == 0 ? kFull : 0);
    };
    auto gapAfter = [&](size_t i) {
        return gapBetween(ITEMS[i], ITEMS[(i + 1) % n], aspd, placed[i] + apartAfter(i) / 2, R);
    };
    // The gaps depend on where along the ring the glyphs end up: a few
    // rounds settle them. On a ring so full that they swing from one round
    // to the next (a glyph wider than tall needs less room where the ring
    // runs up and down), each gap then keeps the largest it has needed, until
    // every glyph stands its gap from the next.
    std::vector<double> largest(n, 0);
    for (int round = 0; round < 12; ++round) {
        std::vector<double> gaps(n);
        double total = 0;
        bool held = true;
        for (size_t i = 0; i < n; ++i) {
            gaps[i] = gapAfter(i);
            held = held && gaps[i] <= apartAfter(i) + 1;
            if (round >= 4)
                gaps[i] = std::max(gaps[i], largest[i]);
            if (round >= 3)
                largest[i] = std::max(largest[i], gaps[i]);
            total += gaps[i];
        }
        if (round >= 4 && (held || !fits))
            break;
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
        for (size_t k = 0; k < n; ++k) {
            const size_t i = (cut + k) % n;
            u[k] = truePos[i] + (i < cut ? kFull : 0);
            g[k] = gaps[i];
        }
        std::vector<double> p;
        fits = total < kFull;
        if (!fits) {
            // More glyphs than the ring holds: evenly along it.
            p.resize(n);
            for (size_t k = 0; k < n; ++k)
                p[k] = u[0] + k * kFull / n;
        } else {
            p = placeInLine(u, g);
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

bool tSpreadList::SpreadBetweenFixed(double R)
{
    double aspd = 0;
    // The glyph of the largest box, for where none may stand; and a box as
    // wide as the widest glyph and as tall as the tallest, for the room two
    // glyphs either side of a line keep (a ruler's "R10" is wider than a
    // planet of a larger box: two rulers either side of an angle's line
    // stood on each other).
    const tSpreadRec* widest = nullptr;
    tSpreadRec most;
    for (const tSpreadRec& r : ITEMS)
        if (glyphLike(r)) {
            if (r.PLANET)
                aspd = r.PLANET->ASPD;
            const IntPoint box = boxOf(r);
            if (!widest || box.x * box.y > boxOf(*widest).x * boxOf(*widest).y)
                widest = &r;
            most.BOX = {std::max(most.BOX.x, box.x), std::max(most.BOX.y, box.y)};
        }
    if (!widest)
        return false;
    // Where on the ring no glyph may stand: about each record that stays,
    // the angles at which a glyph would meet it, overlapping ones as one.
    struct Span {
        double from, to;  // hundredths, from may be negative
    };
    std::vector<Span> spans;
    std::vector<size_t> glyphs;
    for (size_t i = 0; i < ITEMS.size(); ++i) {
        const tSpreadRec& r = ITEMS[i];
        if (!r.fixed()) {
            glyphs.push_back(i);
            continue;
        }
        Span sp{r.POS - gapBetween(*widest, r, aspd, r.POS, R), r.POS + gapBetween(r, *widest, aspd, r.POS, R)};
        // The glyphs either side of a small label off the ring's middle
        // would meet each other round it: they keep their own room apart.
        const double apart = gapBetween(most, most, aspd, r.POS, R);
        if (sp.to - sp.from < apart) {
            const double grow = (apart - (sp.to - sp.from)) / 2;
            sp.from -= grow;
            sp.to += grow;
        }
        spans.push_back(sp);
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
    std::vector<Span> merged;
    for (const Span& sp : spans) {
        if (!merged.empty() && sp.from <= merged.back().to)
            merged.back().to = std::max(merged.back().to, sp.to);
        else
            merged.push_back(sp);
    }
    // Round the ring: the last may reach over the first.
    while (merged.size() > 1 && merged.back().to - kFull >= merged.front().from) {
        merged.front().from = std::min(merged.front().from, merged.back().from - kFull);
        merged.front().to = std::max(merged.front().to, merged.back().to - kFull);
        merged.pop_back();
    }
    if (merged.front().to - merged.front().from >= kFull)
        return false;
    // The arcs between them; arc j runs from the end of span j to the start
    // of the next (the last round to the first).
    const size_t k = merged.size();
    struct Arc {
        double lo, hi;  // unwrapped, hundredths
        std::vector<size_t> glyphs;
    };
    std::vector<Arc> arcs(k);
    for (size_t j = 0; j < k; ++j) {
        arcs[j].lo = merged[j].to;
        arcs[j].hi = j + 1 < k ? merged[j + 1].from : merged[0].from + kFull;
    }
    // Where a glyph's degree lies from the arc's start: negative before it,
    // beyond its width after it, whichever is nearer.
    auto offset = [&](size_t arc, size_t i) {
        double d = std::fmod(ITEMS[i].POS - arcs[arc].lo, kFull);
        if (d < 0)
            d += kFull;
        const double width = arcs[arc].hi - arcs[arc].lo;
        return d > width && kFull - d < d - width ? d - kFull : d;
    };
    // Each glyph in the arc that holds its degree, or the nearer arc when
    // the degree falls where no glyph may stand; in ring order.
    for (size_t i : glyphs) {
        size_t best = 0;
        double nearest = std::numeric_limits<double>::infinity();
        for (size_t j = 0; j < k; ++j) {
            const double d = offset(j, i), width = arcs[j].hi - arcs[j].lo;
            const double away = d < 0 ? -d : d > width ? d - width : 0;
            if (away < nearest) {
                nearest = away;
                best = j;
            }
        }
        arcs[best].glyphs.push_back(i);
    }
    auto degree = [&](size_t arc, size_t i) {
        const double d = offset(arc, i), width = arcs[arc].hi - arcs[arc].lo;
        return arcs[arc].lo + std::clamp(d, 0.0, std::max(width, 0.0));
    };
    for (size_t j = 0; j < k; ++j)
        std::stable_sort(arcs[j].glyphs.begin(), arcs[j].glyphs.end(),
                         [&](size_t a, size_t b) { return degree(j, a) < degree(j, b); });
    // How many glyphs each arc holds at the most: as many as fit there a
    // widest glyph's room apart (fewer where they still do not fit).
    std::vector<size_t> holds(k);
    for (size_t j = 0; j < k; ++j) {
        const double room = arcs[j].hi - arcs[j].lo;
        const double apart = std::max(gapBetween(*widest, *widest, aspd, (arcs[j].lo + arcs[j].hi) / 2, R), 1.0);
        holds[j] = room < 0 ? 0 : size_t(room / apart) + 1;
    }
    // Within an arc as along a line, each glyph as near its degree as the
    // others allow (one handed over starts at the arc's end nearer its
    // degree); the room between two depends on where along the ring they
    // stand, so a second round measures it there. False when they do not
    // fit.
    auto place = [&](size_t j, std::vector<double>& placed) {
        const Arc& arc = arcs[j];
        const size_t n = arc.glyphs.size();
        std::vector<double> u(n), gaps(n, 0);
        for (size_t g = 0; g < n; ++g)
            u[g] = g > 0 ? std::max(degree(j, arc.glyphs[g]), u[g - 1]) : degree(j, arc.glyphs[g]);
        placed = u;
        for (int round = 0; round < 2; ++round) {
            for (size_t g = 0; g + 1 < n; ++g)
                gaps[g] = gapBetween(ITEMS[arc.glyphs[g]], ITEMS[arc.glyphs[g + 1]], aspd,
                                     (placed[g] + placed[g + 1]) / 2, R);
            placed = SpreadAlongLine(u, gaps, arc.lo, arc.hi);
        }
        if (n > 0 && (placed.front() < arc.lo - 1 || placed.back() > arc.hi + 1))
            return false;
        for (size_t g = 0; g + 1 < n; ++g)
            if (placed[g + 1] - placed[g] + 1 < gaps[g])
                return false;
        return true;
    };
    // An arc too full for its glyphs hands its first one on to the arcs
    // before it or its last one to those after it, towards the nearer arc
    // with room (their lines then pass the labels or lines between); each
    // arc on the way passes one on in the same way.
    std::vector<std::vector<double>> placed(k);
    const size_t rounds = (glyphs.size() + 1) * (k + 1);
    size_t round = 0;
    for (; round < rounds; ++round) {
        size_t full = k;
        for (size_t j = 0; j < k && full == k; ++j) {
            if (arcs[j].glyphs.size() > holds[j])
                full = j;
            else if (!place(j, placed[j])) {
                holds[j] = arcs[j].glyphs.size() - 1;
                full = j;
            }
        }
        if (full == k)
            break;
        size_t ahead = 0, behind = 0;
        for (size_t step = 1; step < k && ahead == 0; ++step)
            if (arcs[(full + step) % k].glyphs.size() < holds[(full + step) % k])
                ahead = step;
        for (size_t step = 1; step < k && behind == 0; ++step)
            if (arcs[(full + k - step) % k].glyphs.size() < holds[(full + k - step) % k])
                behind = step;
        if (ahead == 0 && behind == 0)
            return false;
        // How far round the ring the room is, either way.
        auto away = [&](size_t target, bool forward) {
            double d = forward ? arcs[target].lo - arcs[full].hi : arcs[full].lo - arcs[target].hi;
            d = std::fmod(d, kFull);
            return d < 0 ? d + kFull : d;
        };
        if (ahead != 0 && (behind == 0 || away((full + ahead) % k, true) <= away((full + k - behind) % k, false))) {
            for (size_t step = 0; step < ahead; ++step) {
                Arc& from = arcs[(full + step) % k];
                Arc& to = arcs[(full + step + 1) % k];
                to.glyphs.insert(to.glyphs.begin(), from.glyphs.back());
                from.glyphs.pop_back();
            }
        } else {
            for (size_t step = 0; step < behind; ++step) {
                Arc& from = arcs[(full + k - step) % k];
                Arc& to = arcs[(full + k - step - 1) % k];
                to.glyphs.push_back(from.glyphs.front());
                from.glyphs.erase(from.glyphs.begin());
            }
        }
    }
    if (round == rounds)
        return false;
    for (size_t j = 0; j < k; ++j)
        for (size_t g = 0; g < arcs[j].glyphs.size(); ++g) {
            double v = std::fmod(std::nearbyint(placed[j][g]), kFull);
            if (v < 0)
                v += kFull;
            ITEMS[arcs[j].glyphs[g]].POS = int32_t(v);
        }
    return true;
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
