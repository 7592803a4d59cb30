#include "storage/PlaceColumns.h"

#include "model/Error.h"
#include "model/NumberText.h"
#include "platform/FbDataSet.h"

#include <cmath>

namespace selvanta {

namespace {

int maxWhole(PlaceQuantity quantity)
{
    switch (quantity) {
    case PlaceQuantity::Latitude:
        return 90;
    case PlaceQuantity::Longitude:
        return 180;
    case PlaceQuantity::ZoneOffset:
    case PlaceQuantity::ZoneOffsetOrCode:
        break;
    }
    return 16;
}

}  // namespace

bool PlaceValueFits(PlaceQuantity quantity, double value)
{
    if (!std::isfinite(value))
        return false;
    if (quantity == PlaceQuantity::ZoneOffsetOrCode && value >= 252 && value <= 255 && value == std::floor(value))
        return true;
    // Hundredths as the edits show them, so 48.599 is read as the 48.60 it shows.
    const double hundredths = std::nearbyint(std::fabs(value) * 100.0);
    return hundredths <= maxWhole(quantity) * 100.0 && std::fmod(hundredths, 100.0) <= 59.0;
}

void CheckPlaceColumns(const fb::FbDataSet& table, std::span<const PlaceColumn> columns, const PlaceRangeTexts& texts)
{
    for (const PlaceColumn& c : columns) {
        const fb::DataField* field = table.findField(QLatin1String(c.field));
        if (!field || field->index() < 0 || field->isNull())
            continue;
        const double value = field->asFloat();
        if (PlaceValueFits(c.quantity, value))
            continue;
        QString text = c.quantity == PlaceQuantity::ZoneOffsetOrCode ? texts.hoursOrCode
                       : c.quantity == PlaceQuantity::ZoneOffset     ? texts.hours
                                                                      : texts.degrees;
        if (!text.contains(QLatin1String("%1")))  // a missing text ("*920") still names field, value and range
            text += QStringLiteral(": %1 %2 (%3 .. %4)");
        const int whole = maxWhole(c.quantity);
        throw RangeError(text.arg(field->displayLabel(), formatFixed(value, 0, 2), formatFixed(-whole, 0, 2),
                                  formatFixed(whole, 0, 2)));
    }
}

}  // namespace selvanta
