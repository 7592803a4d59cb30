#include "../../tests/windows/RealPages.h"

#include "calc/Calc2.h"
#include "windows/AnalysisWindow.h"
#include "windows/CompareDayWindow.h"
#include "windows/NatalWindow.h"
#include "windows/ProgressionWindow.h"
#include "windows/SunReturnWindow.h"
#include "dialogs/HtmlPanel.h"
#include "../support/BenchMain.h"
#include "../support/PaintWatch.h"

#include <QAction>
#include <QApplication>
#include <QDialog>

#include <benchmark/benchmark.h>

namespace selvanta::test {
namespace {

void prepare(tChart& chart)
{
    WindowEnv::fillChart(chart);
    Compute.Calc_Chart(chart);
}

// Runs the event loop until the window is exposed and its page painted.
void waitForPage(benchmark::State& state, bench::PaintWatch& watch, TAstroBaseWindow& w)
{
    if (!watch.waitForPaint(*w.HtmlPanel()->viewport()))
        state.SkipWithError("the page was never painted");
}

// Every section there is, once each, for a computed chart, on the fixture
// files (the full interpretation texts and scores).
void BM_NatalPage(benchmark::State& state)
{
    RealPages pages(QStringLiteral(SELVANTA_DATA_DIR));
    WindowEnv& env = pages.env;
    tChart chart;
    prepare(chart);
    pages.program.program.options().SetDisplayContent(DTNATAL, {"name",   "header", "table",  "list",    "planets", "planetsext", "planethouse",
                                    "aspects", "signtypes", "values", "numero", "chinese", "analysis"});
    TNatalWindow* w = CreateNatalWindow(env.owner, TChartParm{&chart, nullptr}, false);
    for (auto _ : state) {
        w->CONTENT.Clear();
        w->Display();
        benchmark::DoNotOptimize(w->CONTENT.TEXT.size());
    }
}
BENCHMARK(BM_NatalPage)->Unit(benchmark::kMicrosecond);

// From construction (chart copy computed, page built and shown) to the
// first paint of its page, the window exposed offscreen.
void BM_OpenNatalWindow(benchmark::State& state)
{
    RealPages pages(QStringLiteral(SELVANTA_DATA_DIR));
    WindowEnv& env = pages.env;
    tChart chart;
    prepare(chart);
    bench::PaintWatch watch;
    for (auto _ : state) {
        watch.reset();
        TNatalWindow* w = CreateNatalWindow(env.owner, TChartParm{&chart, nullptr}, false);
        waitForPage(state, watch, *w);
        state.PauseTiming();
        env.owner.destroyOwnedWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenNatalWindow)->Unit(benchmark::kMillisecond);

// The same for an analysis window: chart copy, interpretation text, page
// shown and painted.
void BM_OpenAnalysisWindow(benchmark::State& state)
{
    RealPages pages(QStringLiteral(SELVANTA_DATA_DIR));
    WindowEnv& env = pages.env;
    tChart chart;
    prepare(chart);
    bench::PaintWatch watch;
    for (auto _ : state) {
        watch.reset();
        TNatalWindow* w = makeWindow<TAnalysisWindow>(&env.owner, TChartParm{&chart, nullptr});
        waitForPage(state, watch, *w);
        state.PauseTiming();
        env.owner.destroyOwnedWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAnalysisWindow)->Unit(benchmark::kMillisecond);

// Chart 3 > Compare 2 charts in a day comparison: the synastry of the pair
// from the command to shown and painted (both charts computed, aspects,
// weights, interpretation and page), on the stored chart objects.
void BM_OpenSynastryWindow(benchmark::State& state)
{
    RealPages pages(QStringLiteral(SELVANTA_DATA_DIR));
    WindowEnv& env = pages.env;
    pages.program.program.options().SetDisplayContent(DTCOMPARE2, {"name", "aspects", "analysis"});
    tChart first;
    tChart second;
    WindowEnv::fillChart(first);
    WindowEnv::fillChart(second);
    second.NAME = QStringLiteral("Roe");
    second.DT = TDT{1987, 7, 4, 6, 40};
    auto* day = makeWindow<TCompareDayWindow>(&env.owner, TChartParm{&first, &second});
    QAction* command = day->item("Compare2charts");
    size_t aspects = 0;
    bench::PaintWatch watch;
    for (auto _ : state) {
        watch.reset();
        command->trigger();
        auto* w = static_cast<TAstroBaseWindow*>(day->ownedWindows().last());
        waitForPage(state, watch, *w);
        state.PauseTiming();
        aspects = w->ASPECTS.size();
        day->destroyOwnedWindows();
        state.ResumeTiming();
    }
    state.counters["aspects"] = static_cast<double>(aspects);
    env.owner.destroyOwnedWindows();
}
BENCHMARK(BM_OpenSynastryWindow)->Unit(benchmark::kMillisecond);

// Chart 2 > Sun return or Progression in a natal window, the dialog
// answered with OK at once: from the command to the result window shown and
// painted (return search or progressed chart, aspects, interpretation and
// page), on the stored chart objects.
void openFromCommand(benchmark::State& state, const char* command, TOptionDisplayType display)
{
    RealPages pages(QStringLiteral(SELVANTA_DATA_DIR));
    WindowEnv& env = pages.env;
    pages.program.program.options().SetDisplayContent(display, {"header", "planets", "aspects", "analysis"});
    env.dialogs.onExec = [](QDialog& d) {
        d.accept();
        return d.result();
    };
    tChart chart;
    WindowEnv::fillChart(chart);
    TNatalWindow* natal = CreateNatalWindow(env.owner, TChartParm{&chart, nullptr}, false);
    QAction* item = natal->item(command);
    bench::PaintWatch watch;
    for (auto _ : state) {
        watch.reset();
        item->trigger();
        auto* w = static_cast<TAstroBaseWindow*>(natal->ownedWindows().last());
        waitForPage(state, watch, *w);
        state.PauseTiming();
        natal->destroyOwnedWindows();
        state.ResumeTiming();
    }
    env.owner.destroyOwnedWindows();
}

void BM_SunReturnFromCommand(benchmark::State& state)
{
    openFromCommand(state, "SunreturnItem", DTRETURN);
}
BENCHMARK(BM_SunReturnFromCommand)->Unit(benchmark::kMillisecond);

void BM_ProgressionFromCommand(benchmark::State& state)
{
    openFromCommand(state, "ProgressionItem", DTPROGRESSION);
}
BENCHMARK(BM_ProgressionFromCommand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvanta::test

int main(int argc, char** argv)
{
    return selvanta::bench::runBenchmarks<QApplication>(argc, argv);
}
