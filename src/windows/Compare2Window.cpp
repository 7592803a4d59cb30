/*
 * Builds the synastry window on a built two-chart base. It computes the aspects between the first
 * and second chart with the current orbs and chart options, weighs them for two persons and shows
 * the page. The analysis and both pair wheels work on the same pair.
 */
#include "windows/Compare2Window.h"

#include "calc/AspectOptions.h"
#include "interpretation/Analysis.h"
#include "interpretation/HtmlText.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/DateFunctions.h"
#include "model/TextIds.h"
#include "windows/SectionMarkup.h"
#include "windows/WindowKind.h"

namespace selvanta {

using namespace sections;

void TCompare2Window::build()
{
    TTwoChartWindow::build();
    const AspectOrbs orbs = AspectOrbs::of(AspectOptions::current());
    Compute.Compare2(*CHART, Chart2(), ASPECTS, orbs, ChartOptions::current());
    // The worth uses the same orbs that Compare2 used to find the aspects.
    Compute.Compare2Worth(ASPECTS, orbs);
    setHelpContext(504);
    // A couple who share a surname are told apart by their first names.
    const auto fullName = [](const tChart& c) { return c.FIRSTNAME.simplified() + QLatin1Char(' ') + c.NAME.simplified(); };
    // With first names, each person is shown as first name and surname; otherwise the two NAME
    // fields are joined.
    setWindowTitle(T(TEXT_SYNASTRY) + QStringLiteral(": ")
                   + (NamedByFirstName(*CHART, *CHART2) ? fullName(*CHART) + QStringLiteral(", ") + fullName(*CHART2)
                                                        : CHART->NAME + QLatin1Char(' ') + CHART2->NAME));
    DISPLAYCONTENT = dtCompare2;
    Display();
    SetHtml();
    show();
}

void TCompare2Window::UpdateMenuItems()
{
    TTwoChartWindow::UpdateMenuItems();
    // The base sets up the menus first; only the Chart31 caption changes.
    item("Chart31")->setText(T(TEXT_COMPARE_2_CHARTS));
}

void TCompare2Window::DisplayName()
{
    DisplayBothNames();
}

void TCompare2Window::DisplayAnalysis()
{
    AppendAnalysis(AM_SYNASTRY, [this](tAnalysis& a) { return a.Compare2(ASPECTS, Chart2()); });
}

void TCompare2Window::DisplayGraph31()
{
    OpenPairWheel(this, CP, WindowKind::Compare2BiWheel);
}

void TCompare2Window::DisplayGraph32()
{
    OpenPairWheel(this, CP, WindowKind::Compare2UsBiWheel);
}

}  // namespace selvanta
