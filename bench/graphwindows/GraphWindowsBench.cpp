// Wheel windows from creation to the first paint, and the square wheel page
// recorded and replayed at the copy's size, on the generated data files.
#include "calc/AspectOptions.h"
#include "calc/Calc2.h"
#include "chartgraphics/PageViewport.h"
#include "commands/MenuCommands.h"
#include "chartgraphics/TimePages.h"
#include "chartgraphics/WheelFormat.h"
#include "chartgraphics/WheelPages.h"
#include "graphics/QtCanvas.h"
#include "graphics/ReplayImage.h"
#include "graphwindows/GraphSurface.h"
#include "graphwindows/GraphWindowKinds.h"
#include "graphwindows/TimeGraphWindows.h"
#include "graphwindows/WheelWindows.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/Formats.h"
#include "model/PlanetNames.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/LanguageTables.h"
#include "storage/Options.h"
#include "storage/PlanetRows.h"
#include "support/TestDocRoot.h"
#include "windows/ServiceAdapters.h"

#include "../support/BenchProgram.h"
#include "../support/PaintWatch.h"

#include <QApplication>
#include <QTimer>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <memory>

using namespace selvanta;

namespace {

// The program's globals, the windows' services over them and the menu
// commands the frame binds, as the program has them.
struct Program : bench::BenchProgram {
    WindowOptionsOf<TPCOptions> windowOptions{*options};
    WindowTextsOf<tLanguage> windowTexts{*texts};

    Program()
    {
        WindowOptions::install(&windowOptions);
        WindowTexts::install(&windowTexts);
        InstallMenuCommands();
        MainOptions->GRAPHICBAR = true;
    }
    ~Program()
    {
        InstallCommandTable(nullptr);
        WindowOptions::install(nullptr);
        WindowTexts::install(nullptr);
    }
};

Program* program = nullptr;

// Creation (chart copy and computation, page set-up and recording), show and
// the first paint of the 956 by 720 window once it is exposed, then its
// destruction.
void windowToFirstPaint(benchmark::State& state, int32_t code)
{
    bench::PaintWatch watch;
    for (auto _ : state) {
        watch.reset();
        std::unique_ptr<TAstroGraphicWindow> w(
            CreateWheelWindow(nullptr, TChartParm{program->chart.get(), nullptr}, code));
        if (!watch.waitForPaint(*w->Surface())) {
            state.SkipWithError("the window was never painted");
            break;
        }
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

void BM_SquareWheelWindowToFirstPaint(benchmark::State& state)
{
    windowToFirstPaint(state, 1);
}
BENCHMARK(BM_SquareWheelWindowToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_LandscapeWheelWindowToFirstPaint(benchmark::State& state)
{
    windowToFirstPaint(state, 11);
}
BENCHMARK(BM_LandscapeWheelWindowToFirstPaint)->Unit(benchmark::kMillisecond);

// What a copy of a square wheel window costs when the page is new: set-up,
// recording and the replay onto the 2000 by 2000 picture.
void BM_SquareWheelPageRecordAndReplay2000(benchmark::State& state)
{
    QImage image = makeReplayImage(CopySize(PageFormat::Square));
    for (auto _ : state) {
        tDaisyGraph page(TChartParm{program->chart.get(), nullptr});
        page.Setup();
        page.RecordGraph();
        image.fill(Qt::white);
        QtCanvas canvas(image);
        page.Play(canvas, CopyViewport(PageFormat::Square), -1);
    }
}
BENCHMARK(BM_SquareWheelPageRecordAndReplay2000)->Unit(benchmark::kMillisecond);

// One clock tick end to end in an exposed 1920 by 1080 window: the next
// moment, the zone looked up, the chart computed, the page rebuilt and
// replayed, and the paint, which is counted.
void BM_ClockTick1920(benchmark::State& state)
{
    bench::PaintWatch watch;
    std::unique_ptr<TClockWindow> w(makeWindow<TClockWindow>(nullptr, TChartParm{program->chart.get(), nullptr}, 1));
    w->TIMER->stop();
    w->resize(1920, 1080);
    if (!watch.waitForPaint(*w->Surface())) {
        state.SkipWithError("the window was never painted");
        return;
    }
    const int before = watch.count(w->Surface());
    for (auto _ : state) {
        w->OnTimer();
        w->Surface()->repaint();
    }
    state.counters["minutes"] = double(w->CHART->DT.MIN + 60 * w->CHART->DT.HOUR);
    state.counters["paints_per_tick"] = double(watch.count(w->Surface()) - before) / double(state.iterations());
    if (watch.count(w->Surface()) - before < int(state.iterations()))
        state.SkipWithError("a tick was not painted");
}
BENCHMARK(BM_ClockTick1920)->Unit(benchmark::kMillisecond);

// The line-graph pages set up and recorded: 21 chart computations each.
void BM_LineGraphPageSetupAndRecord(benchmark::State& state)
{
    tChart chart;
    chart.Assign(*program->chart);
    for (auto _ : state) {
        tLineGraph page(TChartParm{&chart, nullptr}, 7 * 1440);
        page.Setup();
        page.RecordGraph();
    }
}
BENCHMARK(BM_LineGraphPageSetupAndRecord)->Unit(benchmark::kMillisecond);

void BM_TransLineGraphPageSetupAndRecord(benchmark::State& state)
{
    tChart fixed, moving;
    fixed.Assign(*program->chart);
    moving.Assign(*program->chart);
    Compute.Calc_Chart(fixed);
    for (auto _ : state) {
        tTransLineGraph page(TChartParm{&fixed, &moving}, 7 * 1440, state.range(0));
        page.Setup();
        page.RecordGraph();
    }
}
BENCHMARK(BM_TransLineGraphPageSetupAndRecord)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks<QApplication>(argc, argv, program);
}
