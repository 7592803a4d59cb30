#pragma once

#include <QWidget>

namespace selvanta {

class TGraphicWindow;

// The drawing area of a graphic window: the part of the client area that
// nothing covers. It hands paints and mouse events to its window in its own
// coordinates; the wheel scrolls a zoomed page.
class GraphSurface : public QWidget {
    Q_OBJECT
public:
    GraphSurface(TGraphicWindow& window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    TGraphicWindow& window_;
};

}  // namespace selvanta
