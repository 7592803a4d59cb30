#pragma once

#include <QString>

namespace selvanta {

// Degrees.minutes (12.30 = 12 deg 30 min) to decimal degrees and back:
// Int(x) + Frac(x) * 10 / 6 and Int(x) + Frac(x) * 6 / 10, sign kept.
double degMinToDecimal(double x);
double decimalToDegMin(double x);

// Whole degrees and minutes of a non-negative degrees.minutes value, minutes
// rounded halves to even from Frac(x) * 100.
struct DegMin {
    long long degrees;
    int minutes;
};
DegMin splitDegMin(double x);

// "12°30'" for 12.30; minutes that round to 60 show as 59.
QString DegreeStr(double Angle);

// "48n51" for 48.51, "33s50" for -33.5 (a minute rounding to 60 shows 60).
QString StrLat(double LT);
// "2e21" for -2.21, "0w00" for 0 (west positive).
QString StrLong(double LG);

}  // namespace selvanta
