#include "chartgraphics/TwoChartPages.h"

#include "chartgraphics/GPlanet.h"
#include "chartgraphics/House.h"
#include "chartgraphics/USWheel.h"
#include "chartgraphics/Wheel.h"
#include "model/Chart.h"
#include "model/DateFunctions.h"
#include "model/Error.h"
#include "model/Numeric.h"

#include <algorithm>
#include <cmath>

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

// How far left or right and up or down of its centre a set-up wheel draws:
// its outer circle, every text it places and the ends of its cusps' marks.
IntPoint reachOf(const tChartWheel& wheel, int32_t outer)
{
    IntPoint reach{outer, outer};
    auto point = [&](int64_t x, int64_t y) {
        reach = {int32_t(std::max<int64_t>(reach.x, std::abs(x))), int32_t(std::max<int64_t>(reach.y, std::abs(y)))};
    };
    auto text = [&](IntPoint middle, IntPoint size) {
        point(std::abs(middle.x) + (size.x + 1) / 2, std::abs(middle.y) + (size.y + 1) / 2);
    };
    for (const TextRoom& sign : wheel.SignRooms())
        text(sign.middle, sign.size);
    for (const auto& child : wheel.ELEMENTS) {
        if (!child->VISIBLE)
            continue;
        if (const auto* g = dynamic_cast<const tGPlanet*>(child.get()))
            text(g->GlyphMiddle(), g->GlyphBox());
        if (const auto* cusp = dynamic_cast<const tCuspElement*>(child.get())) {
            text(cusp->LabelMiddle(), cusp->LabelBox());
            for (const RoomLine& l : cusp->MarkLines())
                for (const IntPoint p : {l.from, l.to})
                    point(p.x, p.y);
        }
    }
    return reach;
}

// The two wheels of a side-by-side page, `offset` left and right of the
// page's centre, drawn at the radii given and STEP 80 where the half page
// holds them, else all smaller by the same factor (returned). The wheels
// are first laid out once at full size, unplaced, to find how far they
// reach.
template <class Wheel, class... Radii>
double insertSideBySide(tTwoChartPage& page, const TChartParm& first, const TChartParm& second, int32_t offset,
                        Radii... radii)
{
    const int32_t outer = std::max({radii...});
    IntPoint reach{outer, outer};
    for (const TChartParm* cp : {&first, &second}) {
        Wheel trial(&page, *cp, radii...);
        trial.Setup();
        const IntPoint r = reachOf(trial, outer);
        reach = {std::max(reach.x, r.x), std::max(reach.y, r.y)};
    }
    // A little to spare for the lines' width.
    const double k = std::min({1.0, 0.98 * std::min(offset, 5000 - offset) / reach.x, 0.98 * 5000 / reach.y});
    for (const auto& [cp, dx] : {std::pair{&first, -offset}, std::pair{&second, offset}}) {
        auto wheel = std::make_shared<Wheel>(&page, *cp, roundEven(k * radii)...);
        // Its glyphs and cusps take the wheel's font factor (tChartElement).
        wheel->STEP = roundEven(k * wheel->STEP);
        wheel->CENTER = {dx, 0};
        page.InsertElement(wheel);
    }
    return k;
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
    SCALE = insertSideBySide<tWheel>(*this, CP, SecondChartOnly(), OFFSET, R1, R2);
}

void tUSSideBySideGraph::AddWheels()
{
    SCALE = insertSideBySide<tUSWheel>(*this, CP, SecondChartOnly(), OFFSET, R1, R2, R3);
}

}  // namespace selvanta
