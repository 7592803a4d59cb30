#include "windows/TransAnalysisWindow.h"

#include "interpretation/Analysis.h"
#include "model/TextIds.h"
#include "windows/SectionMarkup.h"

#include "ui_BaseWindow.h"

#include <QToolButton>

namespace selvanta {

using namespace sections;

TTransAnalysisWindow::TTransAnalysisWindow(WindowOwner* owner, const TChartParm& ChartParm,
                                           const tTransitsCollection& ATrans)
    : TAstroWindow(owner, ChartParm), TRANS(ATrans)
{
}

void TTransAnalysisWindow::build()
{
    TAstroWindow::build();
    setHelpContext(5012);
    Display();
    SetHtml();
    show();
}

void TTransAnalysisWindow::UpdateMenuItems()
{
    TAstroWindow::UpdateMenuItems();
    for (const char* name : {"Chart1", "Chart21", "Linegraph1"})
        setItemShown(name, false);
    setItemShown("Transitslinegraph", true);
    item("Chart31")->setText(T(TEXT_TRANSITS));
    setItemShown("List3", false);
    for (const char* name : {"ListBtn", "SaveBtn", "AspectsBtn", "AnalysisBtn", "GraphicBtn", "LinegraphBtn"})
        findChild<QToolButton*>(QLatin1String(name))->setEnabled(false);
    setItemShown("Database1", false);
    ui->SideMenu->hide();
}

void TTransAnalysisWindow::Display()
{
    TProgramAnalysis& program = interpretation();
    CONTENT.Add(tAnalysis(*CHART, program.Section(AM_TRANSITS), program.Env()).Transits(TRANS));
}

}  // namespace selvanta
