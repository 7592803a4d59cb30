#pragma once

#include "graphics/CanvasTypes.h"

namespace selvanta {

// The angle in radians of longitude lonDeg on a wheel whose start angle is
// ASPD (radians): longitudes grow counter-clockwise from the left.
double WheelAngle(double lonDeg, double ASPD);

// The point of radius r at angle a relative to the wheel's centre:
// (-round(r cos a), round(r sin a)), halves to even; RangeError outside 32 bits.
IntPoint WheelPoint(double r, double a);

}  // namespace selvanta
