/*
 * Checks coordinate, zone and clock values against the ranges their columns allow, and words the
 * refusal when one does not fit. rangeOf gives each quantity's range in hundredths. PlaceValueFits
 * rounds a value to hundredths and checks that range and the rule of at most 59 minutes.
 * CheckPlaceColumns applies this to the current row of a data set and throws with the text
 * PlaceRangeRefusal builds.
 */
#include "storage/PlaceColumns.h"

#include "model/Error.h"
#include "model/NumberText.h"
#include "platform/FbDataSet.h"

#include <cmath>

namespace selvanta {

namespace {

// The range in hundredths, as the edits show the values.
struct Range {
    int lowest;
    int highest;
};

// Both zone-offset kinds leave the switch and take ±1600, that is -16.00 .. 16.00.
Range rangeOf(PlaceQuantity quantity)
{
    switch (quantity) {
    case PlaceQuantity::Latitude:
        return {-9000, 9000};
    case PlaceQuantity::Longitude:
        return {-18000, 18000};
    case PlaceQuantity::ClockTime:
        return {0, 2359};
    case PlaceQuantity::ZoneOffset:
    case PlaceQuantity::ZoneOffsetOrCode:
        break;
    }
    return {-1600, 1600};
}

}  // namespace

bool PlaceValueFits(PlaceQuantity quantity, double value)
{
    if (!std::isfinite(value))
        return false;
    // Whole numbers 252 to 255 pass only for ZoneOffsetOrCode; 253.5 goes on to the range test and
    // fails it.
    if (quantity == PlaceQuantity::ZoneOffsetOrCode && value >= 252 && value <= 255 && value == std::floor(value))
        return true;
    // Hundredths as the edits show them, so 48.599 is read as the 48.60 it shows.
    const double hundredths = std::nearbyint(value * 100.0);
    const Range range = rangeOf(quantity);
    return hundredths >= range.lowest && hundredths <= range.highest && std::fmod(std::fabs(hundredths), 100.0) <= 59.0;
}

bool ChartPlaceFits(double lt, double lg, double adjust)
{
    return PlaceValueFits(PlaceQuantity::Latitude, lt) && PlaceValueFits(PlaceQuantity::Longitude, lg)
           && PlaceValueFits(PlaceQuantity::ZoneOffset, adjust);
}

QString PlaceRangeRefusal(PlaceQuantity quantity, const QString& label, const QString& value,
                          const PlaceRangeTexts& texts)
{
    QString text = quantity == PlaceQuantity::ZoneOffsetOrCode                                        ? texts.hoursOrCode
                   : quantity == PlaceQuantity::ZoneOffset || quantity == PlaceQuantity::ClockTime ? texts.hours
                                                                                                   : texts.degrees;
    // A missing text ("*920") still names field, value, range and why: a value
    // such as -6.60 lies inside the range it quotes.
    if (!text.contains(QLatin1String("%1")))
        text += QStringLiteral(": %1 %2 (%3 .. %4, at most 59 minutes)");
    const Range range = rangeOf(quantity);
    // The range ends are turned back from hundredths, so a zone offset quotes -16 and 16.
    return text.arg(label, value, formatFixed(range.lowest / 100.0, 0, 2), formatFixed(range.highest / 100.0, 0, 2));
}

void CheckPlaceColumns(const fb::FbDataSet& table, std::span<const PlaceColumn> columns, const PlaceRangeTexts& texts)
{
    for (const PlaceColumn& c : columns) {
        const fb::DataField* field = table.findField(QLatin1String(c.field));
        // Columns the data set lacks or has no index for, and null values, are skipped; the first
        // misfit throws, so later columns go unchecked.
        if (!field || field->index() < 0 || field->isNull())
            continue;
        const double value = field->asFloat();
        if (PlaceValueFits(c.quantity, value))
            continue;
        throw RangeError(PlaceRangeRefusal(c.quantity, field->displayLabel(), formatFixed(value, 0, 2), texts));
    }
}

}  // namespace selvanta
