/*
 * Builds the two-chart graphic windows: the shared base refuses a missing second chart, and each
 * bi-wheel sets colour positions, point visibility and its page.
 */
#include "graphwindows/TwoChartGraphWindows.h"

#include "model/Chart.h"
#include "model/Error.h"
#include "model/Planet.h"
#include "windows/WindowServices.h"

namespace selvanta {

void TTwoChartGraphicWindow::build()
{
    TAstroGraphicWindow::build();
    if (!CHART2)
        throw SelvantaError("This graphic needs a second chart.");
}

void TTwoChartGraphicWindow::SetCaption(int32_t text)
{
    setWindowTitle(WindowTexts::current().GetString(text) + QStringLiteral(": ") + CHART->NAME);
}

TBiWheelWindow::TBiWheelWindow(WindowOwner* owner, const TChartParm& ChartParm, Style style)
    : TTwoChartGraphicWindow(owner, ChartParm), STYLE(style)
{
}

void TBiWheelWindow::build()
{
    TTwoChartGraphicWindow::build();
    // Set on the window's charts whatever they held before.
    CHART->CPOS = 2;
    CHART2->CPOS = 1;
    if (STYLE == Style::First) {
        for (tChart* chart : {CHART, CHART2})
            for (int32_t n = 14; n <= 24; ++n)
                if (tPlanet* p = chart->GetPlanet(n); p && n != 22)
                    p->SHOWPLANET = false;
        SetPage(std::make_shared<tTwoGraph>(CP), 3015);
    } else {
        SetPage(std::make_shared<tUSTwoGraph>(CP), 3016);
    }
    setPopupMenu(TwoChartPopup());
}

}  // namespace selvanta
