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
#include <utility>

namespace selvanta {

namespace {

// Half a glyph's height, logical units: a shorter piece of a line reads as
// a dash (of a short line, a third of it).
constexpr double kShortestPiece = 150;

// Where the segment runs inside the box grown by the factor: the stretch
// t0..t1 (0 at from, 1 at to); Liang and Barsky's clipping.
bool clipToRoom(IntPoint from, IntPoint to, const TextRoom& room, double grow, double& t0, double& t1)
{
    const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
    const double hw = grow * room.size.x / 2.0, hh = grow * room.size.y / 2.0;
    t0 = 0;
    t1 = 1;
    auto clip = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 < t1;
    };
    return clip(-dx, from.x - (room.middle.x - hw)) && clip(dx, room.middle.x + hw - from.x)
           && clip(-dy, from.y - (room.middle.y - hh)) && clip(dy, room.middle.y + hh - from.y);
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

std::vector<TextRoom> WheelTexts(const tElement& wheel)
{
    std::vector<TextRoom> rooms;
    if (const auto* w = dynamic_cast<const tChartWheel*>(&wheel))
        rooms = w->SignRooms();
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

}  // namespace selvanta
