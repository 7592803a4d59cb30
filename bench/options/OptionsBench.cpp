#include "model/Formats.h"
#include "storage/Data.h"
#include "storage/Language.h"
#include "storage/LanguageTables.h"
#include "storage/Options.h"

#include "support/TestDocRoot.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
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

// Start with a configuration file of 200,000 lines (unknown keys kept as
// they are), then the option reads a first window makes.
void BM_StartWithA200000LineConfiguration(benchmark::State& state)
{
    QTemporaryDir dir;
    Formats formats;
    QByteArray text = "[Parameters]\nLatitude=47.22\n[Notes]\n";
    for (int i = 0; i < 200000; ++i)
        text += "note" + QByteArray::number(i) + "=some text of a line\n";
    {
        QFile f(dir.path() + QStringLiteral("/astro.cfg"));
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
            state.SkipWithError("cannot write astro.cfg");
    }
    for (auto _ : state) {
        auto options = TPCOptions::Create(dir.path() + u'/', formats, QLocale(QLocale::English));
        for (int i = 0; i < 10; ++i) {
            benchmark::DoNotOptimize(options->GetDisplayContent(DTNATAL));
            benchmark::DoNotOptimize(options->GetFont());
            benchmark::DoNotOptimize(options->GetDBCharts());
        }
    }
}
BENCHMARK(BM_StartWithA200000LineConfiguration)->Unit(benchmark::kMillisecond)->Iterations(3);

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

// About the size of the real table: 3000 texts in each of two languages.
class MemoryLanguage : public LanguageSource {
public:
    std::vector<LanguageRow> rows;
    MemoryLanguage()
    {
        for (int32_t n = 1; n <= 3000; ++n) {
            rows.push_back({1, 1, n, QStringLiteral("English text %1").arg(n)});
            if (n % 3 != 0)
                rows.push_back({31, 1, n, QStringLiteral("Nederlandse tekst %1").arg(n)});
        }
    }
    std::vector<LanguageRow> ReadAllRows() override { return rows; }
    QStringList LanguageNames() override { return {}; }
    void SetLanguageFilter(int32_t) override {}
    void OnRowsChanged(std::function<void()>) override {}
    void Activate() override {}
};

// 10,000 lookups spread over the numbers, a third of them falling back to English.
void BM_GetString10000(benchmark::State& state)
{
    MemoryLanguage source;
    tLanguage texts(source, 31);
    for (auto _ : state) {
        for (int32_t i = 0; i < 10000; ++i)
            benchmark::DoNotOptimize(texts.GetString(1 + (i * 7) % 3100));
    }
}
BENCHMARK(BM_GetString10000);

// The first lookup after an edit reads the whole LANGUAGE table again:
// here 3,000 texts beside the seed rows.
void BM_GetStringAfterEdit(benchmark::State& state)
{
    test::TestDocRoot root;
    TData data;
    data.SetDatabaseFolder(root.dbDir());
    {
        fb::FbStatement insert(data.LangTrans);
        insert.setSql(QStringLiteral("insert into LANGUAGE (LANGUAGE, TYP, NUM, TEXT) values (31, 1, ?, ?)"));
        for (int32_t n = 1000; n < 4000; ++n) {
            insert.setParam(0, n);
            insert.setParam(1, QStringLiteral("Nederlandse tekst %1").arg(n));
            insert.execute();
        }
    }
    LanguageTables tables(data);
    tLanguage texts(tables, 31);
    for (auto _ : state) {
        state.PauseTiming();
        data.LangTable.edit();
        data.LangTable.post();
        state.ResumeTiming();
        benchmark::DoNotOptimize(texts.GetString(1));
    }
}
BENCHMARK(BM_GetStringAfterEdit)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
