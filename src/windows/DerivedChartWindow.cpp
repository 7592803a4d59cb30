/*
 * Page sections and commands shared by the windows whose own chart is derived from a natal chart.
 * ExchangeCharts puts the derived chart in CHART and the natal chart in CHART2, and the header,
 * aspect table and readings rely on that order. The aspect table holds aspects within the derived
 * chart alone, weighed and summed. The page's analysis and the period-analysis window both come
 * from the kind's Reading. ProgressionLayout switches line ends, table border and zone text
 * between the progression and the returns.
 */
#include "windows/DerivedChartWindow.h"

#include "calc/AspectOptions.h"
#include "interpretation/Analysis.h"
#include "interpretation/HtmlText.h"
#include "model/ChartOptions.h"
#include "model/DateFunctions.h"
#include "model/Formats.h"
#include "model/TextIds.h"
#include "windows/SectionMarkup.h"
#include "windows/WindowKind.h"

#include <utility>

namespace selvanta {

using namespace sections;

void TDerivedChartWindow::ExchangeCharts()
{
    std::swap(CHART, CHART2);
    Chart2();  // a derived window without its natal chart cannot be built
    // Set after the swap, so it lands on the derived chart, whatever the frame's copy held.
    CHART->INDEX = -1;
}

void TDerivedChartWindow::UpdateMenuItems()
{
    TTwoChartWindow::UpdateMenuItems();
    item("Chart31")->setText(T(KindText()));
}

void TDerivedChartWindow::DisplayHeader()
{
    // An unnamed derived chart is named by its moment: the date as NAME and the time as FIRSTNAME.
    if (CHART->NAME.isEmpty()) {
        CHART->NAME = DToC(CHART->DT);
        CHART->FIRSTNAME = TToC(CHART->DT);
    }
    const bool progression = ProgressionLayout();
    // The progression ends each line with a newline as well; the returns do not.
    const QString lineEnd = progression ? QStringLiteral("<br>\n") : QStringLiteral("<br>");
    const QString k = T(KindText());
    const tChart& natal = Chart2();
    CONTENT.Add(k + QStringLiteral(": ") + HtmlEscape(CHART->NAME) + QLatin1Char(' ') + HtmlEscape(CHART->FIRSTNAME)
                + lineEnd);
    CONTENT.Add(T(TEXT_BIRTH_CHART) + QStringLiteral(": ") + longMoment(natal) + QLatin1Char(' ') + placeLine(natal) + lineEnd);
    // A return's clock time is that of its zone (Greenwich for a solar
    // return): the moment says which.
    const QString zone = progression ? QString() : QLatin1Char(' ') + zoneText(CHART->ADJUST);
    const QString line3 = k + QStringLiteral(": ") + longMoment(*CHART) + zone + QLatin1Char(' ') + placeLine(*CHART);
    // The progression adds its closing blank line in the same piece; the returns add it as a piece
    // of its own.
    if (progression) {
        CONTENT.Add(line3 + QStringLiteral("<br><br>\n"));
    } else {
        CONTENT.Add(line3);
        CONTENT.Add(QStringLiteral("<br><br>\n"));
    }
}

void TDerivedChartWindow::DisplayTableAspects()
{
    const AspectOrbs orbs = AspectOrbs::of(AspectOptions::current());
    // Only the derived chart's own objects are aspected; the natal chart plays no part in this
    // table.
    Compute.Calc_Aspects(*CHART, ASPECTS, orbs, ChartOptions::current());
    Compute.AspectsWorth(*CHART, ASPECTS, orbs);
    // The progression's table has a border; the returns' opens with a line break.
    CONTENT.Add(ProgressionLayout() ? QStringLiteral("<table border=\"1\">") : QStringLiteral("<table><br>\n"));
    CONTENT.Add(QStringLiteral("<tr><th>") + T(TEXT_PLANET) + QStringLiteral("</th><th>") + T(TEXT_ASPECT) + QStringLiteral("</th><th>")
                + T(TEXT_PLANET) + QStringLiteral("</th><th>") + T(TEXT_ORB) + QStringLiteral("</th><th>") + T(TEXT_WORTH_HEADING)
                + QStringLiteral("</th></tr>\n"));
    // Collects each row's worth for the footer's positive, negative and total sums.
    WorthSums sums;
    for (const tAspectrec& r : ASPECTS) {
        const int32_t worth = sums.add(r.WORTH);
        CONTENT.Add(QStringLiteral("<tr><td>") + CHART->RequirePlanet(r.PLANET1).GetName() + QStringLiteral("</td><td>")
                    + LText->GetAspectName(r.SORT) + QStringLiteral("</td><td>")
                    + CHART->RequirePlanet(r.PLANET2).GetName() + QStringLiteral("</td><td>")
                    + DegreeStr(decimalToDegMin(r.ORB)) + QStringLiteral("</td><td>") + padded(worth, 4)
                    + QStringLiteral("</td></tr>\n"));
    }
    // The sums under the last three columns, as the natal aspect table has them.
    CONTENT.Add(QStringLiteral("<tr><td colspan=\"2\">") + T(TEXT_WORTH_SUMS) + QStringLiteral("</td><td>") + padded(sums.positive, 7)
                + QStringLiteral("</td><td>") + padded(sums.negative, 7) + QStringLiteral("</td><td>") + padded(sums.total(), 7)
                + QStringLiteral("</td></tr>\n"));
    CONTENT.Add(QStringLiteral("</table><br><br>\n"));
}

void TDerivedChartWindow::DisplayAnalysis()
{
    CONTENT.Add(Reading());
}

void TDerivedChartWindow::NewAnalysis()
{
    // The period-analysis window gets the pair (derived, natal) and a callback that calls this
    // window's Reading, and it is owned by this window.
    OpenWindowKind(WindowKind::PeriodAnalysis,
                   {.owner = this, .pair = TChartParm{CHART, CHART2}, .reading = [this] { return Reading(); }});
}

QString TDerivedChartWindow::PeriodReading(AnalysisModule module, const QString& period)
{
    // The reading is of CHART, the derived chart, under the module's section. The period text
    // opens it as a paragraph, and the natal CHART2 goes along.
    TProgramAnalysis& program = interpretation();
    // The birth chart tells which progressed planets have not moved.
    return tAnalysis(*CHART, program.Section(module), program.Env())
        .ChartAll(QStringLiteral("<p>") + period + QStringLiteral("</p>"), CHART2);
}

QString TDerivedChartWindow::LongDate(const TDT& dt)
{
    // Converts the TDT to a date and formats it in the current Formats locale's long form.
    return Formats::current().locale.toString(toQDate(dt), QLocale::LongFormat);
}

void TDerivedChartWindow::DisplayGraph31()
{
    // Both wheels get the pair (derived, natal) and are owned by this window's owner, not by this
    // window.
    OpenPairWheel(Owner(), TChartParm{CHART, CHART2}, WindowKind::Wheel11);
}

void TDerivedChartWindow::DisplayGraph32()
{
    OpenPairWheel(Owner(), TChartParm{CHART, CHART2}, WindowKind::Wheel12);
}

}  // namespace selvanta
