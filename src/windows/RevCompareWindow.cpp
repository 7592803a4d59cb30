/*
 * Compares a solar or lunar return chart with the natal chart. CHART's type picks both the caption
 * and the analysis module, and the caption names CHART2.
 */
#include "windows/RevCompareWindow.h"

#include "interpretation/Analysis.h"
#include "model/TextIds.h"
#include "windows/SectionMarkup.h"

namespace selvanta {

using namespace sections;

// True only for a solar return; every other chart type takes the lunar caption and the lunar
// texts.
bool TRevCompareWindow::solar() const
{
    return CHART->CHARTTYPE == ChartType::SolarReturn;
}

void TRevCompareWindow::build()
{
    TDerivedCompareWindow::build();
    setWindowTitle(T(solar() ? TEXT_SUN_RETURN_COMPARED : TEXT_MOON_RETURN_COMPARED) + QStringLiteral(": ") + CHART2->NAME + QLatin1Char(' ') + CHART2->FIRSTNAME);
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
