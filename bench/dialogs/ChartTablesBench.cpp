// The chart file editor on a 10,000-row chart table: from creation to shown,
// and Remove all of 10,000 filtered rows.
#include "../../tests/support/ProgramEnv.h"

#include "dialogs/ChartDBDlg.h"
#include "platform/FbStatement.h"
#include "storage/Data.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace selvanta::test {
namespace {

ProgramEnv& env()
{
    static ProgramEnv e;
    return e;
}

// 10,000 charts of the given type: 100 x 100 names.
void insertCharts(int chartType)
{
    ProgramEnv::exec(Data->ChartTrans,
                     QStringLiteral("insert into CHARTS (NAME, CHARTTYPE, P1) "
                                    "with recursive a(i) as (select 1 from rdb$database union all "
                                    "select i + 1 from a where i < 100) "
                                    "select 'N' || x.i || '_' || y.i, ?, x.i * 3.6 from a x cross join a y"),
                     {chartType});
    Data->ChartTrans.commitRetaining();
}

double rowCount()
{
    fb::FbStatement s(Data->ChartTrans);
    s.setSql(QStringLiteral("select count(*) from CHARTS"));
    s.execute();
    return s.fetch() ? s.value(0).toDouble() : 0;
}

void render(QWidget& w)
{
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    w.render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

void BM_OpenChartFileEditor(benchmark::State& state)
{
    env();
    if (rowCount() < 10000)
        insertCharts(0);
    for (auto _ : state) {
        // As the Database menu does: the table opened, then the editor.
        Data->ChartTable.close();
        Data->ChartTable.open();
        auto* editor = new TChartDBDlg(nullptr, EditorUse::DatabaseMenu);
        editor->show();
        render(*editor);
        state.PauseTiming();
        delete editor;
        state.ResumeTiming();
    }
    state.counters["rows"] = rowCount();
}
BENCHMARK(BM_OpenChartFileEditor)->Unit(benchmark::kMillisecond);

// Remove all from the editor's menu with a type filter that selects 10,000
// of the table's rows.
void BM_RemoveAllFiltered(benchmark::State& state)
{
    env();
    for (auto _ : state) {
        state.PauseTiming();
        insertCharts(1);
        Data->ChartTable.close();
        Data->ChartTable.open();
        auto* editor = new TChartDBDlg(nullptr, EditorUse::DatabaseMenu);
        Data->ChartTable.SetFilterText(QStringLiteral("CHARTTYPE=1"));
        Data->ChartTable.SetFiltered(true);
        env().messages.answers = {mbOK};
        auto* remove = editor->findChild<QAction*>(QStringLiteral("Remove1"));
        state.ResumeTiming();
        remove->trigger();
        state.PauseTiming();
        delete editor;
        state.ResumeTiming();
    }
    state.counters["rows left"] = rowCount();
}
BENCHMARK(BM_RemoveAllFiltered)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvanta::test
