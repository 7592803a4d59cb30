// Building and replaying chart wheels on the generated data files.
#include "calc/AspectOptions.h"
#include "calc/Calc2.h"
#include "chartgraphics/ResultPages.h"
#include "chartgraphics/TextElement.h"
#include "chartgraphics/TwoChartPages.h"
#include "chartgraphics/Wheel.h"
#include "chartgraphics/Wheel3.h"
#include "chartgraphics/WheelPages.h"
#include "chartgraphics/PageViewport.h"
#include "chartgraphics/WheelFormat.h"
#include "graphics/Drawing.h"
#include "graphics/QtCanvas.h"
#include "graphics/ReplayImage.h"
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

#include "../support/BenchProgram.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QLocale>

#include <cmath>

#include <benchmark/benchmark.h>

using namespace selvanta;

namespace {

using Program = bench::BenchProgram;

// Every benchmark below dereferences program->chart, so this must point at a live BenchProgram
// before any of them runs; main hands it to bench::runBenchmarks.
Program* program = nullptr;

// Times the whole life of a one-wheel page: the tDrawing and tWheel are made, set up, recorded and
// destroyed in every iteration, so construction and teardown are in the figure. The aspects
// counter keeps the ASPECTS size of the last iteration only.
void BM_WheelSetupAndRecord(benchmark::State& state)
{
    size_t aspects = 0;
    for (auto _ : state) {
        tDrawing page(QStringLiteral("page"));
        auto wheel = std::make_shared<tWheel>(&page, TChartParm{program->chart.get(), nullptr}, 2400, 3400);
        page.InsertElement(wheel);
        page.Setup();
        page.RecordGraph();
        aspects = wheel->ASPECTS.size();
    }
    state.counters["aspects"] = double(aspects);
}
BENCHMARK(BM_WheelSetupAndRecord)->Unit(benchmark::kMillisecond);

void BM_Wheel4ReplayOnImage2000(benchmark::State& state)
{
    // Everything up to RecordGraph runs once, before the loop, so only the replay is timed; CENTER
    // is set before the wheel is inserted.
    tDrawing page(QStringLiteral("page"));
    auto name = std::make_shared<tTextElement>(&page, -4980, -4980, QStringLiteral("Doe"));
    name->SetFontStyle(QStringLiteral("DejaVu Sans"), 0, 0, 10);
    page.InsertElement(name);
    page.CENTER = {5000, 5000};
    page.InsertElement(
        std::make_shared<tWheel4>(&page, TChartParm{program->chart.get(), nullptr}, 400, 2400, 4000, 4800, 5000));
    page.Setup();
    page.RecordGraph();
    QImage image = makeReplayImage(QSize(2000, 2000));
    for (auto _ : state) {
        // The one image is reused: filling it white first gives every replay the same blank
        // picture, and a new QtCanvas is made over it each pass.
        image.fill(Qt::white);
        QtCanvas canvas(image);
        page.Play(canvas, {0, 0, 200, 200, 100, 100}, -1);
    }
}
BENCHMARK(BM_Wheel4ReplayOnImage2000)->Unit(benchmark::kMillisecond);

// Shared body of the single-chart benchmarks: the page gets the bench chart and no second chart
// and is built, set up and recorded anew each iteration; handing ELEMENTS.data() to DoNotOptimize
// keeps the work from being treated as unused.
template <class Page>
void setupAndRecord(benchmark::State& state)
{
    for (auto _ : state) {
        Page page(TChartParm{program->chart.get(), nullptr});
        page.Setup();
        page.RecordGraph();
        benchmark::DoNotOptimize(page.ELEMENTS.data());
    }
}

void BM_DaisyGraphSetupAndRecord(benchmark::State& state)
{
    setupAndRecord<tDaisyGraph>(state);
}
BENCHMARK(BM_DaisyGraphSetupAndRecord)->Unit(benchmark::kMillisecond);

// Wheel, aspect grid and data grid.
void BM_DaisyGraph11SetupAndRecord(benchmark::State& state)
{
    setupAndRecord<tDaisyGraph11>(state);
}
BENCHMARK(BM_DaisyGraph11SetupAndRecord)->Unit(benchmark::kMillisecond);

// The four-ring wheel, its labels among the aspect lines.
void BM_DaisyGraph03SetupAndRecord(benchmark::State& state)
{
    setupAndRecord<tDaisyGraph03>(state);
}
BENCHMARK(BM_DaisyGraph03SetupAndRecord)->Unit(benchmark::kMillisecond);

// The copy of a page, as the graphic windows make it.
template <class Page>
void replayCopy(benchmark::State& state, PageFormat format)
{
    // Set-up and recording happen once; the loop only replays. CopySize and CopyViewport take the
    // same format, so image and viewport match, 2000 by 2000 for Square and 2000 by 1500 for
    // Landscape as the names give them.
    Page page(TChartParm{program->chart.get(), nullptr});
    page.Setup();
    page.RecordGraph();
    QImage image = makeReplayImage(CopySize(format));
    for (auto _ : state) {
        image.fill(Qt::white);
        QtCanvas canvas(image);
        page.Play(canvas, CopyViewport(format), -1);
    }
}

void BM_DaisyGraphReplayOnImage2000(benchmark::State& state)
{
    replayCopy<tDaisyGraph>(state, PageFormat::Square);
}
BENCHMARK(BM_DaisyGraphReplayOnImage2000)->Unit(benchmark::kMillisecond);

void BM_DaisyGraph11ReplayOnImage2000x1500(benchmark::State& state)
{
    replayCopy<tDaisyGraph11>(state, PageFormat::Landscape);
}
BENCHMARK(BM_DaisyGraph11ReplayOnImage2000x1500)->Unit(benchmark::kMillisecond);

// The value pie of eight areas, one of them a thin slice, copied at 2000 by
// 2000 (eight pies and their labels).
void BM_ValuePieReplayOnImage2000(benchmark::State& state)
{
    tValueRec plus, minus;
    const int32_t totals[8] = {-5, 3, 1, 12, 7, -2, 9, 4};
    // Each area a from 1 to 8 goes to one record by the sign of its total: areas 1 (-5) and 6 (-2)
    // go to minus, the other six to plus, e.g. plus.SetVals(4, 12). A zero total would land in
    // plus.
    for (int32_t a = 1; a <= 8; ++a)
        (totals[a - 1] < 0 ? minus : plus).SetVals(a, totals[a - 1]);
    tValuePie page(TChartParm{program->chart.get(), nullptr}, plus, minus);
    page.Setup();
    page.RecordGraph();
    QImage image = makeReplayImage(CopySize(PageFormat::Square));
    for (auto _ : state) {
        image.fill(Qt::white);
        QtCanvas canvas(image);
        page.Play(canvas, CopyViewport(PageFormat::Square), -1);
    }
}
BENCHMARK(BM_ValuePieReplayOnImage2000)->Unit(benchmark::kMillisecond);

// A previsions curve of 1000 moments: built, recorded and copied at 2000 by
// 2000 (3000 curve segments, 1000 columns and their labels).
void BM_PrevisionsCurve1000SetupRecordReplay(benchmark::State& state)
{
    tPrevCollection prev;
    TDT dt{2026, 1, 1, 0, 0};
    // Built once, outside the timing. POS swings between 600 and 2400, NEG between -1500 and -100,
    // and SUM is their sum: at k = 0, POS is 1500, NEG is -800 - 700 = -1500 and SUM is 0. Each
    // moment is the previous one plus 24 hours.
    for (int k = 0; k < 1000; ++k) {
        tPrevisionRec r;
        r.POS = 1500 + 900 * std::sin(k * 0.05);
        r.NEG = -800 - 700 * std::cos(k * 0.031);
        r.SUM = r.POS + r.NEG;
        r.DT = dt;
        prev.push_back(r);
        dt.addHours(24);
    }
    QImage image = makeReplayImage(CopySize(PageFormat::Square));
    for (auto _ : state) {
        // Unlike the other replays, construction, Setup and RecordGraph sit inside the loop, so
        // each pass pays for the page from the collection to the picture.
        tPrevGraph page(TChartParm{program->chart.get(), nullptr}, prev);
        page.Setup();
        page.RecordGraph();
        image.fill(Qt::white);
        QtCanvas canvas(image);
        page.Play(canvas, CopyViewport(PageFormat::Square), -1);
    }
}
BENCHMARK(BM_PrevisionsCurve1000SetupRecordReplay)->Unit(benchmark::kMillisecond);

// The pages of two charts: the bench chart and a second one, every object
// and aspect shown.
TChartParm benchPair()
{
    // A function-local static, built on the first call only: a copy of the bench chart with its
    // own name and moment, computed by Calc_Chart. The returned pair points at program->chart and
    // at this copy, so both must outlive every page made from it.
    static std::unique_ptr<tChart> second = [] {
        auto c = std::make_unique<tChart>();
        c->Assign(*program->chart);
        c->NAME = QStringLiteral("Roe");
        c->DT = TDT{2026, 12, 12, 12, 0};
        Compute.Calc_Chart(*c);
        return c;
    }();
    return {program->chart.get(), second.get()};
}

template <class Page>
void pairSetupAndRecord(benchmark::State& state)
{
    // Fetched before the loop, so the one-time computation of the second chart is never timed.
    const TChartParm pair = benchPair();
    for (auto _ : state) {
        Page page(pair);
        page.Setup();
        page.RecordGraph();
        benchmark::DoNotOptimize(page.ELEMENTS.data());
    }
}

void BM_TwoGraphSetupAndRecord(benchmark::State& state)
{
    pairSetupAndRecord<tTwoGraph>(state);
}
BENCHMARK(BM_TwoGraphSetupAndRecord)->Unit(benchmark::kMillisecond);

void BM_SideBySideGraphSetupAndRecord(benchmark::State& state)
{
    pairSetupAndRecord<tSideBySideGraph>(state);
}
BENCHMARK(BM_SideBySideGraphSetupAndRecord)->Unit(benchmark::kMillisecond);

// Replayed as the copy (2000 by 2000), as the JPEG export of 2000 (written
// to memory), and on a 1920 by 1080 screen.
enum class PairReplay { Copy, Jpeg, Screen };

template <class Page>
void pairReplay(benchmark::State& state, PairReplay kind)
{
    // The page is recorded once; the loop times the replay and, for Jpeg, the encoding. Copy and
    // Jpeg draw on 2000 by 2000 through CopyViewport or ExportViewport, Screen on 1920 by 1080
    // through ScreenViewport.
    Page page(benchPair());
    page.Setup();
    page.RecordGraph();
    const QSize size = kind == PairReplay::Screen ? QSize(1920, 1080) : QSize(2000, 2000);
    const Viewport vp = kind == PairReplay::Copy   ? CopyViewport(PageFormat::Square)
                        : kind == PairReplay::Jpeg ? ExportViewport(PageFormat::Square, 2000)
                                                   : ScreenViewport(PageFormat::Square, 1920, 1080, true, 1.0);
    QImage image = makeReplayImage(size);
    for (auto _ : state) {
        image.fill(Qt::white);
        {
            // The canvas lives only in this block, so it is destroyed before the JPEG encoder
            // reads the image.
            QtCanvas canvas(image);
            page.Play(canvas, vp, -1);
        }
        if (kind == PairReplay::Jpeg) {
            // The JPEG goes into a fresh in-memory buffer, so no file is written; its size goes to
            // DoNotOptimize so the save counts as used.
            QBuffer out;
            out.open(QIODevice::WriteOnly);
            image.save(&out, "JPG");
            benchmark::DoNotOptimize(out.data().size());
        }
    }
}

void BM_TwoGraphCopy2000(benchmark::State& state)
{
    pairReplay<tTwoGraph>(state, PairReplay::Copy);
}
BENCHMARK(BM_TwoGraphCopy2000)->Unit(benchmark::kMillisecond);

void BM_TwoGraphJpeg2000(benchmark::State& state)
{
    pairReplay<tTwoGraph>(state, PairReplay::Jpeg);
}
BENCHMARK(BM_TwoGraphJpeg2000)->Unit(benchmark::kMillisecond);

void BM_TwoGraphScreen1920x1080(benchmark::State& state)
{
    pairReplay<tTwoGraph>(state, PairReplay::Screen);
}
BENCHMARK(BM_TwoGraphScreen1920x1080)->Unit(benchmark::kMillisecond);

void BM_SideBySideGraphCopy2000(benchmark::State& state)
{
    pairReplay<tSideBySideGraph>(state, PairReplay::Copy);
}
BENCHMARK(BM_SideBySideGraphCopy2000)->Unit(benchmark::kMillisecond);

void BM_SideBySideGraphJpeg2000(benchmark::State& state)
{
    pairReplay<tSideBySideGraph>(state, PairReplay::Jpeg);
}
BENCHMARK(BM_SideBySideGraphJpeg2000)->Unit(benchmark::kMillisecond);

void BM_SideBySideGraphScreen1920x1080(benchmark::State& state)
{
    pairReplay<tSideBySideGraph>(state, PairReplay::Screen);
}
BENCHMARK(BM_SideBySideGraphScreen1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks<QGuiApplication>(argc, argv, program);
}
