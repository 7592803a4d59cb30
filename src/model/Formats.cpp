/*
 * Translates between Qt date and time patterns and the program's own notation (d, m, y, h, n, s,
 * am/pm, quoted literals, "/" for the date separator), and keeps one process-wide instance.
 * fromLocale reads the locale's short date and both time patterns through fromQt, which also
 * reports the first date separator. qtDatePattern and qtTimePattern go back through toQt, turning
 * "/" into the stored separator. current returns a modifiable reference, so a change made through
 * it is seen by every later caller.
 */
#include "model/Formats.h"

namespace selvanta {

namespace {

// Length of the run of character c (any case) starting at i.
qsizetype runLength(const QString& s, qsizetype i, QChar c)
{
    qsizetype n = 0;
    // The run ignores case: in "DDmm" a run of 'd' starting at 0 has length 2. Callers pass c
    // already in lower case.
    while (i + n < s.size() && s[i + n].toLower() == c)
        ++n;
    return n;
}

void appendLiteral(QString& out, const QString& text)
{
    if (text.isEmpty())
        return;
    QString quoted = text;
    // Qt writes a quote inside a literal as two quotes: "o'clock" becomes 'o''clock'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    out += QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The program's date and time notation into a Qt pattern. "m" after an hour
// means minutes, as in the notation's origin.
QString toQt(const QString& f, QChar dateSeparator)
{
    QString out;
    QString literal;
    bool afterHour = false;
    qsizetype i = 0;
    // Separators collect in literal and are quoted together just before the next field or at the
    // end.
    auto flush = [&] { appendLiteral(out, literal); literal.clear(); };
    while (i < f.size()) {
        const QChar c = f[i].toLower();
        if (f[i] == QLatin1Char('"') || f[i] == QLatin1Char('\'')) {
            // A quote of either kind runs to the next quote of the same kind; without a closing
            // quote the rest of the format is literal.
            const qsizetype end = f.indexOf(f[i], i + 1);
            literal += f.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? f.size() : end + 1;
            continue;
        }
        if (f.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0
            || f.mid(i, 4).compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0
            || f.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
            flush();
            out += QLatin1String("ap");
            // The longer spellings are tried first, and all three become Qt's "ap".
            i += f.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0 ? 5
                 : f.mid(i, 4).compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0 ? 4 : 3;
            continue;
        }
        if (c == QLatin1Char('d') || c == QLatin1Char('m') || c == QLatin1Char('y') || c == QLatin1Char('h')
            || c == QLatin1Char('n') || c == QLatin1Char('s')) {
            flush();
            const qsizetype n = runLength(f, i, c);
            // Example: "dd/mm/yyyy" with separator '.' gives dd'.'MM'.'yyyy.
            if (c == QLatin1Char('d')) {
                out += QString(qMin<qsizetype>(n, 4), QLatin1Char('d'));
            } else if (c == QLatin1Char('m') && !afterHour) {
                // Runs longer than 4 are capped at 4, giving at most "MMMM".
                out += QString(qMin<qsizetype>(n, 4), QLatin1Char('M'));
            } else if (c == QLatin1Char('y')) {
                // One or two y give "yy"; three or more give "yyyy".
                out += n <= 2 ? QLatin1String("yy") : QLatin1String("yyyy");
            } else if (c == QLatin1Char('h')) {
                out += n == 1 ? QLatin1String("h") : QLatin1String("hh");
            } else if (c == QLatin1Char('s')) {
                out += n == 1 ? QLatin1String("s") : QLatin1String("ss");
            } else {  // minutes: "n", or "m" after an hour
                out += n == 1 ? QLatin1String("m") : QLatin1String("mm");
            }
            // Only an hour field sets afterHour, so in "hh:mm" the m run is read as minutes, while
            // in "mm/dd" it is read as the month.
            afterHour = c == QLatin1Char('h');
            i += n;
            continue;
        }
        if (f[i] == QLatin1Char('/')) {
            literal += dateSeparator;
        } else {
            literal += f[i];
            // Blanks and colons keep afterHour set, so "h mm" still reads minutes; any other
            // literal character ends it.
            if (!f[i].isSpace() && f[i] != QLatin1Char(':'))
                afterHour = false;
        }
        ++i;
    }
    flush();
    return out;
}

// A Qt pattern into the program's notation; letters and quoted text outside
// fields are kept as quoted literals, separators between date fields become
// "/" (and the first one is reported), and the time zone is dropped.
QString fromQt(const QString& p, bool isDate, QChar* separator)
{
    QString out;
    qsizetype i = 0;
    while (i < p.size()) {
        const QChar c = p[i];
        if (c == QLatin1Char('\'')) {
            const qsizetype end = p.indexOf(QLatin1Char('\''), i + 1);
            const QString text = p.mid(i + 1, end < 0 ? -1 : end - i - 1);
            if (!text.isEmpty())
                out += QLatin1Char('"') + text + QLatin1Char('"');
            i = end < 0 ? p.size() : end + 1;
            continue;
        }
        qsizetype n = 1;
        // The run counts only identical characters, so case matters: "Mm" is two runs.
        while (i + n < p.size() && p[i + n] == c)
            ++n;
        if (c == QLatin1Char('d') || c == QLatin1Char('y') || c == QLatin1Char('s')) {
            out += QString(n, c);
        } else if (c == QLatin1Char('M')) {
            // Qt's M (month) becomes m, while Qt's m (minutes) becomes n further down.
            out += QString(n, QLatin1Char('m'));
        } else if (c == QLatin1Char('h') || c == QLatin1Char('H')) {
            // H and h both become h, so only an am/pm field tells 12-hour from 24-hour notation.
            out += QString(n, QLatin1Char('h'));
        } else if (c == QLatin1Char('m')) {
            out += QString(n, QLatin1Char('n'));
        } else if (c.toLower() == QLatin1Char('a')) {
            out += QLatin1String("am/pm");
            // n is reset because "AP" or "ap" is two different characters that the run above
            // counted as 1. A lone "a" takes one character.
            n = (i + 1 < p.size() && p[i + 1].toLower() == QLatin1Char('p')) ? 2 : 1;
        } else if (c == QLatin1Char('t')) {
            // the zone has no place in the program's formats
        } else if (isDate && !c.isLetterOrNumber() && !c.isSpace()) {
            // Only the first separator is stored: Qt "dd.MM.yyyy" gives "dd/mm/yyyy" and '.'.
            if (separator && separator->isNull())
                *separator = c;
            // Every separator between date fields becomes "/", so "dd.MM-yyyy" also gives
            // "dd/mm/yyyy" and keeps only '.'.
            out += QString(n, QLatin1Char('/'));
        } else if (c.isLetter()) {
            // Other letters outside fields are kept as double-quoted literals.
            out += QLatin1Char('"') + QString(n, c) + QLatin1Char('"');
        } else {
            out += QString(n, c);
        }
        i += n;
    }
    // Trimming removes the blank left when a trailing zone is dropped: "h:mm:ss t" gives
    // "h:nn:ss".
    return out.trimmed();
}

}  // namespace

Formats& Formats::current()
{
    // Built from the system locale on first use only.
    static Formats formats = fromSystem();
    return formats;
}

Formats Formats::fromSystem()
{
    return fromLocale(QLocale::system());
}

Formats Formats::fromLocale(const QLocale& locale)
{
    Formats f;
    QChar separator;
    f.shortDateFormat = dateFormatFromQt(locale.dateFormat(QLocale::ShortFormat), &separator);
    // A date pattern with no separator falls back to '/'.
    f.dateSeparator = separator.isNull() ? QLatin1Char('/') : separator;
    f.shortTimeFormat = timeFormatFromQt(locale.timeFormat(QLocale::ShortFormat));
    f.longTimeFormat = timeFormatFromQt(locale.timeFormat(QLocale::LongFormat));
    f.locale = locale;
    return f;
}

QString Formats::dateFormatFromQt(const QString& qtPattern, QChar* separator)
{
    return fromQt(qtPattern, true, separator);
}

QString Formats::timeFormatFromQt(const QString& qtPattern)
{
    return fromQt(qtPattern, false, nullptr);
}

QString Formats::qtDatePattern(const QString& format) const
{
    return toQt(format, dateSeparator);
}

QString Formats::qtTimePattern(const QString& format)
{
    // Time patterns keep "/" as it is rather than mapping it to the date separator.
    return toQt(format, QLatin1Char('/'));
}

}  // namespace selvanta
