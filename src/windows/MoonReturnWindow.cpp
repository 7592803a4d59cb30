/*
 * Builds the lunar return window. The charts are exchanged so that CHART2 is the natal copy and
 * CHART the copy carrying the chosen date. The return is then computed into CHART, and the window
 * is captioned with the natal name.
 */
#include "windows/MoonReturnWindow.h"

#include "interpretation/Analysis.h"
#include "model/TextIds.h"
#include "windows/SectionMarkup.h"
#include "windows/WindowKind.h"

namespace selvanta {

using namespace sections;

void TMoonReturnWindow::build()
{
    TDerivedChartWindow::build();
    ExchangeCharts();
    // AGE is read before MoonReturn replaces CHART's date; for example, a chosen date in 2030 and
    // a 1985 birth give 45. Both years are widened before they are subtracted.
    AGE = int32_t{CHART->DT.YEAR} - int32_t{CHART2->DT.YEAR};
    Compute.MoonReturn(*CHART2, *CHART);
    CHART->CHARTTYPE = ChartType::LunarReturn;
    setHelpContext(506);
    setWindowTitle(T(TEXT_MOON_RETURN) + QStringLiteral(": ") + CHART2->NAME + QLatin1Char(' ') + CHART2->FIRSTNAME);
    DISPLAYCONTENT = dtReturn;
    Display();
    SetHtml();
    show();
}

void TMoonReturnWindow::Compare2()
{
    // Opens a comparison window on the current pair, owned by this window.
    OpenWindowKind(WindowKind::ReturnCompared, {.owner = this, .pair = CP});
}

QString TMoonReturnWindow::Reading()
{
    return PeriodReading(AM_LUNARRETURN, T(TEXT_LUNAR_RETURN_NOTE).arg(LongDate(CHART->DT)));
}

}  // namespace selvanta
