/*
 * Tests TDT arithmetic: ReConvertDateTime normalising out-of-range fields by carrying and
 * borrowing, and the signed add steps. Both raise RangeError when the year would leave 0..65535.
 * The local julianDayNumber and julianMinutes give an independent count of days and minutes. Day
 * sweeps and fixed-length steps across February of 1900, 2000 and 2100 are checked against that
 * count.
 */
#include "ModelPrinters.h"

#include "model/Error.h"
#include "model/TDT.h"

#include <gtest/gtest.h>

using namespace selvanta;

namespace {
// Julian day number of a Gregorian date at noon (Fliegel and Van Flandern,
// Communications of the ACM 11 (1968), p. 657).
int64_t julianDayNumber(int64_t y, int64_t m, int64_t d)
{
    // Worked example for 2000-01-01: a = 1, yy = 6799, mm = 10, so 1 + 306 + 2481635 + 1699 - 67 +
    // 16 - 32045 = 2451545. January and February get a = 1 and become months 10 and 11 of the
    // prior year, which puts the leap day at that year's end.
    const int64_t a = (14 - m) / 12;
    const int64_t yy = y + 4800 - a;
    const int64_t mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

// The moment as Julian day minutes, counted from the day number's noon.
int64_t julianMinutes(const TDT& t)
{
    // Noon is minute 0 of the day number. Only differences are compared, so this offset cancels
    // out.
    return julianDayNumber(t.YEAR, t.MONTH, t.DAY) * 1440 + (t.HOUR - 12) * 60 + t.MIN;
}
}  // namespace

TEST(ReConvertDateTime, CarriesAndBorrows)
{
    struct Row { const char* name; TDT in; TDT out; };
    // Example: month 14 of 2023 becomes February 2024, which has 29 days, so day 31 carries to 2
    // March. 1900-02-29 likewise becomes 1 March, because 1900 has no leap day.
    const Row rows[] = {
        {"day 0 of March", {2023, 3, 0, 0, 0}, {2023, 2, 28, 0, 0}},
        {"day 0 of March in a leap year", {2024, 3, 0, 0, 0}, {2024, 2, 29, 0, 0}},
        {"day 0 of January", {2023, 1, 0, 0, 0}, {2022, 12, 31, 0, 0}},
        {"hour 24 at the end of January", {2023, 1, 31, 24, 0}, {2023, 2, 1, 0, 0}},
        {"minute 60 at the end of the year", {2023, 12, 31, 23, 60}, {2024, 1, 1, 0, 0}},
        {"day 70 of January", {2023, 1, 70, 0, 0}, {2023, 3, 11, 0, 0}},
        {"month 14, day 31", {2023, 14, 31, 0, 0}, {2024, 3, 2, 0, 0}},
        {"1900-02-29 is 1 March", {1900, 2, 29, 0, 0}, {1900, 3, 1, 0, 0}},
        {"2000-02-29 is a leap day", {2000, 2, 29, 0, 0}, {2000, 2, 29, 0, 0}},
        {"2100-02-29 is 1 March", {2100, 2, 29, 12, 0}, {2100, 3, 1, 12, 0}},
        {"month 0", {2023, 0, 15, 0, 0}, {2022, 12, 15, 0, 0}},
        {"month and day 0", {2023, 0, 0, 0, 0}, {2022, 11, 30, 0, 0}},
        {"many minutes", {2023, 1, 1, 0, 1500}, {2023, 1, 2, 1, 0}},
        {"many hours across February", {2023, 2, 28, 48, 0}, {2023, 3, 2, 0, 0}},
        {"largest day", {2023, 1, 65535, 0, 0}, {2202, 6, 6, 0, 0}},
        {"valid date unchanged", {1987, 6, 5, 4, 3}, {1987, 6, 5, 4, 3}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TDT d = r.in;
        ReConvertDateTime(d);
        EXPECT_EQ(d, r.out);
    }
}

TEST(ReConvertDateTime, RaisesWhenTheYearLeavesItsRange)
{
    TDT below{0, 0, 1, 0, 0};  // month 0 borrows from year 0
    EXPECT_THROW(ReConvertDateTime(below), RangeError);
    // The minute 60 carries through the last day of the year into year 65536, past the top of the
    // range.
    TDT above{65535, 12, 31, 23, 60};
    EXPECT_THROW(ReConvertDateTime(above), RangeError);
}

TEST(TDT, SignedStepsNeverWrap)
{
    struct Row { const char* name; TDT start; int64_t minutes, hours, days, months, years; TDT out; bool raises; };
    const Row rows[] = {
        {"minus 5 hours at 2:00", {2023, 5, 1, 2, 0}, 0, -5, 0, 0, 0, {2023, 4, 30, 21, 0}, false},
        {"minus 1 day on 1 March of a leap year", {2024, 3, 1, 8, 0}, 0, 0, -1, 0, 0, {2024, 2, 29, 8, 0}, false},
        {"minus 1 day on 1 March 1900", {1900, 3, 1, 0, 0}, 0, 0, -1, 0, 0, {1900, 2, 28, 0, 0}, false},
        {"minus 1 minute at new year", {2024, 1, 1, 0, 0}, -1, 0, 0, 0, 0, {2023, 12, 31, 23, 59}, false},
        {"plus 1 month on 31 January", {2023, 1, 31, 0, 0}, 0, 0, 0, 1, 0, {2023, 3, 3, 0, 0}, false},
        {"minus 13 months", {2023, 1, 15, 0, 0}, 0, 0, 0, -13, 0, {2021, 12, 15, 0, 0}, false},
        {"minus 1 year from a leap day", {2024, 2, 29, 0, 0}, 0, 0, 0, 0, -1, {2023, 3, 1, 0, 0}, false},
        {"a million days back: before year 0", {2023, 1, 1, 0, 0}, 0, 0, -1000000, 0, 0, {}, true},
        {"65535 days on", {2023, 1, 1, 0, 0}, 0, 0, 65534, 0, 0, {2202, 6, 6, 0, 0}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TDT d = r.start;
        // The steps are chained on the same date, each returning it. In the raising row only
        // addDays is non-zero.
        auto step = [&] {
            d.addMinutes(r.minutes).addHours(r.hours).addDays(r.days).addMonths(r.months).addYears(r.years);
        };
        if (r.raises) {
            EXPECT_THROW(step(), RangeError);
            EXPECT_EQ(d, r.start);  // a failed step leaves the date alone
        } else {
            step();
            EXPECT_EQ(d, r.out);
        }
    }
    // The last and first representable minutes: one more minute past either end raises.
    TDT last{65535, 12, 31, 23, 59};
    EXPECT_THROW(last.addMinutes(1), RangeError);
    TDT first{0, 1, 1, 0, 0};
    EXPECT_THROW(first.addMinutes(-1), RangeError);
    // fromFields raises on an hour of -1 or a year of 65536 rather than borrowing or carrying.
    EXPECT_THROW(TDT::fromFields(2023, 1, 1, -1, 0), RangeError);
    EXPECT_THROW(TDT::fromFields(65536, 1, 1, 0, 0), RangeError);
}

TEST(TDT, DaySweepMatchesTheDayNumber)
{
    // Consecutive days are adjacent and every step agrees with an independent
    // day count, across 1900, 2000 and 2100.
    const TDT start{1899, 12, 1, 0, 0};
    const int64_t base = julianDayNumber(1899, 12, 1);
    TDT previous = start;
    // 80000 days from 1 December 1899 run to about 2118. ASSERT stops at the first mismatch
    // instead of reporting thousands of failures.
    for (int64_t n = 1; n <= 80000; n += 1) {
        TDT d = start;
        d.addDays(n);
        ASSERT_EQ(julianDayNumber(d.YEAR, d.MONTH, d.DAY) - base, n);
        // A 24-hour step from the previous day must land on the date reached by the direct day
        // count, so the hour and day steps agree.
        TDT next = previous;
        next.addHours(24);
        ASSERT_EQ(next, d);
        previous = d;
    }
}

TEST(TDT, StepsAcrossFebruaryFollowTheGregorianRule)
{
    // 1900 and 2100 have no 29 February, 2000 has one. Every step of a fixed
    // length moves the Julian day by exactly that length; month steps keep
    // the day number and carry it through February's true length.
    enum Unit { Minutes, Months };
    struct Row { const char* name; TDT start; Unit unit; int64_t step; int repeats; TDT end; };
    // Example "progressed 45 years": 45 days from 20 January 1900 are 11 to 31 January, 28 to 28
    // February and 6 to 6 March. For "31 January plus a month", February 31 carries past the 28
    // days of 1900 to 3 March, and past the 29 days of 2000 to 2 March.
    const Row rows[] = {
        {"1900: one day after 28 February", {1900, 2, 28, 12, 0}, Minutes, 1440, 1, {1900, 3, 1, 12, 0}},
        {"1900: a birth progressed 45 years", {1900, 1, 20, 6, 0}, Minutes, 1440, 45, {1900, 3, 6, 6, 0}},
        {"1900: weekly steps through February", {1900, 2, 8, 0, 0}, Minutes, 7 * 1440, 4, {1900, 3, 8, 0, 0}},
        {"1900: one day back from 1 March", {1900, 3, 1, 0, 0}, Minutes, -1440, 1, {1900, 2, 28, 0, 0}},
        {"1900: 31 January plus a month", {1900, 1, 31, 0, 0}, Months, 1, 1, {1900, 3, 3, 0, 0}},
        {"2000: one day after 28 February", {2000, 2, 28, 12, 0}, Minutes, 1440, 1, {2000, 2, 29, 12, 0}},
        {"2000: 12-hour steps", {2000, 2, 28, 12, 0}, Minutes, 720, 4, {2000, 3, 1, 12, 0}},
        {"2000: weekly steps through February", {2000, 2, 8, 0, 0}, Minutes, 7 * 1440, 4, {2000, 3, 7, 0, 0}},
        {"2000: 31 January plus a month", {2000, 1, 31, 0, 0}, Months, 1, 1, {2000, 3, 2, 0, 0}},
        {"2100: 12-hour steps", {2100, 2, 28, 0, 0}, Minutes, 720, 3, {2100, 3, 1, 12, 0}},
        {"2100: one minute back from 1 March", {2100, 3, 1, 0, 0}, Minutes, -1, 1, {2100, 2, 28, 23, 59}},
        {"2100: monthly steps from 29 January", {2100, 1, 29, 0, 0}, Months, 1, 2, {2100, 4, 1, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TDT d = r.start;
        for (int k = 1; k <= r.repeats; ++k) {
            // A fixed-length step must change julianMinutes by exactly its length. A month step
            // only has to move forward, since months differ in length.
            const int64_t before = julianMinutes(d);
            if (r.unit == Minutes) {
                d.addMinutes(r.step);
                EXPECT_EQ(julianMinutes(d) - before, r.step) << "step " << k;
            } else {
                d.addMonths(r.step);
                EXPECT_GT(julianMinutes(d), before) << "step " << k;
            }
        }
        EXPECT_EQ(d, r.end);
    }
}
