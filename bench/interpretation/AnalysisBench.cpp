// The natal interpretation and the life-area totals of a computed chart on
// the generated data files (every interpretation text and value row).
#include "calc/Calc2.h"
#include "interpretation/Analysis.h"
#include "interpretation/AnalysisFixture.h"
#include "interpretation/ComputedAspects.h"
#include "interpretation/Values.h"
#include "interpretation/ValuesLookup.h"
#include "model/Chart.h"
#include "platform/FbStatement.h"
#include "storage/Data.h"
#include "support/TestDocRoot.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

using namespace selvanta;
using namespace selvanta::test;

namespace {

// Counts the lookups that reach the table behind it.
class CountingAnalysis final : public AnalysisLookup {
public:
    // Forwards every call to inner unchanged and counts only Locate, one per row search;
    // ShowSection, Text and StateName are not counted. inner must outlive this object.
    explicit CountingAnalysis(AnalysisLookup& inner) : inner_(inner) {}
    void ShowSection(int32_t l, int32_t s) override { inner_.ShowSection(l, s); }
    bool Locate(int32_t l, int32_t s, int32_t t, int32_t p1, int32_t p2, int32_t a) override
    {
        ++lookups;
        return inner_.Locate(l, s, t, p1, p2, a);
    }
    QString Text() override { return inner_.Text(); }
    QString StateName(int32_t c, int32_t s) override { return inner_.StateName(c, s); }
    int64_t lookups = 0;

private:
    AnalysisLookup& inner_;
};

class CountingValues final : public ValuesLookup {
public:
    // Same for the values table: only ValuesLocate is counted, ValuesFill just forwards.
    explicit CountingValues(ValuesLookup& inner) : inner_(inner) {}
    bool ValuesLocate(int32_t s, int32_t t, int32_t p1, int32_t p2, int32_t a) override
    {
        ++lookups;
        return inner_.ValuesLocate(s, t, p1, p2, a);
    }
    void ValuesFill(std::array<int32_t, 8>& v) override { inner_.ValuesFill(v); }
    int64_t lookups = 0;

private:
    ValuesLookup& inner_;
};

// Members are built in declaration order, so data exists before analysis and values are bound to
// it.
struct Setup {
    TestDocRoot root;
    TData data;
    std::unique_ptr<tChart> chart;
    AnalysisLookupOf<TData> analysis{data};
    ValuesLookupOf<TData> values{data};
    FixtureAnalysis inMemory;  // the same ANALYSIS rows in a map
    const EnglishNames names;
    const ComputedAspects aspects;

    Setup()
    {
        // The folder is set and data installed as PlanetSource before the chart is built over data
        // and computed.
        data.SetDatabaseFolder(root.dbDir());
        PlanetSource::install(&data);
        chart = std::make_unique<tChart>(data);
        chart->DT = TDT{1975, 5, 3, 14, 30};
        chart->ADJUST = -1.0;
        chart->LG = -2.20;
        chart->LT = 48.52;
        Compute.Calc_Chart(*chart);

        // Loads every ANALYSIS row once into inMemory, keyed by the first six columns as ints; a
        // later row with the same key overwrites an earlier one.
        fb::FbStatement all(data.AnaTrans);
        all.setSql(QStringLiteral("select LANGUAGE, SECTION, TYP, PLANET1, PLANET2, ASPECT, TEXT from ANALYSIS"));
        all.execute();
        while (all.fetch())
            inMemory.rows[{all.value(0).toInt(), all.value(1).toInt(), all.value(2).toInt(), all.value(3).toInt(),
                           all.value(4).toInt(), all.value(5).toInt()}] = all.value(6).toString();
    }
};

Setup& setup()
{
    // Built on the first call; main calls it before running, so loading and chart computation fall
    // outside every benchmark.
    static Setup s;
    return s;
}

void runChartAll(benchmark::State& state, AnalysisLookup& table)
{
    Setup& s = setup();
    CountingAnalysis counted(table);
    const AnalysisEnv env{counted, s.names, s.aspects, 1, 0};
    int64_t chars = 0;
    for (auto _ : state) {
        // A new builder each pass; chars keeps the length of the last page.
        const QString page = tAnalysis(*s.chart, 0, env).ChartAll();
        chars = page.size();
        benchmark::DoNotOptimize(page);
    }
    // Each call of this function has its own counter, so dividing by this run's iterations gives
    // lookups per page.
    state.counters["lookups/op"] = benchmark::Counter(double(counted.lookups) / double(state.iterations()));
    state.counters["chars"] = double(chars);
}

void BM_ChartAll_Database(benchmark::State& state)
{
    runChartAll(state, setup().analysis);
}
BENCHMARK(BM_ChartAll_Database)->Unit(benchmark::kMillisecond);

// Creating a builder reopens the interpretation table on its section.
void BM_AnalysisCreate_Database(benchmark::State& state)
{
    Setup& s = setup();
    // Uses the database lookup directly, uncounted, and times only the builder's construction; BUF
    // is read so the builder is kept.
    const AnalysisEnv env{s.analysis, s.names, s.aspects, 1, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(tAnalysis(*s.chart, 0, env).BUF);
}
BENCHMARK(BM_AnalysisCreate_Database)->Unit(benchmark::kMillisecond);

// The builder's own share: the same rows from memory.
void BM_ChartAll_InMemory(benchmark::State& state)
{
    runChartAll(state, setup().inMemory);
}
BENCHMARK(BM_ChartAll_InMemory)->Unit(benchmark::kMillisecond);

void BM_ValuesTotals_Database(benchmark::State& state)
{
    Setup& s = setup();
    CountingValues counted(s.values);
    for (auto _ : state) {
        // Fresh plus and minus records each pass, so every Totals call starts from new records.
        tValueRec plus, minus;
        tValues(s.chart.get(), 0, counted, s.aspects).Totals(plus, minus);
        benchmark::DoNotOptimize(plus);
    }
    state.counters["lookups/op"] = benchmark::Counter(double(counted.lookups) / double(state.iterations()));
}
BENCHMARK(BM_ValuesTotals_Database)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The QCoreApplication exists before anything else, and setup() runs after Initialize reads
    // the flags but before any benchmark.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    setup();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
