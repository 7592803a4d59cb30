#pragma once

#include "model/TDT.h"

#include <QDate>
#include <QString>

#include <optional>

namespace selvanta {

// A number in whole.minutes form as typed ("48.50" is 48 degrees 50 minutes,
// "5.3" 5 hours 30 minutes): leading and trailing blanks allowed, an optional
// sign only with signed, at most two decimals (the minutes, up to 59), the
// whole part up to maxWhole and exactly maxWhole only without minutes.
// Nothing for any other text: an unreadable coordinate or zone is refused,
// never taken as 0.
std::optional<double> ReadPacked(const QString& text, int maxWhole, bool signedValue);

// value with two decimals in width places, padded with zeros: masked edits
// take digits, not blanks ("2.2" in six places gives "002.20").
QString MaskedNumber(double value, int width);

// A time text written with blanks (" 1: 2") padded with zeros ("01:02").
QString MaskedTime(const QString& text);

// The date with the time of day (a fraction of a day, as StrToTime gives
// it); seconds are dropped.
TDT DateAndTime(const QDate& date, double time);

}  // namespace selvanta
