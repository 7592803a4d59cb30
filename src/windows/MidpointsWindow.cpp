/*
 * Builds the composite window from a two-chart pair. The pair is swapped, and the composite is
 * written into CHART, the pair's second chart, while CHART2 keeps the first. The header labels
 * both charts, either by name or by their derived and natal headings. The wheel commands open pair
 * wheels on the same two charts.
 */
#include "windows/MidpointsWindow.h"

#include "calc/Midpoints.h"
#include "interpretation/HtmlText.h"
#include "model/DateFunctions.h"
#include "model/TextIds.h"
#include "windows/SectionMarkup.h"
#include "windows/WindowKind.h"

#include <utility>

namespace selvanta {

using namespace sections;

void TMidpointsWindow::build()
{
    TTwoChartWindow::build();
    // After the swap, CHART holds the pair's second chart; it is tested for being derived before
    // MakeComposite writes its result into that same chart.
    std::swap(CHART, CHART2);
    if (isDerivedChart(*CHART))
        DERIVEDHEADING = derivedHeading(*CHART);
    MakeComposite(*CHART2, *CHART, *CHART);
    // Set to -1 so that the composite carries no stored chart's index.
    CHART->INDEX = -1;
    setHelpContext(509);
    setWindowTitle(T(TEXT_MID_POINTS) + QStringLiteral(": ") + CHART->NAME + QLatin1Char(' ') + CHART->FIRSTNAME);
    DISPLAYCONTENT = dtMidpoints;
    Display();
    SetHtml();
    show();
}

void TMidpointsWindow::DisplayName()
{
    DisplayBothNames();
}

void TMidpointsWindow::DisplayHeader()
{
    auto label = [this](const tChart& c) {
        // With a derived heading, the composite takes DERIVEDHEADING and the other chart the natal
        // heading. Otherwise each chart shows its escaped name, or its date and time when it has
        // no name.
        if (!DERIVEDHEADING.isEmpty())
            return &c == CHART ? DERIVEDHEADING : T(TEXT_NATAL_HEADING);
        return c.NAME.isEmpty() ? DToC(c.DT) + QLatin1Char(' ') + TToC(c.DT)
                                : HtmlEscape(c.NAME) + QLatin1Char(' ') + HtmlEscape(c.FIRSTNAME);
    };
    const tChart& first = Chart2();
    QString s = T(TEXT_MID_POINTS) + QStringLiteral(": ") + label(*CHART) + QStringLiteral(" <-> ") + label(first)
        + QStringLiteral("<br>\n");
    // The detail lines list the composite first and the other chart second, matching the title
    // line.
    const tChart* charts[] = {CHART, &first};
    for (const tChart* c : charts)
        s += label(*c) + QStringLiteral(": ") + longMoment(*c) + QLatin1Char(' ') + placeLine(*c)
            + QStringLiteral("<br>\n");
    CONTENT.Add(s + QStringLiteral("<br>\n"));
}

void TMidpointsWindow::DisplayGraph31()
{
    OpenPairWheel(this, TChartParm{CHART, CHART2}, WindowKind::MidpointWheel);
}

void TMidpointsWindow::DisplayGraph32()
{
    OpenPairWheel(this, TChartParm{CHART, CHART2}, WindowKind::MidpointUsWheel);
}

}  // namespace selvanta
