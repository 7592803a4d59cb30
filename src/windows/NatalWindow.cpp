#include "windows/NatalWindow.h"

#include "model/Chart.h"
#include "windows/WindowServices.h"

namespace selvanta {

void TNatalWindow::build()
{
    TAstroBaseWindow::build();
    setWindowTitle(ChartStore::current().ChartTableName() + QStringLiteral(", ") + QStringLiteral("Natal chart : ")
                   + (CHART->NAME + QLatin1Char(' ') + CHART->FIRSTNAME).trimmed());
    CHART->CHARTTYPE = CT_NATAL;
    setHelpContext(404);
    Display();
    SetHtml();
    show();
}

void TNatalWindow::UpdateMenuItems()
{
    TAstroBaseWindow::UpdateMenuItems();
    for (const char* name : {"FileModifyItem", "FileSaveItem", "N2", "PrintChartAspects", "PrintAnalysisItem",
                             "PrintGraphic", "PrintAllItem", "Display1", "Graphics1"})
        setItemShown(name, true);
}

std::function<void(const TChartParm&)>& TNatalWindow::GraphPrinter()
{
    static std::function<void(const TChartParm&)> printer;
    return printer;
}

void TNatalWindow::PrintGraph()
{
    if (!GraphPrinter())
        notAvailable();
    GraphPrinter()(CP);
}

// Each needs a window kind that does not exist yet (aspects, analysis);
// none prints part of its pages first.
void TNatalWindow::PrintChart() { notAvailable(); }
void TNatalWindow::PrintAnalysis() { notAvailable(); }
void TNatalWindow::PrintAll() { notAvailable(); }

TNatalWindow* CreateNatalWindow(WindowOwner& owner, const TChartParm& ChartParm, bool modified)
{
    TNatalWindow* w = makeWindow<TNatalWindow>(&owner, ChartParm);
    w->setMODIFIED(modified);
    return w;
}

bool QueryCloseNatalWindows(WindowOwner& owner)
{
    for (TBaseForm* w : owner.ownedWindows()) {
        auto* natal = dynamic_cast<TNatalWindow*>(w);
        if (!natal)
            continue;
        bool canClose = true;
        natal->DoFormCloseQuery(canClose);
        if (!canClose) {
            natal->raise();
            natal->activateWindow();
            return false;
        }
    }
    return true;
}

}  // namespace selvanta
