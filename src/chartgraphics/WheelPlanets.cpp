#include "chartgraphics/WheelPlanets.h"

#include "chartgraphics/USWheel.h"
#include "chartgraphics/Wheel.h"
#include "chartgraphics/Wheel3.h"
#include "chartgraphics/WheelFormat.h"
#include "graphics/RecordElement.h"
#include "graphics/WheelGeometry.h"
#include "model/Planet.h"
#include "storage/Globals.h"
#include "storage/Options.h"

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

}  // namespace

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

void tUSWheelPlanet::DrawPlanet(tRecordElement& Rec)
{
    PointerLine(Rec, STARTPOINT2, STARTPOINT);
    PointerLine(Rec, STARTPOINT, PointerTip(STARTPOINT, 0.2));
    DrawGlyphOrName(Rec);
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

void tWheel3Planet::DrawPlanet(tRecordElement& Rec)
{
    PointerLine(Rec, STARTPOINT2, STARTPOINT);
    PointerLine(Rec, STARTPOINT, PointerTip(STARTPOINT, 0.2));
    DrawGlyphOrName(Rec);
}

}  // namespace selvanta
