/*
 * Builds and draws a bi-wheel's outer-chart cusps. The constructor places the label from the outer
 * radius of the wheel passed in, DrawHouse records the pen, then the line with its label, then the
 * orb tick, and LabelPlaces gives other radii on the cusp's line for the wheel to pick from. The
 * mark always ends at CENTER, so moving the label carries the line's end with it.
 */
#include "chartgraphics/House2.h"

#include "chartgraphics/USWheel.h"
#include "chartgraphics/Wheel.h"
#include "chartgraphics/WheelFormat.h"
#include "graphics/RecordElement.h"
#include "graphics/WheelGeometry.h"

#include <algorithm>
#include <cmath>

namespace selvanta {

tHouse2::tHouse2(tTwoWheel* AOwner, tPlanet* AHouse, double AR1, double AR2, double AASPD)
    : tHouse2(AOwner, AHouse, AR1, AR2, AASPD, AOwner->RADIUS2)
{
}

tHouse2::tHouse2(tChartElement* AOwner, tPlanet* AHouse, double AR1, double AR2, double AASPD,
                 int32_t wheelRadius2)
    : tCuspElement(AOwner, AHouse, AR1, AR2, AASPD)
{
    // An angular house stands 0.2 further out: with wheelRadius2 4000, house 10 starts at 1.3 ×
    // 4000 = 5200 and house 11 at 4400.
    CENTER = WheelPoint((1.1 + 0.2 * Angular()) * wheelRadius2, Angle());
}

void tHouse2::DrawHouse(tRecordElement& Rec, double)
{
    CuspPen(Rec);
    PutHouseCusp(Rec, Angle());
    PutHouseOrb(Rec, OrbAngle());
}

void tHouse2::PutHouseCusp(tRecordElement& Rec, double TH)
{
    // Set before the lines are drawn, because Label draws in the text state recorded before it.
    Rec.LazTextStyle(TextAlign::Center, TextLayout::Bottom);
    Lines(Rec, Mark(TH));
    Rec.SetFontStyle(HOUSE->FONTNAME, 1, 0, ScaledFontSize(HOUSE->FONTSIZE, STEP));
    Label(Rec);
}

std::vector<RoomLine> tHouse2::Mark(double TH) const
{
    return {{WheelPoint(0.8 * R2, TH), CENTER}};
}

std::vector<IntPoint> tHouse2::LabelPlaces() const
{
    const IntPoint box = LabelBox();
    const double size = std::max(box.x, box.y);
    const double home = std::hypot(double(CENTER.x), double(CENTER.y));
    std::vector<IntPoint> places;
    // The steps alternate outward and inward by a quarter of the label's size. With size 400 and
    // home 5200 the order is 5300, 5100, 5400, 5000 and so on. Any radius not beyond R2 plus 0.6 ×
    // size is dropped.
    for (int k = 1; k <= 8; ++k)
        for (const double r : {home + k * size / 4, home - k * size / 4})
            if (r > R2 + 0.6 * size)
                places.push_back(WheelPoint(r, Angle()));
    return places;
}

tUSHouse2::tUSHouse2(tUSTwoWheel* AOwner, tPlanet* AHouse, double AR1, double AR2, double AASPD)
    : tHouse2(AOwner, AHouse, AR1, AR2, AASPD, AOwner->RADIUS2)
{
}

}  // namespace selvanta
