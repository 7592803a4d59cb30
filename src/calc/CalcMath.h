#pragma once

#include <cmath>
#include <cstdint>

namespace selvanta {

// Small angle and number helpers shared by the series, the houses and the
// windows. Longitudes are degrees; geographic angles and zones are stored as
// degrees.minutes (5.30 = 5 deg 30 min).

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// Whole part and fraction, both truncating toward zero (sign kept).
inline double Int(double x) { return std::trunc(x); }
inline double Frac(double x) { return x - std::trunc(x); }

// X with its fraction turned from decimal to sexagesimal, rounded (halves to
// even) to DIGITS decimals; 12.9999 with 2 digits gives 12.59, never 12.60.
double Convert_To_60(double X, int32_t DIGITS);
// An angle in radians as hours.minutes.
double Convert_Time(double angleRad, int32_t DIGITS);
// degrees.minutes to radians.
double Degree_Rad(double degMin);

// Both bring an angle into [0, 360): a stored longitude is never 360.
double Recenter_0_360(double angleDeg);
double Fn_U(double angleDeg);

double Tan(double xRad);
double ArcSin(double x);

// x minus 1 when negative, then truncated (so -2 gives -3). Inline: the
// series and the houses call these in their innermost loops.
inline double BasicInt(double x) { return std::trunc(x < 0.0 ? x - 1.0 : x); }
inline double FnMo(double x, double m) { return x - BasicInt(x / m) * m; }
inline double FnM(double x, double m) { return (x - BasicInt(x)) * m; }

inline double degToRad(double deg) { return deg * kPi / 180.0; }
inline double radToDeg(double rad) { return rad * 180.0 / kPi; }

}  // namespace selvanta
