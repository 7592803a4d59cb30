/*
 * Builds an interpretation window for a transits list that another window owns, holding that list
 * by const reference rather than copying it. build runs the base build, sets help, appends the
 * transits section of the interpretation and shows the page.
 */
#include "windows/TransAnalysisWindow.h"

#include "interpretation/Analysis.h"
#include "model/TextIds.h"
#include "windows/SectionMarkup.h"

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
    item("Chart31")->setText(T(TEXT_TRANSITS));
}

void TTransAnalysisWindow::Display()
{
    TProgramAnalysis& program = interpretation();
    // The analysis is made for CHART alone, with the transits module's section; the transits
    // themselves come from TRANS.
    CONTENT.Add(tAnalysis(*CHART, program.Section(AM_TRANSITS), program.Env()).Transits(TRANS));
}

}  // namespace selvanta
