#include "model/Formats.h"
#include "storage/Options.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace selvanta;

namespace {

struct ConfigFixture {
    QTemporaryDir dir;
    Formats formats;
    std::unique_ptr<TPCOptions> options;

    ConfigFixture()
    {
        options = TPCOptions::Create(dir.path() + u'/', formats, QLocale(QLocale::English));
        options->SetDisplayContent(DTNATAL, {"header", "table", "planets"});
        options->SetFont({QStringLiteral("Serif"), 12, 0});
        options->WriteIniFile();
    }
};

// The whole file read into the settings, as at start.
void BM_ReadConfiguration(benchmark::State& state)
{
    ConfigFixture f;
    for (auto _ : state)
        f.options->ReadIniFile(QStringLiteral("global"));
}
BENCHMARK(BM_ReadConfiguration);

// The whole file written, as when the preferences close.
void BM_WriteConfiguration(benchmark::State& state)
{
    ConfigFixture f;
    for (auto _ : state)
        f.options->WriteIniFile();
}
BENCHMARK(BM_WriteConfiguration);

// One section list, as every text window asks for it.
void BM_GetDisplayContent(benchmark::State& state)
{
    ConfigFixture f;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.options->GetDisplayContent(DTNATAL));
}
BENCHMARK(BM_GetDisplayContent);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
