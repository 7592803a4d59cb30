#include "../../tests/windows/RealPages.h"

#include "windows/NatalWindow.h"
#include "windows/PrevisionsWindow.h"
#include "windows/TransitsWindow.h"
#include "dialogs/HtmlPanel.h"
#include "../support/PaintWatch.h"
#include "../support/WholePage.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <optional>

#include <benchmark/benchmark.h>

namespace selvanta::test {
namespace {

// What is timed: to the first screens of the page painted, or on to the
// whole page in the view, laid out and painted; or, while the rest of the
// page comes, how long a key waits for its answer.
enum class Until { FirstPaint, WholePage, KeyAnswered };

// A person presses Page Down on the window afterNs from now, as the first
// screens are painted and the rest of the page comes: how long from the
// press until the page has scrolled, on the watch's clock; nothing when it
// never does within five seconds. The key goes to the window as the window
// system's does, to whatever has the focus there.
std::optional<qint64> keyWait(bench::PaintWatch& watch, QWidget& window, const QScrollBar& bar, qint64 afterNs)
{
    const qint64 pressNs = watch.nowNs() + afterNs;
    bool pressed = false;
    std::optional<qint64> scrolledNs;
    const QMetaObject::Connection scrolled = QObject::connect(&bar, &QScrollBar::valueChanged, [&] {
        if (pressed && !scrolledNs)
            scrolledNs = watch.nowNs();
    });
    QTimer press;
    press.setSingleShot(true);
    // Qt's default timer may fire early by a twentieth of its time: a
    // press before its moment would seem answered before it was made.
    press.setTimerType(Qt::PreciseTimer);
    QObject::connect(&press, &QTimer::timeout, [&] {
        pressed = true;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(window.windowHandle(), new QKeyEvent(type, Qt::Key_PageDown, Qt::NoModifier));
    });
    press.start(int(afterNs / 1'000'000));
    while (!scrolledNs && watch.nowNs() < pressNs + 5'000'000'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(scrolled);
    if (!scrolledNs)
        return std::nullopt;
    return *scrolledNs - pressNs;
}

// Chart 2 > Transits (or Previsions) of a natal window with the dialog
// answered by fill, to the new window shown, exposed and its page painted;
// the window's own figure as a counter.
template <class W>
void openFromCommand(benchmark::State& state, Until until, const char* command,
                     const std::function<void(QDialog&)>& fill, const std::function<double(W&)>& count,
                     const char* counter)
{
    RealPages pages(QStringLiteral(SELVANTA_DATA_DIR));
    TNatalWindow* natal = pages.natal;
    pages.env.dialogs.onExec = [&](QDialog& d) {
        fill(d);
        d.accept();
        return d.result();
    };
    QAction* item = natal->item(command);
    double figure = 0;
    qint64 longestWaitNs = 0;
    int keys = 0;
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
        qint64 endNs = watch.nowNs();
        if (until == Until::KeyAnswered) {
            // From the first paint to well past the whole page, a press every 25 ms.
            const std::optional<qint64> wait =
                keyWait(watch, *w, *w->HtmlPanel()->verticalScrollBar(), (keys++ % 16) * 25'000'000);
            if (!wait) {
                state.SkipWithError("the page never answered the key");
                break;
            }
            longestWaitNs = std::max(longestWaitNs, *wait);
            state.SetIterationTime(double(*wait) / 1e9);
            state.PauseTiming();
            bench::waitForWholePage(watch, *w->HtmlPanel());
            natal->destroyOwnedWindows();
            state.ResumeTiming();
            continue;
        }
        if (until == Until::WholePage) {
            const std::optional<qint64> whole = bench::waitForWholePage(watch, *w->HtmlPanel());
            if (!whole) {
                state.SkipWithError("the whole page was never laid out");
                break;
            }
            endNs = *whole;
        }
        // To the last change, not to the end of the quiet spell that shows it was the last.
        state.SetIterationTime(double(endNs) / 1e9);
        state.PauseTiming();
        figure = count(*w);
        natal->destroyOwnedWindows();
        state.ResumeTiming();
    }
    state.counters[counter] = figure;
    if (until == Until::KeyAnswered)
        state.counters["longest_wait_ms"] = double(longestWaitNs) / 1e6;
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
BENCHMARK(BM_OpenTransitsWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->MeasureProcessCPUTime();
void BM_OpenTransitsWindowWholePage(benchmark::State& state)
{
    openTransitsWindow(state, Until::WholePage);
}
BENCHMARK(BM_OpenTransitsWindowWholePage)->Unit(benchmark::kMillisecond)->UseManualTime()->MeasureProcessCPUTime();

// How long Page Down waits for its answer, pressed from the first paint of
// the year of transits on until the whole page is laid out: the time is the
// mean wait, longest_wait_ms the longest.
void BM_TransitsWindowAnswersKeys(benchmark::State& state)
{
    openTransitsWindow(state, Until::KeyAnswered);
}
BENCHMARK(BM_TransitsWindowAnswersKeys)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(32);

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
BENCHMARK(BM_OpenPrevisionsWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->MeasureProcessCPUTime();
void BM_OpenPrevisionsWindowWholePage(benchmark::State& state)
{
    openPrevisionsWindow(state, Until::WholePage);
}
BENCHMARK(BM_OpenPrevisionsWindowWholePage)->Unit(benchmark::kMillisecond)->UseManualTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace selvanta::test
