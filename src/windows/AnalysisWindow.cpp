/*
 * A natal window with help context 403 whose caption joins the analysis label with the chart's
 * name and first name, and whose page is only the analysis section.
 */
#include "windows/AnalysisWindow.h"

#include "model/Chart.h"
#include "model/TextIds.h"
#include "windows/WindowServices.h"

namespace selvanta {

void TAnalysisWindow::build()
{
    TNatalWindow::build();
    setHelpContext(403);
}

void TAnalysisWindow::SetCaption()
{
    setWindowTitle(WindowTexts::current().GetString(TEXT_ANALYSIS) + QStringLiteral(": ") + CHART->NAME + QLatin1Char(' ')
                   + CHART->FIRSTNAME);
}

void TAnalysisWindow::Display()
{
    DisplayAnalysis();
}

}  // namespace selvanta
