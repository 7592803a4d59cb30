// The locality atlas opened on the full atlas (about 128,000 localities).
#include "DataGenerator.h"
#include "dialogs/CityFileDlg.h"
#include "storage/Data.h"
#include "storage/Globals.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace selvanta {
namespace {

// The four files with the full atlas, made once for the run.
struct FullAtlas {
    FullAtlas()
    {
        DataGeneratorOptions o;
        o.dataDir = QStringLiteral(SELVANTA_DATA_DIR);
        o.targetDir = dir.path() + QStringLiteral("/dbfiles-2.5");
        qputenv("FIREBIRD_LOCK", (dir.path() + QStringLiteral("/lock")).toLocal8Bit());
        DataGenerator(o).run();
        data = std::make_unique<TData>();
        data->SetDatabaseFolder(o.targetDir);
        Data = data.get();
    }
    ~FullAtlas() { Data = nullptr; }
    QTemporaryDir dir;
    std::unique_ptr<TData> data;
};

FullAtlas& atlas()
{
    static FullAtlas a;
    return a;
}

// From the Database menu's start (the table closed, its filter off) to the
// dialog shown and painted once; with the table already open as the second argument.
void BM_OpenLocalityAtlas(benchmark::State& state)
{
    TIBTable2& cities = atlas().data->CityTable;
    const bool open = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        cities.close();
        cities.SetFilterText(QString());
        cities.SetFiltered(false);
        if (open)
            cities.open();
        state.ResumeTiming();
        auto* dlg = new TCityFileDlg(nullptr, QString(), 0, EditorUse::DatabaseMenu);
        dlg->show();
        QImage image(dlg->size(), QImage::Format_ARGB32_Premultiplied);
        dlg->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        delete dlg;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLocalityAtlas)->ArgName("open")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvanta

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    selvanta::atlas();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
