/*
 * Reads packed whole.minutes numbers, pads masked number and time texts with zeros, and joins a
 * date with a time of day.
 */
#include "dialogs/PlaceFields.h"

#include "model/NumberText.h"

#include <QRegularExpression>

#include <cmath>

namespace selvanta {

std::optional<double> ReadPacked(const QString& text, int maxWhole, bool signedValue)
{
    static const QRegularExpression shape(QStringLiteral("^\\s*([-+]?)\\s*([0-9]{1,3})(?:\\.([0-9]{0,2}))?\\s*$"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch() || (!signedValue && !m.captured(1).isEmpty()))
        return std::nullopt;
    const int whole = m.captured(2).toInt();
    // A single typed decimal is tens of minutes: "5.3" reads as 30 minutes, value 5.30, and "48."
    // reads as 0 minutes.
    const int minutes = m.captured(3).leftJustified(2, QLatin1Char('0')).toInt();
    // With maxWhole 180, "180" and "180.00" pass, but "180.01" is refused.
    if (minutes > 59 || whole > maxWhole || (whole == maxWhole && minutes > 0))
        return std::nullopt;
    const double value = whole + minutes / 100.0;
    return m.captured(1) == QLatin1String("-") ? -value : value;
}

QString MaskedNumber(double value, int width)
{
    return formatFixed(value, width, 2).replace(QLatin1Char(' '), QLatin1Char('0'));
}

QString MaskedTime(const QString& text)
{
    return QString(text).replace(QLatin1Char(' '), QLatin1Char('0'));
}

TDT DateAndTime(const QDate& date, double time)
{
    // The day fraction is rounded to whole seconds: 0.75 gives 64800, which is 18 hours 0 minutes.
    const int seconds = static_cast<int>(std::nearbyint(time * 86400.0));
    return TDT::fromFields(date.year(), date.month(), date.day(), seconds / 3600, seconds % 3600 / 60);
}

}  // namespace selvanta
