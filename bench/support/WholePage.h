#pragma once

#include "PaintWatch.h"

#include "dialogs/HtmlPanel.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <optional>

namespace selvanta::bench {

// Marks the time of every step of the document's layout: Qt lays a long
// document out in slices from a timer of its own, and a slice need not
// change the size it reports.
class LayoutSteps : public QObject {
public:
    LayoutSteps(QObject& layout, PaintWatch& watch, qint64& last) : watch_(watch), last_(last)
    {
        layout.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Timer)
            last_ = watch_.nowNs();
        return false;
    }

private:
    PaintWatch& watch_;
    qint64& last_;
};

// Runs the event loop until the page the view shows is whole, laid out to
// its last line and painted: the view holds the whole page (a long page's
// rest comes as a document of its own, which the view then shows), and no
// change of its document's size, no layout step and no paint came over a
// quiet spell (ten of Qt's layout slices) in which the event loop went idle.
// Returns when the last of them ended, on the watch's clock; nothing after
// ten minutes without such a spell (a profiler slows it down fifty times).
inline std::optional<qint64> waitForWholePage(PaintWatch& watch, QTextEdit& page)
{
    constexpr qint64 kQuietNs = 100'000'000;
    qint64 last = watch.nowNs();
    const QTextDocument* watched = nullptr;
    std::optional<LayoutSteps> steps;
    QMetaObject::Connection sized;
    const auto follow = [&] {
        if (page.document() == watched)
            return;
        watched = page.document();
        QAbstractTextDocumentLayout& layout = *watched->documentLayout();
        steps.emplace(layout, watch, last);
        QObject::disconnect(sized);
        sized = QObject::connect(&layout, &QAbstractTextDocumentLayout::documentSizeChanged,
                                 [&] { last = watch.nowNs(); });
        last = watch.nowNs();
    };
    const auto* panel = qobject_cast<const tHtmlPanel*>(&page);
    qint64 idleAt = -1;
    const QMetaObject::Connection idle = QObject::connect(QAbstractEventDispatcher::instance(),
                                                          &QAbstractEventDispatcher::aboutToBlock,
                                                          [&] { idleAt = watch.nowNs(); });
    // Wakes the idle loop to look again; seldom enough that a slowed-down
    // run (under a profiler) still finds the loop idle in between.
    QTimer look;
    look.start(50);
    std::optional<qint64> end;
    follow();
    while (watch.nowNs() < 600'000'000'000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        follow();
        // Qt lays a document out from its start: its last block is laid out in the last step.
        const bool whole =
            (!panel || panel->ShowsWholePage()) && watched->lastBlock().layout()->lineCount() > 0;
        const qint64 changed = std::max(last, watch.lastPaintNs());
        if (whole && idleAt > changed && watch.nowNs() - changed >= kQuietNs) {
            end = changed;
            break;
        }
    }
    QObject::disconnect(sized);
    QObject::disconnect(idle);
    return end;
}

}  // namespace selvanta::bench
