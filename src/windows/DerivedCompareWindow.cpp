#include "windows/DerivedCompareWindow.h"

#include "model/TextIds.h"
#include "windows/SectionMarkup.h"

#include <utility>

namespace selvanta {

using namespace sections;

void TDerivedCompareWindow::build()
{
    TTwoChartWindow::build();
    std::swap(CHART, CHART2);
    Chart2();
    CHART->INDEX = -1;
    CP = TChartParm{CHART, CHART2};
    Compute.Compare2(*CHART, *CHART2, ASPECTS);
    Compute.CompareDayWorth(ASPECTS);
}

std::pair<QString, QString> TDerivedCompareWindow::AspectColumnHeadings() const
{
    return {derivedHeading(*CHART), T(TEXT_NATAL_HEADING)};
}

void TDerivedCompareWindow::ShowPage()
{
    setHelpContext(512);
    DISPLAYCONTENT = dtCompareDay;
    Display();
    SetHtml();
    show();
}

void TDerivedCompareWindow::UpdateMenuItems()
{
    TTwoChartWindow::UpdateMenuItems();
    ApplyMenus(TwoChartMenus{true, 0, {}, {}, sixButtons()});
}

void TDerivedCompareWindow::DisplayGraph31()
{
    OpenPairWheel(this, CP, COMPAREDAY_BIWHEEL);
}

void TDerivedCompareWindow::DisplayGraph32()
{
    OpenPairWheel(this, CP, COMPAREDAY_US_BIWHEEL);
}

}  // namespace selvanta
