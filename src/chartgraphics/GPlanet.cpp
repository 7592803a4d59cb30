#include "chartgraphics/GPlanet.h"

#include "chartgraphics/ChartTexts.h"
#include "chartgraphics/ChartWheel.h"
#include "chartgraphics/House.h"
#include "chartgraphics/WheelRoom.h"
#include "chartgraphics/WheelFormat.h"
#include "calc/Calc2.h"
#include "graphics/RecordElement.h"
#include "graphics/WheelGeometry.h"
#include "model/AngleFunctions.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/Numeric.h"
#include "model/TextIds.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace selvanta {

tGPlanet::tGPlanet(tChartElement* AOwner, tPlanet* APlanet, IntPoint ACenter, IntPoint AStartPoint,
                   IntPoint AStartPoint2, double AASPD)
    : tChartElement(AOwner),
      PLANET(APlanet),
      ASPD(AASPD),
      STARTPOINT(AStartPoint),
      STARTPOINT2(AStartPoint2),
      SHOWDEGREE(MainOptions->SHOWDEGREE)
{
    CENTER = ACenter;
    VISIBLE = PLANET->SHOWPLANET;
}

void tGPlanet::ApplyLineOffset()
{
    if (PLANET->LINEOFFSET == 0) {
        OFFSET = {};
        return;
    }
    const double R = std::hypot(double(CENTER.x), double(CENTER.y));
    const double t = WheelAngle(PLANET->LINEOFFSET + PLANET->GetLong(), ASPD);
    OFFSET = PointMinus(WheelPoint(R, t), CENTER);
}

void tGPlanet::RecordGraph()
{
    tElement::RecordGraph();
    tRecordElement rec(*this);
    const QString font = MainOptions->SHOWSYMBOL ? PLANET->FONTNAME : MainOptions->TextItem().FONTNAME;
    rec.SetFontStyle(font, MainOptions->GetFont().charSet, 0, ScaledFontSize(PLANET->FONTSIZE, STEP));
    rec.LazTextStyle(TextAlign::Center, TextLayout::Bottom);
    rec.SetTextColor(PLANET->GetColor());
    rec.SetColor(PLANET->GetColor());
    rec.SetLineStyle(PenStyle::Solid, PLANET->GetLineWidth());
    DrawPlanet(rec);
}

void tGPlanet::DrawPlanet(tRecordElement& Rec)
{
    DrawPointer(Rec);
    DrawGlyphOrName(Rec);
}

std::vector<RoomLine> tGPlanet::PointerLines() const
{
    if (STARTPOINT2 == STARTPOINT || PLANET->GetLineWidth() <= 0)
        return {};
    // From the true degree across the band to where the glyph was spread:
    // the pointers of a group fan out from their degrees instead of running
    // side by side along the band.
    IntPoint joint = STARTPOINT2;
    const double glyph = PointAngle(CENTER);
    const double degree = PointAngle(STARTPOINT2);
    if (std::fabs(std::remainder(glyph - degree, 2 * std::numbers::pi)) > 1e-3)
        joint = WheelPoint(std::hypot(double(STARTPOINT2.x), double(STARTPOINT2.y)), glyph);
    return {{STARTPOINT, joint}, {joint, PointerTip(joint, 0.27)}};
}

namespace {

// PointerTip toward a glyph whose box is `own`.
IntPoint tipWithin(const tGPlanet& g, IntPoint joint, double k, const TextRoom& own)
{
    const IntPoint share = PointPlus(g.CENTER, ScaledPoint(k, PointMinus(joint, g.CENTER)));
    double t = 0;
    if (!RoomEntry(joint, g.CENTER, own, t) || t <= 0)
        return share;
    const IntPoint edge = PointAlong(joint, g.CENTER, t);
    // Squared: whole numbers far below 2^53, compared exactly.
    const auto from = [&](IntPoint p) {
        const int64_t dx = int64_t(p.x) - joint.x, dy = int64_t(p.y) - joint.y;
        return dx * dx + dy * dy;
    };
    return from(edge) > from(share) ? edge : share;
}

}  // namespace

IntPoint tGPlanet::PointerTip(IntPoint joint, double k) const
{
    // Up to the glyph's box, where the box is further from the glyph than
    // k of the way: from a turn far off, a pointer stopped at a fixed share
    // of its last leg ends far short of its glyph.
    return tipWithin(*this, joint, k, {GlyphMiddle(), GlyphBox(), this});
}

namespace {

// The way with its last turn moved round the wheel by the angle a: the leg
// before it slants to the moved turn (a way of one leg turns halfway out),
// and the last leg runs from there to the glyph (whose box is `own`).
std::vector<RoomLine> turnedBy(const tGPlanet& g, const TextRoom& own, std::vector<RoomLine> way, double a)
{
    const IntPoint turn = way.back().from;
    const double r = way.size() == 1 ? 0.5 * (std::hypot(double(turn.x), double(turn.y))
                                             + std::hypot(double(g.CENTER.x), double(g.CENTER.y)))
                                     : std::hypot(double(turn.x), double(turn.y));
    const IntPoint moved = WheelPoint(r, PointAngle(turn) + a);
    way.pop_back();
    if (way.empty())
        way.push_back({turn, moved});
    else
        way.back().to = moved;
    way.push_back({moved, tipWithin(g, moved, 0.27, own)});
    return way;
}

// The legs of the path within its stretch k.
std::vector<RoomLine> keptPart(const std::vector<RoomLine>& path, const PathStretch& k)
{
    std::vector<RoomLine> part;
    double at = 0;
    for (const RoomLine& l : path) {
        const double length = std::hypot(double(l.to.x) - l.from.x, double(l.to.y) - l.from.y);
        const double a = std::max(k.from, at), b = std::min(k.to, at + length);
        if (b > a && length > 0)
            part.push_back({a == at ? l.from : PointAlong(l.from, l.to, (a - at) / length),
                            b == at + length ? l.to : PointAlong(l.from, l.to, (b - at) / length)});
        at += length;
    }
    return part;
}

// Whether the path turns from leg a to leg b by no more than a right angle.
bool turnsSmoothly(const RoomLine& a, const RoomLine& b)
{
    return (double(a.to.x) - a.from.x) * (double(b.to.x) - b.from.x)
               + (double(a.to.y) - a.from.y) * (double(b.to.y) - b.from.y)
           >= 0;
}

// The ways the glyphs of one wheel drew their pointers along, for as long
// as its glyphs and labels stay where they are: a pointer turning round a
// text keeps off the ways the glyphs before it took, not the ones they
// left; and a wheel recorded again draws them so at once.
struct DrawnWays {
    struct Place {
        const tElement* element;
        IntPoint center, start, start2, box;
        bool operator==(const Place&) const = default;
    };
    const tElement* wheel = nullptr;
    std::vector<Place> places;
    std::map<const tElement*, std::vector<RoomLine>> ways;
    // What was drawn of them.
    std::map<const tElement*, std::vector<RoomLine>> shown;
    // The PointerLines of the glyphs, worked out once while the wheel
    // records (its glyphs draw in turn; one drawing again starts anew).
    std::map<const tElement*, std::vector<RoomLine>> lines;
    size_t drawing = 0;

    // Forgets the ways when the wheel, a glyph or a label on it changed.
    void follow(const tElement& w, const tElement& glyph)
    {
        std::vector<Place> now;
        size_t at = 0;
        for (const auto& e : w.ELEMENTS)
            if (const auto* g = dynamic_cast<const tGPlanet*>(e.get())) {
                if (g == &glyph)
                    at = now.size() + 1;
                now.push_back({g, g->CENTER, g->STARTPOINT, g->STARTPOINT2, g->GlyphBox()});
            }
            else if (dynamic_cast<const tCuspElement*>(e.get()))
                now.push_back({e.get(), e->CENTER, {}, {}, {}});
        if (wheel != &w || now != places) {
            wheel = &w;
            places = std::move(now);
            ways.clear();
            shown.clear();
            lines.clear();
        } else if (at <= drawing)
            lines.clear();
        drawing = at;
    }

    const std::vector<RoomLine>& pointerOf(const tGPlanet& g)
    {
        auto it = lines.find(&g);
        if (it == lines.end())
            it = lines.emplace(&g, g.PointerLines()).first;
        return it->second;
    }
};

thread_local DrawnWays drawnWays;

}  // namespace

void tGPlanet::DrawPointer(tRecordElement& Rec)
{
    std::vector<RoomLine> lines = PointerLines();
    if (lines.empty())
        return;
    std::vector<TextRoom> rooms = PARENT ? WheelTexts(*PARENT) : std::vector<TextRoom>{};
    // A pointer keeps off the wheel's cusp lines and arrows (a body on an
    // angle points from beside its arrow, not along it), and out of the
    // room between a cusp's label and its line, where it would read as the
    // label's.
    // Only the cusps about the stretch of the wheel the pointer spans (a
    // label stands beside its line; an arrow's barbs and the orb tick a few
    // degrees off it) can meet it: the others are not measured.
    // A connector that may turn further round for its glyph (up to three
    // glyphs' widths either way, a quarter glyph at a time) meets the cusps
    // about that stretch too.
    const double radius = std::max(1.0, std::hypot(double(lines.back().from.x), double(lines.back().from.y)));
    const double turnStep = 0.25 * GlyphBox().x / radius;
    constexpr int kTurns = 12;
    const double kAround = 0.3 + (TurnsBesideTexts() ? kTurns * turnStep : 0);
    const double from = PointAngle(STARTPOINT);
    const double span = std::remainder(PointAngle(CENTER) - from, 2 * std::numbers::pi);
    auto about = [&](double a) {
        double d = std::remainder(a - from, 2 * std::numbers::pi);
        if (span < 0)
            d = -d;
        return d > -kAround && d < std::fabs(span) + kAround;
    };
    std::vector<RoomLine> keepOff;
    if (const auto* wheel = dynamic_cast<const tChartWheel*>(PARENT))
        for (const tChartWheel::PointerGuard& guard : wheel->POINTERGUARDS) {
            if (!about(guard.angle) && !about(guard.labelAngle))
                continue;
            keepOff.insert(keepOff.end(), guard.lines.begin(), guard.lines.end());
            if (guard.between)
                rooms.push_back(*guard.between);
        }
    const double gap = GlyphBox().y / 4.0;
    if (TurnsBesideTexts() && PARENT) {
        drawnWays.follow(*PARENT, *this);
        if (const auto it = drawnWays.ways.find(this); it != drawnWays.ways.end()) {
            ClearPath(Rec, it->second, CENTER, rooms, keepOff, gap, KeepsGlyphEnd(), CrossesMarks());
            return;
        }
    }
    if (TurnsBesideTexts()) {
        const TextRoom own{GlyphMiddle(), GlyphBox(), this};
        // Only the texts and lines about the ways tried can cut them.
        std::vector<TextRoom> near;
        std::vector<RoomLine> nearLines;
        {
            int32_t left = CENTER.x, right = CENTER.x, top = CENTER.y, bottom = CENTER.y;
            for (const RoomLine& l : lines)
                for (const IntPoint p : {l.from, l.to}) {
                    left = std::min(left, p.x);
                    right = std::max(right, p.x);
                    top = std::min(top, p.y);
                    bottom = std::max(bottom, p.y);
                }
            const double reach = kTurns * turnStep * std::max(radius, std::hypot(double(CENTER.x), double(CENTER.y)))
                                 + std::max(GlyphBox().x, GlyphBox().y) + gap;
            const TextRoom area{{left / 2 + right / 2, top / 2 + bottom / 2},
                                {roundEven(right - left + 2 * reach), roundEven(bottom - top + 2 * reach)}};
            for (const TextRoom& r : rooms)
                if (RoomsMeet(r, area))
                    near.push_back(r);
            for (const RoomLine& l : keepOff)
                if (LineMeetsRoom(l.from, l.to, area, 1.0))
                    nearLines.push_back(l);
        }
        auto kept = [&](const std::vector<RoomLine>& way) {
            return KeptStretch(way, near, nearLines, gap, KeepsGlyphEnd(), CrossesMarks());
        };
        // A way reaches its glyph when what is kept of it ends within a gap
        // of where the glyph's box starts on it, and keeps at least half of
        // itself (a piece beside the glyph alone leads nowhere).
        auto reaches = [&](const std::vector<RoomLine>& way, const PathStretch& k) {
            const double entry = KeptStretch(way, {own}, {}, 0).to;
            return k.to > k.from && k.to >= entry - gap && k.to - k.from >= entry / 2;
        };
        // A turned way keeps its turned legs off the other pointers of the
        // wheel, a gap away (but for a glyph's height where it leaves its
        // own way: pointers of a group leave from degrees side by side).
        // The glyphs drawn before this one count with the ways they took
        // (so the choice is the same however often the wheel records).
        std::optional<std::vector<RoomLine>> pointers;
        auto others = [&]() -> const std::vector<RoomLine>& {
            if (!pointers) {
                pointers.emplace();
                bool before = true;
                if (PARENT)
                    for (const auto& e : PARENT->ELEMENTS) {
                        const auto* g = dynamic_cast<const tGPlanet*>(e.get());
                        if (g == this)
                            before = false;
                        if (!g || g == this || !g->VISIBLE)
                            continue;
                        const auto it = drawnWays.ways.find(g);
                        const std::vector<RoomLine>& way =
                            before && it != drawnWays.ways.end() ? it->second : drawnWays.pointerOf(*g);
                        if (const auto drawn = drawnWays.shown.find(g);
                            KeepsDegreeEnd() && before && drawn != drawnWays.shown.end()) {
                            // Of the ways taken, what was drawn of them.
                            pointers->insert(pointers->end(), drawn->second.begin(), drawn->second.end());
                            continue;
                        }
                        pointers->insert(pointers->end(), way.begin(), way.end());
                    }
            }
            return *pointers;
        };
        // Nor does it double back: no turn of it sharper than a right
        // angle, which would read as two pointers.
        auto smooth = [](const std::vector<RoomLine>& way) {
            for (size_t k = 1; k < way.size(); ++k)
                if (!turnsSmoothly(way[k - 1], way[k]))
                    return false;
            return true;
        };
        // The pointer with its leg LEG bent at AT.
        auto bentAt = [&](size_t leg, IntPoint at) {
            std::vector<RoomLine> way = lines;
            const IntPoint to = way[leg].to;
            way[leg].to = at;
            way.insert(way.begin() + std::ptrdiff_t(leg) + 1, RoomLine{at, to});
            return way;
        };
        // A way sought only to keep its degree end too leaves the others
        // no nearer than the gap, but for a gap where it leaves its own.
        const PathStretch drawn = kept(lines);
        const bool whole = reaches(lines, drawn);
        // (A way losing no more than its first leg out along the degree's
        // radius still leads to the degree.)
        const RoomLine& out = lines.front();
        const double enough =
            gap + (lines.size() >= 3 ? std::hypot(double(out.to.x) - out.from.x, double(out.to.y) - out.from.y) : 0.0);
        const bool seekStart = whole && KeepsDegreeEnd() && drawn.from > enough;
        double beside = seekStart ? gap : LeavesBeside();
        auto apart = [&](const std::vector<RoomLine>& way, size_t from) {
            std::vector<RoomLine> legs(way.begin() + std::ptrdiff_t(from), way.end());
            RoomLine& first = legs.front();
            const double length = std::hypot(double(first.to.x) - first.from.x, double(first.to.y) - first.from.y);
            first.from = PointAlong(first.from, first.to, std::min(1.0, beside / std::max(1.0, length)));
            const PathStretch clear = KeptStretch(legs, {}, others(), gap);
            return clear.from <= 1 && clear.total - clear.to <= 1;
        };
        // A way that reaches its glyph but lost its degree end (a sign's
        // glyph or a tick across its leg in the band) leads from nowhere:
        // it is searched for a way keeping both ends too.
        if (!whole || seekStart) {
            // Turned further round in the band, or round what stands after
            // the last turn (a quarter, half, three quarters of the way out
            // to the glyph or level with it), or both: the way turned least
            // that is kept whole from its degree, else the one that loses
            // least there.
            const double r1 = std::hypot(double(CENTER.x), double(CENTER.y));
            std::optional<std::vector<RoomLine>> best;
            double lost = std::numeric_limits<double>::max();
            if (whole) {
                best = lines;
                lost = drawn.from;
            }
            // The search from a way (its legs from `changed` on new, kept
            // off the other pointers too).
            auto search = [&](const std::vector<RoomLine>& base, size_t changed, int turns) {
                const size_t last = base.size() - 1;
                if (changed < base.size()) {
                    const PathStretch k = kept(base);
                    if (k.from < lost && smooth(base) && reaches(base, k) && apart(base, changed)) {
                        best = base;
                        lost = k.from;
                        if (lost <= gap)
                            return;
                    }
                }
                constexpr int kBandTurns = 4;
                // A way turned in the band, with what its legs before the last
                // turn are cut by (the same for every detour after that turn).
                struct Band {
                    std::vector<RoomLine> way;
                    double r0 = 0, angle = 0;
                    bool smooth = true;
                    PathCuts cuts, entry;
            };
            std::array<std::optional<Band>, 2 * kBandTurns + 1> bands;
            const std::vector<TextRoom> owns{own};
            PathCuts cuts, entry, probe;
            auto bandOf = [&](int k1) -> const Band& {
                std::optional<Band>& b = bands[size_t(k1 + kBandTurns)];
                if (!b) {
                    b.emplace();
                    b->way = k1 == 0 ? base : turnedBy(*this, own, base, k1 * turnStep);
                    const IntPoint turn = b->way.back().from;
                    b->r0 = std::hypot(double(turn.x), double(turn.y));
                    b->angle = PointAngle(turn);
                    for (size_t k = 0; k + 1 < b->way.size(); ++k) {
                        if (k > 0)
                            b->smooth = b->smooth && turnsSmoothly(b->way[k - 1], b->way[k]);
                        b->cuts.add(b->way[k], near, nearLines, gap);
                        b->entry.add(b->way[k], owns, {}, 0);
                    }
                }
                return *b;
            };
            for (int most = 1; most <= kBandTurns + turns && lost > gap; ++most)
                for (int k1 = -std::min(most, kBandTurns); k1 <= std::min(most, kBandTurns) && lost > gap; ++k1) {
                    const int rest = most - std::abs(k1);
                    if (rest > turns)
                        continue;
                    const Band& band = bandOf(k1);
                    const size_t from = std::min(changed, k1 == 0 ? last : last > 0 ? last - 1 : 0);
                    if (rest == 0) {
                        if (!smooth(band.way))
                            continue;
                        const PathStretch k = kept(band.way);
                        if (k.from < lost && reaches(band.way, k) && apart(band.way, from)) {
                            best = band.way;
                            lost = k.from;
                        }
                        continue;
                    }
                    // The band's way with a turn added on its last leg: out
                    // from the last turn to a point moved round, then to the
                    // glyph (round a text between the turn and the glyph).
                    // Its turns are weighed first, then what cuts the two
                    // new legs.
                    if (!band.smooth)
                        continue;
                    const RoomLine& leg = band.way.back();
                    for (const int k2 : {rest, -rest}) {
                        // WheelPoint at the four radii of one angle.
                        const double a = band.angle + k2 * turnStep;
                        const double cos = std::cos(a), sin = std::sin(a);
                        for (const double f : {0.25, 0.5, 0.75, 1.0}) {
                            const double r = (1 - f) * band.r0 + f * r1;
                            const IntPoint by{-roundEven(r * cos), roundEven(r * sin)};
                            const RoomLine out{leg.from, by};
                            if (band.way.size() > 1 && !turnsSmoothly(band.way[band.way.size() - 2], out))
                                continue;
                            const RoomLine in{by, tipWithin(*this, by, 0.27, own)};
                            if (!turnsSmoothly(out, in))
                                continue;
                            // Where the glyph's box starts on the way; a
                            // text cutting the last leg about there leaves
                            // no stretch both reaching it and long enough,
                            // before the rest is measured.
                            entry.cuts.assign(band.entry.cuts.begin(), band.entry.cuts.end());
                            entry.total = band.entry.total;
                            entry.add(out, owns, {}, 0);
                            entry.add(in, owns, {}, 0);
                            const double reach = std::move(entry).kept().to;
                            probe.cuts.clear();
                            probe.total = band.cuts.total;
                            probe.add(out, near, {}, gap);
                            probe.add(in, near, {}, gap);
                            if (std::any_of(probe.cuts.begin(), probe.cuts.end(), [&](const PathCuts::Cut& c) {
                                    return c.from < reach - gap && c.to > probe.total - reach / 2;
                                }))
                                continue;
                            cuts.cuts.assign(band.cuts.cuts.begin(), band.cuts.cuts.end());
                            cuts.total = band.cuts.total;
                            cuts.add(out, near, nearLines, gap);
                            cuts.add(in, near, nearLines, gap);
                            const PathStretch k = std::move(cuts).kept(KeepsGlyphEnd(), CrossesMarks());
                            if (!(k.from < lost) || !(k.to > k.from))
                                continue;
                            if (!(k.to >= reach - gap && k.to - k.from >= reach / 2))
                                continue;
                            std::vector<RoomLine> way = band.way;
                            way.back().to = by;
                            way.push_back(in);
                            if (apart(way, from)) {
                                best = std::move(way);
                                lost = k.from;
                                if (lost <= gap)
                                    break;
                            }
                        }
                        if (lost <= gap)
                            break;
                    }
                }
            };
            // A way that already reaches its glyph, and each way by a corner
            // below, is turned in the band or only a little round what
            // stands after its last turn (the search is run for each).
            constexpr int kFewTurns = 1;
            search(lines, lines.size(), seekStart ? kFewTurns : kTurns);
            // A leg across the band that passes a cusp's mark within a gap
            // (its glyph spread just past the cusp) may turn under the
            // mark's inner end instead, a little toward the glyph where it
            // must, and go on from there as above (as may one still
            // without a way that keeps its degree end).
            auto seeking = [&] { return !best || (KeepsDegreeEnd() && lost > gap); };
            if (seeking() && lines.size() >= 3) {
                const size_t leg = lines.size() - 2;
                const RoomLine band = lines[leg];
                const double toward =
                    std::remainder(PointAngle(band.to) - PointAngle(band.from), 2 * std::numbers::pi) > 0 ? 1 : -1;
                const double bend = std::hypot(double(band.from.x), double(band.from.y));
                std::vector<IntPoint> tried;
                for (const RoomLine& mark : nearLines) {
                    if (std::find(tried.begin(), tried.end(), mark.from) != tried.end())
                        continue;
                    tried.push_back(mark.from);
                    PathCuts meets;
                    meets.add(band, {}, {mark}, gap);
                    if (meets.cuts.empty())
                        continue;
                    const IntPoint end = std::hypot(double(mark.from.x), double(mark.from.y))
                                                 < std::hypot(double(mark.to.x), double(mark.to.y))
                                             ? mark.from
                                             : mark.to;
                    const double inner = std::hypot(double(end.x), double(end.y));
                    for (const double depth : {1.5, 2.5}) {
                        const double r = inner - depth * gap;
                        if (r < bend + gap || !seeking())
                            break;
                        for (int k = 0; k <= 2 && seeking(); ++k) {
                            const IntPoint below = WheelPoint(r, PointAngle(end) + toward * k * gap / r);
                            const std::vector<RoomLine> way = bentAt(leg, below);
                            if (!smooth(way))
                                continue;
                            PathCuts clear;
                            clear.add(way[leg], {}, {mark}, gap);
                            clear.add(way[leg + 1], {}, {mark}, gap);
                            if (clear.cuts.empty())
                                search(way, leg, best ? kFewTurns : kTurns);
                        }
                    }
                }
            }
            // A leg across the band cut by a text (a sign's glyph) may pass
            // it by a corner of its room, a gap off, and go on from there
            // as above, when so the way keeps its degree end.
            if (KeepsDegreeEnd() && seeking() && lines.size() >= 2) {
                // Such a way runs by others' degrees: it keeps a gap off
                // them all along.
                beside = gap;
                const size_t leg = lines.size() - 2;
                const RoomLine band = lines[leg];
                for (const TextRoom& text : near) {
                    if (text.owner == this || !LineMeetsRoom(band.from, band.to, text, 1.0))
                        continue;
                    const int32_t dx = roundEven(text.size.x / 2.0 + gap), dy = roundEven(text.size.y / 2.0 + gap);
                    for (const IntPoint corner : {IntPoint{text.middle.x - dx, text.middle.y - dy},
                                                  IntPoint{text.middle.x + dx, text.middle.y - dy},
                                                  IntPoint{text.middle.x - dx, text.middle.y + dy},
                                                  IntPoint{text.middle.x + dx, text.middle.y + dy}}) {
                        if (!seeking())
                            break;
                        const std::vector<RoomLine> way = bentAt(leg, corner);
                        if (!smooth(way))
                            continue;
                        // The search turns the way after the corner only: one
                        // cut before it keeps no way from the degree.
                        PathCuts before;
                        for (size_t k = 0; k <= leg; ++k)
                            before.add(way[k], near, nearLines, gap);
                        if (before.cuts.empty())
                            search(way, leg, kFewTurns);
                    }
                }
            }
            // A way that reaches its glyph is drawn another way only where
            // that keeps its degree end.
            if (seekStart && lost > enough)
                best = lines;
            // With none, the way as it was, stopped a share of its last
            // leg short of the glyph: a piece left only beside the glyph,
            // with nothing of the way to it, would read as another's.
            if (best)
                lines = std::move(*best);
            else
                lines.back().to = PointPlus(CENTER, ScaledPoint(0.27, PointMinus(lines.back().from, CENTER)));
        }
        if (PARENT) {
            drawnWays.ways[this] = lines;
            if (KeepsDegreeEnd())
                drawnWays.shown[this] =
                    keptPart(lines, KeptStretch(lines, rooms, keepOff, gap, KeepsGlyphEnd(), CrossesMarks()));
        }
    }
    ClearPath(Rec, lines, CENTER, rooms, keepOff, gap, KeepsGlyphEnd(), CrossesMarks());
}

void tGPlanet::DrawGlyphOrName(tRecordElement& Rec)
{
    if (!MainOptions->SHOWSYMBOL || PLANET->FONTCHAR.isEmpty())
        Rec.OutTextXY(0, STEP, PLANET->GetShortName());
    else
        DesignPlanet(Rec);
}

void tGPlanet::DesignPlanet(tRecordElement& Rec)
{
    Rec.SetFontStyle(PLANET->FONTNAME, 1, 0, ScaledFontSize(PLANET->FONTSIZE, STEP));
    Rec.LazTextStyle(TextAlign::Center, TextLayout::Center);
    if (!SHOWDEGREE) {
        Rec.OutTextXY(OFFSET.x, OFFSET.y, PLANET->FONTCHAR);
        return;
    }
    const int32_t Y = LabelOffset(PLANET->FONTSIZE, STEP, ScreenPixelsPerInch(), 840);
    Rec.OutTextXY(OFFSET.x, OFFSET.y + STEP - Y, PLANET->FONTCHAR);
    QString S = InSignDegreeText(PLANET->GetLong());
    if (PLANET->RETRO)
        S += LText->GetString(TEXT_RETROGRADE_MARK);
    tOptionItem& degree = MainOptions->DegreeText();
    Rec.SetFontStyle(degree.FONTNAME, 1, 0, ScaledFontSize(degree.FONTSIZE, STEP));
    Rec.OutTextXY(OFFSET.x, OFFSET.y + STEP + Y, S);
}

IntPoint tGPlanet::GlyphMiddle() const
{
    if (!MainOptions->SHOWSYMBOL || PLANET->FONTCHAR.isEmpty())
        return {CENTER.x, CENTER.y + STEP - GlyphBox().y / 2};
    const IntPoint at = PointPlus(CENTER, OFFSET);
    return SHOWDEGREE ? IntPoint{at.x, at.y + STEP} : at;
}

IntPoint tGPlanet::GlyphBox() const
{
    // One recorded font-size unit is about 0.26 logical units on a page
    // fitted to the default window (the text follows the window, the page
    // its shorter side; wider windows keep that proportion on screen); 0.3
    // leaves a little to spare. DejaVu Sans digits are 0.64 em wide, a line
    // 1.17 em high.
    constexpr double kEm = 0.3;
    const double glyph = kEm * ScaledFontSize(PLANET->FONTSIZE, STEP);
    if (!MainOptions->SHOWSYMBOL || PLANET->FONTCHAR.isEmpty()) {
        const double chars = PLANET->GetShortName().size();
        return {roundEven(0.64 * glyph * chars), roundEven(1.2 * glyph)};
    }
    // A symbol is about an em wide; a glyph of letters and digits (a house
    // ruler's "R10") 0.64 em a character.
    const double wide = std::max(1.0, 0.64 * double(PLANET->FONTCHAR.size())) * glyph;
    if (!SHOWDEGREE)
        return {roundEven(wide), roundEven(1.2 * glyph)};
    const double degree = kEm * ScaledFontSize(MainOptions->DegreeText().FONTSIZE, STEP);
    const int32_t Y = LabelOffset(PLANET->FONTSIZE, STEP, ScreenPixelsPerInch(), 840);
    const double chars = 4 + (PLANET->RETRO ? LText->GetString(TEXT_RETROGRADE_MARK).size() : 0);
    return {roundEven(std::max(wide, 0.64 * degree * chars)), roundEven(2.0 * Y + 0.6 * (glyph + degree))};
}

QString tGPlanet::InfoWindow(QString& Title)
{
    const tChart& CH = *PLANET->OWNER;
    Title = ObjectInfoTitle(*PLANET);
    const double lon = PLANET->GetLong();
    QString result = PositionInSign(*PLANET) + kInfoBreak;
    if (PLANET->RETRO)
        result += LText->GetString(TEXT_RETROGRADE_MARK) + kInfoBreak;
    result += QStringLiteral("lg = ") + DegMinText(lon) + QLatin1Char(' ');
    // The latitude is shown whatever its sign (a southern latitude used to be left out).
    result += QStringLiteral("lt=") + DegMinText(PLANET->LAT) + kInfoBreak;
    const int32_t h = PLANET->GetInHouse(ChartOptions::current());
    if (h > 0)
        result += PLANET->GetName() + QLatin1Char(' ') + LText->GetString(TEXT_IN) + QLatin1Char(' ')
                  + RequireCusp(CH, h).GetName();
    return result;
}

QString tGPlanet::ExInfoWindow(QString& Title)
{
    Title = PLANET->GetName();
    return OnePlanetText(*PLANET->OWNER, PLANET->NUM);
}

}  // namespace selvanta
