// Start-up to the first window, recalculation of a chart table and the time-zone lookup.
#include "app/DataChartStore.h"
#include "app/MainForm.h"
#include "model/Chart.h"
#include "platform/FbStatement.h"
#include "platform/MessageService.h"
#include "storage/Data.h"
#include "storage/DocumentRoot.h"
#include "support/TestDocRoot.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QFile>

#include <sys/resource.h>

using namespace selvanta;

// The data module and the main form up to the first window, and their end.
static void startAndEnd(const QString& documentRoot)
{
    TData data;
    Data = &data;
    TMainForm form(documentRoot);
    form.Start();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(form.ownedWindows().size());
    Data = nullptr;
}

// A home place is set: the first-run question is no part of a start.
static bool writeConfig(const QString& documentRoot, const QByteArray& parameters)
{
    QFile cfg(documentRoot + QStringLiteral("astro.cfg"));
    return cfg.open(QIODevice::WriteOnly) && cfg.write("[Parameters]\nBirthplace=Zurich\nCountry=756\n" + parameters) >= 0;
}

static void BM_StartUpToFirstWindow(benchmark::State& state)
{
    ScriptedMessages messages;
    ScopedMessages scoped(messages);
    for (auto _ : state) {
        state.PauseTiming();
        test::TestDocRoot root;
        setDocumentRootOverride(root.path());
        if (!writeConfig(root.path(), {}))
            state.SkipWithError("cannot write astro.cfg");
        state.ResumeTiming();
        startAndEnd(root.path());
    }
    setDocumentRootOverride(QString());
}
BENCHMARK(BM_StartUpToFirstWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

static void fillCharts(TData& data, int n)
{
    fb::FbStatement ins(data.ChartTrans);
    ins.setSql(QStringLiteral("insert into CHARTS (NAME, DT, TM, HOUSETYPE, LONGITUDE, LATITUDE, ADJUST, COUNTRY) "
                              "values (?, ?, '12:00', 0, -8.32, 47.22, -1, 756)"));
    for (int i = 0; i < n; ++i) {
        ins.setParam(0, QStringLiteral("chart %1").arg(i));
        ins.setParam(1, QDate(1920, 1, 1).addDays(i * 7));
        ins.execute();
    }
    data.ChartTrans.commit();
}

// "LastChart" -1 (the chart of the moment was closed unsaved) with 20,000 saved charts.
static void BM_StartUpLastChartMinusOne20000(benchmark::State& state)
{
    ScriptedMessages messages;
    ScopedMessages scoped(messages);
    test::TestDocRoot root;
    setDocumentRootOverride(root.path());
    {
        TData data;
        data.SetDatabaseFolder(root.dbDir());
        fillCharts(data, 20000);
    }
    if (!writeConfig(root.path(), "LastChart=-1\n"))
        state.SkipWithError("cannot write astro.cfg");
    for (auto _ : state)
        startAndEnd(root.path());
    setDocumentRootOverride(QString());
}
BENCHMARK(BM_StartUpLastChartMinusOne20000)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_RecalcAll10000(benchmark::State& state)
{
    test::TestDocRoot root;
    TData data;
    data.SetDatabaseFolder(root.dbDir());
    Data = &data;
    PlanetSource* previous = PlanetSource::install(&data);
    fillCharts(data, 10000);
    for (auto _ : state)
        data.RecalcAll();
    PlanetSource::install(previous);
    Data = nullptr;
}
BENCHMARK(BM_RecalcAll10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// One save as the window does it (look the row up, append or edit, write,
// post, commit) on a chart table of 100,000 rows, opened afresh with its row
// limit as the program opens it: a new chart (0) and an overwrite of the last
// row (1), which lies past the limit; peak memory, and how much the saves
// raised it, beside it.
static void BM_SaveChart100000(benchmark::State& state)
{
    test::TestDocRoot root;
    TData data;
    data.SetDatabaseFolder(root.dbDir());
    fillCharts(data, 100000);
    int32_t lastKey = 0;
    {
        fb::FbStatement s(data.ChartTrans);
        s.setSql(QStringLiteral("select max(IDX) from CHARTS"));
        s.execute();
        if (s.fetch())
            lastKey = s.value(0).toInt();
        data.ChartTrans.commit();
    }
    const bool overwrite = state.range(0) == 1;
    DataChartStore store(data);
    tChart chart;
    chart.DT = TDT::fromFields(1990, 5, 6, 7, 8);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    for (auto _ : state) {
        state.PauseTiming();
        data.ChartTable.close();
        data.ChartTable.open();
        state.ResumeTiming();
        chart.INDEX = overwrite ? lastKey : -1;
        if (store.LocateChart(chart.INDEX))
            store.EditCurrent();
        else
            store.Append();
        store.UnloadAndPost(chart);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
    state.counters["peak_growth_MB"] = double(usage.ru_maxrss - before.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_SaveChart100000)->ArgName("overwrite")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

static void BM_FindAdjust10000(benchmark::State& state)
{
    test::TestDocRoot root;
    TData data;
    data.SetDatabaseFolder(root.dbDir());
    tChart chart;
    chart.COUNTRY = 756;
    chart.LG = -8.32;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            chart.DT = TDT::fromFields(1920 + i % 100, 1 + i % 12, 1 + i % 28, i % 24, 0);
            benchmark::DoNotOptimize(data.FindAdjust(chart));
        }
    }
}
BENCHMARK(BM_FindAdjust10000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
