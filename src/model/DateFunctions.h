#pragma once

#include "model/TDT.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>

namespace selvanta {

// The date of DT in the process-wide short date format. ConvertError for a
// date the calendar does not have (1900-02-29, month 13, year 0).
QString DToC(const TDT& DT);

// The date with "/" in a fixed order, day and month with two digits:
// Format 1 day/month/year, 2 year/month/day, any other month/day/year.
QString DToC(const TDT& DT, int32_t Format);

// The time of day in the process-wide short time format.
QString TimeToString(const QTime& Time);

// HOUR:MIN:00 through TimeToString; ConvertError when out of range.
QString TToC(const TDT& DT);

// The calendar date and time of DT; ConvertError when invalid.
QDate toQDate(const TDT& DT);
QTime toQTime(const TDT& DT);

// A time of day read leniently: "h:nn" or "h:nn:ss", optionally followed by
// am/pm. Fraction of a day; ConvertError when the text is not a time.
double StrToTime(const QString& S);

// A date read in the process-wide short date format: as DToC writes it, or
// day, month and year as numbers in the format's order, separated by any
// non-digit; a year of one or
// two digits lies within 50 years of the installed clock's year. ConvertError
// when the text is no date of the calendar.
QDate StrToDate(const QString& S);

// A longitude text in degrees.minutes into the time difference "hh:mm",
// both parts right-aligned in two places with blanks: "15.30" gives " 1: 2".
// ConvertError when S is not a number.
QString LongToTime(const QString& S);

// A time text into the longitude in degrees.minutes, six places with two
// decimals: "1:02" gives " 15.30". ConvertError when S is not a time.
QString TimeToLong(const QString& S);

// Today's date at 0:00 by the installed clock.
TDT TodayTDT();
// The installed clock's present moment (seconds dropped).
TDT NowTDT();

}  // namespace selvanta
