/*
 * Converts calendar dates to and from time counted from J2000.0, and gives local sidereal time.
 * daysFromJ2000 counts days from year 0 with the month table and leap rules, and timeToCivil
 * inverts that count from the same origin, kDayOfJ2000.
 */
#include "calc/TimeScale.h"

#include "calc/CalcMath.h"
#include "model/Error.h"
#include "model/Numeric.h"

#include <cmath>
#include <string>

namespace selvanta {

// Index m holds the days of a common year that come before month m (March: 59).
const int32_t DAYS_IN_MONTH[14] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 366};

namespace {

constexpr double kDayOfJ2000 = 730485.5;  // day count of 2000-01-01 12:00

// Days from 1 January of year 0 to 1 January of year y >= 1 (proleptic
// Gregorian; year 0 is a leap year).
int64_t daysBeforeYear(int64_t y)
{
    // Example: y = 1 gives 365 + 0 - 0 + 0 + 1 = 366, since year 0 is a leap year.
    return 365 * y + (y - 1) / 4 - (y - 1) / 100 + (y - 1) / 400 + 1;
}

}  // namespace

int32_t Is_Bisextile(int32_t year)
{
    return (year % 400 == 0 || (year % 4 == 0 && year % 100 != 0)) ? 1 : 0;
}

double daysFromJ2000(int32_t year, int32_t month, int32_t day, double htuHm, bool julian)
{
    if (month < 1 || month > 13)
        throw RangeError("Month out of range: " + std::to_string(month));
    const double Y = year;
    double n = day + DAYS_IN_MONTH[month];
    // The leap day counts only from March on; the Julian rule makes every fourth year a leap year.
    if (month >= 3)
        n += julian ? (year % 4 == 0 ? 1 : 0) : Is_Bisextile(year);
    n += 365.0 * Y + Int((Y - 1) / 4);
    if (julian)
        n -= 2;
    else
        n += -Int((Y - 1) / 100) + Int((Y - 1) / 400);
    n -= kDayOfJ2000;
    // 6.30 gives 6 + 0.3 / 0.6 = 6.5 hours, that is 0.2708 day.
    n += (Int(htuHm) + Frac(htuHm) / 0.6) / 24.0;
    return n;
}

CivilMoment timeToCivil(double T)
{
    const double n = T * 36525.0 + kDayOfJ2000 + 1.0;
    // Days from 1 January of year 0; checked before any integer conversion.
    const double z = std::floor(n) - 1.0;
    // The negated test also rejects NaN, which fails both comparisons.
    if (!(z >= static_cast<double>(daysBeforeYear(kFirstYear))
          && z < static_cast<double>(daysBeforeYear(kLastYear + 1))))
        throw RangeError("Date out of range (years " + std::to_string(kFirstYear) + " to "
                         + std::to_string(kLastYear) + ")");

    CivilMoment m;
    const double f = Frac(n);
    m.hour = static_cast<int32_t>(Int(f * 24.0));
    m.minute = roundEven(Frac(f * 24.0) * 60.0);

    // Closed form of the year walk: estimate the year, then correct it.
    const auto days = static_cast<int64_t>(z);
    // The estimate is taken from the mean Gregorian year; the loops then move y until
    // daysBeforeYear(y) <= days < daysBeforeYear(y + 1).
    auto y = static_cast<int64_t>(static_cast<double>(days) / 365.2425);
    while (daysBeforeYear(y) > days)
        --y;
    while (daysBeforeYear(y + 1) <= days)
        ++y;
    int32_t k = static_cast<int32_t>(days - daysBeforeYear(y)) + 1;  // day of the year, from 1
    m.year = static_cast<int32_t>(y);
    // In a leap year day 60 is 29 February; later days drop by one so that the common-year table
    // applies.
    if (Is_Bisextile(m.year)) {
        if (k == 60) {
            m.month = 2;
            m.day = 29;
            return m;
        }
        if (k > 60)
            --k;
    }
    int32_t month = 12;
    for (int32_t i = 1; i <= 11; ++i) {
        if (k <= DAYS_IN_MONTH[i + 1]) {
            month = i;
            break;
        }
    }
    m.month = month;
    m.day = k - DAYS_IN_MONTH[month];
    return m;
}

double Sideral_Time(double T, double LONG, double HRD)
{
    double ts = (24110.5484 + 8640184.81 * T + 0.0931 * T * T) / 3600.0;
    ts = std::fmod(ts, 24.0);
    if (ts < 0.0)
        ts += 24.0;
    // Hours become radians by x pi / 12; LONG is subtracted, HRD added, and the result wrapped.
    double st = std::fmod(ts * kPi / 12.0 - LONG + HRD, kTwoPi);
    if (st < 0.0)
        st += kTwoPi;
    // Rounding can leave st at exactly 2 pi after the wrap, so that case maps to 0.
    return st >= kTwoPi ? 0.0 : st;
}

}  // namespace selvanta
