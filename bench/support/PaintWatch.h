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
    PaintWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    int count(const QWidget* w) const { return paints_.value(w); }
    // Before a command that creates a window: a new widget may take the
    // address of one destroyed before.
    void reset() { paints_.clear(); }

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
        if (e->type() == QEvent::Paint)
            ++paints_[o];
        return false;
    }

private:
    QHash<const QObject*, int> paints_;
};

}  // namespace selvanta::bench
