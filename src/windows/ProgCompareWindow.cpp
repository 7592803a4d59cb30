#include "windows/ProgCompareWindow.h"

#include "interpretation/Analysis.h"
#include "windows/SectionMarkup.h"

namespace selvanta {

using namespace sections;

void TProgCompareWindow::build()
{
    TDerivedCompareWindow::build();
    setWindowTitle(T(81) + QStringLiteral(": ") + CHART->NAME + QLatin1Char(' ') + CHART->FIRSTNAME);
    ShowPage();
}

void TProgCompareWindow::DisplayAnalysis()
{
    AppendAnalysis(AM_COMPAREPROG, [this](tAnalysis& a) { return a.CompareProg(ASPECTS, Chart2()); });
}

}  // namespace selvanta
