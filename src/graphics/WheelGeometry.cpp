/*
 * Converts between chart longitudes and wheel points. WheelPoint negates the cosine, so angle 0
 * lies left of the centre, and PointAngle uses atan2(y, -x) to undo that mirroring.
 */
#include "graphics/WheelGeometry.h"

#include "model/Numeric.h"

#include <cmath>
#include <numbers>

namespace selvanta {

double WheelAngle(double lonDeg, double ASPD)
{
    return lonDeg * std::numbers::pi / 180 - ASPD;
}

IntPoint WheelPoint(double r, double a)
{
    return {-roundEven(r * std::cos(a)), roundEven(r * std::sin(a))};
}

double PointAngle(IntPoint p)
{
    return std::atan2(double(p.y), -double(p.x));
}

double HalfReachAlong(IntPoint box, double a)
{
    return 0.5 * (box.x * std::fabs(std::cos(a)) + box.y * std::fabs(std::sin(a)));
}

}  // namespace selvanta
