#include "../../tests/support/ProgramEnv.h"

#include "dialogs/HelpDlg.h"
#include "storage/Data.h"
#include "../support/BenchMain.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace selvanta::test {
namespace {

// The help viewer from creation to shown: the page read in its own
// transaction, the document built and laid out, the first paint offscreen.
// Page 0 is the longest shipped page (the contents).
void BM_OpenHelpViewer(benchmark::State& state)
{
    ProgramEnv env;
    const int32_t context = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        auto* viewer = new Thelpdlg(nullptr, context);
        viewer->show();
        QImage image(viewer->size(), QImage::Format_ARGB32_Premultiplied);
        viewer->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        delete viewer;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenHelpViewer)->Arg(0)->Arg(1081)->Unit(benchmark::kMillisecond);

// The page read alone: a short read-only transaction, the language's row,
// else the English one.
void BM_ReadHelpPage(benchmark::State& state)
{
    ProgramEnv env;
    for (auto _ : state)
        benchmark::DoNotOptimize(env.data().ReadHelpPage(33, 1081));
}
BENCHMARK(BM_ReadHelpPage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace selvanta::test

int main(int argc, char** argv)
{
    return selvanta::bench::runBenchmarks<QApplication>(argc, argv);
}
