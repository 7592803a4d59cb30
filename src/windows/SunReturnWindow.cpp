#include "windows/SunReturnWindow.h"

#include "interpretation/Analysis.h"
#include "windows/RevCompareWindow.h"
#include "windows/SectionMarkup.h"

namespace selvanta {

using namespace sections;

void TSunReturnWindow::build()
{
    TDerivedChartWindow::build();
    ExchangeCharts();
    Compute.SunReturn(*CHART2, *CHART, AGE);
    CHART->CHARTTYPE = ChartType::SolarReturn;
    setWindowTitle(T(83) + QStringLiteral(": ") + CHART2->NAME + QLatin1Char(' ') + CHART2->FIRSTNAME);
    DISPLAYCONTENT = dtReturn;
    Display();
    setHelpContext(507);
    SetHtml();
    show();
}

void TSunReturnWindow::Compare2()
{
    makeWindow<TRevCompareWindow>(this, CP);
}

void TSunReturnWindow::UpdateMenuItems()
{
    TTwoChartWindow::UpdateMenuItems();
    ApplyDerivedMenus();
}

QString TSunReturnWindow::Reading()
{
    return PeriodReading(AM_SOLARRETURN, T(994).arg(LongDate(CHART->DT)));
}

}  // namespace selvanta
