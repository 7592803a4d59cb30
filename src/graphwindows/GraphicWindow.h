#pragma once

#include "chartgraphics/PageViewport.h"
#include "graphics/BackingImage.h"
#include "graphics/Element.h"
#include "windows/BaseForm.h"

#include <memory>

class QMenu;
class QScrollBar;

namespace selvanta {

class tDrawing;
class GraphSurface;

// The base of every graphic window: it owns one recorded page (GRAPHPROC)
// and shows it zoomed, optionally keeping it square; prints it on one
// page, copies it as a picture, exports it as JPEG, and turns mouse clicks
// into selection, dragging and information boxes. The page format decides
// the proportions on screen, on paper and in pictures.
class TGraphicWindow : public TBaseForm {
    Q_OBJECT
public:
    TGraphicWindow(WindowOwner* owner, const TChartParm& ChartParm);
    ~TGraphicWindow() override;

    // Zoom stays within these bounds, so no replay leaves the 32-bit range.
    static constexpr double MinZoom = 0.1;
    static constexpr double MaxZoom = 10.0;
    static double BoundedZoom(double zoom);

    double ZOOM = 1.0;
    std::shared_ptr<tDrawing> GRAPHPROC;  // owned
    ElementRef SELECTED;                  // expires when a rebuild frees it
    bool ISO = false;
    bool DRAGGING = false;
    bool WAITING = false;
    PageFormat FORMAT = PageFormat::Square;

    virtual void InfoPopupClick();
    virtual void Setup();
    // Replays the page onto the screen's backing image: element hit areas
    // then follow what the screen shows.
    virtual void SetPaint();
    using TBaseForm::InfoWindow;
    // The information box or dialog for an element (none: the page's box),
    // with its top-left corner at the screen point.
    virtual void InfoWindow(const ElementRef& Element, int32_t X, int32_t Y);
    // The extended information of an element, 50 pixels up and left of
    // (X, Y); nullptr when the element has none.
    virtual QWidget* ExtInfoWindow(QWidget* AOwner, tElement* Element, int32_t X, int32_t Y);
    virtual void Print(bool BW);
    virtual void SaveJpg(int32_t Size, QString FileName);

    void ExportFile() override;
    void PrintWindow() override;
    void CopyAll() override;
    void ZoomIn() override;
    void ZoomOut() override;
    void SetLanguage() override;
    void afterBuild() override { Setup(); }

    // The mouse protocol, in the drawing area's coordinates.
    void FormMouseDown(Qt::MouseButton button, int32_t X, int32_t Y);
    void FormMouseMove(int32_t X, int32_t Y);
    void FormMouseUp(Qt::MouseButton button, int32_t X, int32_t Y);

    // The page's viewport on the drawing area, scrolled to the bars when
    // zoomed in.
    Viewport ScreenView() const;
    // The drawing area changed size: the scroll bars follow.
    void SurfaceResized();
    // Scrolls a zoomed page by a wheel's angle delta.
    void ScrollBy(QPoint angleDelta);
    QScrollBar* HorizontalBar() const { return hbar_; }
    QScrollBar* VerticalBar() const { return vbar_; }
    const BackingImage& Backing() const { return backing_; }
    GraphSurface* Surface() const { return surface_; }
    QMenu* ContextMenu() const { return contextMenu_; }
    // The menu a right click on the picture opens: the context menu unless
    // a kind sets another.
    QMenu* PopupMenu() const { return popupMenu_; }
    void setPopupMenu(QMenu* menu) { popupMenu_ = menu; }
    // Repaints the whole drawing area.
    void Repaint();

protected:
    void setBackground(const QColor& color);
    // The graphic kinds' table, installed or not.
    std::span<const WindowKindRow> KindTable() const override;

private:
    // Shows the bars while the page is zoomed in and sets their ranges to
    // the part of the page that lies outside the drawing area; a new zoom
    // keeps the point in the middle of the area where it was.
    void syncScrollBars();

    GraphSurface* surface_;
    QScrollBar* hbar_;
    QScrollBar* vbar_;
    double barsZoom_ = 1.0;
    QMenu* contextMenu_;
    QMenu* popupMenu_;
    BackingImage backing_;
};

}  // namespace selvanta
