/*
 * Builds natal text windows and runs their print commands. The print commands build temporary
 * windows of other kinds on the same pair, print them and destroy them. Free functions serve the
 * main form: one opens a natal window, one asks changed windows at any depth before closing, and
 * one records the last chart.
 */
#include "windows/NatalWindow.h"

#include "dialogs/HtmlPanel.h"
#include "model/Chart.h"
#include "windows/AnalysisWindow.h"
#include "windows/AspWindow.h"
#include "windows/WindowKind.h"
#include "windows/WindowServices.h"

#include <memory>

namespace selvanta {

void TNatalWindow::build()
{
    TAstroWindow::build();
    SetCaption();
    // The chart type is set after the caption, and before the display is filled.
    CHART->CHARTTYPE = ChartType::Natal;
    setHelpContext(404);
    Display();
    SetHtml();
    // Cleared only for the temporary windows that printThrough builds.
    if (showOnBuild_)
        show();
}

void TNatalWindow::SetCaption()
{
    setWindowTitle(ChartStore::current().ChartTableName() + QStringLiteral(", ") + QStringLiteral("Natal chart : ")
                   + (CHART->NAME + QLatin1Char(' ') + CHART->FIRSTNAME).trimmed());
}

std::function<void(const TChartParm&)>& TNatalWindow::GraphPrinter()
{
    // One printer is shared by all natal windows, and it stays empty until a graphic window
    // installs it.
    static std::function<void(const TChartParm&)> printer;
    return printer;
}

void TNatalWindow::PrintGraph()
{
    if (!GraphPrinter())
        notAvailable();
    GraphPrinter()(CP);
}

template <class W>
void TNatalWindow::printThrough()
{
    // The unique_ptr destroys the window on every exit, including an exception from build or
    // printing. The static_cast needs W to derive from TNatalWindow.
    std::unique_ptr<W> w(new W(this, CP));
    static_cast<TNatalWindow*>(w.get())->showOnBuild_ = false;
    w->build();
    // The steps run in order: build, then afterBuild, then the page is printed.
    w->afterBuild();
    w->PrintWindow();
}

void TNatalWindow::PrintChart()
{
    // The job object lives until the method returns, so it spans both prints.
    const tHtmlPanel::PrintJob job(tHtmlPanel::currentPrinter());
    PrintWindow();
    printThrough<TAspectsWindow>();
}

void TNatalWindow::PrintAnalysis()
{
    // An analysis window prints its own page; any other window prints through a temporary analysis
    // window.
    if (qobject_cast<TAnalysisWindow*>(this))
        PrintWindow();
    else
        printThrough<TAnalysisWindow>();
}

void TNatalWindow::PrintAll()
{
    const tHtmlPanel::PrintJob job(tHtmlPanel::currentPrinter());
    PrintWindow();
    printThrough<TAspectsWindow>();
    printThrough<TAnalysisWindow>();
}

TNatalWindow* CreateNatalWindow(WindowOwner& owner, const TChartParm& ChartParm, bool modified)
{
    // The static_cast relies on the Natal kind always producing a TNatalWindow.
    auto* w = static_cast<TNatalWindow*>(&OpenWindowKind(WindowKind::Natal, {.owner = &owner, .pair = ChartParm}));
    w->setMODIFIED(modified);
    return w;
}

namespace {

void bringToFront(TNatalWindow* w)
{
    w->raise();
    w->activateWindow();
}

// The natal windows that windows own, at any depth: a changed chart there
// would go with its owner unasked. Their charts never become the last chart.
bool queryOwnedNatalWindows(const WindowOwner& owner, bool nameCharts)
{
    // Depth-first: each owned window is asked, and then the windows it owns, before the loop moves
    // on.
    for (TBaseForm* w : owner.ownedWindows()) {
        auto* natal = dynamic_cast<TNatalWindow*>(w);
        if (natal && !natal->QuerySaveChart(nameCharts)) {
            bringToFront(natal);
            return false;
        }
        if (!queryOwnedNatalWindows(*w, nameCharts))
            return false;
    }
    return true;
}

// The natal windows at any depth whose chart was changed.
int changedCharts(const WindowOwner& owner)
{
    int n = 0;
    for (TBaseForm* w : owner.ownedWindows()) {
        if (auto* natal = dynamic_cast<TNatalWindow*>(w); natal && natal->MODIFIED())
            ++n;
        n += changedCharts(*w);
    }
    return n;
}

}  // namespace

bool QueryCloseNatalWindows(WindowOwner& owner)
{
    // With several changed charts each question says which one it asks about.
    const bool nameCharts = changedCharts(owner) > 1;
    for (TBaseForm* w : owner.ownedWindows()) {
        if (auto* natal = dynamic_cast<TNatalWindow*>(w)) {
            // Its close query, with the question naming the chart.
            const bool canClose = natal->QuerySaveChart(nameCharts);
            // The index is recorded before the refusal is checked, so a refusing window still
            // records its chart; with several windows, the last one asked wins.
            WindowOptions::current().SetLastChart(natal->CHART->INDEX);
            if (!canClose) {
                bringToFront(natal);
                return false;
            }
        }
        // The windows nested under each top-level window are asked before the next top-level
        // window is.
        if (!queryOwnedNatalWindows(*w, nameCharts))
            return false;
    }
    return true;
}

void RecordLastChart(const WindowOwner& owner)
{
    // Only the owner's direct natal windows are visited, and each call overwrites the last, so the
    // final one's index remains.
    for (TBaseForm* w : owner.ownedWindows())
        if (auto* natal = dynamic_cast<TNatalWindow*>(w))
            WindowOptions::current().SetLastChart(natal->CHART->INDEX);
}

}  // namespace selvanta
