#pragma once

#include <QWidget>

namespace selvanta {

class TGraphicWindow;

// The drawing area of a graphic window: it lies under the tool bar and the
// side panels, which are drawn over the picture, and hands paints and mouse
// events to its window in its own coordinates.
class GraphSurface : public QWidget {
    Q_OBJECT
public:
    GraphSurface(TGraphicWindow& window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    TGraphicWindow& window_;
};

}  // namespace selvanta
