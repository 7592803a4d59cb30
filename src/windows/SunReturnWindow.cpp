#include "windows/SunReturnWindow.h"

#include "interpretation/Analysis.h"
#include "model/TextIds.h"
#include "windows/SectionMarkup.h"
#include "windows/WindowKind.h"

namespace selvanta {

using namespace sections;

void TSunReturnWindow::build()
{
    TDerivedChartWindow::build();
    ExchangeCharts();
    Compute.SunReturn(*CHART2, *CHART, AGE);
    CHART->CHARTTYPE = ChartType::SolarReturn;
    setWindowTitle(T(TEXT_SUN_RETURN) + QStringLiteral(": ") + CHART2->NAME + QLatin1Char(' ') + CHART2->FIRSTNAME);
    DISPLAYCONTENT = dtReturn;
    Display();
    setHelpContext(507);
    SetHtml();
    show();
}

void TSunReturnWindow::Compare2()
{
    OpenWindowKind(WindowKind::ReturnCompared, {.owner = this, .pair = CP});
}

QString TSunReturnWindow::Reading()
{
    return PeriodReading(AM_SOLARRETURN, T(TEXT_SOLAR_RETURN_NOTE).arg(LongDate(CHART->DT)));
}

}  // namespace selvanta
