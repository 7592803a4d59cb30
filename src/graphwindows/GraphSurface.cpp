/*
 * The widget the graphic window draws into. It passes resizes, wheel turns, paints and mouse
 * events on to the owning TGraphicWindow, and paints and mouse events run through runGuarded. A
 * paint first calls SetPaint and then has the window's backing paint onto the widget.
 */
#include "graphwindows/GraphSurface.h"

#include "graphwindows/GraphicWindow.h"
#include "platform/CommandGuard.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace selvanta {

GraphSurface::GraphSurface(TGraphicWindow& window, QWidget* parent) : QWidget(parent), window_(window)
{
    setObjectName(QStringLiteral("GraphSurface"));
    // With this attribute, Qt does not erase the background before each paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With tracking off, mouseMoveEvent arrives only while a button is held.
    setMouseTracking(false);
    // Ignored policies let the layout give the surface any size, regardless of its size hint.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void GraphSurface::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    window_.SurfaceResized();
}

void GraphSurface::wheelEvent(QWheelEvent* e)
{
    // Unlike the mouse handlers, scrolling is not run through runGuarded.
    window_.ScrollBy(e->angleDelta());
    e->accept();
}

void GraphSurface::paintEvent(QPaintEvent*)
{
    runGuarded(&window_, [this] {
        window_.SetPaint();
        QPainter painter(this);
        window_.Backing().paint(painter);
    });
}

void GraphSurface::mousePressEvent(QMouseEvent* e)
{
    // toPoint rounds the fractional position to whole pixels.
    const QPoint p = e->position().toPoint();
    const Qt::MouseButton button = e->button();
    runGuarded(&window_, [this, p, button] { window_.FormMouseDown(button, p.x(), p.y()); });
    e->accept();
}

void GraphSurface::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    runGuarded(&window_, [this, p] { window_.FormMouseMove(p.x(), p.y()); });
    e->accept();
}

void GraphSurface::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    const Qt::MouseButton button = e->button();
    runGuarded(&window_, [this, p, button] { window_.FormMouseUp(button, p.x(), p.y()); });
    e->accept();
}

}  // namespace selvanta
