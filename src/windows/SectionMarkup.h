#pragma once

// Pieces of markup and values that the page sections share; the markup is
// the page's own, blanks and quotes included.

#include "calc/Calc2.h"
#include "model/AngleFunctions.h"
#include "interpretation/HtmlText.h"
#include "interpretation/ProgramAnalysis.h"
#include "interpretation/Values.h"
#include "model/AspectRec.h"
#include "model/Error.h"
#include "model/Chart.h"
#include "model/DateFunctions.h"
#include "model/Formats.h"
#include "model/Numeric.h"
#include "model/TextIds.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"
#include "windows/WindowServices.h"

#include <QString>

namespace selvanta::sections {

inline const QString kTableStart = QStringLiteral("<table>");
inline const QString kTableEnd = QStringLiteral("</table><br><br>\n");
inline const QString kRowEnd = QStringLiteral("</td></tr>");
inline const QString kRetroStart = QStringLiteral("</td><td class=\"retro\" width=15>");
inline const QString kNbsp = QStringLiteral("&nbsp;");
// A long list goes into one table per this many entries, the tables one under
// the other, each under the list's heading row: the viewer lays a table out
// whole (one table of a thousand rows kept a window blank for half a second),
// and it sizes a table's columns by what that table holds, headings included.
inline constexpr int kEntriesPerTable = 20;

// Before entry i of a long list: when i starts a table, the end of the one
// before and the heading row again.
inline QString tableBreakBefore(std::size_t i, const QString& headingRow)
{
    return i > 0 && i % kEntriesPerTable == 0 ? QStringLiteral("</table>\n<table>") + headingRow : QString();
}

inline QString T(int32_t n)
{
    return WindowTexts::current().GetString(n);
}

// Sign and the degree text of a longitude.
struct SignPos {
    int32_t sign;
    QString degrees;
};

// The interpretation texts and values the sections read.
inline TProgramAnalysis& interpretation()
{
    if (!Interpretation)
        throw SelvantaError("The interpretation texts are not available.");
    return *Interpretation;
}

// The chart's life-area sums, positive and non-positive scores apart, in
// the values section of the analysis module its chart type calls for.
inline void lifeAreaTotals(const tChart& chart, tValueRec& plus, tValueRec& minus)
{
    TProgramAnalysis& program = interpretation();
    tValues(&chart, program.Section(ValuesModule(chart.CHARTTYPE)), program.Values(), program.Aspects())
        .Totals(plus, minus);
}

// n right-aligned in w characters.
inline QString padded(int32_t n, int w)
{
    return QString::number(n).rightJustified(w, QLatin1Char(' '));
}

// The positive and the negative worth sums of an aspect table: each worth
// rounded halves to even; a worth of 0 or less counts as negative.
struct WorthSums {
    int32_t positive = 0;
    int32_t negative = 0;
    // Adds the worth and gives its integer, so one just below 0 reads "0", never "-0".
    int32_t add(double worth)
    {
        const int32_t rounded = roundEven(worth);
        (worth <= 0.0 ? negative : positive) += rounded;
        return rounded;
    }
    int32_t total() const { return positive + negative; }
};

// The cells of an aspect row from the first object's glyph to the second
// object's name (its cell left open); each object is named by the chart
// that holds it. sort is the aspect number.
inline QString aspectPairCells(int32_t first, const QString& firstName, int32_t sort, int32_t second,
                               const QString& secondName)
{
    WindowOptions& options = WindowOptions::current();
    return QStringLiteral("<tr><td class=\"glyph\">") + options.PlanetGlyph(first)
        + QStringLiteral("</td><td class=\"planetname\" width=100>") + firstName
        + QStringLiteral("</td><td class=\"glyph\" width=15>") + MainOptions->GetAspect(sort).FONTCHAR
        + QStringLiteral("</td><td class=\"aspectname\" width=100>") + LText->GetAspectName(sort)
        + QStringLiteral("</td><td class=\"glyph\">") + options.PlanetGlyph(second)
        + QStringLiteral("</td><td class=\"planetname\" width=100>") + secondName;
}

// The cells of an aspect row from the first object's glyph to the orb as
// degrees.minutes; each object is named by the chart that holds it.
inline QString aspectCells(int32_t first, const QString& firstName, int32_t sort, int32_t second,
                           const QString& secondName, double orb)
{
    return aspectPairCells(first, firstName, sort, second, secondName)
        + QStringLiteral("</td><td class=\"float\" width=60>") + DegreeStr(decimalToDegMin(orb));
}

inline SignPos signPos(double longitude)
{
    int32_t sign = 0;
    double angle = 0.0;
    Compute.Convert_Sign(longitude, sign, angle, 2);
    return {sign, DegreeStr(angle)};
}

// Glyph, sign glyph, sign name and degrees: the cells every position row shares.
inline QString positionCells(const QString& glyph, const QString& name, const SignPos& pos)
{
    return QStringLiteral("<td class=\"glyph\">") + glyph + QStringLiteral("</td><td class=\"planetname\" width=100>")
        + name + QStringLiteral("</td><td class=\"glyph\">") + WindowOptions::current().SignGlyph(pos.sign)
        + QStringLiteral("</td><td class=\"signname\" width=100>") + WindowTexts::current().GetSignName(pos.sign)
        + QStringLiteral("</td><td class=\"float\" width=60>") + pos.degrees;
}

inline QString retroMark(const tChart& chart, int32_t n)
{
    return chart.GetRetro(n) ? T(TEXT_RETROGRADE_MARK) : kNbsp;
}

inline bool hasHouses(const tChart& chart)
{
    return chart.HOUSETYPE < NO_HOUSES;
}

// "dddd d mmmm yyyy" and the short time, in the process-wide formats.
inline QString longMoment(const tChart& chart)
{
    return Formats::current().locale.toString(toQDate(chart.DT), QStringLiteral("dddd d MMMM yyyy"))
        + QLatin1Char(' ') + TToC(chart.DT);
}

// What a progressed or return chart is, for a heading beside the natal
// chart it came from: "Progressed to 8 Apr 2030" (the date it was made
// for), "Solar return 15 Mar 2020"; the escaped name of any other chart.
inline QString derivedHeading(const tChart& chart)
{
    auto date = [](const TDT& dt) { return Formats::current().locale.toString(toQDate(dt), QStringLiteral("d MMM yyyy")); };
    switch (chart.CHARTTYPE) {
    case ChartType::Progression:
        return T(TEXT_PROGRESSED_TO).arg(date(chart.PROGRESSION ? chart.PROGRESSION->chosenDT : chart.DT));
    case ChartType::SolarReturn:
    case ChartType::LunarReturn:
        return T(chartTypeNameText(chart.CHARTTYPE)) + QLatin1Char(' ') + date(chart.DT);
    default:
        return HtmlEscape(chart.NAME);
    }
}

inline bool isDerivedChart(const tChart& chart)
{
    return chart.CHARTTYPE == ChartType::Progression || chart.CHARTTYPE == ChartType::SolarReturn
        || chart.CHARTTYPE == ChartType::LunarReturn;
}

// The zone of a chart's clock time against Greenwich: "GMT" for zone 0,
// else "GMT+01:00" for a zone of -1.00 (the zone is west positive).
inline QString zoneText(double adjustHm)
{
    const int32_t minutes = roundEven(-degMinToDecimal(adjustHm) * 60.0);
    if (minutes == 0)
        return QStringLiteral("GMT");
    const int32_t a = minutes < 0 ? -minutes : minutes;
    return QStringLiteral("GMT") + (minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        + QStringLiteral("%1:%2").arg(a / 60, 2, 10, QLatin1Char('0')).arg(a % 60, 2, 10, QLatin1Char('0'));
}

// Where a chart was cast, as pages and information boxes name it: the state
// by its atlas name (empty when the chart has none), the country in the
// chosen language.
struct PlaceNames {
    QString place, state, country;
};

inline PlaceNames placeNames(const tChart& chart)
{
    ChartStore& store = ChartStore::current();
    return {chart.BIRTHPLACE, store.FindState(chart.COUNTRY, chart.STATE),
            store.FindCountry(chart.COUNTRY, WindowOptions::current().GetLanguage())};
}

// "place state country" for a page, escaped; a chart without a state gives
// "place country".
inline QString placeLine(const tChart& chart)
{
    const PlaceNames p = placeNames(chart);
    return HtmlEscape(p.place) + QLatin1Char(' ') + (p.state.isEmpty() ? QString() : HtmlEscape(p.state) + QLatin1Char(' '))
        + HtmlEscape(p.country);
}

// "Zodiac : tropical", or the sidereal shift within its sign.
inline QString zodiacHeading(const tChart& chart)
{
    int32_t sign = 0;
    double angle = 0.0;
    Compute.Convert_Sign(chart.ZODIAC, sign, angle, 2);
    return T(TEXT_ZODIAC) + QStringLiteral(" : ") + (angle == 0.0 ? T(TEXT_TROPICAL) : T(TEXT_SIDEREAL) + QLatin1Char(' ') + DegreeStr(angle));
}

}  // namespace selvanta::sections
