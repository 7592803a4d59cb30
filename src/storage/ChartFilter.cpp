/*
 * Builds parameterised where clauses for the chart table. chartFieldFilter walks the dialog's rows
 * beside kColumns, which gives each row its column text, kind, label and text length. Each filled
 * row adds a comparison against a named parameter. readValue turns the typed text into the bound
 * value, or raises ChartFilterValueError naming the row and the edit. chartPlanetFilter compares
 * one P column against the bounds of a 30-degree sign.
 */
#include "storage/ChartFilter.h"

#include "model/DateFunctions.h"
#include "model/Error.h"
#include "model/TextFunctions.h"

#include <QTime>

#include <cmath>
#include <stdexcept>

namespace selvanta {

namespace {

enum class Kind { Text, Integer, Real, Date, Time, None };

struct Column {
    // Ends with a space where the operator follows directly; empty for the row with no column.
    const char* piece;  // what stands before the operator
    Kind kind;
    const char* label;
    // The longest text the column accepts, in characters; zero for the other kinds.
    int chars = 0;  // what a text column holds
};

// In the dialog's row order. Text columns compare without case and accents.
const std::array<Column, kChartFilterRows> kColumns{{
    {"(NAME collate unicode_ci_ai) ", Kind::Text, "Name", 40},
    {"(FIRSTNAME collate unicode_ci_ai) ", Kind::Text, "Firstname", 40},
    {"(comment collate unicode_ci_ai) ", Kind::Text, "Comment", 40},
    {"(reference collate unicode_ci_ai) ", Kind::Text, "Reference", 40},
    {"(birthplace collate unicode_ci_ai) ", Kind::Text, "Birthplace", 50},
    {"Sex", Kind::Integer, "Sex"},
    {"Country", Kind::Integer, "Country"},
    {"State", Kind::Integer, "State"},
    {"CHARTTYPE", Kind::Integer, "Chart type"},
    {"HouseType", Kind::Integer, "House system"},
    {"", Kind::None, "Zodiac/degrees"},
    {"Zodiac", Kind::Integer, "Zodiac type"},
    {"DT", Kind::Date, "Date"},
    {"TM", Kind::Time, "Time"},
    {"ADJUST", Kind::Real, "Adjust"},
    {"LONGITUDE", Kind::Real, "Longitude"},
    {"LATITUDE", Kind::Real, "Latitude"},
    {"JULIANDAY", Kind::Real, "Julian day"},
    {"SIDERAL_T", Kind::Real, "Sideral time"},
}};

// Text keeps the user's spacing and is only checked for length. Every other kind reads the trimmed
// text and fails unless it parses.
QVariant readValue(const Column& c, const QString& typed, int row, bool upper)
{
    const QString s = typed.trimmed();
    bool ok = false;
    QVariant v;
    switch (c.kind) {
    case Kind::Text:
        // The engine would only say "string right truncation".
        if (characterCount(typed) > c.chars)
            throw ChartFilterValueError(row, upper,
                                        QStringLiteral("\"%1\" is longer than any %2 can be (at most %3 characters): "
                                                       "shorten it.")
                                            .arg(quotedStart(typed), QLatin1String(c.label), QString::number(c.chars)));
        return typed;
    case Kind::Integer: {
        const int n = s.toInt(&ok);
        v = n;
        break;
    }
    case Kind::Real: {
        const double d = s.toDouble(&ok);  // C locale: a decimal point
        ok = ok && std::isfinite(d);
        v = d;
        break;
    }
    case Kind::Date:
        try {
            v = StrToDate(s);
            ok = true;
        } catch (const ConvertError&) {
        }
        break;
    case Kind::Time:
        try {
            const double day = StrToTime(s);
            // The day fraction is rounded to whole minutes, so 0.5 gives 720 minutes, 12:00. A
            // result outside 0 to 1439 minutes is refused.
            const int minutes = static_cast<int>(std::nearbyint(day * 24 * 60));
            v = QTime(0, 0).addSecs(minutes * 60);
            ok = minutes >= 0 && minutes < 24 * 60;
        } catch (const ConvertError&) {
        }
        break;
    case Kind::None:
        break;
    }
    if (!ok) {
        // Integer is the fallback wording; Kind::None never gets here because its row is skipped.
        const char* what = c.kind == Kind::Date   ? "a date"
                           : c.kind == Kind::Time ? "a time"
                           : c.kind == Kind::Real ? "a number"
                                                  : "a whole number";
        throw ChartFilterValueError(row, upper,
                                    QStringLiteral("\"%1\" is not %2 (%3).").arg(typed, QLatin1String(what),
                                                                                QLatin1String(c.label)));
    }
    return v;
}

}  // namespace

ChartFilterValueError::ChartFilterValueError(int r, bool u, const QString& message)
    : std::runtime_error(message.toStdString()), row(r), upper(u)
{
}

const QStringList& chartFilterOperators()
{
    static const QStringList ops{QStringLiteral("<"),  QStringLiteral(">"), QStringLiteral(">="),
                                 QStringLiteral("<="), QStringLiteral("="), QStringLiteral("<>")};
    return ops;
}

ChartFilter chartFieldFilter(const std::array<ChartFilterRow, kChartFilterRows>& rows)
{
    ChartFilter f;
    for (int i = 0; i < kChartFilterRows; ++i) {
        const ChartFilterRow& r = rows[static_cast<size_t>(i)];
        const Column& c = kColumns[static_cast<size_t>(i)];
        // Empty values and the row without a column add nothing, so rows that are all empty give
        // empty text.
        if (r.value.isEmpty() || c.kind == Kind::None)
            continue;
        // The operator is a piece of the statement: only the offered ones.
        if (!chartFilterOperators().contains(r.op))
            throw ChartFilterValueError(i + 1, false, QStringLiteral("\"%1\" is not a comparison.").arg(r.op));
        const QString n = QString::number(i + 1);
        const QString piece = QLatin1String(c.piece);
        if (!f.text.isEmpty())
            f.text += QLatin1String(" and ");
        // On text, = becomes a prefix match: Name = Sm binds V1 to Sm and matches names starting
        // with Sm, ignoring case and accents.
        const QString op = c.kind == Kind::Text && r.op == QLatin1String("=") ? QStringLiteral(" starting with ") : r.op;
        f.text += piece + op + QLatin1String(":V") + n;
        f.values.insert(QLatin1String("V") + n, readValue(c, r.value, i + 1, false));
        // An upper value adds a second bound on the same column, always inclusive, bound as U plus
        // the row number.
        if (!r.upper.isEmpty()) {
            f.text += QLatin1String(" and ") + piece.trimmed() + QLatin1String("<=:U") + n;
            f.values.insert(QLatin1String("U") + n, readValue(c, r.upper, i + 1, true));
        }
    }
    return f;
}

ChartFilter chartPlanetFilter(int object, int sign)
{
    // Out-of-range arguments give an empty filter rather than an error.
    if (object < 1 || object > 24 || sign < 1 || sign > 12)
        return {};
    const QString p = QLatin1Char('P') + QString::number(object);
    // Sign s covers degrees 30(s-1) up to, but not including, 30s: object 3 and sign 2 give P3>=30
    // and P3<60.
    return {p + QLatin1String(">=") + QString::number((sign - 1) * 30) + QLatin1String(" and ") + p
                + QLatin1Char('<') + QString::number(sign * 30),
            {}};
}

}  // namespace selvanta
