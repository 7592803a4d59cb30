#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QWidget>

namespace selvanta::bench {

// Counts the paint events every widget receives, the whole application over.
// A window that is not exposed draws nothing whatever repaint() is asked, so
// a window benchmark waits for the paint it times and checks that it came.
class PaintWatch : public QObject {
public:
    PaintWatch()
    {
        QCoreApplication::instance()->installEventFilter(this);
        clock_.start();
    }
    ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    int count(const QWidget* w) const { return paints_.value(w); }
    // Before a command that creates a window: a new widget may take the
    // address of one destroyed before.
    void reset()
    {
        paints_.clear();
        clock_.restart();
        lastPaintNs_ = 0;
    }
    // Since reset(): nanoseconds now, and at the end of the last paint.
    qint64 nowNs() const { return clock_.nsecsElapsed(); }
    qint64 lastPaintNs() const { return lastPaintNs_; }

    // Shows w's window when it is hidden and runs the event loop until w has
    // been painted more than `before` times (its window exposed); false after
    // five seconds without that paint.
    bool waitForPaint(QWidget& w, int before = 0)
    {
        if (!w.window()->isVisible())
            w.window()->show();
        QElapsedTimer waited;
        waited.start();
        while (count(&w) <= before) {
            if (waited.elapsed() > 5000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        return true;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints_[o];
            // The paint itself runs after this filter: it ends by the next event.
            QMetaObject::invokeMethod(this, [this] { lastPaintNs_ = clock_.nsecsElapsed(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QHash<const QObject*, int> paints_;
    QElapsedTimer clock_;
    qint64 lastPaintNs_ = 0;
};

}  // namespace selvanta::bench
