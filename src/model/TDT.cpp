/*
 * Carries and borrows signed date fields into a valid Gregorian date: minutes into hours, hours
 * into days, months into years, then whole 400-year cycles and month-by-month steps for the
 * remaining days. fromFields then checks each field into 0..65535. The add methods and
 * ReConvertDateTime widen the stored fields to int64_t and go through normalized.
 */
#include "model/TDT.h"

#include "model/Error.h"
#include "model/Numeric.h"

namespace selvanta {

namespace {

// Floor division and the matching non-negative remainder.
int64_t floorDiv(int64_t a, int64_t b)
{
    // C++ division truncates toward zero; stepping q down when a remainder exists and the signs
    // differ gives the floor. floorDiv(-1, 60) is -1, so min -1 becomes 59 and one hour is
    // borrowed.
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// The date arithmetic never runs far outside 0..65535 years: beyond this the
// result can only be a range error, so stop before the loops get long.
constexpr int64_t kYearGuard = 200000;
constexpr int64_t kDaysPer400Years = 400 * 365 + 97;

[[noreturn]] void outOfRange()
{
    throw RangeError("Range check error: date out of range");
}

}  // namespace

bool isLeapYearTDT(int64_t year)
{
    // C++ remainders of negative multiples are 0 too, so the rule also holds for the negative
    // years the day loops may pass through.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int monthLengthTDT(int64_t year, int month)
{
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYearTDT(year))
        return 29;
    return kLengths[month - 1];
}

TDT TDT::fromFields(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t min)
{
    return TDT{checkedU16(year), checkedU16(month), checkedU16(day), checkedU16(hour), checkedU16(min)};
}

TDT TDT::normalized(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t min)
{
    constexpr int64_t kFieldGuard = int64_t{1} << 50;  // keeps the sums below exact and overflow-free
    if (year < -kFieldGuard || year > kFieldGuard || month < -kFieldGuard || month > kFieldGuard
        || day < -kFieldGuard || day > kFieldGuard || hour < -kFieldGuard || hour > kFieldGuard
        || min < -kFieldGuard || min > kFieldGuard)
        outOfRange();

    // For example, min 130 adds 2 to hour and leaves 10.
    hour += floorDiv(min, 60);
    min -= floorDiv(min, 60) * 60;
    day += floorDiv(hour, 24);
    hour -= floorDiv(hour, 24) * 24;
    // Subtracting 1 makes months zero-based: month 13 becomes year + 1, month 1, and month 0 gives
    // floorDiv(-1, 12) = -1, so year - 1, month 12.
    year += floorDiv(month - 1, 12);
    month -= floorDiv(month - 1, 12) * 12;

    // Whole 400-year cycles first: any 4800 consecutive months of the
    // Gregorian calendar hold exactly 146097 days.
    if (day > kDaysPer400Years || day < -kDaysPer400Years) {
        // Truncating division leaves day within one cycle with its sign kept: day 300000 gives 2
        // cycles, day 7806 and year + 800.
        const int64_t cycles = day / kDaysPer400Years;
        day -= cycles * kDaysPer400Years;
        year += cycles * 400;
    }
    // Years this far out could only fail in fromFields, so fail before the loops below step
    // through them.
    if (year < -kYearGuard || year > kYearGuard)
        outOfRange();
    // The month is stepped back before its length is added, so day 0 of March becomes the last day
    // of February, 28 or 29.
    while (day < 1) {
        if (--month < 1) {
            month = 12;
            --year;
        }
        day += monthLengthTDT(year, static_cast<int>(month));
    }
    // For example, day 32 of January becomes day 1 of February.
    while (day > monthLengthTDT(year, static_cast<int>(month))) {
        day -= monthLengthTDT(year, static_cast<int>(month));
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    // A year below 0 or above 65535 fails here; kYearGuard only ends hopeless cases early.
    return fromFields(year, month, day, hour, min);
}

TDT& TDT::addMinutes(int64_t n)
{
    return *this = normalized(YEAR, MONTH, DAY, HOUR, int64_t{MIN} + n);
}

TDT& TDT::addHours(int64_t n)
{
    return *this = normalized(YEAR, MONTH, DAY, int64_t{HOUR} + n, MIN);
}

TDT& TDT::addDays(int64_t n)
{
    return *this = normalized(YEAR, MONTH, int64_t{DAY} + n, HOUR, MIN);
}

TDT& TDT::addMonths(int64_t n)
{
    return *this = normalized(YEAR, int64_t{MONTH} + n, DAY, HOUR, MIN);
}

TDT& TDT::addYears(int64_t n)
{
    return *this = normalized(int64_t{YEAR} + n, MONTH, DAY, HOUR, MIN);
}

void ReConvertDateTime(TDT& DT)
{
    DT = TDT::normalized(DT.YEAR, DT.MONTH, DT.DAY, DT.HOUR, DT.MIN);
}

}  // namespace selvanta
