/*
 * Builds the windows that compare a derived chart with the natal one. After the base build, the
 * charts are swapped, CP becomes the swapped pair, and the aspects between the two are found and
 * given the day comparison's worth. ShowPage then shows the page.
 */
#include "windows/DerivedCompareWindow.h"

#include "calc/AspectOptions.h"
#include "model/ChartOptions.h"
#include "model/TextIds.h"
#include "windows/SectionMarkup.h"
#include "windows/WindowKind.h"

#include <utility>

namespace selvanta {

using namespace sections;

void TDerivedCompareWindow::build()
{
    TTwoChartWindow::build();
    std::swap(CHART, CHART2);
    Chart2();
    CHART->INDEX = -1;
    // CP is reset to the swapped pair, so the wheels opened from this window get (derived, natal).
    CP = TChartParm{CHART, CHART2};
    const AspectOrbs orbs = AspectOrbs::of(AspectOptions::current());
    Compute.Compare2(*CHART, *CHART2, ASPECTS, orbs, ChartOptions::current());
    Compute.CompareDayWorth(ASPECTS, orbs);
}

std::pair<QString, QString> TDerivedCompareWindow::AspectColumnHeadings() const
{
    // The first aspect column is headed by the derived chart, the second by the natal text.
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

void TDerivedCompareWindow::DisplayGraph31()
{
    OpenPairWheel(this, CP, WindowKind::CompareDayBiWheel);
}

void TDerivedCompareWindow::DisplayGraph32()
{
    OpenPairWheel(this, CP, WindowKind::CompareDayUsBiWheel);
}

}  // namespace selvanta
