#pragma once

#include "graphics/CanvasTypes.h"

namespace selvanta {

// The angle in radians of longitude lonDeg on a wheel whose start angle is
// ASPD (radians): longitudes grow counter-clockwise from the left.
double WheelAngle(double lonDeg, double ASPD);

// The point of radius r at angle a relative to the wheel's centre:
// (-round(r cos a), round(r sin a)), halves to even; RangeError outside 32 bits.
IntPoint WheelPoint(double r, double a);

// The angle of point p relative to the wheel's centre, as WheelPoint takes it.
double PointAngle(IntPoint p);

// Half the reach of an upright box of size BOX along the direction at
// angle a: how far it stands out from its middle toward or away from the
// wheel's centre, for a box whose middle lies at angle a.
double HalfReachAlong(IntPoint box, double a);

}  // namespace selvanta
