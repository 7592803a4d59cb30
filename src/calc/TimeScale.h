#pragma once

#include <cstdint>

namespace selvanta {

// The calculator's one time scale: T in Julian centuries of 36525 days from
// J2000.0 (JD 2451545.0, 2000-01-01 12:00 UT). No Delta-T is applied.

// Days of a common year before the first day of month m (index 1..13).
extern const int32_t DAYS_IN_MONTH[14];

// 1 for a Gregorian leap year (also for year 0), else 0.
int32_t Is_Bisextile(int32_t year);

// Days from J2000.0 of a civil date at universal time htuHm (hours.minutes,
// may lie outside 0..24). julian reads the date in the Julian calendar.
// month must lie in 1..13 (13 counts on into the next year); RangeError else.
double daysFromJ2000(int32_t year, int32_t month, int32_t day, double htuHm, bool julian);

// A Gregorian date and time as the day walk gives it; minute may be 60.
struct CivilMoment {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
};

// First and last year that timeToCivil accepts.
constexpr int32_t kFirstYear = 1;
constexpr int32_t kLastYear = 9999;

// Gregorian date of T (universal time). Raises RangeError outside years
// kFirstYear..kLastYear.
CivilMoment timeToCivil(double T);

// Local sidereal time in radians [0, 2 pi): T of the moment, longitude in
// radians (west positive), universal time in radians.
double Sideral_Time(double T, double LONG, double HRD);

}  // namespace selvanta
