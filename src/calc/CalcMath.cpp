/*
 * Turns decimal fractions into sexagesimal ones and provides the small angle helpers. Convert_Time
 * and Degree_Rad build on Int and Frac, and Fn_U and Recenter_0_360 both hand their work to
 * normalizeLongitude.
 */
#include "calc/CalcMath.h"

#include "model/Numeric.h"
#include "model/Planet.h"

#include <cmath>

namespace selvanta {

double Convert_To_60(double X, int32_t DIGITS)
{
    if (DIGITS < 0)
        DIGITS = 0;
    const double a = std::pow(10.0, DIGITS);
    // Frac(X) * 0.6 gives minutes over 100. For X = 12.9999 and 2 digits: 0.9999 * 0.6 * 100 =
    // 59.994, which rounds to 60 and is capped to 59, so the result is 12.59.
    double x = roundEvenDouble(Frac(X) * 0.6 * a);
    // Rounded minutes never reach the next whole unit.
    double cap = 0.0;
    switch (DIGITS) {
    case 2: cap = 59.0; break;
    case 3: cap = 594.0; break;
    case 4: cap = 5994.0; break;
    default: break;
    }
    if (cap > 0.0 && x > cap)
        x = cap;
    return x / a + Int(X);
}

double Convert_Time(double angleRad, int32_t DIGITS)
{
    // 12 / pi turns radians into hours, since 2 pi is 24 h.
    return Convert_To_60(angleRad * 12.0 / kPi, DIGITS);
}

double Degree_Rad(double degMin)
{
    // Frac keeps the sign, so 5.30 and -5.30 give plus and minus 5.5 degrees before the step to
    // radians.
    return (Int(degMin) + Frac(degMin) * 10.0 / 6.0) * kPi / 180.0;
}

double Fn_U(double angleDeg) { return normalizeLongitude(angleDeg); }

double Recenter_0_360(double angleDeg) { return Fn_U(angleDeg); }

double Tan(double xRad) { return std::sin(xRad) / std::cos(xRad); }

double ArcSin(double x) { return std::atan(x / std::sqrt(1.0 - x * x)); }

}  // namespace selvanta
