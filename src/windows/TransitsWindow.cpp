/*
 * Shows the transits of the moving planets to CHART over a period. build runs one search into
 * TRANS, weighs it, sorts it by date and renders it through the base display with the transits
 * content. The table, list and analysis overrides read TRANS in that order. The Chart 3 commands
 * either open further windows on the whole list or first let the user pick one transit
 * (ChooseMoment), turning CHART2 into the chart of that moment before a wheel, comparison or natal
 * window opens on it. Windows that borrow TRANS are owned by this one and destroyed first.
 */
#include "windows/TransitsWindow.h"

#include "calc/AspectOptions.h"
#include "dialogs/TransLineGraphDlg.h"

#include "calc/AspectTable.h"
#include "calc/TransitSearch.h"
#include "dialogs/TransChooseDlg.h"
#include "dialogs/TransLineGraphDlg.h"
#include "interpretation/Analysis.h"
#include "model/DateFunctions.h"
#include "model/NumberText.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/DialogService.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "windows/SectionMarkup.h"
#include "windows/WindowKind.h"

#include <algorithm>
#include <vector>

namespace selvanta {

using namespace sections;

TTransitsWindow::TTransitsWindow(WindowOwner* owner, const TChartParm& ChartParm, const tTransitParms& AParms)
    : TTwoChartWindow(owner, ChartParm)
{
    // The parameters are copied, so the caller's record may go away after construction.
    PARMS.Assign(AParms);
}

TTransitsWindow::~TTransitsWindow()
{
    // The interpretation window reads TRANS: it goes before the list does.
    destroyOwnedWindows();
}

namespace {

// The search goes body by body; the reader goes day by day. Added again in
// order, so the collection's own index stays right.
void SortByDate(tTransitsCollection& list)
{
    // Copies out every record, so the sort never touches the collection's index.
    std::vector<tTransitrec> items(list.begin(), list.end());
    // stable_sort keeps transits with an equal DT in the order the search found them.
    std::stable_sort(items.begin(), items.end(), [](const tTransitrec& a, const tTransitrec& b) { return a.DT < b.DT; });
    list.Clear();
    for (const tTransitrec& t : items)
        list.Add(t);
}

}  // namespace

void TTransitsWindow::build()
{
    TTwoChartWindow::build();
    setWindowTitle(T(TEXT_TRANSITS) + QStringLiteral(": ") + CHART->NAME + QLatin1Char(' ') + CHART->FIRSTNAME);
    const AspectOrbs orbs = AspectOrbs::of(AspectOptions::current());
    tTransits search;
    // The search fills TRANS body by body; the worth and the date sort below must follow it,
    // because the display reads worth and order.
    search.Calc(*CHART, TRANS, PARMS, orbs);
    Compute.TransitsWorth(TRANS, orbs);
    SortByDate(TRANS);
    setHelpContext(5011);
    Display();
    // Shown first, the panel has its size when the page comes: the long page
    // is laid out once, not at the hidden panel's size and again at show.
    show();
    SetHtml();
}

void TTransitsWindow::UpdateMenuItems()
{
    TTwoChartWindow::UpdateMenuItems();
    item("Chart31")->setText(T(TEXT_TRANSITS));
}

void TTransitsWindow::Display()
{
    // Set before the base Display, which picks the sections from DISPLAYCONTENT.
    DISPLAYCONTENT = dtTransits;
    TTwoChartWindow::Display();
}

namespace {

QString angleText(const tTransitrec& t)
{
    // ASMA is indexed by the aspect number in SORT; at() throws std::out_of_range for a number
    // outside the table.
    return formatFixed(ASMA.at(static_cast<std::size_t>(t.SORT)), 3, 0);
}

QString orbText(const tTransitrec& t)
{
    // The orb is shown converted to degrees and minutes.
    return formatFixed(decimalToDegMin(t.ORB), 5, 2);
}

// Both objects are named by the chart: names depend on the number only.
QString pairCells(const tChart& chart, const tTransitrec& t)
{
    return aspectPairCells(t.PLANET1, chart.RequirePlanet(t.PLANET1).GetName(), aspectOfEntry(t.SORT), t.PLANET2,
                           chart.RequirePlanet(t.PLANET2).GetName());
}

// A heading over each of the angle, orb, retrograde and worth columns.
QString valueHeadings()
{
    return QStringLiteral("<th>") + T(TEXT_ANGLE) + QStringLiteral("</th><th>") + T(TEXT_ORB) + QStringLiteral("</th><th>")
        + kNbsp + QStringLiteral("</th><th>") + T(TEXT_WORTH_HEADING) + QStringLiteral("</th></tr>");
}

QString tailCells(const tTransitrec& t)
{
    return QStringLiteral("</td><td class=\"float\" width=60>") + orbText(t) + kRetroStart
        + (t.RETRO ? T(TEXT_RETROGRADE_MARK) : kNbsp) + QStringLiteral("</td><td class=\"float\" width=60>")
        + formatFixed(t.WORTH, 3, 0) + QStringLiteral("</td></tr>\n");
}

}  // namespace

void TTransitsWindow::DisplayTableAspects()
{
    // Built once and handed to tableBreakBefore for each row, so any repeat of the heading matches
    // the first one.
    const QString heading = QStringLiteral("<tr><th colspan=2>") + T(TEXT_TRANSIT) + QStringLiteral("</th><th colspan=2>")
        + T(TEXT_ASPECT) + QStringLiteral("</th><th colspan=2>") + T(TEXT_NATAL_HEADING) + QStringLiteral("</th>") + valueHeadings();
    CONTENT.Add(QStringLiteral("<table>") + heading);
    for (int32_t i = 0; i < TRANS.Count(); ++i) {
        const tTransitrec& t = TRANS[i];
        // Each transit takes two table rows: this one with the pair, angle, orb, retrograde mark
        // and worth, and the next with its begin, exact and end dates and times.
        CONTENT.Add(tableBreakBefore(i, heading) + pairCells(*CHART, t) + QStringLiteral("</td><td class=\"float\" width=60>")
                    + angleText(t));
        CONTENT.Add(tailCells(t));
        CONTENT.Add(QStringLiteral("<tr><td>&nbsp;</td><td class=\"transitdata\">&nbsp;</td>"
                                   "<td class=\"ttransitdata\" colspan=2>")
                    + DToC(t.BEGINDT) + QStringLiteral("<br>") + DToC(t.DT) + QStringLiteral("<br>") + DToC(t.ENDDT)
                    + QStringLiteral("</td><td class=\"transitdata\" colspan=2>") + TToC(t.BEGINDT)
                    + QStringLiteral(" GMT<br>") + TToC(t.DT) + QStringLiteral(" GMT = 0<br>") + TToC(t.ENDDT)
                    + QStringLiteral(" GMT</td><td class=\"transitdata\" colspan=4>&nbsp;</td></tr>\n"));
    }
    CONTENT.Add(kTableEnd);
}

void TTransitsWindow::DisplayTableList()
{
    const QString heading = QStringLiteral("<tr><th colspan=2>") + T(TEXT_TRANSIT) + QStringLiteral("</th><th colspan=2>")
        + T(TEXT_ASPECT) + QStringLiteral("</th><th colspan=2>") + T(TEXT_NATAL_HEADING) + QStringLiteral("</th><th>") + T(TEXT_DATE)
        + QStringLiteral("</th><th>") + T(TEXT_TIME) + QStringLiteral("</th>") + valueHeadings();
    CONTENT.Add(QStringLiteral("<table>") + heading);
    for (int32_t i = 0; i < TRANS.Count(); ++i) {
        const tTransitrec& t = TRANS[i];
        // One row per transit, dated only by its exact moment DT.
        CONTENT.Add(tableBreakBefore(i, heading) + pairCells(*CHART, t) + QStringLiteral("</td><td class=\"date\" width=100>")
                    + DToC(t.DT)
                    + QStringLiteral("</td><td class=\"time\" width=60>") + TToC(t.DT)
                    + QStringLiteral("</td><td class=\"float\" width=60>") + angleText(t) + tailCells(t));
    }
    CONTENT.Add(QStringLiteral("</TABLE><br><br>\n"));
}

void TTransitsWindow::DisplayAnalysis()
{
    AppendAnalysis(AM_TRANSITS, [this](tAnalysis& a) { return a.Transits(TRANS); });
}

void TTransitsWindow::NewAnalysis()
{
    // The new window gets a pointer to TRANS, not a copy; the destructor's destroyOwnedWindows
    // keeps it from outliving the list.
    OpenWindowKind(WindowKind::TransitsAnalysis, {.owner = this, .pair = CP, .found = &TRANS});
}

void TTransitsWindow::TransitsGraph()
{
    // The line-graph kind is looked up before CHART2 is changed, so a missing kind throws
    // NotAvailableError with the second chart untouched.
    const WindowKindRow& open = InstalledWindowKind(WindowKind::TransitLineGraph);
    tChart& moving = CopyChartToChart2();
    moving.NAME.clear();
    moving.FIRSTNAME.clear();
    moving.COMMENT.clear();
    moving.REF.clear();
    moving.AssignParms(PARMS);
    // The step is set before the dialog opens, so the dialog starts from it; whatever the dialog
    // leaves in PARMS.STEP goes to the graph window.
    PARMS.STEP = 168;
    // If the dialog is cancelled, CHART2 already holds the cleared copy with the parameters'
    // place.
    if (execAndFree(new TTransLineGraphDlg(this, *CHART, PARMS)) != QDialog::Accepted)
        return;
    // The graph starts at the moment chosen in the dialog, local time at
    // the parameters' place.
    moving.DT = PARMS.DT;
    // Unlike ChooseMoment, the zone is looked up for this moment and place, since PARMS.DT is
    // local time.
    Data->FindAdjust(moving);
    Compute.Calc_Chart(moving);
    ShowWindowKind(open, WindowRequest{.owner = this, .pair = CP, .step = PARMS.STEP, .point = PARMS.PLANET});
}

void TTransitsWindow::LineGraph()
{
    TransitsGraph();
}

void TTransitsWindow::DisplayGraph31()
{
    // The plain bi-wheel takes the moment without the transit-moment chart type; the other three
    // wheels set it.
    if (ChooseMoment(false))
        OpenPairWheel(this, CP, WindowKind::TransitsBiWheel);
}

void TTransitsWindow::DisplayGraph32()
{
    if (ChooseMoment(true))
        OpenPairWheel(this, CP, WindowKind::TransitsUsBiWheel);
}

void TTransitsWindow::SideBySide()
{
    if (ChooseMoment(true))
        OpenPairWheel(this, CP, WindowKind::SideBySide);
}

void TTransitsWindow::SideBySideUS()
{
    if (ChooseMoment(true))
        OpenPairWheel(this, CP, WindowKind::UsSideBySide);
}

// CHART2 is replaced before the dialog opens, so even a cancelled choice leaves the fresh copy in
// place.
bool TTransitsWindow::ChooseMoment(bool transitType)
{
    // A fresh moment each time: not a leftover second chart with another
    // zone, and never the person's row or names.
    tChart& moment = CopyChartToChart2();
    moment.NAME.clear();
    moment.FIRSTNAME.clear();
    moment.COMMENT.clear();
    moment.REF.clear();
    moment.AssignParms(PARMS);
    moment.ADJUST = 0.0;  // the transits' moments are universal time
    if (transitType)
        moment.CHARTTYPE = ChartType::TransitMoment;
    if (execAndFree(new TTransChooseDlg(this, *CHART, TRANS, PARMS)) != QDialog::Accepted)
        return false;
    // The dialog was given PARMS and TRANS; the chosen transit's index is read back from
    // PARMS.NUM, and its exact moment becomes the chart's time.
    moment.DT = TRANS[PARMS.NUM].DT;
    Compute.Calc_Chart(moment);
    return true;
}

void TTransitsWindow::Compare2()
{
    if (ChooseMoment(false))
        OpenWindowKind(WindowKind::CompareDay, {.owner = this, .pair = CP});
}

void TTransitsWindow::SecondChart()
{
    if (!ChooseMoment(true))
        return;
    // The moment chart serves as both charts of the new natal window's pair.
    auto& natal = static_cast<TAstroBaseWindow&>(
        OpenWindowKind(WindowKind::Natal, {.owner = this, .pair = TChartParm{CHART2, CHART2}}));
    // The chart was made here, not loaded, so the new window does not start as modified.
    natal.setMODIFIED(false);
}

}  // namespace selvanta
