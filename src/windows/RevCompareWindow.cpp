#include "windows/RevCompareWindow.h"

#include "interpretation/Analysis.h"
#include "windows/SectionMarkup.h"

namespace selvanta {

using namespace sections;

bool TRevCompareWindow::solar() const
{
    return CHART->CHARTTYPE == ChartType::SolarReturn;
}

void TRevCompareWindow::build()
{
    TDerivedCompareWindow::build();
    setWindowTitle(T(solar() ? 84 : 96) + QStringLiteral(": ") + CHART2->NAME + QLatin1Char(' ') + CHART2->FIRSTNAME);
    ShowPage();
}

void TRevCompareWindow::DisplayAnalysis()
{
    if (solar())
        AppendAnalysis(AM_COMPARESUNRET, [this](tAnalysis& a) { return a.CompareSunRet(ASPECTS, Chart2()); });
    else
        AppendAnalysis(AM_COMPAREMOONRET, [this](tAnalysis& a) { return a.CompareMoonRet(ASPECTS, Chart2()); });
}

}  // namespace selvanta
