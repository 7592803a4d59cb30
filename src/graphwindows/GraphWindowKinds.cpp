#include "graphwindows/GraphWindowKinds.h"

#include "graphwindows/ResultWindows.h"
#include "graphwindows/TwoChartGraphWindows.h"
#include "graphwindows/TimeGraphWindows.h"
#include "graphwindows/WheelWindows.h"
#include "storage/Globals.h"
#include "storage/Options.h"
#include "windows/NatalWindow.h"

#include <memory>

namespace selvanta {

TAstroGraphicWindow* CreateWheelWindow(WindowOwner* owner, const TChartParm& CP, int32_t code)
{
    switch (code) {
    case 1: return makeWindow<TDaisyGraph01Window>(owner, CP);
    case 2: return makeWindow<TDaisyGraph02Window>(owner, CP);
    case 3: return makeWindow<TDaisyGraph03Window>(owner, CP);
    case 4: return makeWindow<TDaisyGraph04Window>(owner, CP);
    case 11: return makeWindow<TDaisyGraph11Window>(owner, CP);
    case 12: return makeWindow<TDaisyGraph12Window>(owner, CP);
    case 13: return makeWindow<TDaisyGraph13Window>(owner, CP);
    case 14: return makeWindow<TDaisyGraph14Window>(owner, CP);
    case 21: return makeWindow<TDaisyGraph21Window>(owner, CP);
    case 22: return makeWindow<TDaisyGraph22Window>(owner, CP);
    case 23: return makeWindow<TDaisyGraph23Window>(owner, CP);
    case 24: return makeWindow<TDaisyGraph24Window>(owner, CP);
    default: return nullptr;
    }
}

TAstroGraphicWindow* CreatePairWindow(WindowOwner* owner, const TChartParm& pair, int32_t code)
{
    switch (code) {
    case TBaseForm::MIDPOINT_WHEEL: return makeWindow<TMidGraphWindow>(owner, pair);
    case TBaseForm::MIDPOINT_US_WHEEL: return makeWindow<TUSMidGraphWindow>(owner, pair);
    case TBaseForm::TRANSITS_BIWHEEL: return makeWindow<tTransitsGWindow>(owner, pair);
    case TBaseForm::TRANSITS_US_BIWHEEL: return makeWindow<tTransitsGUSWindow>(owner, pair);
    case TBaseForm::COMPAREDAY_BIWHEEL: return makeWindow<tCompareDayGWindow>(owner, pair);
    case TBaseForm::COMPAREDAY_US_BIWHEEL: return makeWindow<tCompareDayGUSWindow>(owner, pair);
    case TBaseForm::COMPARE2_BIWHEEL: return makeWindow<tCompare2GWindow>(owner, pair);
    case TBaseForm::COMPARE2_US_BIWHEEL: return makeWindow<tCompare2GUSWindow>(owner, pair);
    case TBaseForm::SIDE_BY_SIDE: return makeWindow<TSideBySideWindow>(owner, pair);
    case TBaseForm::US_SIDE_BY_SIDE: return makeWindow<TUSSideBySideWindow>(owner, pair);
    default: return CreateWheelWindow(owner, pair, code);
    }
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
    TBaseForm::WheelWindowOpener() = [](TBaseForm& from, int32_t code) {
        if (TAstroGraphicWindow* w = CreateWheelWindow(from.Owner(), from.CP, code))
            w->show();
    };
    TBaseForm::PairWheelOpener() = [](WindowOwner* owner, const TChartParm& pair, int32_t code) {
        if (TAstroGraphicWindow* w = CreatePairWindow(owner, pair, code))
            w->show();
    };
    TBaseForm::ResultGraphOpeners& results = TBaseForm::ResultGraphs();
    results.valuePie = [](TBaseForm& from, const tValueRec& plus, const tValueRec& minus) {
        makeWindow<TValuePieWindow>(&from, from.CP, plus, minus)->show();
    };
    results.valueBars = [](TBaseForm& from, const tValueRec& plus, const tValueRec& minus) {
        makeWindow<TValueBarWindow>(&from, from.CP, plus, minus)->show();
    };
    results.previsionsCurve = [](TBaseForm& from, const tPrevCollection& series) {
        makeWindow<TPrevGraphWindow>(&from, from.CP, series)->show();
    };
    results.moonPhases = [](TBaseForm& from) { makeWindow<TMoonGraphWindow>(&from, from.CP)->show(); };
    results.aspectTable = [](TBaseForm& from) { makeWindow<TAspectTableWindow>(&from, from.CP)->show(); };
    TBaseForm::TimeGraphOpeners& time = TBaseForm::TimeGraphs();
    time.clock = [](TBaseForm& from, int32_t step, const tParms& start) {
        makeWindow<TClockWindow>(&from, from.CP, step, &start)->show();
    };
    time.lineGraph = [](TBaseForm& from, int32_t step, const tParms& start) {
        makeWindow<TLineGraphWindow>(&from, from.CP, step, &start)->show();
    };
    time.transitLineGraph = [](TBaseForm& from, int32_t step, int32_t point) {
        makeWindow<TTransLineGraphWindow>(&from, from.CP, step, point)->show();
    };
    TNatalWindow::GraphPrinter() = [](const TChartParm& CP) { PrintWheel(CP, MainOptions->DEFAULTGRAPHIC); };
}

}  // namespace selvanta
