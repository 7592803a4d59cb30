#include "windows/Compare2Window.h"

#include "interpretation/Analysis.h"
#include "interpretation/HtmlText.h"
#include "model/DateFunctions.h"
#include "windows/SectionMarkup.h"

namespace selvanta {

using namespace sections;

void TCompare2Window::build()
{
    TTwoChartWindow::build();
    Compute.Compare2(*CHART, Chart2(), ASPECTS);
    Compute.Compare2Worth(ASPECTS);
    setHelpContext(504);
    setWindowTitle(T(78) + QStringLiteral(": ") + CHART->NAME + QLatin1Char(' ') + CHART2->NAME);
    DISPLAYCONTENT = dtCompare2;
    Display();
    SetHtml();
    show();
}

const TwoChartMenus& TCompare2Window::Menus()
{
    static const TwoChartMenus menus{true, 428, {"Compare2charts"}, {}, sixButtons()};
    return menus;
}

void TCompare2Window::UpdateMenuItems()
{
    TTwoChartWindow::UpdateMenuItems();
    ApplyMenus(Menus());
}

void TCompare2Window::DisplayName()
{
    // Nothing of a two-chart window is saved, so its charts may take their moments as names.
    for (tChart* chart : {CHART, &Chart2()}) {
        if (chart->NAME.isEmpty()) {
            chart->NAME = DToC(chart->DT);
            chart->FIRSTNAME = TToC(chart->DT);
        }
    }
    CONTENT.Add(HtmlEscape(CHART->NAME) + QLatin1Char(' ') + HtmlEscape(CHART->FIRSTNAME) + QStringLiteral(" <-> ")
                + HtmlEscape(CHART2->NAME) + QLatin1Char(' ') + HtmlEscape(CHART2->FIRSTNAME));
    CONTENT.Add(QStringLiteral("<br><br>\n"));
}

void TCompare2Window::DisplayAnalysis()
{
    AppendAnalysis(AM_SYNASTRY, [this](tAnalysis& a) { return a.Compare2(ASPECTS, Chart2()); });
}

void TCompare2Window::DisplayGraph31()
{
    notAvailable();  // the synastry bi-wheels
}

void TCompare2Window::DisplayGraph32()
{
    notAvailable();
}

}  // namespace selvanta
