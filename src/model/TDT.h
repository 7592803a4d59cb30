#pragma once

#include <compare>
#include <cstdint>

namespace selvanta {

// A local date and time, field by field, no seconds. The fields are unsigned
// 16-bit as the chart rows and the old records have them; never compute on
// them in unsigned arithmetic: use the signed helpers below, which normalise
// and raise RangeError when a field would leave 0..65535.
struct TDT {
    uint16_t YEAR = 0;
    uint16_t MONTH = 0;  // 1..12
    uint16_t DAY = 0;    // 1..month length
    uint16_t HOUR = 0;   // 0..23
    uint16_t MIN = 0;    // 0..59

    // Fields as given, each checked into 0..65535 (no normalisation).
    static TDT fromFields(int64_t year, int64_t month, int64_t day, int64_t hour = 0, int64_t min = 0);

    // The moment the signed fields describe, carried and borrowed into a
    // valid date and time of the Gregorian calendar.
    static TDT normalized(int64_t year, int64_t month, int64_t day, int64_t hour = 0, int64_t min = 0);

    // Field-wise steps, then normalisation. Adding months keeps the day
    // number and lets it carry (31 January + 1 month = 2 or 3 March).
    TDT& addMinutes(int64_t n);
    TDT& addHours(int64_t n);
    TDT& addDays(int64_t n);
    TDT& addMonths(int64_t n);
    TDT& addYears(int64_t n);

    friend bool operator==(const TDT&, const TDT&) = default;
    friend auto operator<=>(const TDT&, const TDT&) = default;
};

// The Gregorian rule: every fourth year, but of the century years only those
// divisible by 400 (2000, not 1900 or 2100).
bool isLeapYearTDT(int64_t year);

// Days of month 1..12 of the year under that rule.
int monthLengthTDT(int64_t year, int month);

// Normalises DT in place: months over 12 carry into the year, a month or day
// of 0 borrows, minutes, hours and days carry. Raises RangeError when the
// year would leave 0..65535.
void ReConvertDateTime(TDT& DT);

}  // namespace selvanta
