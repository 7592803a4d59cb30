/*
 * Builds the table of graphic window kinds, where each row pairs a kind code with its caption text
 * number, an opener and a menu layout, and hands that table to the frame and to callers that open
 * wheels by code. Each opener is a small adapter that passes certain WindowRequest fields to
 * makeWindow for one window class, so a caller must fill in exactly the fields its kind's opener
 * reads. The pair kinds sit in their own array, which lets CreatePairWindow open them from an
 * owner and a chart pair alone. InstallGraphWindows and UninstallGraphWindows put in or take out
 * both the combined table and the natal window's print callback, which goes through PrintWheel.
 */
#include "graphwindows/GraphWindowKinds.h"

#include "graphwindows/ResultWindows.h"
#include "graphwindows/TwoChartGraphWindows.h"
#include "graphwindows/TimeGraphWindows.h"
#include "graphwindows/WheelWindows.h"
#include "storage/Globals.h"
#include "storage/Options.h"
#include "windows/KindMenus.h"
#include "windows/NatalWindow.h"
#include "windows/WindowKind.h"

#include <algorithm>
#include <array>
#include <memory>

namespace selvanta {

namespace {

// The pair kinds' opener: it reads only owner and pair, so every row of kPairKinds can open from a
// request with just those two fields set.
template <class W>
TBaseForm* onPair(const WindowRequest& r)
{
    return makeWindow<W>(r.owner, r.pair);
}

// Dereferences plus and minus, so a request for a value kind must carry both records.
template <class W>
TBaseForm* onValues(const WindowRequest& r)
{
    return makeWindow<W>(r.owner, r.pair, *r.plus, *r.minus);
}

// Dereferences series, so the previsions curve cannot open without one.
TBaseForm* previsionsCurve(const WindowRequest& r)
{
    return makeWindow<TPrevGraphWindow>(r.owner, r.pair, *r.series);
}

// Step and start are passed on unchecked; the window decides what they mean.
template <class W>
TBaseForm* fromStart(const WindowRequest& r)
{
    return makeWindow<W>(r.owner, r.pair, r.step, r.start);
}

// Like fromStart, except that the transit line graph takes point in place of start.
TBaseForm* transitLineGraph(const WindowRequest& r)
{
    return makeWindow<TTransLineGraphWindow>(r.owner, r.pair, r.step, r.point);
}

using K = WindowKind;

// Every graphic window: the Edit, Display, graphic bar and zoom items and
// the Chart menus; not the copy, side menu or display configuration items,
// nor Save.
constexpr KindMenus kGraphicMenus{
    .hidden = {"Copy1", "SideMenu1", "Configuredisplay1", "FontItem", "N5"},
    .shown = {"Edit1", "Display1", "Graphicbar1", "ZoomInItem", "ZoomOutItem", "Chart1", "Chart21", "Graphics1"},
    .disabledButtons = {"SaveBtn"}};

// The graphics that show no chart commands: no Chart, Chart 2 or Graphics
// menu, nor the list, aspects, analysis, graphic and line-graph buttons.
constexpr KindMenus kNoChartMenus{.base = &kGraphicMenus,
                                  .hidden = {"Chart1", "Chart21", "Graphics1", "ListBtn", "AspectsBtn",
                                             "AnalysisBtn", "GraphicBtn", "LinegraphBtn"}};

// Lists only what it hides beyond kNoChartMenus, its base.
constexpr KindMenus kTwoChartMenus{.base = &kNoChartMenus, .hidden = {"SideMenu"}};

// The result graphs have no graphic bar.
constexpr KindMenus kResultMenus{.base = &kNoChartMenus, .hidden = {"Graphicbar1"}};

// Builds on the result layout rather than the two-chart one, so the previsions curve also loses
// the graphic bar.
constexpr KindMenus kPrevisionsCurveMenus{.base = &kResultMenus, .hidden = {"SideMenu"}};

// The aspect grid's side panel has no aspect, Ascendant-pair or houses buttons.
constexpr KindMenus kAspectTableMenus{
    .base = &kNoChartMenus, .hidden = {"APlusSB", "AMinusSB", "SpeedButton11", "SpeedButton12", "HousesSB"}};

// The line graphs' side panel keeps only the point buttons and the zoom.
constexpr KindMenus kLineGraphMenus{.base = &kNoChartMenus,
                                    .hidden = {"Graphicbar1", "AAPlusSB", "AAMinusSB", "APlusSB", "AMinusSB", "OrbSE",
                                               "AscSB", "MidHSB", "HousesSB", "Label2"}};

// Every graphic kind: its code, the text its caption starts with, how it
// opens, which menu items it shows. First the wheels and the two-chart
// graphics, the kinds a code opens on a pair alone.
constexpr std::array kPairKinds = {
    WindowKindRow{K::Wheel01, 175, onPair<TDaisyGraph01Window>, &kGraphicMenus},
    WindowKindRow{K::Wheel02, 175, onPair<TDaisyGraph02Window>, &kGraphicMenus},
    WindowKindRow{K::Wheel03, 175, onPair<TDaisyGraph03Window>, &kGraphicMenus},
    WindowKindRow{K::Wheel04, 175, onPair<TDaisyGraph04Window>, &kGraphicMenus},
    WindowKindRow{K::Wheel11, 175, onPair<TDaisyGraph11Window>, &kGraphicMenus},
    WindowKindRow{K::Wheel12, 175, onPair<TDaisyGraph12Window>, &kGraphicMenus},
    WindowKindRow{K::Wheel13, 175, onPair<TDaisyGraph13Window>, &kGraphicMenus},
    WindowKindRow{K::Wheel14, 175, onPair<TDaisyGraph14Window>, &kGraphicMenus},
    WindowKindRow{K::Wheel21, 175, onPair<TDaisyGraph21Window>, &kGraphicMenus},
    WindowKindRow{K::Wheel22, 175, onPair<TDaisyGraph22Window>, &kGraphicMenus},
    WindowKindRow{K::Wheel23, 175, onPair<TDaisyGraph23Window>, &kGraphicMenus},
    WindowKindRow{K::Wheel24, 175, onPair<TDaisyGraph24Window>, &kGraphicMenus},
    WindowKindRow{K::MidpointWheel, 175, onPair<TMidGraphWindow>, &kGraphicMenus},
    WindowKindRow{K::MidpointUsWheel, 175, onPair<TUSMidGraphWindow>, &kGraphicMenus},
    WindowKindRow{K::TransitsBiWheel, 75, onPair<tTransitsGWindow>, &kTwoChartMenus},
    WindowKindRow{K::TransitsUsBiWheel, 75, onPair<tTransitsGUSWindow>, &kTwoChartMenus},
    WindowKindRow{K::CompareDayBiWheel, 76, onPair<tCompareDayGWindow>, &kTwoChartMenus},
    WindowKindRow{K::CompareDayUsBiWheel, 76, onPair<tCompareDayGUSWindow>, &kTwoChartMenus},
    WindowKindRow{K::Compare2BiWheel, 78, onPair<tCompare2GWindow>, &kTwoChartMenus},
    WindowKindRow{K::Compare2UsBiWheel, 78, onPair<tCompare2GUSWindow>, &kTwoChartMenus},
    WindowKindRow{K::SideBySide, 102, onPair<TSideBySideWindow>, &kTwoChartMenus},
    WindowKindRow{K::UsSideBySide, 102, onPair<TUSSideBySideWindow>, &kTwoChartMenus},
};
// Kinds that need more than a pair to open; being outside kPairKinds, CreatePairWindow returns
// nullptr for their codes.
constexpr std::array kOtherKinds = {
    WindowKindRow{K::ValuePie, 90, onValues<TValuePieWindow>, &kResultMenus},
    WindowKindRow{K::ValueBars, 90, onValues<TValueBarWindow>, &kResultMenus},
    WindowKindRow{K::PrevisionsCurve, 77, previsionsCurve, &kPrevisionsCurveMenus},
    WindowKindRow{K::MoonPhases, 100, onPair<TMoonGraphWindow>, &kResultMenus},
    WindowKindRow{K::AspectTable, 74, onPair<TAspectTableWindow>, &kAspectTableMenus},
    WindowKindRow{K::Clock, 98, fromStart<TClockWindow>, &kNoChartMenus},
    WindowKindRow{K::LineGraph, 99, fromStart<TLineGraphWindow>, &kLineGraphMenus},
    WindowKindRow{K::TransitLineGraph, 101, transitLineGraph, &kLineGraphMenus},
};
// Joined at compile time, pair rows first: the inner copy returns the position after the last pair
// row, and the outer copy starts there, filling all 22 + 8 = 30 slots.
constexpr auto kGraphWindowKinds = [] {
    std::array<WindowKindRow, kPairKinds.size() + kOtherKinds.size()> all{};
    std::copy(kOtherKinds.begin(), kOtherKinds.end(), std::copy(kPairKinds.begin(), kPairKinds.end(), all.begin()));
    return all;
}();

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const WindowKindRow> GraphWindowKinds()
{
    return kGraphWindowKinds;
}

// The FindWheel check narrows this to the daisy-wheel codes: a bi-wheel or side-by-side code that
// CreatePairWindow would accept gives nullptr here.
TAstroGraphicWindow* CreateWheelWindow(WindowOwner* owner, const TChartParm& CP, int32_t code)
{
    if (!FindWheel(code))
        return nullptr;
    return CreatePairWindow(owner, CP, code);
}

// Only kPairKinds is searched, and the request carries just owner and pair; the downcast relies on
// every pair row's opener building a TAstroGraphicWindow.
TAstroGraphicWindow* CreatePairWindow(WindowOwner* owner, const TChartParm& pair, int32_t code)
{
    const WindowKindRow* row = FindWindowKind(kPairKinds, static_cast<WindowKind>(code));
    if (!row)
        return nullptr;
    return static_cast<TAstroGraphicWindow*>(row->open(WindowRequest{.owner = owner, .pair = pair}));
}

// An unknown code falls back to the printed kind of Wheel21 rather than failing; the window has no
// owner and the unique_ptr frees it when the function returns.
void PrintWheel(const TChartParm& CP, int32_t code)
{
    const WheelRow* wheel = FindWheel(code);
    const int32_t printed = graphicCode(wheel ? wheel->printed : K::Wheel21);
    const std::unique_ptr<TAstroGraphicWindow> w(CreateWheelWindow(nullptr, CP, printed));
    w->Print(MainOptions->BW);
}

// The lambda reads DEFAULTGRAPHIC each time it prints, so a later change to that option applies
// without reinstalling.
void InstallGraphWindows()
{
    InstallWindowKinds(kGraphWindowKinds);
    TNatalWindow::GraphPrinter() = [](const TChartParm& CP) { PrintWheel(CP, MainOptions->DEFAULTGRAPHIC); };
}

// An empty span removes every graphic kind from the frame's table.
void UninstallGraphWindows()
{
    InstallWindowKinds({});
    TNatalWindow::GraphPrinter() = nullptr;
}

}  // namespace selvanta
