#include "chartgraphics/WheelRoom.h"

#include "chartgraphics/AspGrid.h"
#include "chartgraphics/ChartWheel.h"
#include "chartgraphics/DataGrid.h"
#include "chartgraphics/GPlanet.h"
#include "chartgraphics/House.h"
#include "chartgraphics/WheelFormat.h"
#include "graphics/RecordElement.h"
#include "graphics/WheelGeometry.h"
#include "model/Numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace selvanta {

namespace {

// Half a glyph's height, logical units: a shorter piece of a line reads as
// a dash (of a short line, a third of it).
constexpr double kShortestPiece = 150;

// A path meeting a line at a sine of the angle above this crosses it (else
// it runs along it).
constexpr double kSteepCrossing = 0.7;

// One edge of Liang and Barsky's clipping: narrows t0..t1 to the side of
// the edge where p t <= q; false once nothing is left.
bool clipEdge(double p, double q, double& t0, double& t1)
{
    if (p == 0)
        return q >= 0;
    const double t = q / p;
    if (p < 0)
        t0 = std::max(t0, t);
    else
        t1 = std::min(t1, t);
    return t0 < t1;
}

// Where the segment runs inside the box grown by the factor: the stretch
// t0..t1 (0 at from, 1 at to); Liang and Barsky's clipping.
bool clipToRoom(IntPoint from, IntPoint to, const TextRoom& room, double grow, double& t0, double& t1)
{
    const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
    const double hw = grow * room.size.x / 2.0, hh = grow * room.size.y / 2.0;
    t0 = 0;
    t1 = 1;
    auto clip = [&](double p, double q) { return clipEdge(p, q, t0, t1); };
    return clip(-dx, from.x - (room.middle.x - hw)) && clip(dx, room.middle.x + hw - from.x)
           && clip(-dy, from.y - (room.middle.y - hh)) && clip(dy, room.middle.y + hh - from.y);
}

// Where the segment from-to runs within `gap` of the segment a-b: the
// stretch t0..t1, clipped to the box round a-b grown by the gap.
bool clipNearLine(IntPoint from, IntPoint to, const RoomLine& l, double gap, double& t0, double& t1)
{
    const double lx = double(l.to.x) - l.from.x, ly = double(l.to.y) - l.from.y;
    const double len = std::hypot(lx, ly);
    const double ux = len > 0 ? lx / len : 1, uy = len > 0 ? ly / len : 0;
    // from and to in the line's frame: u along it, v across.
    auto frame = [&](IntPoint p, double& u, double& v) {
        const double px = double(p.x) - l.from.x, py = double(p.y) - l.from.y;
        u = px * ux + py * uy;
        v = -px * uy + py * ux;
    };
    double u0, v0, u1, v1;
    frame(from, u0, v0);
    frame(to, u1, v1);
    const double du = u1 - u0, dv = v1 - v0;
    t0 = 0;
    t1 = 1;
    auto clip = [&](double p, double q) { return clipEdge(p, q, t0, t1); };
    return clip(-du, u0 + gap) && clip(du, len + gap - u0) && clip(-dv, v0 + gap) && clip(dv, gap - v0);
}

void addGlyphsOf(const tElement& e, IntPoint at, std::vector<TextRoom>& rooms)
{
    if (const auto* grid = dynamic_cast<const tAspectsGrid*>(&e))
        for (TextRoom cell : grid->CellRooms()) {
            cell.middle = {at.x + cell.middle.x, at.y + cell.middle.y};
            rooms.push_back(cell);
        }
    if (const auto* grid = dynamic_cast<const tDataGrid*>(&e)) {
        TextRoom frame = grid->FrameRoom();
        frame.middle = {at.x + frame.middle.x, at.y + frame.middle.y};
        rooms.push_back(frame);
    }
    for (const auto& child : e.ELEMENTS) {
        if (!child->VISIBLE)
            continue;
        const IntPoint here{at.x + child->CENTER.x, at.y + child->CENTER.y};
        if (const auto* g = dynamic_cast<const tGPlanet*>(child.get())) {
            const IntPoint middle = PointMinus(g->GlyphMiddle(), g->CENTER);
            rooms.push_back({{here.x + middle.x, here.y + middle.y}, g->GlyphBox(), g});
        }
        addGlyphsOf(*child, here, rooms);
    }
}

}  // namespace

bool LineMeetsRoom(IntPoint from, IntPoint to, const TextRoom& room, double grow)
{
    double t0 = 0, t1 = 1;
    return clipToRoom(from, to, room, grow, t0, t1);
}

bool RoomsMeet(const TextRoom& a, const TextRoom& b)
{
    return 2 * std::abs(a.middle.x - b.middle.x) < a.size.x + b.size.x
           && 2 * std::abs(a.middle.y - b.middle.y) < a.size.y + b.size.y;
}

IntPoint PointAlong(IntPoint from, IntPoint to, double t)
{
    return {roundEven(from.x + t * (double(to.x) - from.x)), roundEven(from.y + t * (double(to.y) - from.y))};
}

IntPoint NearestOnLines(const std::vector<RoomLine>& lines, IntPoint p)
{
    double best = std::numeric_limits<double>::infinity();
    IntPoint nearest = p;
    for (const RoomLine& l : lines) {
        const double dx = double(l.to.x) - l.from.x, dy = double(l.to.y) - l.from.y;
        const double len2 = dx * dx + dy * dy;
        const double t = len2 == 0 ? 0 : std::clamp(((p.x - l.from.x) * dx + (p.y - l.from.y) * dy) / len2, 0.0, 1.0);
        const IntPoint q = PointAlong(l.from, l.to, t);
        if (const double d = std::hypot(double(q.x) - p.x, double(q.y) - p.y); d < best) {
            best = d;
            nearest = q;
        }
    }
    return nearest;
}

std::vector<TextRoom> WheelTexts(const tElement& wheel)
{
    std::vector<TextRoom> rooms;
    if (const auto* w = dynamic_cast<const tChartWheel*>(&wheel)) {
        if (w->RECORDINGTEXTS)
            return *w->RECORDINGTEXTS;
        rooms = w->SignRooms();
    }
    for (const auto& child : wheel.ELEMENTS) {
        if (!child->VISIBLE)
            continue;
        if (const auto* g = dynamic_cast<const tGPlanet*>(child.get()))
            rooms.push_back({g->GlyphMiddle(), g->GlyphBox(), g});
        else if (const auto* c = dynamic_cast<const tCuspElement*>(child.get()))
            rooms.push_back({c->LabelMiddle(), c->LabelBox(), c});
    }
    // The glyphs of the grids beside the wheel.
    if (const tElement* page = wheel.PARENT)
        for (const auto& other : page->ELEMENTS)
            if (other.get() != &wheel && other->VISIBLE)
                addGlyphsOf(*other, PointMinus(other->CENTER, wheel.CENTER), rooms);
    return rooms;
}

void ClearLine(tRecordElement& Rec, IntPoint from, IntPoint to, IntPoint origin, const std::vector<TextRoom>& rooms,
               bool keepEnd)
{
    std::vector<std::pair<double, double>> cuts;
    for (const TextRoom& room : rooms) {
        double t0 = 0, t1 = 1;
        if (clipToRoom(from, to, room, 1.0, t0, t1))
            cuts.push_back({t0, t1});
    }
    auto record = [&](IntPoint a, IntPoint b) {
        const IntPoint p = PointMinus(a, origin), q = PointMinus(b, origin);
        Rec.Line(p.x, p.y, q.x, q.y);
    };
    if (cuts.empty()) {
        record(from, to);
        return;
    }
    std::sort(cuts.begin(), cuts.end());
    const double length = std::hypot(double(to.x) - from.x, double(to.y) - from.y);
    auto piece = [&](double a, double b) {
        if ((b - a) * length >= std::min(kShortestPiece, length / 3) || (keepEnd && b == 1 && a < 1))
            record(a == 0 ? from : PointAlong(from, to, a), b == 1 ? to : PointAlong(from, to, b));
    };
    double done = 0;
    for (const auto& [t0, t1] : cuts) {
        if (t0 > done)
            piece(done, t0);
        done = std::max(done, t1);
    }
    if (done < 1)
        piece(done, 1);
}

bool RoomEntry(IntPoint from, IntPoint to, const TextRoom& room, double& t)
{
    double t1 = 1;
    return clipToRoom(from, to, room, 1.0, t, t1);
}

void PathCuts::add(const RoomLine& seg, const std::vector<TextRoom>& rooms, const std::vector<RoomLine>& keepOff,
                   double gap)
{
    const double start = total;
    const double length = std::hypot(double(seg.to.x) - seg.from.x, double(seg.to.y) - seg.from.y);
    total = start + length;
    double t0 = 0, t1 = 1;
    // Only what comes near the segment's box is clipped.
    const int32_t left = std::min(seg.from.x, seg.to.x), right = std::max(seg.from.x, seg.to.x);
    const int32_t top = std::min(seg.from.y, seg.to.y), bottom = std::max(seg.from.y, seg.to.y);
    for (const TextRoom& room : rooms)
        if (2 * std::abs(2 * int64_t(room.middle.x) - left - right) <= 2 * int64_t(right - left) + 2 * room.size.x
            && 2 * std::abs(2 * int64_t(room.middle.y) - top - bottom) <= 2 * int64_t(bottom - top) + 2 * room.size.y
            && clipToRoom(seg.from, seg.to, room, 1.0, t0, t1))
            cuts.push_back({start + t0 * length, start + t1 * length, false});
    for (const RoomLine& l : keepOff)
        if (std::max(l.from.x, l.to.x) + gap >= left && std::min(l.from.x, l.to.x) - gap <= right
            && std::max(l.from.y, l.to.y) + gap >= top && std::min(l.from.y, l.to.y) - gap <= bottom
            && clipNearLine(seg.from, seg.to, l, gap, t0, t1)) {
            const double lx = double(l.to.x) - l.from.x, ly = double(l.to.y) - l.from.y;
            const double sx = double(seg.to.x) - seg.from.x, sy = double(seg.to.y) - seg.from.y;
            const double across = std::fabs(lx * sy - ly * sx) / std::max(1e-9, std::hypot(lx, ly) * std::hypot(sx, sy));
            cuts.push_back({start + t0 * length, start + t1 * length, across > kSteepCrossing});
        }
}

PathStretch PathCuts::kept(bool keepEnd, bool cross) &&
{
    std::sort(cuts.begin(), cuts.end(),
              [](const Cut& a, const Cut& b) { return a.from < b.from || (a.from == b.from && a.to < b.to); });
    const double shortest = std::min(kShortestPiece, total / 3);
    // The stretch kept, leaving out the crossings or not.
    auto keep = [&](bool crossings, double& from, double& to) {
        from = to = 0;
        double done = 0;
        auto consider = [&](double a, double b) {
            if (b - a > to - from) {
                from = a;
                to = b;
            }
        };
        for (const Cut& c : cuts) {
            if (c.crossing && !crossings)
                continue;
            if (c.from > done)
                consider(done, c.from);
            done = std::max(done, c.to);
        }
        if (done < total)
            consider(done, total);
        if (keepEnd && total - done >= shortest) {
            from = done;
            to = total;
        }
    };
    double from, to;
    keep(true, from, to);
    // Rather than vanish, a path crosses the lines in its way (steeply, so
    // that it reads as crossing them, not running along). Left with less
    // than half of itself, it cannot be followed from one end to the other
    // either: with cross, where crossing them lets it reach its end, it
    // does.
    if (to - from < shortest || (cross && to - from < total / 2)) {
        double f, t;
        keep(false, f, t);
        if (t - f > to - from && (to - from < shortest || (t == total && t - f >= total / 2))) {
            from = f;
            to = t;
        }
    }
    if (to - from < shortest)
        return {0, 0, total};
    return {from, to, total};
}

PathStretch KeptStretch(const std::vector<RoomLine>& path, const std::vector<TextRoom>& rooms,
                        const std::vector<RoomLine>& keepOff, double gap, bool keepEnd, bool cross)
{
    // Along the whole path: what is left out of each segment (and whether
    // for a line the path crosses steeply rather than runs along).
    PathCuts cuts;
    for (const RoomLine& seg : path)
        cuts.add(seg, rooms, keepOff, gap);
    return std::move(cuts).kept(keepEnd, cross);
}

void ClearPath(tRecordElement& Rec, const std::vector<RoomLine>& path, IntPoint origin,
               const std::vector<TextRoom>& rooms, const std::vector<RoomLine>& keepOff, double gap,
               bool keepEnd, bool cross)
{
    const PathStretch kept = KeptStretch(path, rooms, keepOff, gap, keepEnd, cross);
    const double from = kept.from, to = kept.to;
    if (to <= from)
        return;
    std::vector<double> at{0};
    for (const RoomLine& seg : path)
        at.push_back(at.back() + std::hypot(double(seg.to.x) - seg.from.x, double(seg.to.y) - seg.from.y));
    for (size_t k = 0; k < path.size(); ++k) {
        const double a = std::max(from, at[k]), b = std::min(to, at[k + 1]);
        if (b <= a)
            continue;
        const double length = at[k + 1] - at[k];
        const IntPoint p = a == at[k] ? path[k].from : PointAlong(path[k].from, path[k].to, (a - at[k]) / length);
        const IntPoint q = b == at[k + 1] ? path[k].to : PointAlong(path[k].from, path[k].to, (b - at[k]) / length);
        const IntPoint pr = PointMinus(p, origin), qr = PointMinus(q, origin);
        Rec.Line(pr.x, pr.y, qr.x, qr.y);
    }
}

}  // namespace selvanta
