/*
 * Builds the single-wheel chart pages. Each page class passes its layout, a closure that makes its
 * wheel style at a scale, and the wheel's offset from the page centre. Setup adds the name line,
 * the date line on square and landscape pages, and the wheel. On landscape and portrait pages it
 * also places the aspect and data grids from fixed tables. It then runs each child's Setup, with
 * the wheel last.
 */
#include "chartgraphics/WheelPages.h"

#include "chartgraphics/AspGrid.h"
#include "chartgraphics/DataGrid.h"
#include "chartgraphics/USWheel.h"
#include "chartgraphics/Wheel.h"
#include "chartgraphics/Wheel3.h"
#include "model/Numeric.h"

namespace selvanta {

namespace {

// Radii of the square pages scaled for the pages with grids.
int32_t scaled(int32_t radius, double factor)
{
    // Worked example: scaled(3300, 0.55) gives 1815 and scaled(4400, 0.55) gives 2420.
    return roundEven(radius * factor);
}

tWheelPage::WheelMaker standard(int32_t r1, int32_t r2)
{
    // The radii are captured by value because the closure is stored and called later, from Setup,
    // with the page that becomes the wheel's parent.
    return [=](tWheelPage& p) { return std::make_shared<tWheel>(&p, p.CP, r1, r2); };
}

tWheelPage::WheelMaker secondStyle(double k)
{
    return [=](tWheelPage& p) {
        // At k = 0.55 the three radii become 1815, 2420 and 385.
        return std::make_shared<tUSWheel>(&p, p.CP, scaled(3300, k), scaled(4400, k), scaled(700, k));
    };
}

tWheelPage::WheelMaker fourRings(double k)
{
    return [=](tWheelPage& p) {
        // At k = 0.65 the four radii become 260, 1560, 2600 and 3120.
        return std::make_shared<tWheel3>(&p, p.CP, scaled(400, k), scaled(2400, k), scaled(4000, k), scaled(4800, k));
    };
}

tWheelPage::WheelMaker fiveRings(double k)
{
    return [=](tWheelPage& p) {
        // Takes the same four radii as fourRings plus a fifth one at 5000, all scaled by k.
        return std::make_shared<tWheel4>(&p, p.CP, scaled(400, k), scaled(2400, k), scaled(4000, k), scaled(4800, k),
                                         scaled(5000, k));
    };
}

// The grids beside the wheel: offsets from the page centre, then steps.
struct GridPlace {
    int32_t size;  // cell STEP of the aspect grid, text ratio of the data grid
    IntPoint offset;
    int32_t xstep;
    int32_t ystep;
};

struct GridLayout {
    GridPlace aspects;
    GridPlace data;
};

// Each entry holds the aspect grid first and then the data grid: size, offset from the page
// centre, x step and y step.
constexpr GridLayout kLandscapeGrids{{55, {-5500, -2000}, 450, 325}, {100, {-5000, -4600}, 180, 220}};
constexpr GridLayout kPortraitGrids{{42, {-5500, 750}, 400, 310}, {80, {-170, 1860}, 200, 240}};

}  // namespace

tWheelPage::tWheelPage(const TChartParm& ACP, Layout layout, WheelMaker makeWheel, IntPoint wheelOffset)
    : tChartGraph(ACP), LAYOUT(layout), makeWheel_(std::move(makeWheel)), wheelOffset_(wheelOffset)
{
    // Set here, before Setup, so every element placed later is offset from this point.
    CENTER = {5000, 5000};
}

void tWheelPage::Setup()
{
    AddNameLine();
    if (LAYOUT == Layout::Square)
        AddDateLine(10000, 10000);
    // The landscape sheet is 7500 units high: its date line goes to the
    // sheet's bottom right corner, where it can be seen.
    if (LAYOUT == Layout::Landscape)
        AddDateLine(10000, 7500);
    // The wheel is inserted before the grids but set up after them, so it goes in now and is kept
    // for the loop below.
    std::shared_ptr<tElement> wheel = makeWheel_(*this);
    wheel->CENTER = wheelOffset_;
    InsertElement(wheel);
    if (LAYOUT != Layout::Square) {
        // Square pages have no grids, so only the two other layouts reach this table choice.
        const GridLayout& grids = LAYOUT == Layout::Landscape ? kLandscapeGrids : kPortraitGrids;
        auto aspects = std::make_shared<tAspectsGrid>(this, CP, grids.aspects.size);
        aspects->CENTER = grids.aspects.offset;
        aspects->XSTEP = grids.aspects.xstep;
        aspects->YSTEP = grids.aspects.ystep;
        InsertElement(aspects);
        auto data = std::make_shared<tDataGrid>(this, CP, grids.data.size);
        data->CENTER = grids.data.offset;
        data->XSTEP = grids.data.xstep;
        data->YSTEP = grids.data.ystep;
        InsertElement(data);
    }
    // The grids are laid out before the wheel, whose glyphs and arrows keep
    // off their texts.
    for (const auto& child : ELEMENTS)
        if (child != wheel)
            child->Setup();
    wheel->Setup();
}

// The square pages use a scale of 1.0 and the default offset, so the wheel stands at the page
// centre.
tDaisyGraph::tDaisyGraph(const TChartParm& ACP) : tWheelPage(ACP, Layout::Square, standard(2400, 3400)) {}

tUSGraph::tUSGraph(const TChartParm& ACP) : tWheelPage(ACP, Layout::Square, secondStyle(1.0)) {}

tDaisyGraph03::tDaisyGraph03(const TChartParm& ACP) : tWheelPage(ACP, Layout::Square, fourRings(1.0)) {}

tDaisyGraph04::tDaisyGraph04(const TChartParm& ACP) : tWheelPage(ACP, Layout::Square, fiveRings(1.0)) {}

// On landscape pages the wheel is moved by a fixed offset so that the grids have room beside it.
tDaisyGraph11::tDaisyGraph11(const TChartParm& ACP)
    : tWheelPage(ACP, Layout::Landscape, standard(1680, 2400), {1250, -1250})
{
}

tDaisyGraph12::tDaisyGraph12(const TChartParm& ACP)
    : tWheelPage(ACP, Layout::Landscape, secondStyle(0.55), {1250, -1250})
{
}

tDaisyGraph13::tDaisyGraph13(const TChartParm& ACP)
    : tWheelPage(ACP, Layout::Landscape, fourRings(0.65), {1250, -1600})
{
}

tDaisyGraph14::tDaisyGraph14(const TChartParm& ACP)
    : tWheelPage(ACP, Layout::Landscape, fiveRings(0.65), {1250, -1600})
{
}

tDaisyGraph21::tDaisyGraph21(const TChartParm& ACP)
    : tWheelPage(ACP, Layout::Portrait, standard(1680, 2400), {-1250, -1250})
{
}

tDaisyGraph22::tDaisyGraph22(const TChartParm& ACP)
    : tWheelPage(ACP, Layout::Portrait, secondStyle(0.55), {-1250, -1250})
{
}

// The portrait ring wheels use their own scales, 0.7 here and 0.68 for five rings, and their own
// offsets.
tDaisyGraph23::tDaisyGraph23(const TChartParm& ACP)
    : tWheelPage(ACP, Layout::Portrait, fourRings(0.7), {-1250, -1500})
{
}

tDaisyGraph24::tDaisyGraph24(const TChartParm& ACP)
    : tWheelPage(ACP, Layout::Portrait, fiveRings(0.68), {-1250, -1450})
{
}

}  // namespace selvanta
