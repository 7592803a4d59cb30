/*
 * Checks the time scale in several ways. It computes Julian Days of civil dates in both calendars,
 * and civil dates of times in Julian centuries from J2000.0. It compares the closed-form date
 * conversion with a year-by-year walk over years 100 to 2500, and checks the range limits that
 * raise RangeError. It also checks sidereal time against the reference table, and the sexagesimal
 * and normalisation helpers of CalcMath. Hours are written as hours.minutes throughout, so 4.30
 * means 4 h 30 min.
 */
#include "calc/CalcMath.h"
#include "calc/TimeScale.h"
#include "model/Error.h"

#include "ReferenceTable.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace selvanta;

namespace {

double julianDay(int y, int m, int d, double htu, bool julian)
{
    // daysFromJ2000 counts days from JD 2451545.0, so adding that value gives the Julian Day.
    return daysFromJ2000(y, m, d, htu, julian) + 2451545.0;
}

// The year-by-year walk the date conversion replaces, kept here as the oracle.
// Days only grow in the sweep, so the walk goes on from where it stopped.
struct YearWalk {
    // s is the day number on which year y begins; the two advance together.
    int64_t s = 0;
    int32_t y = 0;

    CivilMoment date(double T)
    {
        const double n = T * 36525.0 + 730485.5 + 1.0;
        const auto d = static_cast<int64_t>(std::trunc(n));
        // s and y only grow, so calls must come with non-decreasing T, as the sweep below
        // provides.
        while (!(d >= s && d < s + 365 + Is_Bisextile(y))) {
            s += 365 + Is_Bisextile(y);
            ++y;
        }
        int32_t k = static_cast<int32_t>(d - s);
        CivilMoment m;
        // Day 0 of a year is 31 December of the year before.
        if (k == 0) {
            m.day = 31;
            m.month = 12;
            m.year = y - 1;
            return m;
        }
        m.year = y;
        if (Is_Bisextile(y)) {
            // In a leap year day 60 is 29 February, and later days drop by one so the common-year
            // month table fits.
            if (k == 60) {
                m.month = 2;
                m.day = 29;
                return m;
            }
            if (k > 60)
                --k;
        }
        int32_t month = 12;
        // DAYS_IN_MONTH[i] serves as the count of days before month i. The month is the one whose
        // span (DAYS_IN_MONTH[i], DAYS_IN_MONTH[i+1]] holds k, and otherwise December.
        for (int32_t i = 1; i <= 11; ++i)
            if (DAYS_IN_MONTH[i] < k && k <= DAYS_IN_MONTH[i + 1]) {
                month = i;
                break;
            }
        m.month = month;
        m.day = k - DAYS_IN_MONTH[month];
        return m;
    }
};

}  // namespace

TEST(TimeScale, JulianDayOfCivilDates)
{
    struct Row { const char* name; int y, m, d; double htu; bool julian; double jd; };
    // 28.00 hours on 14 June 2010 is 04:00 on the 15th: 2455362.5 + 4/24 = 2455362.6667. 4.30
    // reads as 4.5 hours, giving 2455362.6875.
    const Row rows[] = {
        {"J2000.0", 2000, 1, 1, 12.00, false, 2451545.0},
        {"1900 noon (reference table)", 1900, 1, 1, 12.00, false, 2415021.0},
        {"last Julian day 1582", 1582, 10, 4, 0.0, true, 2299159.5},
        {"first Gregorian day 1582", 1582, 10, 15, 0.0, false, 2299160.5},
        {"Julian 1500-02-28", 1500, 2, 28, 0.0, true, 2268990.5},
        {"Julian 1500-02-29 exists", 1500, 2, 29, 0.0, true, 2268991.5},
        {"Julian 1500-03-01", 1500, 3, 1, 0.0, true, 2268992.5},
        {"28 h universal time runs into the next day", 2010, 6, 14, 28.00, false, 2455362.6666667},
        {"minutes are sexagesimal", 2010, 6, 15, 4.30, false, 2455362.6875},
        {"month 13 counts 366 days", 1999, 13, 1, 12.00, false, 2451545.0 + 1.0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(julianDay(r.y, r.m, r.d, r.htu, r.julian), r.jd, 1e-6);
    }
}

TEST(TimeScale, CivilDateOfTime)
{
    struct Row { const char* name; double T; CivilMoment want; };
    const double day = 1.0 / 36525.0;
    // The year-100 row multiplies and divides by 36525, leaving (days + 0.5)/36525, which is noon
    // of 1 January.
    const Row rows[] = {
        {"J2000.0", 0.0, {2000, 1, 1, 12, 0}},
        {"leap day", daysFromJ2000(2000, 2, 29, 0.0, false) / 36525.0, {2000, 2, 29, 0, 0}},
        {"after leap day", daysFromJ2000(2000, 3, 1, 0.0, false) / 36525.0, {2000, 3, 1, 0, 0}},
        {"1900 is common", daysFromJ2000(1900, 3, 1, 0.0, false) / 36525.0, {1900, 3, 1, 0, 0}},
        {"last day of a year", daysFromJ2000(1999, 12, 31, 18.0, false) / 36525.0, {1999, 12, 31, 18, 0}},
        {"10 s before midnight keeps minute 60",
         (daysFromJ2000(2001, 5, 1, 0.0, false) - 10.0 / 86400.0) / 36525.0, {2001, 4, 30, 23, 60}},
        {"year 100", (daysFromJ2000(100, 1, 1, 0.0, false) + 0.5) * day * 36525.0 / 36525.0, {100, 1, 1, 12, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const CivilMoment m = timeToCivil(r.T);
        EXPECT_EQ(m.year, r.want.year);
        EXPECT_EQ(m.month, r.want.month);
        EXPECT_EQ(m.day, r.want.day);
        EXPECT_EQ(m.hour, r.want.hour);
        EXPECT_EQ(m.minute, r.want.minute);
    }
}

TEST(TimeScale, ClosedFormMatchesYearWalkFrom100To2500)
{
    const double first = daysFromJ2000(100, 1, 1, 0.0, false);
    const double last = daysFromJ2000(2500, 12, 31, 0.0, false);
    int checked = 0;
    YearWalk walk;
    for (double n = first; n <= last; n += 1.0) {
        // Sampling at 06:00 keeps each moment well clear of midnight, so the date does not hang on
        // rounding at the day boundary.
        const double T = (n + 0.25) / 36525.0;  // 06:00 of each day
        const CivilMoment a = timeToCivil(T);
        const CivilMoment b = walk.date(T);
        ASSERT_TRUE(a.year == b.year && a.month == b.month && a.day == b.day)
            << "day " << n << ": " << a.year << "-" << a.month << "-" << a.day << " vs "
            << b.year << "-" << b.month << "-" << b.day;
        // and the date converts back to the same day
        ASSERT_NEAR(daysFromJ2000(a.year, a.month, a.day, 6.0, false), n + 0.25, 1e-6);
        ++checked;
    }
    // Years 100 to 2500 hold about 876,950 days, so a count above 876,000 means the sweep covered
    // them.
    EXPECT_GT(checked, 876000);
}

TEST(TimeScale, DatesOutsideTheSupportedSpanRaise)
{
    // These moments lie one day either side of the supported span, 1 January of year 1 to 31
    // December 9999.
    const double beforeYear1 = (daysFromJ2000(1, 1, 1, 0.0, false) - 1.0) / 36525.0;
    const double afterYear9999 = (daysFromJ2000(9999, 12, 31, 0.0, false) + 1.0) / 36525.0;
    EXPECT_THROW(timeToCivil(beforeYear1), RangeError);
    EXPECT_THROW(timeToCivil(afterYear9999), RangeError);
    EXPECT_THROW(timeToCivil(-1e9), RangeError);
    EXPECT_THROW(timeToCivil(std::nan("")), RangeError);
    EXPECT_EQ(timeToCivil(daysFromJ2000(1, 1, 1, 0.0, false) / 36525.0).year, 1);
    EXPECT_EQ(timeToCivil(daysFromJ2000(9999, 12, 31, 0.0, false) / 36525.0).year, 9999);
}

TEST(TimeScale, MeanSiderealTimeAgainstReference)
{
    for (const auto& r : loadReferenceTable()) {
        SCOPED_TRACE(r.label);
        const double T = (r["jd_ut"] - 2451545.0) / 36525.0;
        const double utHours = r["hour"] + r["minute"] / 60.0;
        // Longitude 0 gives Greenwich sidereal time, the quantity in the gmst_h column.
        const double st = Sideral_Time(T, 0.0, utHours * kPi / 12.0);
        double diffSeconds = (st * 12.0 / kPi - r["gmst_h"]) * 3600.0;
        // Sidereal time wraps at 24 hours, so the difference in seconds is brought into ±43200,
        // half a day.
        if (diffSeconds > 43200) diffSeconds -= 86400;
        if (diffSeconds < -43200) diffSeconds += 86400;
        EXPECT_NEAR(diffSeconds, 0.0, 0.02);
    }
}

TEST(TimeScale, LocalSiderealTimeTakesWestLongitude)
{
    const double st0 = Sideral_Time(0.1, 0.0, 1.0);
    // 15.00 in degrees.minutes lowers sidereal time by pi/12, one hour, so positive longitudes are
    // subtracted. Adding 2pi before fmod keeps the expectation in [0, 2pi).
    EXPECT_NEAR(Sideral_Time(0.1, Degree_Rad(15.00), 1.0), std::fmod(st0 - kPi / 12 + kTwoPi, kTwoPi), 1e-12);
}

TEST(CalcMath, SexagesimalRounding)
{
    struct Row { const char* name; double x; int digits; double want; };
    // Convert_To_60 writes the fraction in sixtieths to the given digits: 15.5 becomes 15.30, and
    // 15.999, whose minutes would round to 60, is capped at 15.59. 0.125/0.6 is 0.2083, or 12.5
    // minutes, which rounds to even and gives 12.
    const Row rows[] = {
        {"half", 15.5, 2, 15.30}, {"capped at 59", 15.999, 2, 15.59}, {"12.9999", 12.9999, 2, 12.59},
        {"negative keeps sign", -5.75, 2, -5.45}, {"negative digits as 0", 3.5, -1, 3.0},
        {"three digits", 1.5, 3, 1.3}, {"three digits capped", 1.9999, 3, 1.594},
        {"four digits capped", 1.99999, 4, 1.5994}, {"tie to even", 0.125 / 0.6, 2, 0.12},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(Convert_To_60(r.x, r.digits), r.want, 1e-12);
    }
    // Convert_Time turns radians into hours: pi gives 12.
    EXPECT_NEAR(Convert_Time(kPi, 2), 12.0, 1e-12);
    // Degree_Rad reads degrees.minutes: 5.30 is 5.5 degrees.
    EXPECT_NEAR(Degree_Rad(5.30), 5.5 * kPi / 180.0, 1e-15);
}

TEST(CalcMath, NormalisationKeepsLongitudesBelow360)
{
    EXPECT_EQ(Recenter_0_360(360.0), 0.0);
    EXPECT_EQ(Recenter_0_360(-10.0), 350.0);
    EXPECT_EQ(Recenter_0_360(725.0), 5.0);
    EXPECT_EQ(Fn_U(360.0), 0.0);
    // -1e-17 + 360 rounds to exactly 360 in doubles, so this checks that Fn_U still lands below
    // 360.
    EXPECT_LT(Fn_U(-1e-17), 360.0);
    EXPECT_EQ(BasicInt(-2.0), -3.0);
    EXPECT_EQ(BasicInt(2.7), 2.0);
    EXPECT_NEAR(FnMo(-30.0, 360.0), 330.0, 1e-12);
}
