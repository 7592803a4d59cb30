// The chart entry dialog on the full atlas: from creation to shown (the
// setup's place search included), and one keystroke of its place search.
#include "../../tests/support/ProgramEnv.h"

#include "DataGenerator.h"
#include "dialogs/NewChartDlg.h"
#include "model/Chart.h"
#include "platform/FbStatement.h"
#include "storage/Data.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace selvanta::test {
namespace {

// The program's data with the shipped atlas instead of the tests' small one.
ProgramEnv& fullAtlas()
{
    static ProgramEnv env([](TestDocRoot& root) {
        QFile::remove(root.dbFile(QStringLiteral("astro.adb")));
        DataGeneratorOptions o;
        o.targetDir = root.dbDir();
        o.ifMissing = true;
        DataGenerator(o).run();
    });
    return env;
}

double cityCount()
{
    fb::FbStatement s(fullAtlas().data().AstroTrans);
    s.setSql(QStringLiteral("select count(*) from CITY"));
    s.execute();
    return s.fetch() ? s.value(0).toDouble() : 0;
}

void fillChart(tChart& c)
{
    c.NAME = QStringLiteral("Doe");
    c.BIRTHPLACE = QStringLiteral("Paris");
    c.COUNTRY = 250;
    c.DT = TDT{1990, 3, 15, 14, 5};
    c.ADJUST = -1.0;
}

void render(QWidget& w)
{
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    w.render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

void BM_OpenChartEntry(benchmark::State& state)
{
    fullAtlas();
    tChart chart;
    fillChart(chart);
    for (auto _ : state) {
        auto* dialog = new TNewChartDlg(nullptr, chart);
        dialog->show();
        render(*dialog);
        state.PauseTiming();
        delete dialog;
        state.ResumeTiming();
    }
    state.counters["cities"] = cityCount();
}
BENCHMARK(BM_OpenChartEntry)->Unit(benchmark::kMillisecond);

// Typing one more letter of a place: the search runs again and the list shows it.
void BM_PlaceSearchKeystroke(benchmark::State& state)
{
    fullAtlas();
    tChart chart;
    fillChart(chart);
    auto* dialog = new TNewChartDlg(nullptr, chart);
    dialog->show();
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("CityEd"));
    const QString word = QStringLiteral("Saint-");
    int n = 2;
    for (auto _ : state) {
        edit->setText(word.left(n));
        QCoreApplication::processEvents();
        render(*dialog);
        n = n == word.size() ? 2 : n + 1;
    }
    delete dialog;
}
BENCHMARK(BM_PlaceSearchKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvanta::test
