/*
 * Converts TDT values to Qt dates and times and to text, reads time and date text, and turns
 * longitudes into time differences and back. Text follows the process-wide Formats. The installed
 * Clock supplies today, now and the century of two-digit years, so tests can fix them.
 */
#include "model/DateFunctions.h"

#include "model/AngleFunctions.h"
#include "model/Clock.h"
#include "model/Error.h"
#include "model/Formats.h"
#include "model/NumberText.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace selvanta {

namespace {

QString twoDigits(int v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

[[noreturn]] void invalidTime(const QString& S)
{
    throw ConvertError(QStringLiteral("'%1' is not a valid time").arg(S));
}

[[noreturn]] void invalidDate(const QString& S)
{
    throw ConvertError(QStringLiteral("'%1' is not a valid date").arg(S));
}

}  // namespace

QDate toQDate(const TDT& DT)
{
    // Fields set directly can still name a day the calendar lacks
    // (1900-02-29): refused here.
    const QDate d(DT.YEAR, DT.MONTH, DT.DAY);
    // A day the calendar lacks and year 0 are both refused.
    if (!d.isValid() || DT.YEAR == 0)
        throw ConvertError("Invalid argument to date encode");
    return d;
}

QTime toQTime(const TDT& DT)
{
    // Seconds are always 0. Hour 24 or minute 60 make the time invalid.
    const QTime t(DT.HOUR, DT.MIN, 0);
    if (!t.isValid())
        throw ConvertError("Invalid argument to time encode");
    return t;
}

QString DToC(const TDT& DT)
{
    const Formats& f = Formats::current();
    // The locale writes the date, so any month names in the pattern come out in its language.
    return f.locale.toString(toQDate(DT), f.qtDatePattern(f.shortDateFormat));
}

QString DToC(const TDT& DT, int32_t Format)
{
    // Example: 8 April 2024 with Format 1 gives "08/04/2024". The year is not padded, so year 987
    // gives "987".
    const QString day = twoDigits(DT.DAY);
    const QString month = twoDigits(DT.MONTH);
    const QString year = QString::number(DT.YEAR);
    const QChar sep = QLatin1Char('/');
    switch (Format) {
    case 1:
        return day + sep + month + sep + year;
    case 2:
        return year + sep + month + sep + day;
    default:
        return month + sep + day + sep + year;
    }
}

QString TimeToString(const QTime& Time)
{
    // am/pm print in lower case whatever the locale: use the C locale.
    return QLocale::c().toString(Time, Formats::qtTimePattern(Formats::current().shortTimeFormat));
}

QString TToC(const TDT& DT)
{
    return TimeToString(toQTime(DT));
}

double StrToTime(const QString& S)
{
    QString s = S.trimmed().toLower();
    int half = 0;  // 0 none, 1 am, 2 pm
    // "am" and "pm" are tried before "a" and "p", so "7:30 pm" loses both letters and leaves
    // "7:30" with half 2.
    for (const auto& [text, which] : {std::pair{QStringLiteral("am"), 1}, std::pair{QStringLiteral("pm"), 2},
                                      std::pair{QStringLiteral("a"), 1}, std::pair{QStringLiteral("p"), 2}}) {
        if (s.endsWith(text)) {
            half = which;
            s.chop(text.size());
            s = s.trimmed();
            break;
        }
    }
    const QStringList parts = s.split(QLatin1Char(':'));
    // "7", "7:30" and "7:30:15" are accepted; a third colon is refused.
    if (parts.size() < 1 || parts.size() > 3)
        invalidTime(S);
    int values[3] = {0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = parts[i].trimmed();
        // Each part must be one to four digits, so signs, decimal points and blank parts are
        // refused.
        if (part.isEmpty() || part.size() > 4)
            invalidTime(S);
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                invalidTime(S);
        values[i] = part.toInt();
    }
    int hour = values[0];
    if (half != 0) {
        if (hour < 1 || hour > 12)
            invalidTime(S);
        // Example: 12 am gives 0, 12 pm gives 12 and 1 pm gives 13.
        hour = hour % 12 + (half == 2 ? 12 : 0);
    }
    if (hour > 23 || values[1] > 59 || values[2] > 59)
        invalidTime(S);
    // Example: "6:00" gives 21600 / 86400 = 0.25.
    return (hour * 3600.0 + values[1] * 60.0 + values[2]) / 86400.0;
}

QDate StrToDate(const QString& S)
{
    const Formats& f = Formats::current();
    // As written by DToC first: that also reads month names ("8 Apr 2024").
    if (const QDate written = f.locale.toDate(S.trimmed(), f.qtDatePattern(f.shortDateFormat)); written.isValid())
        return written;
    // The order of day, month and year is that of their first letters in the format.
    const QString format = f.shortDateFormat.toLower();
    struct Part {
        qsizetype at;
        char what;
    };
    // Example: "dd/mm/yyyy" puts d at 0, m at 3 and y at 6, so numbers are read as day, month,
    // year; "m/d/yy" reads month, day, year. A letter the format lacks has index -1 and sorts
    // first.
    Part order[] = {{format.indexOf(QLatin1Char('d')), 'd'},
                    {format.indexOf(QLatin1Char('m')), 'm'},
                    {format.indexOf(QLatin1Char('y')), 'y'}};
    std::sort(std::begin(order), std::end(order), [](const Part& a, const Part& b) { return a.at < b.at; });

    // Three groups of one to four digits, each pair parted by exactly one non-digit, with blanks
    // allowed only at the ends.
    static const QRegularExpression shape(QStringLiteral("^\\s*([0-9]{1,4})[^0-9]([0-9]{1,4})[^0-9]([0-9]{1,4})\\s*$"));
    const QRegularExpressionMatch m = shape.match(S);
    if (!m.hasMatch())
        invalidDate(S);
    const QStringList numbers{m.captured(1), m.captured(2), m.captured(3)};
    int day = 0, month = 0, year = 0;
    for (int i = 0; i < 3; ++i) {
        const int v = numbers[i].toInt();
        switch (order[i].what) {
        case 'd': day = v; break;
        case 'm': month = v; break;
        default:
            year = v;
            if (numbers[i].size() <= 2) {
                const int now = Clock::current().now().date().year();
                // Example with the clock in year 2030: "10" gives 2010, "75" gives 2075 (not above
                // 2079), and "85" gives 2085, which exceeds 2079 and becomes 1985.
                year += now - now % 100;
                if (year > now + 49)
                    year -= 100;
                else if (year < now - 50)
                    year += 100;
            }
        }
    }
    const QDate d(year, month, day);
    // Year 0 and impossible days such as 31/04 are refused.
    if (!d.isValid() || year < 1)
        invalidDate(S);
    return d;
}

QString LongToTime(const QString& S)
{
    bool ok = false;
    double T = S.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(T))
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(S));
    // Example: "15.30" is 15.5 degrees, and 15.5 / 15 = 1.0333 hours, which becomes 1.02 in
    // hours.minutes.
    T = degMinToDecimal(T) / 15.0;  // one hour is 15 degrees
    T = decimalToDegMin(T);
    const double whole = std::trunc(T);
    return formatFixed(whole, 2, 0) + QLatin1Char(':') + formatFixed((T - whole) * 100.0, 2, 0);
}

QString TimeToLong(const QString& S)
{
    // Example: "1:02" is 62 / 1440 of a day; times 360 that is 15.5 degrees, written as 15.30.
    const double degrees = StrToTime(S) * 360.0;
    return formatFixed(decimalToDegMin(degrees), 6, 2);
}

TDT TodayTDT()
{
    const QDate d = Clock::current().now().date();
    // Minutes are 0 and the hour is midnight.
    return TDT::fromFields(d.year(), d.month(), d.day(), 0, 0);
}

TDT NowTDT()
{
    const QDateTime now = Clock::current().now();
    return TDT::fromFields(now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                           now.time().minute());
}

}  // namespace selvanta
