#include "chartgraphics/TwoChartPages.h"

#include "chartgraphics/USWheel.h"
#include "chartgraphics/Wheel.h"
#include "model/Chart.h"
#include "model/DateFunctions.h"
#include "model/Error.h"

namespace selvanta {

namespace {

const TChartParm& bothCharts(const TChartParm& ACP)
{
    if (!ACP.CHART || !ACP.CHART2)
        throw SelvantaError("A page of two charts needs both charts.");
    return ACP;
}

template <class Wheel, class... Radii>
void insertWheel(tChartGraph& page, const TChartParm& cp, int32_t dx, Radii... radii)
{
    auto wheel = std::make_shared<Wheel>(&page, cp, radii...);
    wheel->CENTER = {dx, 0};
    page.InsertElement(wheel);
}

}  // namespace

QString TwoChartLabel(const tChart& chart)
{
    if (chart.CHARTTYPE == ChartType::Natal)
        return chart.NAME + QLatin1Char(' ') + chart.FIRSTNAME;
    return DToC(chart.DT);
}

tTwoChartPage::tTwoChartPage(const TChartParm& ACP) : tChartGraph(bothCharts(ACP))
{
    CENTER = {5000, 5000};
}

void tTwoChartPage::Setup()
{
    AddPageText(20, 20, TwoChartLabel(*CP.CHART), TextAlign::Left, TextLayout::Top);
    AddPageText(9980, 9980, TwoChartLabel(*CP.CHART2), TextAlign::Right, TextLayout::Bottom);
    AddWheels();
    tElement::Setup();
}

void tTwoGraph::AddWheels()
{
    insertWheel<tTwoWheel>(*this, CP, 0, 2400, 3400);
}

void tUSTwoGraph::AddWheels()
{
    insertWheel<tUSTwoWheel>(*this, CP, 0, 2500, 3500, 500);
}

void tSideBySideGraph::AddWheels()
{
    insertWheel<tWheel>(*this, CP, -OFFSET, R1, R2);
    insertWheel<tWheel>(*this, SecondChartOnly(), OFFSET, R1, R2);
}

void tUSSideBySideGraph::AddWheels()
{
    insertWheel<tUSWheel>(*this, CP, -OFFSET, R1, R2, R3);
    insertWheel<tUSWheel>(*this, SecondChartOnly(), OFFSET, R1, R2, R3);
}

}  // namespace selvanta
