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

}  // namespace selvanta
