/*
 * Carries the behaviour shared by windows that relate CHART to a second chart CHART2: closing
 * without a question, saving CHART as a new row, opening further windows on the same pair CP, and
 * the aspect table between the two charts. Chart2 is the single checked access to the second
 * chart; the table, the headings and DisplayBothNames all go through it before they use CHART2.
 * Derived windows override these pieces and call AppendAnalysis to add their interpretation.
 */
#include "windows/TwoChartWindow.h"

#include "dialogs/Content.h"
#include "interpretation/Analysis.h"
#include "interpretation/HtmlText.h"
#include "model/Chart.h"
#include "model/DateFunctions.h"
#include "model/TextIds.h"
#include "windows/SectionMarkup.h"
#include "windows/WindowKind.h"

namespace selvanta {

using namespace sections;

void TTwoChartWindow::DoFormCloseQuery(bool& CanClose)
{
    // Always allows the close; nothing is asked, even when MODIFIED is set.
    CanClose = true;
}

void TTwoChartWindow::SaveChart()
{
    // The post commits the row.
    ChartStore& store = ChartStore::current();
    // Always appends a new row; an existing row of the same person is never updated.
    store.Append();
    store.UnloadAndPost(*CHART);
    setMODIFIED(false);
}

void TTwoChartWindow::Compare2()
{
    OpenWindowKind(WindowKind::Compare2, {.owner = this, .pair = CP});
}

void TTwoChartWindow::Midpoints()
{
    OpenWindowKind(WindowKind::Midpoints, {.owner = this, .pair = CP});
}

void TTwoChartWindow::SecondChart()
{
    auto& natal = static_cast<TAstroBaseWindow&>(OpenWindowKind(WindowKind::Natal, {.owner = this, .pair = CP}));
    natal.setMODIFIED(false);
}

void TTwoChartWindow::SideBySide()
{
    OpenPairWheel(this, CP, WindowKind::SideBySide);
}

void TTwoChartWindow::SideBySideUS()
{
    OpenPairWheel(this, CP, WindowKind::UsSideBySide);
}

tChart& TTwoChartWindow::Chart2() const
{
    // Throwing here stops any display that needs the second chart, instead of dereferencing a null
    // CHART2.
    if (!CHART2)
        throw SelvantaError("This window needs a second chart.");
    return *CHART2;
}

void TTwoChartWindow::UpdateMenuItems()
{
    TAstroWindow::UpdateMenuItems();
    item("Chart31")->setText(T(TEXT_CHART_2));
}

void TTwoChartWindow::DisplayBothNames()
{
    // Nothing of a two-chart window is saved, so its charts may take their moments as names.
    for (tChart* chart : {CHART, &Chart2()}) {
        if (chart->NAME.isEmpty()) {
            // A nameless chart takes its date as NAME and its time as FIRSTNAME, and keeps them;
            // later headings use these values.
            chart->NAME = DToC(chart->DT);
            chart->FIRSTNAME = TToC(chart->DT);
        }
    }
    CONTENT.Add(HtmlEscape(CHART->NAME) + QLatin1Char(' ') + HtmlEscape(CHART->FIRSTNAME) + QStringLiteral(" <-> ")
                + HtmlEscape(CHART2->NAME) + QLatin1Char(' ') + HtmlEscape(CHART2->FIRSTNAME));
    CONTENT.Add(QStringLiteral("<br><br>\n"));
}

void TTwoChartWindow::AppendAnalysis(AnalysisModule module, const std::function<QString(tAnalysis&)>& entry)
{
    // The builder lives only for this call; entry's text is appended with no change.
    TProgramAnalysis& program = interpretation();
    tAnalysis analysis(*CHART, program.Section(module), program.Env());
    CONTENT.Add(entry(analysis));
}

std::pair<QString, QString> TTwoChartWindow::AspectColumnHeadings() const
{
    const tChart& second = Chart2();
    const bool natalPair = CHART->CHARTTYPE == ChartType::Natal && second.CHARTTYPE == ChartType::Natal;
    // Any pair that is not two natal charts gets the first chart's name and the second's date.
    if (!natalPair)
        return {HtmlEscape(CHART->NAME), DToC(second.DT)};
    // A couple who share a surname: each column by first name, as the reading names them.
    if (NamedByFirstName(*CHART, second))
        return {HtmlEscape(CHART->FIRSTNAME.simplified()), HtmlEscape(second.FIRSTNAME.simplified())};
    // For example, two natal charts with different surnames are headed by their full NAME fields.
    return {HtmlEscape(CHART->NAME), HtmlEscape(second.NAME)};
}

void TTwoChartWindow::DisplayTableAspects()
{
    const tChart& second = Chart2();
    CONTENT.Add(QStringLiteral("<table><tr><th colspan=2>"));
    const auto [firstHeading, secondHeading] = AspectColumnHeadings();
    CONTENT.Add(firstHeading + QStringLiteral("</th><th colspan=2>") + T(TEXT_ASPECT)
                + QStringLiteral("</th><th colspan=2>") + secondHeading + QStringLiteral("</th><th>") + T(TEXT_ORB) + QStringLiteral("</th><th>") + T(TEXT_WORTH_HEADING)
                + QStringLiteral("</th></tr>"));
    // WorthSums collects every aspect's worth for the three sums in the closing row.
    WorthSums sums;
    for (const tAspectrec& r : ASPECTS) {
        // The value sums.add returns is what the row shows in the worth column.
        const int32_t worth = sums.add(r.WORTH);
        // PLANET2 belongs to the second chart, whose objects may differ.
        CONTENT.Add(aspectCells(r.PLANET1, CHART->RequirePlanet(r.PLANET1).GetName(), r.SORT, r.PLANET2,
                                second.RequirePlanet(r.PLANET2).GetName(), r.ORB)
                    + QStringLiteral("</td><td  class=\"integer\" width=60>") + padded(worth, 4)
                    + QStringLiteral("</td></tr>\n"));
    }
    // The footer spans five columns before the positive, negative and total sums, each padded to
    // width 7.
    CONTENT.Add(QStringLiteral("<tr><th colspan=5 align=left>") + T(TEXT_WORTH_SUMS) + QStringLiteral("</th><th align=right>")
                + padded(sums.positive, 7));
    CONTENT.Add(QStringLiteral("</th><th align=right>") + padded(sums.negative, 7));
    CONTENT.Add(QStringLiteral("</th><th align=right>") + padded(sums.total(), 7) + QStringLiteral("</th></tr>\n"));
    CONTENT.Add(QStringLiteral("</table><br><br>\n"));
}

}  // namespace selvanta
