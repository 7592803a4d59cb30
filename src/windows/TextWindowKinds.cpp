// The table of the text window kinds: code, caption text, how each opens,
// which menu items it shows.
#include "windows/WindowKind.h"

#include "model/TextIds.h"
#include "windows/KindMenus.h"
#include "windows/AnalysisWindow.h"
#include "windows/AspWindow.h"
#include "windows/Compare2Window.h"
#include "windows/CompareDayWindow.h"
#include "windows/ListWindow.h"
#include "windows/MidpointsWindow.h"
#include "windows/MoonReturnWindow.h"
#include "windows/NatalWindow.h"
#include "windows/PeriodAnalysisWindow.h"
#include "windows/PrevisionsWindow.h"
#include "windows/ProgCompareWindow.h"
#include "windows/ProgressionWindow.h"
#include "windows/RevCompareWindow.h"
#include "windows/SunReturnWindow.h"
#include "windows/TransAnalysisWindow.h"
#include "windows/TransitsWindow.h"

#include <array>

namespace selvanta {

namespace {

template <class W>
TBaseForm* onPair(const WindowRequest& r)
{
    return makeWindow<W>(r.owner, r.pair);
}

TBaseForm* sunReturn(const WindowRequest& r)
{
    return makeWindow<TSunReturnWindow>(r.owner, r.pair, r.age);
}

TBaseForm* transits(const WindowRequest& r)
{
    return makeWindow<TTransitsWindow>(r.owner, r.pair, *r.transits);
}

TBaseForm* transitsAnalysis(const WindowRequest& r)
{
    return makeWindow<TTransAnalysisWindow>(r.owner, r.pair, *r.found);
}

TBaseForm* periodAnalysis(const WindowRequest& r)
{
    return makeWindow<TPeriodAnalysisWindow>(r.owner, r.pair, r.reading);
}

TBaseForm* previsions(const WindowRequest& r)
{
    return makeWindow<TPrevisionsWindow>(r.owner, r.pair, *r.start);
}

using K = WindowKind;

// Every chart window: the Edit, Chart and Chart 2 menus.
constexpr KindMenus kChartMenus{.shown = {"Edit1", "Chart1", "Chart21"}};

// The natal chart and the windows on it: its file, print and display items.
constexpr KindMenus kNatalMenus{.base = &kChartMenus,
                                .shown = {"FileModifyItem", "FileSaveItem", "N2", "PrintChartAspects",
                                          "PrintAnalysisItem", "PrintGraphic", "PrintAllItem", "Display1",
                                          "Graphics1"}};

// Two charts: the Chart 3 menu for Chart and Chart 2, the two-chart
// graphics for the single wheels, no side menu.
constexpr KindMenus kTwoChartMenus{
    .base = &kChartMenus,
    .hidden = {"Chart1", "Chart21", "DaisywheelM0", "DaisywheelM1", "DaisywheelM2", "Aspectgrid1", "PrevisionsItem",
               "PrevisionsGraphItem", "Linegraph1", "Valuespie", "Valuesbars", "Clock1", "Mooncycle1", "Database1",
               "SideMenu"},
    .shown = {"Chart31", "Graphics1", "DaisyWheel31", "DaisyWheel32", "SidebysideItem", "Sidebyside2Item"}};

// The two-chart kinds but the transits: the midpoints item; not the
// previsions, Chart 3's analysis and list, nor the line graph.
constexpr KindMenus kPairMenus{.base = &kTwoChartMenus,
                               .hidden = {"PrevisionsItem", "PrevisionsGraphItem", "Analysis3", "List3", "Linegraph1"},
                               .shown = {"MidPointsItem"}};

// The tool buttons most kinds disable.
constexpr std::initializer_list<const char*> kSixButtons = {"SaveBtn",    "ListBtn",    "AnalysisBtn",
                                                            "AspectsBtn", "GraphicBtn", "LinegraphBtn"};

constexpr KindMenus kCompareDayMenus{.base = &kPairMenus,
                                     .hidden = {"Compare2charts"},
                                     .disabledButtons = {"SaveBtn", "ListBtn", "AspectsBtn", "GraphicBtn"}};

constexpr KindMenus kCompare2Menus{.base = &kPairMenus, .hidden = {"Compare2charts"}, .disabledButtons = kSixButtons};

constexpr KindMenus kMidpointsMenus{.base = &kPairMenus,
                                    .hidden = {"Chart31", "Compare2charts", "SidebysideItem", "Sidebyside2Item"},
                                    .shown = {"DaisyWheel31", "DaisyWheel32"},
                                    .disabledButtons = kSixButtons};

// The returns and the progression: their Chart 3 menu without the second
// chart; its Analysis and the tool button open the period reading.
constexpr KindMenus kDerivedMenus{.base = &kPairMenus,
                                  .hidden = {"SecondChart3"},
                                  .shown = {"Analysis3"},
                                  .disabledButtons = {"SaveBtn", "ListBtn", "AspectsBtn", "GraphicBtn", "LinegraphBtn"}};

constexpr KindMenus kDerivedComparedMenus{.base = &kPairMenus, .hidden = {"Chart31"}, .disabledButtons = kSixButtons};

constexpr KindMenus kTransitsMenus{
    .base = &kTwoChartMenus,
    .hidden = {"PrevisionsItem", "PrevisionsGraphItem", "MidPointsItem", "Linegraph1", "List3"},
    .shown = {"Transitslinegraph"},
    .disabledButtons = {"SaveBtn", "ListBtn", "AspectsBtn", "GraphicBtn"}};

constexpr KindMenus kTransitsAnalysisMenus{.base = &kChartMenus,
                                           .hidden = {"Chart1", "Chart21", "Linegraph1", "List3", "Database1",
                                                      "SideMenu"},
                                           .shown = {"Transitslinegraph"},
                                           .disabledButtons = kSixButtons};

constexpr KindMenus kPeriodAnalysisMenus{
    .base = &kChartMenus,
    .hidden = {"Chart1", "Chart21", "Chart31", "Linegraph1", "List3", "Database1", "SideMenu"},
    .disabledButtons = kSixButtons};

constexpr KindMenus kPrevisionsMenus{
    .base = &kPairMenus,
    .hidden = {"Chart31", "Compare2charts", "DaisyWheel31", "DaisyWheel32", "SidebysideItem", "Sidebyside2Item"},
    .shown = {"PrevisionsGraphItem"},
    .disabledButtons = kSixButtons};

// The natal and list windows name the chart table first, the transits'
// analysis keeps its owner's caption and the return comparison names the
// return it compares: their captions are their own (text 0).
constexpr std::array kTextWindowKinds = {
    WindowKindRow{K::Natal, 0, onPair<TNatalWindow>, &kNatalMenus},
    WindowKindRow{K::List, 0, onPair<TListWindow>, &kNatalMenus},
    WindowKindRow{K::Aspects, TEXT_ASPECTS, onPair<TAspectsWindow>, &kNatalMenus},
    WindowKindRow{K::Analysis, TEXT_ANALYSIS, onPair<TAnalysisWindow>, &kNatalMenus},
    WindowKindRow{K::CompareDay, TEXT_COMPARE_TO_DAY, onPair<TCompareDayWindow>, &kCompareDayMenus},
    WindowKindRow{K::Compare2, TEXT_SYNASTRY, onPair<TCompare2Window>, &kCompare2Menus},
    WindowKindRow{K::Midpoints, TEXT_MID_POINTS, onPair<TMidpointsWindow>, &kMidpointsMenus},
    WindowKindRow{K::MoonReturn, TEXT_MOON_RETURN, onPair<TMoonReturnWindow>, &kDerivedMenus},
    WindowKindRow{K::SunReturn, TEXT_SUN_RETURN, sunReturn, &kDerivedMenus},
    WindowKindRow{K::Progression, TEXT_PROGRESSION, onPair<TProgressionWindow>, &kDerivedMenus},
    WindowKindRow{K::ProgressionCompared, TEXT_PROGRESSION_COMPARED, onPair<TProgCompareWindow>, &kDerivedComparedMenus},
    WindowKindRow{K::ReturnCompared, 0, onPair<TRevCompareWindow>, &kDerivedComparedMenus},
    WindowKindRow{K::Transits, TEXT_TRANSITS, transits, &kTransitsMenus},
    WindowKindRow{K::TransitsAnalysis, 0, transitsAnalysis, &kTransitsAnalysisMenus},
    WindowKindRow{K::PeriodAnalysis, TEXT_ANALYSIS, periodAnalysis, &kPeriodAnalysisMenus},
    WindowKindRow{K::Previsions, TEXT_PREVISIONS, previsions, &kPrevisionsMenus},
};

}  // namespace

std::span<const WindowKindRow> TextWindowKinds()
{
    return kTextWindowKinds;
}

}  // namespace selvanta
