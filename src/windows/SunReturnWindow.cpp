#include "windows/SunReturnWindow.h"

#include "interpretation/Analysis.h"
#include "model/AngleFunctions.h"
#include "model/Numeric.h"
#include "model/TextIds.h"
#include "windows/SectionMarkup.h"
#include "windows/WindowKind.h"

namespace selvanta {

using namespace sections;

void TSunReturnWindow::build()
{
    TDerivedChartWindow::build();
    ExchangeCharts();
    const double zone = CHART->ADJUST;
    Compute.SunReturn(*CHART2, *CHART, AGE);
    // The search gives universal time; the return's clock is that of the
    // chart it starts from, as a lunar return's is, so the header, the wheels
    // and the comparison speak of one time.
    if (zone != 0.0) {
        CHART->DT.addMinutes(-roundEven(degMinToDecimal(zone) * 60.0));
        CHART->ADJUST = zone;
        Compute.Calc_Chart(*CHART);
    }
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
