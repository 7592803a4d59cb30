#include "../../tests/support/ProgramEnv.h"

#include "interpretation/AnalyseDlg.h"
#include "interpretation/AnalysisTextFile.h"
#include "interpretation/AnalysisTransfer.h"
#include "storage/Data.h"
#include "storage/Options.h"
#include "../support/BenchMain.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace selvanta::test {
namespace {

constexpr int32_t Language = 33;  // not seeded: the section holds only the benchmark's rows

// A section of n texts of a few lines each, as the file carries them.
QByteArray sectionFile(int n)
{
    QString text;
    for (int i = 0; i < n; ++i)
        text += AnalysisRecordText({1 + i % 6, 1 + i / 144, 1 + (i / 12) % 12, i % 12,
                                    QStringLiteral("<p>Text %1 of the section, with a second line.<br>"
                                                   "And a third one with a [$N] marker.</p>")
                                        .arg(i)});
    return text.toUtf8();
}

void importSection(ProgramEnv& env, const QByteArray& file)
{
    TIBTable2& table = env.data().AnaTable;
    FilterAnalysisTable(table, AnalysisFilter(Language, 0));
    ImportAnalysisSection(table, Language, 0, ReadAnalysisFile(file, QStringLiteral("section.txt")));
    env.data().AnaTrans.commit();
}

// Import of a new 1,000-record section, committed.
void BM_ImportSection(benchmark::State& state)
{
    ProgramEnv env;
    const QByteArray file = sectionFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        ProgramEnv::exec(env.data().AnaTrans, QStringLiteral("delete from ANALYSIS where LANGUAGE = 33"));
        env.data().AnaTrans.commit();
        state.ResumeTiming();
        importSection(env, file);
    }
}
BENCHMARK(BM_ImportSection)->Arg(1000)->Unit(benchmark::kMillisecond);

// Export of that section to a file.
void BM_ExportSection(benchmark::State& state)
{
    ProgramEnv env;
    importSection(env, sectionFile(static_cast<int>(state.range(0))));
    const QString fileName = env.root.path() + QStringLiteral("export.txt");
    for (auto _ : state) {
        TIBTable2& table = env.data().AnaTable;
        FilterAnalysisTable(table, AnalysisFilter(Language, 0));
        ExportAnalysisSection(table, fileName);
    }
}
BENCHMARK(BM_ExportSection)->Arg(1000)->Unit(benchmark::kMillisecond);

// The sections dialog from creation to its first paint, on the generated
// ANALYSIS table (English, three sections of over 500 rows each).
void BM_SectionsDialogShown(benchmark::State& state)
{
    ProgramEnv env;
    for (auto _ : state) {
        auto* dlg = new TAnalyseDlg(nullptr);
        dlg->show();
        QImage image(dlg->size(), QImage::Format_ARGB32_Premultiplied);
        dlg->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        delete dlg;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SectionsDialogShown)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvanta::test

int main(int argc, char** argv)
{
    return selvanta::bench::runBenchmarks<QApplication>(argc, argv);
}
