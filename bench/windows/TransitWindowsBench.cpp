#include "../../tests/windows/ProgramData.h"
#include "../../tests/windows/WindowFixture.h"

#include "windows/NatalWindow.h"
#include "windows/PrevisionsWindow.h"
#include "windows/TransitsWindow.h"
#include "dialogs/HtmlPanel.h"
#include "../support/PaintWatch.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>

#include <benchmark/benchmark.h>

namespace selvanta::test {
namespace {

// What is timed: to the first screens of the page painted, or on to the
// whole page in the view and painted again.
enum class Until { FirstPaint, WholePage };

// Chart 2 > Transits (or Previsions) of a natal window with the dialog
// answered by fill, to the new window shown, exposed and its page painted;
// the window's own figure as a counter.
template <class W>
void openFromCommand(benchmark::State& state, Until until, const char* command,
                     const std::function<void(QDialog&)>& fill, const std::function<double(W&)>& count,
                     const char* counter)
{
    ProgramData program;
    WindowEnv env;
    env.options.documentRoot = QStringLiteral(SELVANTA_DATA_DIR);
    DataPlanets planets;
    env.options.display[dtTransits] = {"name", "aspects", "analysis"};
    tChart chart;
    WindowEnv::fillChart(chart);
    TNatalWindow* natal = CreateNatalWindow(env.owner, TChartParm{&chart, nullptr}, false);
    env.dialogs.onExec = [&](QDialog& d) {
        fill(d);
        d.accept();
        return d.result();
    };
    QAction* item = natal->item(command);
    double figure = 0;
    bench::PaintWatch watch;
    for (auto _ : state) {
        watch.reset();
        item->trigger();
        auto* w = dynamic_cast<W*>(natal->ownedWindows().last());
        if (!w) {
            state.SkipWithError("no window opened");
            break;
        }
        QWidget& page = *w->HtmlPanel()->viewport();
        if (!watch.waitForPaint(page)) {
            state.SkipWithError("the page was never painted");
            break;
        }
        // The rest of a long page comes after the first paint, and is painted.
        if (until == Until::WholePage && !watch.waitForPaint(page, watch.count(&page))) {
            state.SkipWithError("the whole page was never painted");
            break;
        }
        state.PauseTiming();
        figure = count(*w);
        natal->destroyOwnedWindows();
        state.ResumeTiming();
    }
    state.counters[counter] = figure;
}

// Twelve months of all ten bodies: the search, the weights, the tables and
// the interpretation.
void openTransitsWindow(benchmark::State& state, Until until)
{
    openFromCommand<TTransitsWindow>(
        state, until, "TransitsItem",
        [](QDialog& d) {
            d.findChild<QListWidget*>(QStringLiteral("PlanetsLB"))->selectAll();
            d.findChild<QLineEdit*>(QStringLiteral("DateEd"))->setText(QStringLiteral("03/07/2026"));
            d.findChild<QLineEdit*>(QStringLiteral("StepED"))->setText(QStringLiteral("12"));
        },
        [](TTransitsWindow& w) { return double(w.TRANS.Count()); }, "transits");
}
void BM_OpenTransitsWindow(benchmark::State& state)
{
    openTransitsWindow(state, Until::FirstPaint);
}
BENCHMARK(BM_OpenTransitsWindow)->Unit(benchmark::kMillisecond);
void BM_OpenTransitsWindowWholePage(benchmark::State& state)
{
    openTransitsWindow(state, Until::WholePage);
}
BENCHMARK(BM_OpenTransitsWindowWholePage)->Unit(benchmark::kMillisecond);

// A thousand daily moments: a chart and a day comparison each, the table.
void openPrevisionsWindow(benchmark::State& state, Until until)
{
    openFromCommand<TPrevisionsWindow>(
        state, until, "PrevisionsItem",
        [](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("DateEd"))->setText(QStringLiteral("03/07/2026"));
            d.findChild<QLineEdit*>(QStringLiteral("TimeED"))->setText(QStringLiteral("10:00"));
            d.findChild<QLineEdit*>(QStringLiteral("StepED"))->setText(QStringLiteral("1.00"));
            d.findChild<QLineEdit*>(QStringLiteral("NumED"))->setText(QStringLiteral("1000"));
        },
        [](TPrevisionsWindow& w) { return double(w.PREV.size()); }, "moments");
}
void BM_OpenPrevisionsWindow(benchmark::State& state)
{
    openPrevisionsWindow(state, Until::FirstPaint);
}
BENCHMARK(BM_OpenPrevisionsWindow)->Unit(benchmark::kMillisecond);
void BM_OpenPrevisionsWindowWholePage(benchmark::State& state)
{
    openPrevisionsWindow(state, Until::WholePage);
}
BENCHMARK(BM_OpenPrevisionsWindowWholePage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvanta::test
