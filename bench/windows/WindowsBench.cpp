#include "../../tests/windows/ProgramData.h"
#include "../../tests/windows/WindowFixture.h"

#include "calc/Calc2.h"
#include "windows/AnalysisWindow.h"
#include "windows/NatalWindow.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace selvanta::test {
namespace {

void prepare(WindowEnv& env, tChart& chart)
{
    env.options.display[dtNatal] = {"name", "header", "planets", "planetsext", "planethouse"};
    WindowEnv::fillChart(chart);
    Compute.Calc_Chart(chart);
}

// Every section there is, once each, for a computed chart, on the fixture
// files (the full interpretation texts and scores).
void BM_NatalPage(benchmark::State& state)
{
    ProgramData program;
    WindowEnv env;
    tChart chart;
    prepare(env, chart);
    env.options.display[dtNatal] = {"name",   "header", "table",  "list",    "planets", "planetsext", "planethouse",
                                    "aspects", "signtypes", "values", "numero", "chinese", "analysis"};
    TNatalWindow* w = CreateNatalWindow(env.owner, TChartParm{&chart, nullptr}, false);
    for (auto _ : state) {
        w->CONTENT.Clear();
        w->Display();
        benchmark::DoNotOptimize(w->CONTENT.TEXT.size());
    }
}
BENCHMARK(BM_NatalPage)->Unit(benchmark::kMicrosecond);

// From construction (chart copy computed, page built and shown) to the
// first paint of the whole window, offscreen.
void BM_OpenNatalWindow(benchmark::State& state)
{
    WindowEnv env;
    tChart chart;
    prepare(env, chart);
    for (auto _ : state) {
        TNatalWindow* w = CreateNatalWindow(env.owner, TChartParm{&chart, nullptr}, false);
        QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
        w->render(&image);
        benchmark::DoNotOptimize(image.constBits());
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
    ProgramData program;
    WindowEnv env;
    tChart chart;
    prepare(env, chart);
    for (auto _ : state) {
        TNatalWindow* w = makeWindow<TAnalysisWindow>(&env.owner, TChartParm{&chart, nullptr});
        QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
        w->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        env.owner.destroyOwnedWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAnalysisWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvanta::test

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
