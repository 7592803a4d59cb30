// The chart setup from creation to shown on the whole catalogue, and Add of
// one catalogue row (the trial chart that checks it, then the post).
#include "../../tests/support/ProgramEnv.h"

#include "dialogs/ChartSetup.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace selvanta::test {
namespace {

// One environment, built on the first call and kept for the whole run, so every benchmark in this
// file works on the same data.
ProgramEnv& program()
{
    static ProgramEnv env;
    return env;
}

void BM_OpenChartSetup(benchmark::State& state)
{
    program();
    for (auto _ : state) {
        // Untimed: the planet table is closed and both option lists are cleared, so each timed
        // construction finds the table closed and the lists empty.
        state.PauseTiming();
        Data->PlanetTable.close();
        MainOptions->ClearOptionList();
        MainOptions->ClearPlanetList();
        state.ResumeTiming();
        auto* dialog = new TChartSetup(nullptr, nullptr);
        dialog->show();
        QImage image(dialog->size(), QImage::Format_ARGB32_Premultiplied);
        dialog->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        dialog->reject();  // frees itself
        // Runs the pending deferred delete now, so the dialog is gone before the next iteration
        // and its teardown stays out of the timing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenChartSetup)->Unit(benchmark::kMillisecond);

void BM_AddCatalogueRow(benchmark::State& state)
{
    program();
    auto* dialog = new TChartSetup(nullptr, nullptr);
    dialog->show();
    // Typed once before the loop; every Add click works from this search.
    dialog->findChild<QLineEdit*>(QStringLiteral("FindEd"))->setText(QStringLiteral("Sirius"));
    auto* add = dialog->findChild<QPushButton*>(QStringLiteral("AddBtn"));
    auto* remove = dialog->findChild<QPushButton*>(QStringLiteral("RemoveBtn"));
    for (auto _ : state) {
        add->click();
        state.PauseTiming();
        // The check and the Remove are untimed; removing the row again gives every Add the same
        // starting table, and a NUM other than 114 fails the run.
        if (Data->PlanetTable.fieldByName(QStringLiteral("NUM")).asInteger() != 114)
            state.SkipWithError("Sirius was not added");
        remove->click();
        state.ResumeTiming();
    }
    // Rejecting, then flushing deferred deletes, frees the dialog before the function returns.
    dialog->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_AddCatalogueRow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvanta::test
