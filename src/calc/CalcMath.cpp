#include "calc/CalcMath.h"

#include "model/Numeric.h"

#include <cmath>

namespace selvanta {

double Int(double x) { return std::trunc(x); }

double Frac(double x) { return x - std::trunc(x); }

double Convert_To_60(double X, int32_t DIGITS)
{
    if (DIGITS < 0)
        DIGITS = 0;
    const double a = std::pow(10.0, DIGITS);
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
    return Convert_To_60(angleRad * 12.0 / kPi, DIGITS);
}

double Degree_Rad(double degMin)
{
    return (Int(degMin) + Frac(degMin) * 10.0 / 6.0) * kPi / 180.0;
}

int32_t Sign_Number(double lonDeg)
{
    return static_cast<int32_t>(Fn_U(lonDeg) / 30.0) + 1;
}

double Degrees_In_Sign(double lonDeg)
{
    return Fn_U(lonDeg) - (Sign_Number(lonDeg) - 1) * 30.0;
}

void Convert_Sign(double lonDeg, int32_t& SIGN, double& ANGLEINSIGN, int32_t DIGITS)
{
    SIGN = Sign_Number(lonDeg);
    ANGLEINSIGN = Convert_To_60(Degrees_In_Sign(lonDeg), DIGITS);
}

double Fn_U(double angleDeg)
{
    double r = std::fmod(angleDeg, 360.0);
    if (r < 0.0)
        r += 360.0;
    // fmod of a tiny negative value plus 360 rounds to 360.
    return r >= 360.0 ? 0.0 : r;
}

double Recenter_0_360(double angleDeg) { return Fn_U(angleDeg); }

double Tan(double xRad) { return std::sin(xRad) / std::cos(xRad); }

double ArcSin(double x) { return std::atan(x / std::sqrt(1.0 - x * x)); }

double BasicInt(double x)
{
    if (x < 0.0)
        x -= 1.0;
    return std::trunc(x);
}

double FnMo(double x, double m) { return x - BasicInt(x / m) * m; }

double FnM(double x, double m) { return (x - BasicInt(x)) * m; }

}  // namespace selvanta
