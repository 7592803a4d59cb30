/*
 * Builds the window that compares a chart with a chosen moment, where CHART2 is the day chart.
 * build computes the day chart, finds its aspects to the first chart, weighs them and shows the
 * page. The name, aspect-table and analysis sections write HTML into CONTENT. In the table each
 * row names the day's object first, and the table ends with the positive, negative and total worth
 * sums.
 */
#include "windows/CompareDayWindow.h"

#include "calc/AspectOptions.h"
#include "interpretation/Analysis.h"
#include "interpretation/HtmlText.h"
#include "model/ChartOptions.h"
#include "model/DateFunctions.h"
#include "model/TextIds.h"
#include "windows/SectionMarkup.h"
#include "windows/WindowKind.h"

namespace selvanta {

using namespace sections;

void TCompareDayWindow::build()
{
    TTwoChartWindow::build();
    tChart& day = Chart2();
    // The day chart is computed here, before CompareDay reads its positions.
    Compute.Calc_Chart(day);
    const AspectOrbs orbs = AspectOrbs::of(AspectOptions::current());
    Compute.CompareDay(*CHART, day, ASPECTS, orbs, ChartOptions::current());
    Compute.CompareDayWorth(ASPECTS, orbs);
    setHelpContext(502);
    // The title names only the first chart; the day's date and time appear in the page's name
    // line.
    setWindowTitle(T(TEXT_COMPARE_TO_DAY) + QStringLiteral(": ") + CHART->NAME + QLatin1Char(' ') + CHART->FIRSTNAME);
    DISPLAYCONTENT = dtCompareDay;
    Display();
    SetHtml();
    show();
}

void TCompareDayWindow::UpdateMenuItems()
{
    TTwoChartWindow::UpdateMenuItems();
    item("Chart31")->setText(T(TEXT_COMPARE_TO_DAY));
}

void TCompareDayWindow::DisplayName()
{
    // Nothing of a two-chart window is saved, so its own chart may take the moment as its name.
    if (CHART->NAME.isEmpty()) {
        // An unnamed chart takes its own moment as its name: the date as NAME and the time as
        // FIRSTNAME.
        CHART->NAME = DToC(CHART->DT);
        CHART->FIRSTNAME = TToC(CHART->DT);
    }
    const tChart& day = Chart2();
    CONTENT.Add(HtmlEscape(CHART->NAME) + QLatin1Char(' ') + HtmlEscape(CHART->FIRSTNAME) + QStringLiteral(" <-> ")
                + DToC(day.DT) + QLatin1Char(' ') + TToC(day.DT));
    CONTENT.Add(QStringLiteral("<br><br>\n"));
}

void TCompareDayWindow::DisplayTableAspects()
{
    const tChart& day = Chart2();
    // The header has eight columns (2+2+2+1+1): day object, aspect, chart object, orb and worth.
    CONTENT.Add(QStringLiteral("<TABLE><TR><TH colspan=2>") + DToC(day.DT) + QStringLiteral("</th><th colspan=2>")
                + T(TEXT_ASPECT) + QStringLiteral("</th><th colspan=2>") + HtmlEscape(CHART->NAME) + QStringLiteral("</TH><TH>")
                + T(TEXT_ORB) + QStringLiteral("</TH><TH>") + T(TEXT_DAY_WORTH_HEADING) + QStringLiteral("</TH></TR>"));
    WorthSums sums;
    for (const tAspectrec& r : ASPECTS) {
        // Each row's worth goes through the running sums that feed the footer row.
        const int32_t worth = sums.add(r.WORTH);
        // The day's object first, named by the day chart that holds it.
        CONTENT.Add(aspectCells(r.PLANET2, day.RequirePlanet(r.PLANET2).GetName(), r.SORT, r.PLANET1,
                                CHART->RequirePlanet(r.PLANET1).GetName(), r.ORB));
        // Closes the row that aspectCells began, with the worth padded to 4.
        CONTENT.Add(QStringLiteral("</td><TD class=\"float\" width=60>") + padded(worth, 4)
                    + QStringLiteral("</TD></TR>"));
    }
    // The five-column label plus the three sums fill the header's eight columns, and each sum is
    // padded to 7.
    CONTENT.Add(QStringLiteral("<TR><Th colspan=5 align=\"left\">") + T(TEXT_WORTH_SUMS) + QStringLiteral("</th><th align=\"right\">")
                + padded(sums.positive, 7));
    CONTENT.Add(QStringLiteral("</th><th align=\"right\">") + padded(sums.negative, 7));
    CONTENT.Add(QStringLiteral("</th><th align=\"right\">") + padded(sums.total(), 7) + QStringLiteral("</th></tr>"));
    CONTENT.Add(QStringLiteral("</TABLE><br><br>\n"));
}

void TCompareDayWindow::DisplayAnalysis()
{
    AppendAnalysis(AM_COMPAREDAY, [this](tAnalysis& a) { return a.CompareDay(ASPECTS, Chart2()); });
}

void TCompareDayWindow::DisplayGraph31()
{
    OpenPairWheel(this, CP, WindowKind::CompareDayBiWheel);
}

void TCompareDayWindow::DisplayGraph32()
{
    OpenPairWheel(this, CP, WindowKind::CompareDayUsBiWheel);
}

}  // namespace selvanta
