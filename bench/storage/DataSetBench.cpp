// The data layer with an atlas of 100,000 synthetic localities: opening the
// ordered, collated CITY table, typing into LocateString, one post with its refresh.
#include "platform/FbStatement.h"
#include "storage/Data.h"
#include "support/TestDocRoot.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <random>

using namespace selvanta;

namespace {

// Sizes of the three tables the Atlas fills; kLanguageRows also fixes the last NUM that
// BM_LocateInLanguageBuffer looks for.
constexpr int kLocalities = 100000;
constexpr int kLanguageRows = 3000;
constexpr int kAnalysisRows = 20000;

// Pronounceable names with a few accents, so prefixes narrow step by step.
QString syntheticName(std::mt19937& rng)
{
    static const char* const syllables[] = {"ba", "be", "bo", "ca", "ch", "da", "de", "dü", "el", "en", "fa", "fe",
                                            "ga", "gé", "ha", "he", "il", "in", "ka", "ko", "la", "le", "lo", "ma",
                                            "mé", "na", "no", "ol", "pa", "pe", "ra", "ri", "ro", "sa", "sch", "se",
                                            "st", "ta", "te", "tü", "va", "ve", "wa", "we", "zu", "zo"};
    static const char* const endings[] = {"", "burg", "dorf", "ville", "ton", "heim", "stadt", "berg", "ac", "ia"};
    // The distribution bounds are inclusive: a name has 2 to 4 syllables plus an ending that may
    // be empty, e.g. "ba" + "sch" + "burg" gives "Baschburg".
    std::uniform_int_distribution<int> syl(0, std::size(syllables) - 1), end(0, std::size(endings) - 1), len(2, 4);
    QString s;
    for (int i = len(rng); i > 0; --i)
        s += QString::fromUtf8(syllables[syl(rng)]);
    s += QString::fromUtf8(endings[end(rng)]);
    // Every syllable is non-empty, so s always has a first character to capitalise.
    s[0] = s[0].toUpper();
    return s;
}

struct Atlas {
    test::TestDocRoot root;
    std::unique_ptr<TData> data = std::make_unique<TData>();

    Atlas()
    {
        data->SetDatabaseFolder(root.dbDir());
        // A fixed seed yields the same names on every run, so the typed prefixes meet the same
        // rows each time.
        std::mt19937 rng(1931);
        fb::FbStatement ins(data->AstroTrans);
        ins.setSql(QStringLiteral("insert into CITY (CITY, COUNTRY, STATE, LATITUDE, LONGITUDE) values (?, ?, ?, ?, ?)"));
        for (int i = 0; i < kLocalities; ++i) {
            ins.setParam(0, syntheticName(rng));
            // Country cycles over 1 to 200 and state over 0 to 29; latitude spans -90 to 89.99 and
            // longitude -180 to 179.99, e.g. i = 12345 gives latitude 123.45 - 90 = 33.45.
            ins.setParam(1, 1 + i % 200);
            ins.setParam(2, i % 30);
            ins.setParam(3, (i % 18000) / 100.0 - 90.0);
            ins.setParam(4, (i % 36000) / 100.0 - 180.0);
            ins.execute();
        }
        data->AstroTrans.commit();

        fb::FbStatement lang(data->LangTrans);
        lang.setSql(QStringLiteral("insert into LANGUAGE (LANGUAGE, TYP, NUM, TEXT) values (?, 0, ?, ?)"));
        for (int i = 0; i < kLanguageRows; ++i) {
            // Languages 2, 3 and 4 with NUM 1000 to 3999; the last row, i = 2999, is language 4,
            // NUM 3999.
            lang.setParam(0, 2 + i / 1000);
            lang.setParam(1, 1000 + i);
            lang.setParam(2, syntheticName(rng));
            lang.execute();
        }
        data->LangTrans.commit();

        fb::FbStatement ana(data->AnaTrans);
        ana.setSql(QStringLiteral("insert into ANALYSIS values (1, ?, 1, ?, ?, 0, ?)"));
        for (int i = 0; i < kAnalysisRows; ++i) {
            ana.setParam(0, i / 1000);
            ana.setParam(1, i % 30);
            ana.setParam(2, i % 1000 / 30);
            // Each analysis row carries a 400-character text, so the table is heavy to read in
            // full.
            ana.setParam(3, QString(400, QLatin1Char('x')));
            ana.execute();
        }
        data->AnaTrans.commit();
    }
};

Atlas& atlas()
{
    // Built once, on first call; the same tables and their open, filtered state are shared by
    // every benchmark that follows.
    static Atlas a;
    return a;
}

// Counts the row-set queries on CITY through the statement trace hook; selects keyed on
// RDB$DB_KEY, which address a single row, are left out.
struct SelectCounter {
    int selects = 0;
    SelectCounter()
    {
        fb::FbStatement::setTraceHook([this](const QString& sql) {
            if (sql.startsWith(QLatin1String("select \"CITY\".*")) && !sql.contains(QLatin1String("RDB$DB_KEY =")))
                ++selects;
        });
    }
    // Clears the hook so the lambda holding this is not called after the counter is gone.
    ~SelectCounter() { fb::FbStatement::setTraceHook({}); }
};

void BM_OpenCityToFirstFetch(benchmark::State& state)
{
    TIBTable2& t = atlas().data->CityTable;
    for (auto _ : state) {
        // Closing first makes each iteration open the table anew rather than reuse rows already
        // fetched.
        t.close();
        t.open();
        benchmark::DoNotOptimize(t.fieldByName(QStringLiteral("CITY")).asString());
    }
}
BENCHMARK(BM_OpenCityToFirstFetch)->Unit(benchmark::kMillisecond);

void BM_OpenCityFetchFirst1000(benchmark::State& state)
{
    TIBTable2& t = atlas().data->CityTable;
    for (auto _ : state) {
        t.close();
        t.open();
        t.fetchAll();  // Rows 1000
        // Expects fetchAll to stop at 1000 rows of the 100,000.
        if (t.fetchedCount() != 1000)
            state.SkipWithError("expected 1000 rows");
    }
}
BENCHMARK(BM_OpenCityFetchFirst1000)->Unit(benchmark::kMillisecond);

// Typing a name letter by letter, then deleting back to two letters.
void typeAndDelete(benchmark::State& state, const QString& word)
{
    TIBTable2& t = atlas().data->CityTable;
    // For "Zubadorf" the keys are Z up to Zubadorf (8) and then Zubador back to Zu (6): 14
    // LocateString calls per iteration.
    QStringList keys;
    for (int n = 1; n <= word.size(); ++n)
        keys << word.left(n);
    for (int n = word.size() - 1; n >= 2; --n)
        keys << word.left(n);
    int selects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        t.close();
        // Done while paused, so each iteration starts from the same unfiltered, reopened table
        // without that reset being timed.
        t.SetFiltered(false);
        t.SetFilterText(QString());
        t.open();
        state.ResumeTiming();
        // Made after ResumeTiming, so it counts only the selects of this iteration's keystrokes;
        // the reported count is the last iteration's.
        SelectCounter counter;
        for (const QString& k : keys)
            t.LocateString(QStringLiteral("CITY"), k);
        selects = counter.selects;
    }
    state.counters["keystrokes"] = static_cast<double>(keys.size());
    state.counters["selects"] = selects;
    // Rate of keys times iterations over the time, inverted: the time one keystroke takes on
    // average.
    state.counters["time_per_keystroke"] = benchmark::Counter(
        static_cast<double>(keys.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LocateStringNarrowingOnTheServer(benchmark::State& state) { typeAndDelete(state, QStringLiteral("Zubadorf")); }
BENCHMARK(BM_LocateStringNarrowingOnTheServer)->Unit(benchmark::kMillisecond);

void BM_LocateStringWithinFirstRows(benchmark::State& state) { typeAndDelete(state, QStringLiteral("Baba")); }
BENCHMARK(BM_LocateStringWithinFirstRows)->Unit(benchmark::kMillisecond);

// The lazy fetch reads one row at open, however large the table.
void BM_OpenAnalysisUnfiltered(benchmark::State& state)
{
    TIBTable2& t = atlas().data->AnaTable;
    for (auto _ : state) {
        t.close();
        t.open();
        // Opening a table of 20,000 rows must leave exactly one row fetched.
        if (t.fetchedCount() != 1)
            state.SkipWithError("expected one fetched row");
    }
}
BENCHMARK(BM_OpenAnalysisUnfiltered)->Unit(benchmark::kMillisecond);

// Locate of the last row among the language texts, all of them in the buffer.
void BM_LocateInLanguageBuffer(benchmark::State& state)
{
    TIBTable2& t = atlas().data->LangTable;
    t.open();
    t.fetchAll();
    state.counters["rows"] = t.fetchedCount();
    for (auto _ : state) {
        // Looks for language 4, NUM 3999, the last row the Atlas inserted.
        if (!t.locate(QStringLiteral("LANGUAGE;NUM"), {4, 1000 + kLanguageRows - 1}))
            state.SkipWithError("not found");
    }
}
BENCHMARK(BM_LocateInLanguageBuffer)->Unit(benchmark::kMicrosecond);

void BM_PostWithRefresh(benchmark::State& state)
{
    TIBTable2& t = atlas().data->CityTable;
    // The shared CITY table may still be filtered from the typing benchmarks; it is reset and
    // reopened before the timed loop.
    t.close();
    t.SetFiltered(false);
    t.open();
    double lat = 0.0;
    for (auto _ : state) {
        t.edit();
        // The latitude grows by 0.01 on each post, so every edit changes the row.
        t.fieldByName(QStringLiteral("LATITUDE")).setValue(lat += 0.01);
        t.post();
    }
    // Rolls back the posted edits so the atlas stays as inserted for any later benchmark.
    atlas().data->AstroTrans.rollback();
}
BENCHMARK(BM_PostWithRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Builds the atlas before any benchmark runs, so its inserts are timed in none of them.
    atlas();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
