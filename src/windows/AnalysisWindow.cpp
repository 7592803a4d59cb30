#include "windows/AnalysisWindow.h"

#include "model/Chart.h"
#include "model/TextIds.h"
#include "windows/WindowServices.h"

namespace selvanta {

void TAnalysisWindow::build()
{
    TNatalWindow::build();
    setWindowTitle(WindowTexts::current().GetString(TEXT_ANALYSIS) + QStringLiteral(": ") + CHART->NAME + QLatin1Char(' ')
                   + CHART->FIRSTNAME);
    setHelpContext(403);
}

void TAnalysisWindow::Display()
{
    DisplayAnalysis();
}

}  // namespace selvanta
