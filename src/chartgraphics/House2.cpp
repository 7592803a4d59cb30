#include "chartgraphics/House2.h"

#include "chartgraphics/USWheel.h"
#include "chartgraphics/Wheel.h"
#include "chartgraphics/WheelFormat.h"
#include "graphics/RecordElement.h"
#include "graphics/WheelGeometry.h"

namespace selvanta {

tHouse2::tHouse2(tTwoWheel* AOwner, tPlanet* AHouse, double AR1, double AR2, double AASPD)
    : tHouse2(AOwner, AHouse, AR1, AR2, AASPD, AOwner->RADIUS2)
{
}

tHouse2::tHouse2(tChartElement* AOwner, tPlanet* AHouse, double AR1, double AR2, double AASPD,
                 int32_t wheelRadius2)
    : tCuspElement(AOwner, AHouse, AR1, AR2, AASPD)
{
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
    Rec.LazTextStyle(TextAlign::Center, TextLayout::Bottom);
    Line(Rec, WheelPoint(0.8 * R2, TH), CENTER);
    Rec.SetFontStyle(HOUSE->FONTNAME, 1, 0, ScaledFontSize(HOUSE->FONTSIZE, STEP));
    Label(Rec);
}

tUSHouse2::tUSHouse2(tUSTwoWheel* AOwner, tPlanet* AHouse, double AR1, double AR2, double AASPD)
    : tHouse2(AOwner, AHouse, AR1, AR2, AASPD, AOwner->RADIUS2)
{
}

}  // namespace selvanta
