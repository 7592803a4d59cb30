#include "graphwindows/GraphWindowKinds.h"

#include "graphwindows/ResultWindows.h"
#include "graphwindows/TwoChartGraphWindows.h"
#include "graphwindows/TimeGraphWindows.h"
#include "graphwindows/WheelWindows.h"
#include "storage/Globals.h"
#include "storage/Options.h"
#include "windows/NatalWindow.h"
#include "windows/WindowKind.h"

#include <array>
#include <memory>

namespace selvanta {

namespace {

template <class W>
TBaseForm* onPair(const WindowRequest& r)
{
    return makeWindow<W>(r.owner, r.pair);
}

template <class W>
TBaseForm* onValues(const WindowRequest& r)
{
    return makeWindow<W>(r.owner, r.pair, *r.plus, *r.minus);
}

TBaseForm* previsionsCurve(const WindowRequest& r)
{
    return makeWindow<TPrevGraphWindow>(r.owner, r.pair, *r.series);
}

template <class W>
TBaseForm* fromStart(const WindowRequest& r)
{
    return makeWindow<W>(r.owner, r.pair, r.step, r.start);
}

TBaseForm* transitLineGraph(const WindowRequest& r)
{
    return makeWindow<TTransLineGraphWindow>(r.owner, r.pair, r.step, r.point);
}

using K = WindowKind;

// Every graphic kind: its code, the text its caption starts with, how it opens.
constexpr std::array kGraphWindowKinds = {
    WindowKindRow{K::Wheel01, 175, onPair<TDaisyGraph01Window>},
    WindowKindRow{K::Wheel02, 175, onPair<TDaisyGraph02Window>},
    WindowKindRow{K::Wheel03, 175, onPair<TDaisyGraph03Window>},
    WindowKindRow{K::Wheel04, 175, onPair<TDaisyGraph04Window>},
    WindowKindRow{K::Wheel11, 175, onPair<TDaisyGraph11Window>},
    WindowKindRow{K::Wheel12, 175, onPair<TDaisyGraph12Window>},
    WindowKindRow{K::Wheel13, 175, onPair<TDaisyGraph13Window>},
    WindowKindRow{K::Wheel14, 175, onPair<TDaisyGraph14Window>},
    WindowKindRow{K::Wheel21, 175, onPair<TDaisyGraph21Window>},
    WindowKindRow{K::Wheel22, 175, onPair<TDaisyGraph22Window>},
    WindowKindRow{K::Wheel23, 175, onPair<TDaisyGraph23Window>},
    WindowKindRow{K::Wheel24, 175, onPair<TDaisyGraph24Window>},
    WindowKindRow{K::MidpointWheel, 175, onPair<TMidGraphWindow>},
    WindowKindRow{K::MidpointUsWheel, 175, onPair<TUSMidGraphWindow>},
    WindowKindRow{K::TransitsBiWheel, 75, onPair<tTransitsGWindow>},
    WindowKindRow{K::TransitsUsBiWheel, 75, onPair<tTransitsGUSWindow>},
    WindowKindRow{K::CompareDayBiWheel, 76, onPair<tCompareDayGWindow>},
    WindowKindRow{K::CompareDayUsBiWheel, 76, onPair<tCompareDayGUSWindow>},
    WindowKindRow{K::Compare2BiWheel, 78, onPair<tCompare2GWindow>},
    WindowKindRow{K::Compare2UsBiWheel, 78, onPair<tCompare2GUSWindow>},
    WindowKindRow{K::SideBySide, 102, onPair<TSideBySideWindow>},
    WindowKindRow{K::UsSideBySide, 102, onPair<TUSSideBySideWindow>},
    WindowKindRow{K::ValuePie, 90, onValues<TValuePieWindow>},
    WindowKindRow{K::ValueBars, 90, onValues<TValueBarWindow>},
    WindowKindRow{K::PrevisionsCurve, 77, previsionsCurve},
    WindowKindRow{K::MoonPhases, 100, onPair<TMoonGraphWindow>},
    WindowKindRow{K::AspectTable, 74, onPair<TAspectTableWindow>},
    WindowKindRow{K::Clock, 98, fromStart<TClockWindow>},
    WindowKindRow{K::LineGraph, 99, fromStart<TLineGraphWindow>},
    WindowKindRow{K::TransitLineGraph, 101, transitLineGraph},
};

// The wheels and the two-chart graphics: the kinds a code opens on a pair alone.
bool opensOnPair(WindowKind kind)
{
    return graphicCode(kind) < graphicCode(K::ValuePie);
}

}  // namespace

std::span<const WindowKindRow> GraphWindowKinds()
{
    return kGraphWindowKinds;
}

TAstroGraphicWindow* CreateWheelWindow(WindowOwner* owner, const TChartParm& CP, int32_t code)
{
    if (!IsWheelCode(code))
        return nullptr;
    return CreatePairWindow(owner, CP, code);
}

TAstroGraphicWindow* CreatePairWindow(WindowOwner* owner, const TChartParm& pair, int32_t code)
{
    const WindowKindRow* row = FindWindowKind(kGraphWindowKinds, static_cast<WindowKind>(code));
    if (!row || !opensOnPair(row->kind))
        return nullptr;
    return static_cast<TAstroGraphicWindow*>(row->open(WindowRequest{.owner = owner, .pair = pair}));
}

void PrintWheel(const TChartParm& CP, int32_t code)
{
    int32_t printed = 21;
    if (code >= 1 && code <= 4)
        printed = code;
    else if ((code >= 11 && code <= 14) || (code >= 21 && code <= 24))
        printed = 20 + code % 10;
    const std::unique_ptr<TAstroGraphicWindow> w(CreateWheelWindow(nullptr, CP, printed));
    w->Print(MainOptions->BW);
}

void InstallGraphWindows()
{
    InstallWindowKinds(kGraphWindowKinds);
    TNatalWindow::GraphPrinter() = [](const TChartParm& CP) { PrintWheel(CP, MainOptions->DEFAULTGRAPHIC); };
}

void UninstallGraphWindows()
{
    InstallWindowKinds({});
    TNatalWindow::GraphPrinter() = nullptr;
}

}  // namespace selvanta
