#include "chartgraphics/WheelPlanets.h"

#include "chartgraphics/USWheel.h"
#include "chartgraphics/Wheel.h"
#include "chartgraphics/Wheel3.h"
#include "chartgraphics/WheelFormat.h"
#include "graphics/WheelGeometry.h"
#include "model/Planet.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include <algorithm>
#include <cmath>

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

// From the outer circle to the inner one at the true degree, across to the
// ring just outside the glyph (between the ring and the circle no glyph
// stands), then in toward the glyph, up to a fifth of the way from it.
std::vector<RoomLine> inwardPointer(const tGPlanet& g)
{
    const IntPoint box = g.GlyphBox();
    const double ring = std::hypot(double(g.CENTER.x), double(g.CENTER.y));
    // Far enough out for the last leg to show beyond the glyph's box.
    const double corner = ring + 0.55 * std::max(box.x, box.y) + 100;
    const double joint = std::hypot(double(g.STARTPOINT.x), double(g.STARTPOINT.y));
    if (corner >= joint)
        return {{g.STARTPOINT2, g.STARTPOINT}, {g.STARTPOINT, PointPlus(g.CENTER, ScaledPoint(0.2, PointMinus(g.STARTPOINT, g.CENTER)))}};
    const IntPoint bend = WheelPoint(corner, std::atan2(double(g.CENTER.y), -double(g.CENTER.x)));
    return {{g.STARTPOINT2, g.STARTPOINT},
            {g.STARTPOINT, bend},
            {bend, PointPlus(g.CENTER, ScaledPoint(0.2, PointMinus(bend, g.CENTER)))}};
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

std::vector<RoomLine> tUSWheelPlanet::PointerLines() const
{
    return inwardPointer(*this);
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
    return inwardPointer(*this);
}

}  // namespace selvanta
