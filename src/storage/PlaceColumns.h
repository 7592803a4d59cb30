#pragma once

#include <QString>

#include <span>

namespace selvanta {

namespace fb {
class FbDataSet;
}

// What a coordinate, zone or clock column holds, in whole.minutes (48.50 is 48
// degrees 50 minutes, 5.30 is 5 hours 30 minutes).
enum class PlaceQuantity {
    Latitude,          // -90.00 .. 90.00
    Longitude,         // -180.00 .. 180.00
    ZoneOffset,        // -16.00 .. 16.00
    ZoneOffsetOrCode,  // a zone offset, or one of the lookup's codes 252 .. 255
    ClockTime,         // a changeover's clock reading, 0.00 .. 23.59
};

struct PlaceColumn {
    const char* field;
    PlaceQuantity quantity;
};

// Whether value is one a column of that quantity can hold: within the range
// and with at most 59 minutes, read at the two decimals every edit shows.
bool PlaceValueFits(PlaceQuantity quantity, double value);

// Whether a chart's place and zone (degrees.minutes, hours.minutes) are values
// its row's columns can hold: a recalculation leaves any other row as it is.
bool ChartPlaceFits(double lt, double lg, double adjust);

// The texts of the refusals: format, with %1 the field's label, %2 the
// value, %3 and %4 the range's ends.
struct PlaceRangeTexts {
    QString degrees;  // latitude and longitude
    QString hours;    // zone offset
    QString hoursOrCode;
};

// The refusal of value (as shown) for a field labelled label: its range and
// the minutes rule, in the texts' words.
QString PlaceRangeRefusal(PlaceQuantity quantity, const QString& label, const QString& value,
                          const PlaceRangeTexts& texts);

// Refuses (RangeError naming the field, its range and the value) the current
// row of table when a column holds a value it cannot; null is let through.
void CheckPlaceColumns(const fb::FbDataSet& table, std::span<const PlaceColumn> columns, const PlaceRangeTexts& texts);

}  // namespace selvanta
