#include "windows/PeriodAnalysisWindow.h"

#include "model/Chart.h"
#include "model/TextIds.h"
#include "windows/SectionMarkup.h"

#include "ui_BaseWindow.h"

#include <QToolButton>

#include <utility>

namespace selvanta {

using namespace sections;

TPeriodAnalysisWindow::TPeriodAnalysisWindow(WindowOwner* owner, const TChartParm& ChartParm,
                                             std::function<QString()> reading)
    : TAstroWindow(owner, ChartParm), reading_(std::move(reading))
{
}

void TPeriodAnalysisWindow::build()
{
    TAstroWindow::build();
    // The natal chart names whose period it is.
    const tChart& person = CHART2 ? *CHART2 : *CHART;
    setWindowTitle(T(TEXT_ANALYSIS) + QStringLiteral(": ") + person.NAME + QLatin1Char(' ') + person.FIRSTNAME);
    setHelpContext(403);
    Display();
    SetHtml();
    show();
}

void TPeriodAnalysisWindow::UpdateMenuItems()
{
    TAstroWindow::UpdateMenuItems();
    for (const char* name : {"Chart1", "Chart21", "Chart31", "Linegraph1", "List3", "Database1"})
        setItemShown(name, false);
    for (const char* name : {"ListBtn", "SaveBtn", "AspectsBtn", "AnalysisBtn", "GraphicBtn", "LinegraphBtn"})
        findChild<QToolButton*>(QLatin1String(name))->setEnabled(false);
    ui->SideMenu->hide();
}

void TPeriodAnalysisWindow::Display()
{
    CONTENT.Add(reading_());
}

}  // namespace selvanta
