// The table of the text window kinds: code, caption text, how each opens.
#include "windows/WindowKind.h"

#include "model/TextIds.h"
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

// The natal and list windows name the chart table first, the transits'
// analysis keeps its owner's caption and the return comparison names the
// return it compares: their captions are their own (text 0).
constexpr std::array kTextWindowKinds = {
    WindowKindRow{K::Natal, 0, onPair<TNatalWindow>},
    WindowKindRow{K::List, 0, onPair<TListWindow>},
    WindowKindRow{K::Aspects, TEXT_ASPECTS, onPair<TAspectsWindow>},
    WindowKindRow{K::Analysis, TEXT_ANALYSIS, onPair<TAnalysisWindow>},
    WindowKindRow{K::CompareDay, TEXT_COMPARE_TO_DAY, onPair<TCompareDayWindow>},
    WindowKindRow{K::Compare2, TEXT_SYNASTRY, onPair<TCompare2Window>},
    WindowKindRow{K::Midpoints, TEXT_MID_POINTS, onPair<TMidpointsWindow>},
    WindowKindRow{K::MoonReturn, TEXT_MOON_RETURN, onPair<TMoonReturnWindow>},
    WindowKindRow{K::SunReturn, TEXT_SUN_RETURN, sunReturn},
    WindowKindRow{K::Progression, TEXT_PROGRESSION, onPair<TProgressionWindow>},
    WindowKindRow{K::ProgressionCompared, TEXT_PROGRESSION_COMPARED, onPair<TProgCompareWindow>},
    WindowKindRow{K::ReturnCompared, 0, onPair<TRevCompareWindow>},
    WindowKindRow{K::Transits, TEXT_TRANSITS, transits},
    WindowKindRow{K::TransitsAnalysis, 0, transitsAnalysis},
    WindowKindRow{K::PeriodAnalysis, TEXT_ANALYSIS, periodAnalysis},
    WindowKindRow{K::Previsions, TEXT_PREVISIONS, previsions},
};

}  // namespace

std::span<const WindowKindRow> TextWindowKinds()
{
    return kTextWindowKinds;
}

}  // namespace selvanta
