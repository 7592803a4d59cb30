/*
 * Tests date and time text. DToC and TToC format a TDT with the process-wide Formats, which
 * ScopedFormats makes current for a test's scope. Formats::fromLocale translates a QLocale's
 * patterns into the program's own notation. LongToTime and TimeToLong convert between arc and
 * clock time at 15 degrees per hour, and malformed or out-of-range input raises ConvertError
 * throughout.
 */
#include "ModelPrinters.h"

#include "model/DateFunctions.h"
#include "model/Error.h"
#include "model/Formats.h"

#include <gtest/gtest.h>

using namespace selvanta;

namespace {
// The date pattern is always written with '/', and the separator given here takes its place in the
// output. Day and month names come from the C locale unless another locale is passed.
Formats pinned(const char* date, char separator, const char* shortTime = "hh:nn",
               QLocale locale = QLocale::c())
{
    Formats f;
    f.shortDateFormat = QString::fromLatin1(date);
    f.dateSeparator = QLatin1Char(separator);
    f.shortTimeFormat = QString::fromLatin1(shortTime);
    f.locale = locale;
    return f;
}
}  // namespace

TEST(DateText, DToCFollowsTheProcessFormat)
{
    struct Row { const char* name; Formats formats; TDT date; const char* expected; };
    // Example: "dd/mm/yyyy" with '.' gives "05.03.2024". Single letters drop leading zeros, and
    // "yy" keeps the last two year digits.
    const Row rows[] = {
        {"month first", pinned("mm/dd/yyyy", '/'), {2024, 3, 5}, "03/05/2024"},
        {"day first with dots", pinned("dd/mm/yyyy", '.'), {2024, 3, 5}, "05.03.2024"},
        {"year first with dashes", pinned("yyyy/mm/dd", '-'), {2024, 3, 5}, "2024-03-05"},
        {"short fields", pinned("m/d/yy", '/'), {2024, 3, 5}, "3/5/24"},
        {"names from the locale", pinned("dddd d mmmm yyyy", '/', "hh:nn", QLocale(QLocale::English)),
         {2024, 3, 5}, "Tuesday 5 March 2024"},
        {"German names", pinned("dddd d mmmm yyyy", '/', "hh:nn", QLocale(QLocale::German)),
         {2024, 3, 5}, "Dienstag 5 M\u00e4rz 2024"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ScopedFormats pin(r.formats);
        EXPECT_EQ(DToC(r.date), QString::fromUtf8(r.expected));
    }
}

TEST(DateText, DToCRaisesForDatesTheCalendarLacks)
{
    ScopedFormats pin(pinned("mm/dd/yyyy", '/'));
    // Each of these is refused rather than normalised: 29 February 1900, month 13, 31 April, year
    // 0 and day 0.
    const TDT rows[] = {{1900, 2, 29}, {2023, 13, 1}, {2023, 4, 31}, {0, 1, 1}, {2023, 1, 0}};
    for (const TDT& d : rows) {
        // The trace number reads as yyyymmdd, for example 19000229.
        SCOPED_TRACE(d.YEAR * 10000 + d.MONTH * 100 + d.DAY);
        EXPECT_THROW(DToC(d), ConvertError);
    }
}

TEST(DateText, DToCWithAFixedOrder)
{
    struct Row { const char* name; TDT date; int32_t format; const char* expected; };
    // Format 1 puts the day first, 2 puts the year first, and any other number puts the month
    // first. The year is not padded, so 987 prints as three digits.
    const Row rows[] = {
        {"day first", {2024, 3, 5}, 1, "05/03/2024"},
        {"year first", {2024, 3, 5}, 2, "2024/03/05"},
        {"month first", {2024, 3, 5}, 0, "03/05/2024"},
        {"any other number", {2024, 12, 25}, 7, "12/25/2024"},
        {"short year", {987, 3, 5}, 1, "05/03/987"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(DToC(r.date, r.format), QString::fromLatin1(r.expected));
    }
}

TEST(DateText, TToCFollowsTheShortTimeFormat)
{
    struct Row { const char* name; const char* format; TDT time; const char* expected; };
    // TDT has no seconds, so "ss" prints 00. In 12-hour form, hour 0 prints as 12 am and hour 13
    // as 01 pm.
    const Row rows[] = {
        {"24 hours", "hh:nn", {2024, 1, 1, 13, 5}, "13:05"},
        {"24 hours, midnight", "hh:nn", {2024, 1, 1, 0, 5}, "00:05"},
        {"12 hours, afternoon", "hh:nn am/pm", {2024, 1, 1, 13, 5}, "01:05 pm"},
        {"12 hours, midnight", "hh:nn am/pm", {2024, 1, 1, 0, 5}, "12:05 am"},
        {"12 hours, no leading zero", "h:nn am/pm", {2024, 1, 1, 9, 30}, "9:30 am"},
        {"with seconds", "hh:nn:ss", {2024, 1, 1, 23, 59}, "23:59:00"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ScopedFormats pin(pinned("mm/dd/yyyy", '/', r.format));
        EXPECT_EQ(TToC(r.time), QString::fromLatin1(r.expected));
    }
    // Hour 24 and minute 60 are refused, not carried.
    EXPECT_THROW(TToC(TDT{2024, 1, 1, 24, 0}), ConvertError);
    EXPECT_THROW(TToC(TDT{2024, 1, 1, 0, 60}), ConvertError);
}

TEST(Formats, SystemPatternsAreTranslatedIntoTheProgramsNotation)
{
    struct Row {
        const char* name;
        QLocale locale;
        const char* date;
        char separator;
        const char* shortTime;
        const char* longTime;
    };
    const Row rows[] = {
        {"US English", QLocale(QLocale::English, QLocale::UnitedStates), "m/d/yy", '/', "h:nn am/pm", "h:nn:ss am/pm"},
        {"German", QLocale(QLocale::German, QLocale::Germany), "dd/mm/yy", '.', "hh:nn", "hh:nn:ss"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Formats f = Formats::fromLocale(r.locale);
        EXPECT_EQ(f.shortDateFormat, QString::fromLatin1(r.date));
        EXPECT_EQ(f.dateSeparator, QLatin1Char(r.separator));
        EXPECT_EQ(f.shortTimeFormat, QString::fromLatin1(r.shortTime));
        EXPECT_EQ(f.longTimeFormat, QString::fromLatin1(r.longTime));
    }
}

TEST(Formats, PinningRestoresTheFormerFormats)
{
    // Records the current format before pinning, to check that ScopedFormats restores it when the
    // block ends.
    const QString before = Formats::current().shortDateFormat;
    {
        ScopedFormats pin(pinned("yyyy/mm/dd", '-'));
        EXPECT_EQ(Formats::current().shortDateFormat, "yyyy/mm/dd");
    }
    EXPECT_EQ(Formats::current().shortDateFormat, before);
}

TEST(DateText, LongToTime)
{
    struct Row { const char* name; const char* in; const char* expected; };
    // The fraction is arc minutes, not a decimal. In "15.30", 15 degrees make one hour and 30 arc
    // minutes make two minutes of time, giving " 1: 2". Each field is two characters wide, padded
    // with a blank.
    const Row rows[] = {
        {"15 degrees 30 is 1 h 2 min", "15.30", " 1: 2"},
        {"zero", "0", " 0: 0"},
        {"half a day", "180", "12: 0"},
        {"7 degrees 30 is 30 minutes", "7.30", " 0:30"},
        {"blanks around", " 15 ", " 1: 0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(LongToTime(QString::fromLatin1(r.in)), QString::fromLatin1(r.expected));
    }
    EXPECT_THROW(LongToTime("abc"), ConvertError);
    EXPECT_THROW(LongToTime(""), ConvertError);
}

TEST(DateText, TimeToLong)
{
    // Only a 24-hour short time format is pinned, yet TimeToLong still accepts am/pm text below.
    Formats f;
    f.shortTimeFormat = "hh:nn";
    ScopedFormats pin(f);
    struct Row { const char* name; const char* in; const char* expected; };
    // Output is degrees and arc minutes, six characters wide and padded with blanks. For example,
    // 20 seconds of time are 5 arc minutes, "  0.05", and 6 pm is 18 hours times 15, "270.00".
    const Row rows[] = {
        {"1 h 2 min is 15 degrees 30", "1:02", " 15.30"},
        {"noon", "12:00", "180.00"},
        {"4 minutes is one degree", "0:04", "  1.00"},
        {"with seconds", "0:00:20", "  0.05"},
        {"pm", "6:00 pm", "270.00"},
        {"12 am is midnight", "12:00 am", "  0.00"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(TimeToLong(QString::fromLatin1(r.in)), QString::fromLatin1(r.expected));
    }
    // Refused inputs: hour 25, minute 60, no digits, empty text, 13 with pm, and a negative
    // minute.
    for (const char* bad : {"25:00", "1:60", "x", "", "13:00 pm", "1:-2"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(TimeToLong(QString::fromLatin1(bad)), ConvertError);
    }
}
