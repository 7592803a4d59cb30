// The preferences from creation to shown (every control filled, PLANETS
// opened and the options' items read again, as after the chart-object
// settings closed), and stepping through every PLANETS row in the
// chart-object settings.
#include "../../tests/support/ProgramEnv.h"

#include "dialogs/OptionsDlg.h"
#include "dialogs/PlanetDlg.h"
#include "platform/DbNavigator.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include <QImage>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace selvanta::test {
namespace {

ProgramEnv& program()
{
    static ProgramEnv env;
    return env;
}

void render(QWidget& w)
{
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    w.render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

void BM_OpenPreferences(benchmark::State& state)
{
    program();
    for (auto _ : state) {
        state.PauseTiming();
        Data->PlanetTable.close();
        MainOptions->ClearOptionList();
        MainOptions->ClearPlanetList();
        state.ResumeTiming();
        auto* dialog = new TOptionsDlg(nullptr);
        dialog->show();
        render(*dialog);
        state.PauseTiming();
        delete dialog;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPreferences)->Unit(benchmark::kMillisecond);

// From the first row to the last with the navigator's Next, each row shown.
void BM_StepThroughPlanets(benchmark::State& state)
{
    program();
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* dialog = new TPlanetDlg(nullptr, -200);
        dialog->show();
        Data->PlanetTable.first();
        QToolButton* next = dialog->findChild<fb::DbNavigator*>(QStringLiteral("DBNavigator1"))
                                ->button(fb::DbNavigator::Next);
        state.ResumeTiming();
        while (!Data->PlanetTable.eof())
            next->click();
        rows = Data->PlanetTable.fetchedCount();
        state.PauseTiming();
        dialog->reject();
        delete dialog;
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_StepThroughPlanets)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvanta::test
