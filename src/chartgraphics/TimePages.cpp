/*
 * Builds the clock, line-grid and transit line-grid pages. Each Setup inserts its wheel or grid
 * first, then runs tChartGraph::Setup. The clock page keeps its moment text so that each recording
 * rewrites it from the chart's current DT.
 */
#include "chartgraphics/TimePages.h"

#include "chartgraphics/LineGrid.h"
#include "chartgraphics/TextElement.h"
#include "chartgraphics/Wheel.h"
#include "model/Chart.h"
#include "model/DateFunctions.h"

namespace selvanta {

namespace {

// The chart's date and time, joined by one space.
QString momentText(const tChart& chart)
{
    return DToC(chart.DT) + QLatin1Char(' ') + TToC(chart.DT);
}

}  // namespace

tClockGraph::tClockGraph(const TChartParm& ACP, int32_t ACLSTEP) : tChartGraph(ACP), CLSTEP(ACLSTEP)
{
    CENTER = {5000, 5000};
}

QString tClockGraph::InfoWindow(QString& Title)
{
    return ChartInfoText(*CP.CHART, Title);
}

void tClockGraph::Setup()
{
    // TEXT is kept so RecordGraph can replace the string without rebuilding the page.
    TEXT = AddPageText(20, 20, momentText(*CP.CHART), TextAlign::Left, TextLayout::Top);
    InsertElement(std::make_shared<tWheel>(this, CP, 2400, 3400));
    tChartGraph::Setup();
}

void tClockGraph::RecordGraph()
{
    // TEXT is null until Setup has run, so recording before Setup skips the update.
    if (TEXT)
        TEXT->SetText(momentText(*CP.CHART));
    tChartGraph::RecordGraph();
}

tLineGraph::tLineGraph(const TChartParm& ACP, int32_t ACLSTEP) : tChartGraph(ACP), CLSTEP(ACLSTEP) {}

QString tLineGraph::InfoWindow(QString& Title)
{
    return ShortChartInfoText(*CP.CHART, Title);
}

void tLineGraph::Setup()
{
    InsertElement(std::make_shared<tLineGrid>(this, CP, CLSTEP));
    tChartGraph::Setup();
}

tTransLineGraph::tTransLineGraph(const TChartParm& ACP, int32_t ACLSTEP, int32_t APL)
    : tChartGraph(ACP), CLSTEP(ACLSTEP), PL(APL)
{
}

QString tTransLineGraph::InfoWindow(QString& Title)
{
    return ShortChartInfoText(*CP.CHART, Title);
}

void tTransLineGraph::Setup()
{
    if (PL == 0) {
        InsertElement(std::make_shared<tTransAllGrid>(this, CP, CLSTEP));
    } else {
        // Example: with PL = 3, only object 3 is shown. A null object is skipped, and a PL outside
        // 1..12 hides all twelve.
        for (int32_t n = 1; n <= 12; ++n)
            if (tPlanet* p = CP.CHART->GetPlanet(n))
                p->SHOWPLANET = n == PL;
        InsertElement(std::make_shared<tTransOneGrid>(this, CP, CLSTEP, PL));
    }
    tChartGraph::Setup();
}

}  // namespace selvanta
