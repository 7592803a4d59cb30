#include "chartgraphics/WheelPlanets.h"

#include "chartgraphics/House.h"
#include "chartgraphics/USWheel.h"
#include "chartgraphics/Wheel.h"
#include "chartgraphics/Wheel3.h"
#include "chartgraphics/WheelFormat.h"
#include "chartgraphics/WheelRoom.h"
#include "graphics/WheelGeometry.h"
#include "model/Numeric.h"
#include "model/Planet.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <typeinfo>

namespace selvanta {

namespace {

// The glyph at k * P(r1, th), the connector from P(r1, th) to P(r2, th).
GlyphPlace onRing(const tPlanet& planet, double aspd, double r1, double r2, double k)
{
    const double th = WheelAngle(planet.GetLong(), aspd);
    const IntPoint p1 = WheelPoint(r1, th);
    return {ScaledPoint(k, p1), p1, WheelPoint(r2, th)};
}

GlyphPlace onThirdCircle(const tPlanet& planet, double aspd, int32_t r3)
{
    const IntPoint p1 = WheelPoint(r3, WheelAngle(planet.GetLong(), aspd));
    return {ScaledPoint(kThirdCircleRing, p1), p1, ScaledPoint(1.05, p1)};
}

// Where the third circle's ticks of every fifth degree end inside it
// (times the circle).
constexpr double kThirdCircleTicks = 0.96;

// How far round the wheel (radians) from a mark's inner end the rest of
// it can reach: an arrow's barbs run 0.04 round from its tip.
constexpr double kMarkAbout = 0.1;

// Lanes stepping in under a mark stand at least this share of the ring's
// lane step apart (or of LanesApart, where that is less): at the size the
// window opens at, about a line and a gap twice its width.
constexpr double kLeastStep = 0.6;

// How far round the wheel a glyph was spread from its degree (signed).
double spreadOf(const tGPlanet& g)
{
    return std::remainder(PointAngle(g.CENTER) - PointAngle(g.STARTPOINT), 2 * std::numbers::pi);
}

// The glyphs spread along the same ring as g (a pair's wheel holds two).
template <typename F>
void forEachOnRing(const tGPlanet& g, F f)
{
    if (!g.PARENT)
        return;
    for (const auto& e : g.PARENT->ELEMENTS)
        if (const auto* p = dynamic_cast<const tGPlanet*>(e.get()); p && p->VISIBLE && typeid(*p) == typeid(g))
            f(*p);
}

// A pointer's lane, counted in from the circle: a pointer whose way round
// passes the degree of another spread the same way, ahead of it, runs
// inside that one's lane, so the one's leg from its degree never crosses
// the other's lane and the other's leg to its glyph never crosses the
// one's. A degree up to a glyph's width past the way's end counts as
// passed: else the leg to the glyph and the other's leg from its degree
// would run down side by side.
int laneOf(const tGPlanet& g, std::map<const tGPlanet*, int>& known)
{
    if (const auto it = known.find(&g); it != known.end())
        return it->second;
    const double spread = spreadOf(g);
    if (std::fabs(spread) < 1e-3)
        return known[&g] = 0;
    known[&g] = 0;  // a chain round the whole wheel stops here
    const double from = PointAngle(g.STARTPOINT);
    const IntPoint box = g.GlyphBox();
    const double beyond = std::max(box.x, box.y) / std::max(1.0, std::hypot(double(g.STARTPOINT.x), double(g.STARTPOINT.y)));
    int lane = 0;
    forEachOnRing(g, [&](const tGPlanet& p) {
        if (&p == &g || p.STARTPOINT == p.STARTPOINT2)
            return;
        const double ahead = std::remainder(PointAngle(p.STARTPOINT) - from, 2 * std::numbers::pi);
        const double otherSpread = spreadOf(p);
        if (std::fabs(otherSpread) >= 1e-3 && (otherSpread > 0) != (spread > 0))
            return;
        if (spread > 0 ? ahead > 0 && ahead <= spread + beyond : ahead < 0 && ahead >= spread - beyond)
            lane = std::max(lane, laneOf(p, known) + 1);
    });
    return known[&g] = lane;
}

// The glyphs of g's ring that were spread from their degrees.
std::vector<const tGPlanet*> spreadOnRing(const tGPlanet& g)
{
    std::vector<const tGPlanet*> spread;
    forEachOnRing(g, [&](const tGPlanet& p) {
        if (std::fabs(spreadOf(p)) >= 1e-3)
            spread.push_back(&p);
    });
    return spread;
}

// The farthest corner of a glyph's box from the wheel's centre.
double outside(const tGPlanet& p)
{
    const IntPoint box = p.GlyphBox(), middle = p.GlyphMiddle();
    const double a = PointAngle(middle);
    return std::hypot(double(middle.x), double(middle.y))
           + HalfReachAlong(box, a);
}

// Whether wheel angle a lies on the way round from g's degree to its glyph,
// or within `margin` of it.
bool onTheWay(const tGPlanet& g, double a, double margin)
{
    const double spread = spreadOf(g);
    double d = std::remainder(a - PointAngle(g.STARTPOINT), 2 * std::numbers::pi);
    if (spread < 0)
        d = -d;
    return d > -margin && d < std::fabs(spread) + margin;
}

// How many lanes g's ring needs: one more than the deepest nesting.
int ringLanes(const tGPlanet& g, std::map<const tGPlanet*, int>& known)
{
    int lanes = laneOf(g, known) + 1;
    forEachOnRing(g, [&](const tGPlanet& p) { lanes = std::max(lanes, laneOf(p, known) + 1); });
    return lanes;
}

// The room g's ring's lanes need to stand LanesApart apart, and a third of
// a glyph at the least: inwardPointer's steps, the outermost lane `first`
// steps in from the room's top and the innermost a quarter step off its
// bottom.
double laneNeed(const tGPlanet& g, double first)
{
    std::map<const tGPlanet*, int> known;
    const IntPoint box = g.GlyphBox();
    return std::max(std::max(box.x, box.y) / 3.0, (ringLanes(g, known) - 0.75 + first) * LanesApart(g));
}

// The outermost lane's steps in from the top of its room: a whole one from
// the circle itself (no lane runs along it), a quarter from a mark's end.
double firstLane(double top, double joint)
{
    return top < joint - 0.5 ? 0.25 : 1.0;
}

// The ends of the cusps' marks that reach into the lanes' room from above,
// between the glyphs (`bottom`) and a gap under the room's `top`: the
// angle at the end, its distance from the centre and the mark's line.
struct MarkEnd {
    double angle, end;
    RoomLine line;
};

std::vector<MarkEnd> markEnds(const tGPlanet& g, double top, double bottom, double gap)
{
    std::vector<MarkEnd> ends;
    if (!g.PARENT)
        return ends;
    for (const auto& e : g.PARENT->ELEMENTS) {
        const auto* cusp = dynamic_cast<const tCuspElement*>(e.get());
        if (!cusp || !cusp->VISIBLE)
            continue;
        for (const RoomLine& l : cusp->MarkLines()) {
            const double from = std::hypot(double(l.from.x), double(l.from.y));
            const double to = std::hypot(double(l.to.x), double(l.to.y));
            const double end = std::min(from, to);
            if (end > bottom && end < top + gap)
                ends.push_back({PointAngle(from < to ? l.from : l.to), end, l});
        }
    }
    return ends;
}

// Where the lanes of g's ring lie: between `top` and just outside the
// glyphs (`bottom`; between that ring and the circle no glyph stands).
// A pointer is left out where it comes within a quarter glyph of a cusp's
// mark, so the lanes pass under the ends of the marks the ring's pointers
// pass, that much clear of them, where the room there holds them (laneNeed);
// else they keep the room up to `top`, and the lanes step in under a mark
// one by one where they can (laneSteps). With underMarks, the room under
// the marks, whatever it holds.
struct LaneRoom {
    double top, bottom;
};

LaneRoom laneRoom(const tGPlanet& g, double top, bool underMarks = false)
{
    double bottom = outside(g);
    forEachOnRing(g, [&](const tGPlanet& p) { bottom = std::max(bottom, outside(p)); });
    const std::vector<const tGPlanet*> spread = spreadOnRing(g);
    const IntPoint box = g.GlyphBox();
    const double gap = box.y / 4.0;
    double under = top;
    // A mark reaching the glyphs cannot be passed under.
    for (const MarkEnd& mark : markEnds(g, top, bottom, gap))
        if (std::any_of(spread.begin(), spread.end(), [&](const tGPlanet* p) { return onTheWay(*p, mark.angle, gap / mark.end); }))
            under = std::min(under, mark.end - gap);
    const double joint = std::hypot(double(g.STARTPOINT.x), double(g.STARTPOINT.y));
    return {underMarks || under - bottom >= laneNeed(g, firstLane(under, joint)) ? under : top, bottom};
}

// The legs in to the lanes of one ring. A leg slants ahead, the outer
// lanes' the more (the outermost at 45 degrees, so that none grazes the
// circle's ticks): legs leaving from degrees side by side part at once.
// But a leg passes under the degrees ahead of it that its way passes, where
// the outer lanes' pointers start: where its slant would bring it nearer
// than `apart` to their legs and lanes (beyond that much from its own
// degree), it runs steeper, by up to one share of the fan, so that the legs
// deeper in still have room to fan out below it; and it stays half a share
// steeper than every leg it passes, so that it crosses none.
class Legs {
public:
    Legs(std::map<const tGPlanet*, int>& known, int lanes, double joint, double apart,
         std::function<double(const tGPlanet&)> laneAt, std::vector<MarkEnd> marks = {}, double gap = 0)
        : known_(known), lanes_(lanes), joint_(joint), apart_(apart), laneAt_(std::move(laneAt)),
          marks_(std::move(marks)), gap_(gap)
    {
    }

    // How far ahead g's leg runs for each unit it goes in.
    double Slant(const tGPlanet& g)
    {
        if (const auto it = slants_.find(&g); it != slants_.end())
            return it->second;
        const int lane = laneOf(g, known_);
        const double most = double(lanes_ - lane) / lanes_, share = 1.0 / lanes_;
        slants_[&g] = most;  // a chain round the whole wheel stops here
        const double spread = spreadOf(g), from = PointAngle(g.STARTPOINT);
        std::vector<const tGPlanet*> ahead;
        forEachOnRing(g, [&](const tGPlanet& p) {
            const double a = std::remainder(PointAngle(p.STARTPOINT) - from, 2 * std::numbers::pi);
            if (&p != &g && p.STARTPOINT != p.STARTPOINT2 && laneOf(p, known_) < lane && (a > 0) == (spread > 0)
                && std::fabs(a) <= std::fabs(spread))
                ahead.push_back(&p);
        });
        const double steepest = std::max(0.0, most - share);
        double flattest = most;
        for (const tGPlanet* p : ahead)
            if (alongside(g, *p))
                flattest = std::min(flattest, Slant(*p) - share / 2);
        flattest = std::max(flattest, steepest);
        // The flattest that keeps apart from them, and a gap off the ends
        // of the marks about its way, where one does.
        double slant = flattest;
        bool clear = false;
        constexpr int kTries = 12;
        for (int t = kTries; t >= 0; --t) {
            const double s = steepest + (flattest - steepest) * t / kTries;
            if (std::all_of(ahead.begin(), ahead.end(), [&](const tGPlanet* p) { return Clearance(g, s, *p) >= apart_; })) {
                if (OffMarks(g, s)) {
                    slant = s;
                    break;
                }
                if (!clear) {
                    slant = s;
                    clear = true;
                }
            }
        }
        // Else steeper still, the flattest that clears the marks too.
        if (clear && !OffMarks(g, slant))
            for (int t = kTries; t >= 0; --t) {
                const double s = steepest * t / kTries;
                if (OffMarks(g, s) && std::all_of(ahead.begin(), ahead.end(), [&](const tGPlanet* p) {
                        return Clearance(g, s, *p) >= apart_;
                    })) {
                    slant = s;
                    break;
                }
            }
        return slants_[&g] = slant;
    }

    // How far in from the circle g's leg leaves its degree's line: where
    // the leg of a pointer in a lane outside g's leaves from a degree just
    // ahead, g's leg leaves so much further in that it keeps as far from
    // that leg as the degrees stand apart (`apart` at the most); else the
    // two legs run nearer each other than their degrees stand (0 where no
    // depth up to half the way to its lane does).
    double Depth(const tGPlanet& g)
    {
        if (const auto it = depths_.find(&g); it != depths_.end())
            return it->second;
        depths_[&g] = 0;  // a chain round the whole wheel stops here
        const int lane = laneOf(g, known_);
        const double from = PointAngle(g.STARTPOINT), spread = spreadOf(g);
        struct Leg {
            double x0, y0, x1, y1, apart;
        };
        std::vector<Leg> ahead;
        forEachOnRing(g, [&](const tGPlanet& p) {
            const double a = std::remainder(PointAngle(p.STARTPOINT) - from, 2 * std::numbers::pi);
            if (&p == &g || !alongside(g, p) || laneOf(p, known_) >= lane || (a > 0) != (spread > 0)
                || std::fabs(a) > std::fabs(spread))
                return;
            const auto [x0, y0] = at(joint_ - Depth(p), PointAngle(p.STARTPOINT));
            const auto [x1, y1] = at(laneAt_(p), LegEnd(p, Slant(p)));
            ahead.push_back({x0, y0, x1, y1, std::min(apart_, 2 * joint_ * std::sin(std::fabs(a) / 2))});
        });
        const double most = (joint_ - laneAt_(g)) / 2;
        const auto [ex, ey] = at(laneAt_(g), LegEnd(g, Slant(g)));
        for (int k = 0; k <= kDepths && !ahead.empty(); ++k) {
            const double depth = most * k / kDepths;
            const auto [cx, cy] = at(joint_ - depth, from);
            // The corner and the leg from it, against each leg ahead.
            if (std::all_of(ahead.begin(), ahead.end(), [&](const Leg& l) {
                    const double dx = l.x1 - l.x0, dy = l.y1 - l.y0, len2 = dx * dx + dy * dy;
                    for (int t = 0; t <= kDepths; ++t) {
                        const double x = cx + (ex - cx) * t / kDepths, y = cy + (ey - cy) * t / kDepths;
                        const double u = len2 > 0 ? std::clamp(((x - l.x0) * dx + (y - l.y0) * dy) / len2, 0.0, 1.0) : 0.0;
                        if (std::hypot(x - l.x0 - u * dx, y - l.y0 - u * dy) < l.apart - 0.5)
                            return false;
                    }
                    return true;
                }))
                return depths_[&g] = depth;
        }
        return depths_[&g] = 0;
    }

    // Where g's leg meets its lane (an angle), at the given slant.
    double LegEnd(const tGPlanet& g, double slant) const
    {
        const double lane = laneAt_(g), spread = spreadOf(g);
        return PointAngle(g.STARTPOINT) + std::copysign(std::min(std::fabs(spread), (joint_ - lane) * slant / lane), spread);
    }

private:
    static std::pair<double, double> at(double r, double a) { return {-r * std::cos(a), r * std::sin(a)}; }

    // Whether p was spread the same way as g (else it runs straight in).
    static bool alongside(const tGPlanet& g, const tGPlanet& p)
    {
        return std::fabs(spreadOf(p)) >= 1e-3 && (spreadOf(p) > 0) == (spreadOf(g) > 0);
    }

    // Whether g's leg, at the given slant, keeps a gap off the marks (as a
    // pointer is drawn: but those a gap from its degree, which no slant
    // clears). Only the marks about its way can meet it.
    bool OffMarks(const tGPlanet& g, double slant) const
    {
        const RoomLine leg{g.STARTPOINT, WheelPoint(laneAt_(g), LegEnd(g, slant))};
        return std::all_of(marks_.begin(), marks_.end(), [&](const MarkEnd& m) {
            if (!onTheWay(g, m.angle, kMarkAbout))
                return true;
            // The degree within a gap of the mark, across or beyond its end.
            const double lx = double(m.line.to.x) - m.line.from.x, ly = double(m.line.to.y) - m.line.from.y;
            const double len = std::max(1.0, std::hypot(lx, ly));
            const double px = double(g.STARTPOINT.x) - m.line.from.x, py = double(g.STARTPOINT.y) - m.line.from.y;
            const double u = (px * lx + py * ly) / len, v = (py * lx - px * ly) / len;
            if (u > -gap_ && u < len + gap_ && std::fabs(v) < gap_)
                return true;
            const PathStretch kept = KeptStretch({leg}, {}, {m.line}, gap_);
            return kept.from <= 1 && kept.total - kept.to <= 1;
        });
    }

    // How near g's leg, at the given slant, comes to p's leg and lane,
    // leaving out what lies within `apart` of g's degree.
    double Clearance(const tGPlanet& g, double slant, const tGPlanet& p)
    {
        const auto [x0, y0] = at(joint_, PointAngle(g.STARTPOINT));
        const auto [x1, y1] = at(laneAt_(g), LegEnd(g, slant));
        // One spread the other way or not at all runs straight in from its
        // degree, as far as g's lane for what g's leg can meet.
        const bool along = alongside(g, p);
        const double pFrom = PointAngle(p.STARTPOINT), pLane = along ? laneAt_(p) : laneAt_(g);
        const double pEnd = along ? LegEnd(p, Slant(p)) : pFrom, pSpread = along ? spreadOf(p) : 0.0;
        const auto [px0, py0] = at(joint_, pFrom);
        const auto [px1, py1] = at(pLane, pEnd);
        const double dx = px1 - px0, dy = py1 - py0, len2 = dx * dx + dy * dy;
        const double lane = std::fabs(std::remainder(pFrom + pSpread - pEnd, 2 * std::numbers::pi));
        double nearest = std::numeric_limits<double>::max();
        constexpr int kSamples = 16;
        for (int k = 0; k <= kSamples; ++k) {
            const double x = x0 + (x1 - x0) * k / kSamples, y = y0 + (y1 - y0) * k / kSamples;
            if (std::hypot(x - x0, y - y0) < apart_)
                continue;
            // p's leg.
            const double u = len2 > 0 ? std::clamp(((x - px0) * dx + (y - py0) * dy) / len2, 0.0, 1.0) : 0.0;
            nearest = std::min(nearest, std::hypot(x - px0 - u * dx, y - py0 - u * dy));
            // p's lane, from its leg's end round to its glyph.
            double d = std::remainder(std::atan2(y, -x) - pEnd, 2 * std::numbers::pi);
            if (pSpread < 0)
                d = -d;
            if (d >= 0 && d <= lane)
                nearest = std::min(nearest, std::fabs(std::hypot(x, y) - pLane));
        }
        return nearest;
    }

    std::map<const tGPlanet*, int>& known_;
    int lanes_;
    double joint_, apart_;
    std::function<double(const tGPlanet&)> laneAt_;
    std::vector<MarkEnd> marks_;
    double gap_;
    std::map<const tGPlanet*, double> slants_, depths_;
    static constexpr int kDepths = 16;
};

// Where g's lane steps in under the ends of marks its way passes, where the
// lanes' room as a whole could not (the lanes inside it turn off to their
// glyphs before the mark, so fewer pass it than the ring holds). At a mark
// the lanes running past it share the room under its end, a gap clear of
// it, as the ring's lanes share theirs; each steps in ahead of the mark,
// past the turns of the lanes inside it that end before it where it would
// come down onto them, and not onto the lane inside it before that one
// steps in, so that none crosses another; no steeper than twice as far in
// as round (half as steep where it has the room). Where the lanes passing a mark
// cannot all step in so, or would stand closer than `least`, they keep
// their lanes (a pointer loses what meets the mark). Each step is where it
// starts and ends along the way (angles from the degree) and the radius it
// steps in to.
struct LaneStep {
    double from, to, radius;
};

std::vector<LaneStep> laneSteps(const tGPlanet& g, const LaneRoom& room, double gap, double step, double least,
                                std::map<const tGPlanet*, int>& known,
                                const std::function<double(const tGPlanet&)>& laneAt,
                                const std::function<double(const tGPlanet&)>& legEnd)
{
    // Only the marks g's way passes, with room under them.
    std::vector<MarkEnd> marks = markEnds(g, room.top, room.bottom, gap);
    std::erase_if(marks, [&](const MarkEnd& m) {
        return m.end - gap <= room.bottom || !onTheWay(g, m.angle, gap / m.end);
    });
    if (marks.empty())
        return {};
    struct Way {
        const tGPlanet* p;
        double from, spread, lane;
        int index;
        double legEnd = -1;  // worked out when first asked for
        double along(double a) const
        {
            const double d = std::remainder(a - from, 2 * std::numbers::pi);
            return spread < 0 ? -d : d;
        }
    };
    std::vector<Way> ways;
    for (const tGPlanet* p : spreadOnRing(g))
        ways.push_back({p, PointAngle(p->STARTPOINT), spreadOf(*p), laneAt(*p), laneOf(*p, known)});
    auto legOf = [&](Way& w) {
        if (w.legEnd < 0)
            w.legEnd = std::fabs(legEnd(*w.p));
        return w.legEnd;
    };
    std::vector<LaneStep> own;
    for (const MarkEnd& mark : marks) {
        const double under = mark.end - gap, margin = gap / mark.end;
        // A way meeting the mark in its leg from its degree, not along its
        // lane, has no lane there.
        std::vector<const Way*> past;
        for (Way& w : ways)
            if (onTheWay(*w.p, mark.angle, margin) && w.along(mark.angle) + margin > legOf(w))
                past.push_back(&w);
        if (std::none_of(past.begin(), past.end(), [&](const Way* w) { return w->lane > under; }))
            continue;
        std::vector<int> indices;
        for (const Way* w : past)
            indices.push_back(w->index);
        std::sort(indices.begin(), indices.end());
        indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
        const double share = std::min(step, (under - room.bottom) / (double(indices.size()) - 0.5));
        if (share < least)
            continue;
        // g steps in where every lane inside its own that steps in can:
        // one that cannot keeps its lane, and g would cross it.
        const Way* self = nullptr;
        for (const Way* w : past)
            if (w->p == &g)
                self = w;
        if (!self)
            continue;
        bool fits = true;
        std::optional<LaneStep> mine;
        // Innermost first: a lane's step keeps off the corner where the lane
        // inside it steps in.
        std::vector<const Way*> inward;
        for (const Way* w : past)
            if (w->index >= self->index)
                inward.push_back(w);
        std::sort(inward.begin(), inward.end(), [](const Way* a, const Way* b) { return a->index > b->index; });
        struct Inner {
            double start, lane;  // wheel angle where it steps in, its lane
        };
        std::optional<Inner> inner;
        for (const Way* w : inward) {
            const double slot = double(std::lower_bound(indices.begin(), indices.end(), w->index) - indices.begin());
            const double radius = std::min(w->lane, under - share * (slot + 0.25));
            if (radius >= w->lane - 0.5)
                continue;
            const double to = std::min(w->along(mark.angle) - margin, std::fabs(w->spread));
            double from = w->legEnd;
            // The turns of the lanes inside it that end before the mark,
            // where it would step in onto them (their last legs run
            // straight in: half a gap past one clears it).
            for (const Way& q : ways)
                if (q.index > w->index && (q.spread > 0) == (w->spread > 0) && radius < q.lane + share / 2) {
                    const double turn = w->along(q.from + q.spread);
                    if (turn > from - margin && turn < to)
                        from = std::max(from, turn + margin / 2);
                }
            const double drop = (w->lane - radius) / w->lane;
            double start = std::max(from, to - 2 * drop);
            if (inner) {
                // Three quarters of a share off it (the share is the least
                // the lanes stand apart after the step; the step slants):
                // later, and steeper, where it must.
                const IntPoint corner = WheelPoint(inner->lane, inner->start);
                auto clear = [&](double a) {
                    const IntPoint p = WheelPoint(w->lane, w->from + std::copysign(a, w->spread));
                    const IntPoint q = WheelPoint(radius, w->from + std::copysign(to, w->spread));
                    const double dx = double(q.x) - p.x, dy = double(q.y) - p.y, len2 = dx * dx + dy * dy;
                    const double cx = double(corner.x) - p.x, cy = double(corner.y) - p.y;
                    const double u = len2 > 0 ? std::clamp((cx * dx + cy * dy) / len2, 0.0, 1.0) : 0.0;
                    return std::hypot(cx - u * dx, cy - u * dy) >= 0.75 * share;
                };
                constexpr int kTries = 16;
                const double earliest = start, latest = to - drop / 2;
                start = to;  // none clears: it cannot step
                for (int t = 0; t <= kTries; ++t)
                    if (const double a = earliest + (latest - earliest) * t / kTries; clear(a)) {
                        start = a;
                        break;
                    }
            }
            if (to - start < drop / 2) {
                fits = false;
                break;
            }
            inner = Inner{w->from + std::copysign(start, w->spread), w->lane};
            if (w == self)
                mine = LaneStep{start, to, radius};
        }
        if (fits && mine)
            own.push_back(*mine);
    }
    std::sort(own.begin(), own.end(), [](const LaneStep& a, const LaneStep& b) { return a.to < b.to; });
    return own;
}

// From the outer circle to the inner one at the true degree, in to the
// pointer's lane (slanting ahead, Legs), round along it to the glyph's angle,
// then in toward the glyph, up to a fifth of the way from it. The lanes
// share their room evenly, as many as the ring's deepest nesting needs, so
// that they stand as far apart as the room allows (the outermost and
// innermost a quarter step from its edges, which nothing runs along; where
// the room's top is the circle itself, the outermost a whole step from it,
// so that no lane runs along the circle); without room for them (a third of
// a glyph), the pointer goes straight in. `ticks` (times the circle) is
// where the circle's marks inside it end. With legsOffMarks, a leg slants
// so as to keep off the ends of the cusps' marks it passes (steeper, if it
// must, than it would to let the legs inside it fan out), and one leaving
// from just behind another's degree leaves from a little further in.
std::vector<RoomLine> inwardPointer(const tGPlanet& g, double ticks, bool legsOffMarks = false)
{
    const double joint = std::hypot(double(g.STARTPOINT.x), double(g.STARTPOINT.y));
    const IntPoint box = g.GlyphBox();
    const LaneRoom room = laneRoom(g, ticks * joint);
    if (room.top - room.bottom < std::max(box.x, box.y) / 3.0)
        return {{g.STARTPOINT2, g.STARTPOINT}, {g.STARTPOINT, g.PointerTip(g.STARTPOINT, 0.2)}};
    std::map<const tGPlanet*, int> known;
    const int lanes = ringLanes(g, known);
    const double first = firstLane(room.top, joint);
    const double step = (room.top - room.bottom) / (lanes - 0.75 + first);
    auto laneAt = [&](const tGPlanet& p) { return room.top - step * (laneOf(p, known) + first); };
    const double lane = laneAt(g);
    const double from = PointAngle(g.STARTPOINT), spread = spreadOf(g);
    std::vector<RoomLine> lines{{g.STARTPOINT2, g.STARTPOINT}};
    IntPoint at = g.STARTPOINT;
    if (std::fabs(spread) >= 1e-3) {
        // The legs cross the lanes' room and what lies above it.
        Legs legs(known, lanes, joint, LanesApart(g), laneAt,
                  legsOffMarks ? markEnds(g, joint - 1.25 * box.y / 4.0, room.bottom, box.y / 4.0)
                               : std::vector<MarkEnd>{},
                  box.y / 4.0);
        const double ahead = std::remainder(legs.LegEnd(g, legs.Slant(g)) - from, 2 * std::numbers::pi);
        const double round = spread - ahead;
        if (const double depth = legsOffMarks ? legs.Depth(g) : 0; depth > 0) {
            lines.push_back({at, WheelPoint(joint - depth, from)});
            at = lines.back().to;
        }
        const std::vector<LaneStep> steps =
            laneSteps(g, room, box.y / 4.0, step, std::min(step, LanesApart(g)) * kLeastStep, known, laneAt,
                      [&](const tGPlanet& p) {
                          return std::remainder(legs.LegEnd(p, legs.Slant(p)) - PointAngle(p.STARTPOINT), 2 * std::numbers::pi);
                      });
        if (!steps.empty()) {
            // Round the lane in short chords, stepping in where it must.
            const double sign = spread < 0 ? -1 : 1;
            double along = std::fabs(ahead), radius = lane;
            lines.push_back({at, WheelPoint(lane, from + ahead)});
            at = lines.back().to;
            auto arc = [&](double to, double r) {
                const int pieces = std::max(1, int(std::ceil((to - along) / 0.05)));
                for (int k = 1; k <= pieces && to - along >= 1e-4; ++k) {
                    const IntPoint next = WheelPoint(radius + (r - radius) * k / pieces,
                                                     from + sign * (along + (to - along) * k / pieces));
                    lines.push_back({at, next});
                    at = next;
                }
                along = std::max(along, to);
                radius = r;
            };
            for (const LaneStep& s : steps) {
                if (s.radius >= radius - 0.5)
                    continue;
                arc(std::max(along, s.from), radius);
                arc(std::max(along, s.to), s.radius);
            }
            arc(std::fabs(spread), radius);
            lines.push_back({at, g.PointerTip(at, 0.2)});
            return lines;
        }
        // Round the lane in short chords, so that it keeps its distance
        // from the lanes inside it.
        const int pieces = std::max(1, int(std::ceil(std::fabs(round) / 0.05)));
        const IntPoint on = WheelPoint(lane, from + ahead);
        lines.push_back({at, on});
        at = on;
        for (int k = 1; k <= pieces && std::fabs(round) >= 1e-3; ++k) {
            const IntPoint next = WheelPoint(lane, from + ahead + round * k / pieces);
            lines.push_back({at, next});
            at = next;
        }
    }
    lines.push_back({at, g.PointerTip(at, 0.2)});
    return lines;
}

}  // namespace

double LanesApart(const tGPlanet& g)
{
    return std::max(g.GlyphBox().y * kLanesApart, kLeastLanesApart);
}

tWheelPlanet::tWheelPlanet(tWheel* AOwner, tPlanet* APlanet, double AASPD)
    : tGPlanet(AOwner, APlanet, onRing(*APlanet, AASPD, AOwner->RADIUS1, AOwner->RADIUS2, 1.7), AASPD)
{
    ApplyLineOffset();
}

tUSWheelPlanet::tUSWheelPlanet(tUSWheel* AOwner, tPlanet* APlanet, double AASPD)
    : tGPlanet(AOwner, APlanet,
               onRing(*APlanet, AASPD, AOwner->RADIUS1, AOwner->RADIUS2, kUSInnerRing),
               AASPD)
{
    ApplyLineOffset();
}

std::vector<RoomLine> tUSWheelPlanet::PointerLines() const
{
    return inwardPointer(*this, 1);
}

tWheelPlanet2::tWheelPlanet2(tTwoWheel* AOwner, tPlanet* APlanet, double AASPD)
    : tGPlanet(AOwner, APlanet, onRing(*APlanet, AASPD, AOwner->RADIUS1, AOwner->RADIUS2, kUSOuterRing),
               AASPD)
{
    ApplyLineOffset();
}

tUSWheelPlanet2::tUSWheelPlanet2(tUSTwoWheel* AOwner, tPlanet* APlanet, double AASPD)
    : tGPlanet(AOwner, APlanet, onRing(*APlanet, AASPD, AOwner->RADIUS1, AOwner->RADIUS2, kUSOuterRing),
               AASPD)
{
    ApplyLineOffset();
}

tWheel3Planet::tWheel3Planet(tWheel3* AOwner, tPlanet* APlanet, double AASPD)
    : tGPlanet(AOwner, APlanet, onThirdCircle(*APlanet, AASPD, AOwner->RADIUS3), AASPD)
{
    ApplyLineOffset();
}

std::vector<RoomLine> tWheel3Planet::PointerLines() const
{
    return inwardPointer(*this, kThirdCircleTicks, true);
}

double tUSWheelPlanet::LaneShortfall() const
{
    const double joint = std::hypot(double(STARTPOINT.x), double(STARTPOINT.y));
    const LaneRoom room = laneRoom(*this, joint, true);
    return std::max(0.0, laneNeed(*this, firstLane(room.top, joint)) - (room.top - room.bottom));
}

double tWheel3Planet::LaneShortfall() const
{
    const double joint = std::hypot(double(STARTPOINT.x), double(STARTPOINT.y));
    const LaneRoom room = laneRoom(*this, kThirdCircleTicks * joint, true);
    return std::max(0.0, laneNeed(*this, firstLane(room.top, joint)) - (room.top - room.bottom));
}

namespace {

// Where a pointer leaving the circle at `start` (its true degree) bends
// toward its glyph: at a radius of its own between bottom and top. Bends
// are nested as the inward pointers' lanes are: a pointer whose way passes
// another's degree bends further out, so it follows that one's slanted leg
// instead of running beside it from nearly one spot. Without spread or
// room it leaves from start itself.
IntPoint bendOf(const tGPlanet& g, IntPoint start, double bottom, double top)
{
    if (std::fabs(spreadOf(g)) < 1e-3 || top <= bottom)
        return start;
    // The lanes of a whole ring, worked out once for as long as its glyphs
    // stay where they are (a wheel asks for every glyph's pointer, and a
    // wheel with many points would else work them out again and again).
    struct Place {
        const tGPlanet* glyph;
        IntPoint center, start, start2;
        bool operator==(const Place&) const = default;
    };
    thread_local std::vector<Place> places;
    thread_local std::map<const tGPlanet*, int> lanes;
    thread_local int most = 0;
    std::vector<Place> now;
    forEachOnRing(g, [&](const tGPlanet& p) { now.push_back({&p, p.CENTER, p.STARTPOINT, p.STARTPOINT2}); });
    if (now != places) {
        places = std::move(now);
        lanes.clear();
        most = 0;
        for (const Place& p : places)
            if (p.start != p.start2 && std::fabs(spreadOf(*p.glyph)) >= 1e-3)
                most = std::max(most, laneOf(*p.glyph, lanes));
    }
    return WheelPoint(bottom + (top - bottom) * laneOf(g, lanes) / (most + 1), PointAngle(start));
}

// The path start, bend, (joint,) toward the glyph.
std::vector<RoomLine> bentPointer(const tGPlanet& g, IntPoint start, IntPoint bend, std::optional<IntPoint> joint)
{
    std::vector<RoomLine> lines;
    if (bend != start)
        lines.push_back({start, bend});
    IntPoint at = bend;
    if (joint) {
        lines.push_back({at, *joint});
        at = *joint;
    }
    lines.push_back({at, g.PointerTip(at, 0.27)});
    return lines;
}

// From the degree on the inner circle out past the inner ticks to its bend
// below the sign glyphs, then across the rest of the band to the glyph's
// angle and toward the glyph.
std::vector<RoomLine> bandPointer(const tGPlanet& g, const tWheel& wheel)
{
    if (g.STARTPOINT2 == g.STARTPOINT || g.PLANET->GetLineWidth() <= 0)
        return {};
    double top = wheel.RADIUS2;
    for (const TextRoom& t : wheel.SignRooms())
        top = std::min(top, std::hypot(double(t.middle.x), double(t.middle.y)) - 0.6 * std::max(t.size.x, t.size.y));
    // The inner ticks reach 1.06 of the circle: the lowest bend stands just
    // past them (a pair's wheel has none), where the most room is left
    // between the bends.
    const double bottom = dynamic_cast<const tTwoWheel*>(&wheel) ? 1.02 : 1.07;
    const IntPoint bend = bendOf(g, g.STARTPOINT, bottom * wheel.RADIUS1, top);
    const IntPoint joint = std::fabs(spreadOf(g)) < 1e-3
                               ? g.STARTPOINT2
                               : WheelPoint(std::hypot(double(g.STARTPOINT2.x), double(g.STARTPOINT2.y)), PointAngle(g.CENTER));
    return bentPointer(g, g.STARTPOINT, bend, joint);
}

// The lowest of the outward lanes of g's ring: above the ends of the cusp
// marks outside the circle that the ring's pointers pass, and above their
// labels, that far clear, when that leaves the lanes a third of a glyph up
// to `top`; else `bottom` (a pointer then loses what meets a mark).
double outwardLaneBottom(const tGPlanet& g, double bottom, double top)
{
    if (!g.PARENT)
        return bottom;
    const std::vector<const tGPlanet*> spread = spreadOnRing(g);
    const IntPoint box = g.GlyphBox();
    const double gap = box.y / 4.0, least = std::max(box.x, box.y) / 3.0;
    const double circle = std::hypot(double(g.STARTPOINT2.x), double(g.STARTPOINT2.y));
    double over = bottom;
    for (const auto& e : g.PARENT->ELEMENTS) {
        const auto* cusp = dynamic_cast<const tCuspElement*>(e.get());
        if (!cusp || !cusp->VISIBLE)
            continue;
        double end = 0, a = 0;
        for (const RoomLine& l : cusp->MarkLines())
            for (const IntPoint p : {l.from, l.to})
                if (const double r = std::hypot(double(p.x), double(p.y)); r > end) {
                    end = r;
                    a = PointAngle(p);
                }
        if (end <= circle)
            continue;
        const IntPoint middle = cusp->LabelMiddle(), label = cusp->LabelBox();
        const double la = PointAngle(middle);
        const double far = std::hypot(double(middle.x), double(middle.y))
                           + HalfReachAlong(label, la);
        const double margin = gap / end;
        if (std::any_of(spread.begin(), spread.end(), [&](const tGPlanet* p) { return onTheWay(*p, a, margin); }))
            over = std::max({over, end + gap, far + gap});
    }
    return top - over >= least ? over : bottom;
}

// How near the wheel's centre the glyphs of g's ring reach (with a
// little to spare): where the outward lanes below the ring end.
double innerEdge(const tGPlanet& g)
{
    double edge = std::numeric_limits<double>::max();
    forEachOnRing(g, [&](const tGPlanet& p) {
        const IntPoint box = p.GlyphBox();
        edge = std::min(edge, std::hypot(double(p.CENTER.x), double(p.CENTER.y)) - 0.6 * std::max(box.x, box.y));
    });
    return edge;
}

// From `start` on the circle out to the bend, round at its radius to the
// glyph's angle (or, where a text stands in the way out, a little on past
// it, or with eitherWay short of it too) and out toward the glyph.
std::vector<RoomLine> roundLane(const tGPlanet& g, IntPoint start, IntPoint bend, bool eitherWay)
{
    const double lane = std::hypot(double(bend.x), double(bend.y));
    std::vector<RoomLine> lines;
    if (bend != start)
        lines.push_back({start, bend});
    IntPoint at = bend;
    const double from = PointAngle(start);
    double spread = spreadOf(g);
    auto tip = [&](IntPoint p) { return g.PointerTip(p, 0.27); };
    if (std::fabs(spread) >= 1e-3) {
        // Where a text stands between the lane and the glyph (a cusp's
        // label, a neighbour), the way out leaves the lane on past the
        // glyph's angle (up to about half a glyph) or, eitherWay, on past it or
        // short of it, the least turn that clears it, up to a glyph and a
        // half: a way out cut at the label would end on it and read as its
        // leader. Else, straight out. (The standard pair turns its way
        // round the texts as it draws.)
        if (g.PARENT && lane > 0) {
            std::vector<TextRoom> rooms = WheelTexts(*g.PARENT);
            std::erase_if(rooms, [&](const TextRoom& r) { return r.owner == &g; });
            std::vector<RoomLine> marks;
            if (const auto* wheel = dynamic_cast<const tChartWheel*>(g.PARENT); wheel && eitherWay)
                for (const tChartWheel::PointerGuard& guard : wheel->POINTERGUARDS) {
                    if (guard.between)
                        rooms.push_back(*guard.between);
                    marks.insert(marks.end(), guard.lines.begin(), guard.lines.end());
                }
            // The way out clears the texts, and with eitherWay keeps a gap
            // off the cusps' marks too (it would lose what runs by them).
            const double gap = g.GlyphBox().y / 4.0;
            auto clear = [&](double a) {
                const IntPoint p = WheelPoint(lane, from + a);
                if (!eitherWay)
                    return std::none_of(rooms.begin(), rooms.end(),
                                        [&](const TextRoom& r) { return LineMeetsRoom(p, tip(p), r, 1.0); });
                const PathStretch kept = KeptStretch({{p, tip(p)}}, rooms, marks, gap);
                return kept.from <= 0 && kept.to >= kept.total;
            };
            const double step = 0.125 * g.GlyphBox().x / lane, sign = spread > 0 ? 1 : -1;
            const double original = spread;
            for (int k = 1; k <= (eitherWay ? 12 : 5) && !clear(spread); ++k) {
                const double past = original + sign * k * step, shortOf = original - sign * k * step;
                if (clear(past))
                    spread = past;
                else if (eitherWay && sign * shortOf >= step && clear(shortOf))
                    spread = shortOf;
            }
            if (!clear(spread))
                spread = original;
        }
        // Round the lane in short chords, so that it keeps its distance
        // from the lanes below it.
        const int pieces = std::max(1, int(std::ceil(std::fabs(spread) / 0.05)));
        for (int k = 1; k <= pieces; ++k) {
            const IntPoint next = WheelPoint(lane, from + spread * k / pieces);
            lines.push_back({at, next});
            at = next;
        }
    }
    lines.push_back({at, tip(at)});
    return lines;
}

}  // namespace

std::vector<RoomLine> tWheelPlanet::PointerLines() const
{
    if (const auto* wheel = dynamic_cast<const tWheel*>(PARENT))
        return bandPointer(*this, *wheel);
    return tGPlanet::PointerLines();
}

namespace {

// The outer pair's pointer in its lane: the band belongs to the inner
// chart's pointers, which come in across it: the outer chart's leave from
// the degree on the outer circle, out to a lane of their own below their
// ring, round it to the glyph's angle and out toward the glyph (a chord
// straight to a glyph spread far ran through its neighbours' glyphs).
std::vector<RoomLine> outerLaneWay(const tGPlanet& g)
{
    if (g.STARTPOINT2 == g.STARTPOINT || g.PLANET->GetLineWidth() <= 0)
        return {};
    const double edge = innerEdge(g);
    const double band = std::hypot(double(g.STARTPOINT2.x), double(g.STARTPOINT2.y));
    const double bottom = outwardLaneBottom(g, 1.04 * band, edge);
    IntPoint bend = bendOf(g, g.STARTPOINT2, bottom, edge);
    // Where the lanes found no room above the labels on the way, a lane
    // that would run through one (and lose all beyond it) passes under it.
    if (const auto* wheel = dynamic_cast<const tChartWheel*>(g.PARENT); wheel && bend != g.STARTPOINT2) {
        const double gap = g.GlyphBox().y / 4.0;
        double lane = std::hypot(double(bend.x), double(bend.y));
        for (const tChartWheel::PointerGuard& guard : wheel->POINTERGUARDS) {
            if (!guard.between)
                continue;
            const TextRoom& t = *guard.between;
            const double r = std::hypot(double(t.middle.x), double(t.middle.y)), a = PointAngle(t.middle);
            const double reach = HalfReachAlong(t.size, a);
            const double across = HalfReachAlong({t.size.y, t.size.x}, a);  // round the wheel
            if (r > 0 && std::fabs(lane - r) < reach + gap && onTheWay(g, a, across / r)
                && r - reach - gap >= 1.02 * band)
                lane = r - reach - gap;
        }
        bend = WheelPoint(lane, PointAngle(g.STARTPOINT2));
    }
    return roundLane(g, g.STARTPOINT2, bend, true);
}

// Whether no turn of the way is sharper than a right angle (it would read
// as two pointers).
bool turnsNoSharper(const std::vector<RoomLine>& way)
{
    for (size_t k = 1; k < way.size(); ++k) {
        const RoomLine &a = way[k - 1], &b = way[k];
        const double ax = double(a.to.x) - a.from.x, ay = double(a.to.y) - a.from.y;
        const double bx = double(b.to.x) - b.from.x, by = double(b.to.y) - b.from.y;
        // A few degrees over, as whole units round a square turn.
        if (ax * bx + ay * by < -0.1 * std::hypot(ax, ay) * std::hypot(bx, by))
            return false;
    }
    return true;
}

// From the degree on the circle beside it to `low` at angle `a`, out to
// `lane` there, round the lane to the glyph's angle and out toward the glyph.
std::vector<RoomLine> wayBeside(const tGPlanet& g, double a, double low, double lane)
{
    std::vector<RoomLine> way;
    IntPoint at = g.STARTPOINT2;
    for (const double r : {low, lane})
        if (const IntPoint next = WheelPoint(r, a); next != at) {
            way.push_back({at, next});
            at = next;
        }
    const double round = std::remainder(PointAngle(g.CENTER) - a, 2 * std::numbers::pi);
    const int pieces = std::max(1, int(std::ceil(std::fabs(round) / 0.05)));
    for (int k = 1; k <= pieces && std::fabs(round) >= 1e-3; ++k) {
        const IntPoint next = WheelPoint(lane, a + round * k / pieces);
        way.push_back({at, next});
        at = next;
    }
    way.push_back({at, g.PointerTip(at, 0.27)});
    return way;
}

// The outer pair's pointer: in its lane, but where what a cusp's line or
// label leaves out of its start (a degree on the line, a label over the
// lane) leaves it starting more than a glyph's height from its degree, the
// way beside them that keeps the most of its start: its first leg slanting
// off toward the glyph's side by up to three quarters of a glyph (either
// side for a glyph at its degree), then out to its lane or over a label
// about, round and out to the glyph. The way must reach the glyph, turn no
// sharper than a right angle, run at most two glyphs' heights longer, and
// keep a gap off the ring's other pointers and well off their degrees;
// else the lane's way stands.
std::vector<RoomLine> outerWay(const tGPlanet& g)
{
    std::vector<RoomLine> lines = outerLaneWay(g);
    // The labels are placed clear of the lanes' ways first (the wheel has
    // no guards until they stand).
    const auto* wheel = dynamic_cast<const tChartWheel*>(g.PARENT);
    if (lines.empty() || !wheel || wheel->POINTERGUARDS.empty())
        return lines;
    const IntPoint box = g.GlyphBox();
    const double gap = box.y / 4.0;
    // What cuts the pointer as it is drawn: the wheel's texts but its own
    // glyph, the rooms between the labels and their lines, the cusps' lines.
    std::vector<TextRoom> rooms = WheelTexts(*g.PARENT);
    const std::vector<TextRoom> own{{g.GlyphMiddle(), box, &g}};
    std::vector<RoomLine> marks;
    std::vector<const tCuspElement*> cusps;
    for (const auto& e : g.PARENT->ELEMENTS)
        if (const auto* cusp = dynamic_cast<const tCuspElement*>(e.get()); cusp && cusp->VISIBLE) {
            cusps.push_back(cusp);
            const std::vector<RoomLine> mark = cusp->MarkLines();
            marks.insert(marks.end(), mark.begin(), mark.end());
            // The room between the label and the nearest point of its mark.
            const IntPoint m = cusp->LabelMiddle(), size = cusp->LabelBox();
            if (!mark.empty() && size.x > 0 && size.y > 0) {
                const IntPoint near = NearestOnLines(mark, m);
                const int32_t left = std::min(m.x - size.x / 2, near.x), right = std::max(m.x + size.x / 2, near.x);
                const int32_t top = std::min(m.y - size.y / 2, near.y), bottom = std::max(m.y + size.y / 2, near.y);
                rooms.push_back({{(left + right) / 2, (top + bottom) / 2}, {right - left, bottom - top}, cusp});
            }
        }
    // How much of a way's start is left out as it is drawn (crossing
    // the marks it meets square on, or not), all of it when what is left
    // does not reach the glyph's box or is less than half the way.
    auto lost = [&](const std::vector<RoomLine>& way, bool cross) {
        const PathStretch k = KeptStretch(way, rooms, marks, gap, true, cross);
        const double entry = KeptStretch(way, own, {}, 0).to;
        return k.to > k.from && k.to >= entry - gap && k.to - k.from >= entry / 2 ? k.from
                                                                                : std::numeric_limits<double>::infinity();
    };
    // Where what is drawn of the lane's way starts: within a glyph's height
    // of the degree it still leads back to it.
    const double was = lost(lines, true);
    if (std::isfinite(was)) {
        IntPoint p = lines.back().to;
        double s = was;
        for (const RoomLine& l : lines) {
            const double length = std::hypot(double(l.to.x) - l.from.x, double(l.to.y) - l.from.y);
            if (s <= length) {
                p = PointAlong(l.from, l.to, length > 0 ? s / length : 0);
                break;
            }
            s -= length;
        }
        if (std::hypot(double(p.x - g.STARTPOINT2.x), double(p.y - g.STARTPOINT2.y)) <= box.y)
            return lines;
    }
    const double band = std::hypot(double(g.STARTPOINT2.x), double(g.STARTPOINT2.y));
    const double edge = innerEdge(g), low = 1.04 * band;
    const double lane = std::hypot(double(lines.front().to.x), double(lines.front().to.y));
    // The lanes tried: its own, and just over each label about the way.
    std::vector<double> lanes{std::clamp(lane, low, edge)};
    const double from = PointAngle(g.STARTPOINT2), reachRound = 1.5 * std::max(box.x, box.y) / band;
    for (const tCuspElement* cusp : cusps) {
        const IntPoint m = cusp->LabelMiddle();
        const double r = std::hypot(double(m.x), double(m.y)), a = PointAngle(m);
        const double over = r + HalfReachAlong(cusp->LabelBox(), a) + gap;
        const double across = HalfReachAlong({cusp->LabelBox().y, cusp->LabelBox().x}, a);  // round the wheel
        if (r > band && over <= edge && onTheWay(g, a, reachRound + across / r))
            lanes.push_back(over);
    }
    // The ring's other pointers, in their lanes, and the degrees they
    // leave from, which a way passing near would seem to fork from (but
    // for those beside its own).
    std::vector<RoomLine> others;
    std::vector<TextRoom> degrees;
    forEachOnRing(g, [&](const tGPlanet& p) {
        if (&p != &g) {
            const std::vector<RoomLine> way = outerLaneWay(p);
            others.insert(others.end(), way.begin(), way.end());
            const IntPoint d = p.STARTPOINT2;
            if (std::hypot(double(d.x - g.STARTPOINT2.x), double(d.y - g.STARTPOINT2.y)) > 4 * gap)
                degrees.push_back({d, {roundEven(4 * gap), roundEven(4 * gap)}, &p});
        }
    });
    auto apart = [&](std::vector<RoomLine> way) {
        // Leaving from degrees side by side, pointers start near each other.
        RoomLine& first = way.front();
        const double length = std::hypot(double(first.to.x) - first.from.x, double(first.to.y) - first.from.y);
        first.from = PointAlong(first.from, first.to, std::min(1.0, gap / std::max(1.0, length)));
        const PathStretch clear = KeptStretch(way, degrees, others, gap);
        return clear.from <= 1 && clear.total - clear.to <= 1;
    };
    const double step = gap / band, spread = spreadOf(g);
    constexpr int kSteps = 3;
    auto length = [](const std::vector<RoomLine>& way) {
        double sum = 0;
        for (const RoomLine& l : way)
            sum += std::hypot(double(l.to.x) - l.from.x, double(l.to.y) - l.from.y);
        return sum;
    };
    const double longest = length(lines) + 2 * box.y;
    double best = was - gap;
    std::optional<std::vector<RoomLine>> chosen;
    for (int k = 0; k <= kSteps && best > 0; ++k)
        for (const int side : {1, -1}) {
            // Off to the glyph's side (or either, for a glyph at its degree):
            // a way doubling back past its degree reads as a fork.
            if ((k == 0 && side < 0) || (std::fabs(spread) >= 1e-3 && (spread > 0) != (side > 0)))
                continue;
            for (const double to : lanes)
                for (const double first : {to, low}) {
                    if (first > to)
                        continue;
                    std::vector<RoomLine> way = wayBeside(g, from + side * k * step, first, to);
                    if (!turnsNoSharper(way) || length(way) > longest)
                        continue;
                    const double l = lost(way, false);
                    if (l < best && apart(way)) {
                        best = l;
                        chosen = std::move(way);
                    }
                }
        }
    return chosen ? *chosen : lines;
}

}  // namespace

std::vector<RoomLine> tUSWheelPlanet2::PointerLines() const
{
    return outerWay(*this);
}

std::vector<RoomLine> tWheelPlanet2::PointerLines() const
{
    // As the second style's pair: from the degree on the outer circle, here
    // out through the inner chart's ring, bending in the room between the
    // two rings.
    if (STARTPOINT2 == STARTPOINT || PLANET->GetLineWidth() <= 0)
        return {};
    const double edge = innerEdge(*this);
    double inner = 0;
    if (PARENT)
        for (const auto& e : PARENT->ELEMENTS)
            if (const auto* p = dynamic_cast<const tWheelPlanet*>(e.get()); p && p->VISIBLE) {
                const IntPoint box = p->GlyphBox();
                inner = std::max(inner, std::hypot(double(p->CENTER.x), double(p->CENTER.y)) + 0.6 * std::max(box.x, box.y));
            }
    return roundLane(*this, STARTPOINT2, bendOf(*this, STARTPOINT2, inner, edge), false);
}

}  // namespace selvanta
