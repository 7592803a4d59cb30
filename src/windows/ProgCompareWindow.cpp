/*
 * Compares a progressed chart with the natal one: the base build prepares the pair, this build
 * titles the window after CHART's name and shows the page, and the analysis reads the
 * progression-comparison texts.
 */
#include "windows/ProgCompareWindow.h"

#include "interpretation/Analysis.h"
#include "model/TextIds.h"
#include "windows/SectionMarkup.h"

namespace selvanta {

using namespace sections;

void TProgCompareWindow::build()
{
    TDerivedCompareWindow::build();
    setWindowTitle(T(TEXT_PROGRESSION_COMPARED) + QStringLiteral(": ") + CHART->NAME + QLatin1Char(' ') + CHART->FIRSTNAME);
    ShowPage();
}

void TProgCompareWindow::DisplayAnalysis()
{
    AppendAnalysis(AM_COMPAREPROG, [this](tAnalysis& a) { return a.CompareProg(ASPECTS, Chart2()); });
}

}  // namespace selvanta
