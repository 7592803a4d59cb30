#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

namespace selvanta {

// The process-wide date and time formats. Patterns are kept in the program's
// own notation, as the options set them and the language dialog shows them:
// dates "mm/dd/yyyy" (d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy; "/" stands
// for the date separator), times "hh:nn", "hh:nn:ss", "hh:nn am/pm" (h, hh,
// n, nn, s, ss, am/pm, ampm). The locale supplies day and month names.
struct Formats {
    QString shortDateFormat = QStringLiteral("mm/dd/yyyy");
    QChar dateSeparator = QLatin1Char('/');
    QString shortTimeFormat = QStringLiteral("hh:nn");
    QString longTimeFormat = QStringLiteral("hh:nn:ss");
    QLocale locale = QLocale::c();

    // The formats in use by the whole program (DToC, TToC, grids, edits).
    static Formats& current();

    // The system locale's short date and time formats, translated into the
    // program's notation.
    static Formats fromSystem();
    static Formats fromLocale(const QLocale& locale);

    // Qt patterns: "dd.MM.yy" into "dd/mm/yy" (separators become "/"; the
    // first one is stored in *separator when that is still null), "HH:mm"
    // into "hh:nn", "h:mm AP" into "h:nn am/pm"; the zone is dropped.
    static QString dateFormatFromQt(const QString& qtPattern, QChar* separator = nullptr);
    static QString timeFormatFromQt(const QString& qtPattern);

    // The program's notation into Qt patterns, literals quoted; the date
    // separator replaces "/".
    QString qtDatePattern(const QString& format) const;
    static QString qtTimePattern(const QString& format);
};

// Pins the process-wide formats for the lifetime of the guard (tests).
class ScopedFormats {
public:
    explicit ScopedFormats(const Formats& formats) : saved_(Formats::current()) { Formats::current() = formats; }
    ~ScopedFormats() { Formats::current() = saved_; }
    ScopedFormats(const ScopedFormats&) = delete;
    ScopedFormats& operator=(const ScopedFormats&) = delete;

private:
    Formats saved_;
};

}  // namespace selvanta
