/*
 * Implements the graphic window base: a drawing surface and two scroll bars in a grid inside the
 * client area, a context menu, and the viewport arithmetic that maps the recorded page (GRAPHPROC)
 * onto the screen, the printer, the clipboard and JPEG files. ZOOM drives both ScreenView and
 * syncScrollBars: above 1 the bars appear, their range is the zoomed page minus the visible area,
 * and their values shift the viewport origin. Copying, saving and printing replay the page at
 * another viewport, which moves element hit areas, so each ends with SetPaint to replay it on
 * screen. The mouse handlers share WAITING, DRAGGING and SELECTED: a press selects, a move turns
 * the wait into a drag, and a left release moves the selection or shows its information.
 */
#include "graphwindows/GraphicWindow.h"

#include "chartgraphics/ChartWheel.h"
#include "chartgraphics/GAsp.h"
#include "chartgraphics/ResultPages.h"
#include "dialogs/ExInfoDlg.h"
#include "dialogs/HtmlPanel.h"
#include "dialogs/InfoDlg.h"
#include "graphics/Drawing.h"
#include "graphics/PrinterReplay.h"
#include "graphics/QtCanvas.h"
#include "graphics/ReplayImage.h"
#include "graphwindows/GraphSurface.h"
#include "graphwindows/GraphWindowKinds.h"
#include "graphwindows/WheelAsp.h"
#include "model/Error.h"
#include "model/Numeric.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/DialogService.h"
#include "platform/PrinterUse.h"
#include "platform/WholeFile.h"
#include "storage/Globals.h"
#include "storage/Options.h"
#include "windows/WindowServices.h"

#include <QBuffer>
#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMenu>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

namespace selvanta {

namespace {

// The size a graphic window opens at.
const QSize kOpenedSize(956, 720);

}  // namespace

// popupMenu_ is declared after contextMenu_, so its initializer copies a pointer that is already
// set; the surface, bars and menu get Qt parents, and those parents delete them.
TGraphicWindow::TGraphicWindow(WindowOwner* owner, const TChartParm& ChartParm)
    : TBaseForm(owner, ChartParm),
      surface_(new GraphSurface(*this, ClientArea())),
      hbar_(new QScrollBar(Qt::Horizontal, ClientArea())),
      vbar_(new QScrollBar(Qt::Vertical, ClientArea())),
      contextMenu_(new QMenu(this)),
      popupMenu_(contextMenu_)
{
    // The page takes the client area: what the tool bar and the side panels
    // cover is not part of it.
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(surface_, 0, 0);
    grid->addWidget(vbar_, 0, 1);
    grid->addWidget(hbar_, 1, 0);
    // Relies on the client area already having a box layout; the grid becomes one item of it,
    // after whatever the frame put there.
    static_cast<QBoxLayout*>(ClientArea()->layout())->addLayout(grid);
    hbar_->setObjectName(QStringLiteral("HorizontalBar"));
    vbar_->setObjectName(QStringLiteral("VerticalBar"));
    // The bars stay hidden until syncScrollBars finds the page zoomed in.
    hbar_->hide();
    vbar_->hide();
    // A bar move only repaints; syncScrollBars blocks the bars' signals while it sets them, so its
    // own changes start no repaint.
    for (QScrollBar* bar : {hbar_, vbar_})
        connect(bar, &QScrollBar::valueChanged, this, [this] { Repaint(); });
    resize(kOpenedSize);
    contextMenu_->setObjectName(QStringLiteral("ContextMenu"));
    // A null handler leaves the action unconnected (the separator entry); the others run through
    // runGuarded.
    auto add = [this](const char* name, const QString& caption, void (TGraphicWindow::*handler)()) {
        QAction* a = contextMenu_->addAction(caption);
        a->setObjectName(QLatin1String(name));
        if (handler)
            connect(a, &QAction::triggered, this, [this, handler] { runGuarded(this, [this, handler] { (this->*handler)(); }); });
        return a;
    };
    add("InfoPopup", QStringLiteral("Info"), &TGraphicWindow::InfoPopupClick);
    add("CopyItem", QStringLiteral("Copy"), &TGraphicWindow::CopyAll);
    add("SaveItem", QStringLiteral("Save to file"), &TGraphicWindow::ExportFile);
    add("N10", QString(), nullptr)->setSeparator(true);
    add("Preferences", QStringLiteral("Preferences"), &TGraphicWindow::SetPreferences);
    item("Copy1")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    item("CopyallItem")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    setHelpContext(3011);
}

TGraphicWindow::~TGraphicWindow()
{
    // Owned windows (the aspects dialogs' extended windows among them) go
    // before the page they may refer to.
    destroyOwnedWindows();
}

// The negated comparison also catches NaN, since any comparison with NaN is false: 0.05 and NaN
// give 0.1, 12 gives 10, 2.5 stays.
double TGraphicWindow::BoundedZoom(double zoom)
{
    if (!(zoom >= MinZoom))  // NaN too
        return MinZoom;
    return std::min(zoom, MaxZoom);
}

void TGraphicWindow::Setup()
{
    setBackground(Qt::white);
    SetLanguage();
}

void TGraphicWindow::setBackground(const QColor& color)
{
    QPalette pal = surface_->palette();
    pal.setColor(QPalette::Window, color);
    surface_->setPalette(pal);
    Repaint();
}

std::span<const WindowKindRow> TGraphicWindow::KindTable() const
{
    return GraphWindowKinds();
}

void TGraphicWindow::SetLanguage()
{
    TBaseForm::SetLanguage();
    WindowTexts& texts = WindowTexts::current();
    for (QAction* a : contextMenu_->actions()) {
        if (a->objectName() == QLatin1String("InfoPopup"))
            a->setText(texts.GetString(TEXT_INFO));
        else if (a->objectName() == QLatin1String("CopyItem"))
            a->setText(texts.GetString(TEXT_COPY));
        else if (a->objectName() == QLatin1String("Preferences"))
            a->setText(texts.GetString(TEXT_OPTIONS));
    }
}

Viewport TGraphicWindow::ScreenView() const
{
    const QSize area = surface_->size();
    Viewport v = ScreenViewport(FORMAT, area.width(), area.height(), ISO, ZOOM);
    // The texts keep to the page the proportion they have in the drawing
    // area as opened: the frame around that area (tool bar, side menu,
    // panel) keeps its size when the window grows.
    const QSize opened = kOpenedSize - (size() - area);
    v.OpenedXRatio = std::max(opened.width() / 10, 0);
    v.OpenedYRatio = std::max(opened.height() / 10, 0);
    v.PageGrowth = PageGrowth(FORMAT, ISO, area, opened);
    // At zoom 1 or below the bars are hidden and the fitted viewport applies unscrolled.
    if (ZOOM <= 1)
        return v;
    // Zoomed in, the page fitted to the area grows from the area's corner
    // (the texts keep their size, as they do at any zoom) and the bars move
    // it; their values are device pixels, the origin is in logical units.
    const Viewport whole = ScreenViewport(FORMAT, area.width(), area.height(), ISO, 1.0);
    // Scales the fitted page's origin by the zoomed-to-fitted aspect, then subtracts the scrolled
    // pixels converted to logical units. Example: origin 100, aspects 200 and 100, scrolled 50 at
    // ratio 500 gives 200 - 100 = 100. A zero aspect or ratio leaves the origin unscrolled,
    // avoiding a division by zero.
    auto origin = [](int32_t wholeOrigin, int32_t aspect, int32_t wholeAspect, int32_t ratio, int32_t scrolled) {
        if (wholeAspect <= 0 || ratio <= 0)
            return wholeOrigin;
        return checkedInt32(int64_t(roundEven(double(wholeOrigin) * aspect / wholeAspect))
                            - roundEven(scrolled * 1000.0 / ratio));
    };
    v.AX = origin(whole.AX, v.XAspect, whole.XAspect, v.XRatio, hbar_->value());
    v.AY = origin(whole.AY, v.YAspect, whole.YAspect, v.YRatio, vbar_->value());
    return v;
}

// The middle is taken in unzoomed units using barsZoom_, the zoom of the last sync, before the
// range changes. Example: width 800, zoom going from 2 to 2.2, value 400: middle (400 + 400) / 2 =
// 400, range 0 to 960, new value 400 * 2.2 - 400 = 480. barsZoom_ changes only after both bars, so
// each bar uses the old zoom.
void TGraphicWindow::syncScrollBars()
{
    const bool zoomed = ZOOM > 1;
    hbar_->setVisible(zoomed);
    vbar_->setVisible(zoomed);
    const QSize area = surface_->size();
    auto sync = [this](QScrollBar* bar, int32_t extent) {
        const QSignalBlocker block(bar);
        const double middle = (bar->value() + extent / 2.0) / barsZoom_;
        const int32_t full = ZOOM > 1 ? roundEven(extent * ZOOM) : extent;
        bar->setRange(0, std::max(full - extent, 0));
        bar->setPageStep(std::max(extent, 1));
        bar->setSingleStep(std::max(extent / 20, 1));
        if (ZOOM != barsZoom_)
            bar->setValue(roundEven(middle * ZOOM - extent / 2.0));
    };
    sync(hbar_, area.width());
    sync(vbar_, area.height());
    barsZoom_ = ZOOM;
}

void TGraphicWindow::SurfaceResized()
{
    syncScrollBars();
}

// Integer division truncates toward zero: with a single step of 40, a full notch moves 120, while
// a high-resolution delta of 15 moves 15. A positive delta lowers the value, moving toward the
// page's top or left.
void TGraphicWindow::ScrollBy(QPoint angleDelta)
{
    // One notch (120) moves three steps.
    if (vbar_->isVisible())
        vbar_->setValue(vbar_->value() - angleDelta.y() * vbar_->singleStep() * 3 / 120);
    if (hbar_->isVisible())
        hbar_->setValue(hbar_->value() - angleDelta.x() * hbar_->singleStep() * 3 / 120);
}

// With no page, an empty drawing is replayed so the backing image holds only the background
// colour.
void TGraphicWindow::SetPaint()
{
    syncScrollBars();
    if (!GRAPHPROC) {
        backing_.replay(*std::make_shared<tDrawing>(QString()), Viewport{}, surface_->size(),
                        surface_->devicePixelRatioF(), surface_->palette().color(QPalette::Window));
        return;
    }
    backing_.replay(*GRAPHPROC, ScreenView(), surface_->size(), surface_->devicePixelRatioF(),
                    surface_->palette().color(QPalette::Window));
}

// Only schedules a repaint of the surface; the bars are synced first so they match the current
// zoom.
void TGraphicWindow::Repaint()
{
    syncScrollBars();
    surface_->update();
}

// The factors are not inverses: one step in and one out goes 1 → 1.1 → 0.99.
void TGraphicWindow::ZoomIn()
{
    ZOOM = BoundedZoom(ZOOM * 1.1);
    Repaint();
}

void TGraphicWindow::ZoomOut()
{
    ZOOM = BoundedZoom(ZOOM * 0.9);
    Repaint();
}

void TGraphicWindow::PrintWindow()
{
    Print(false);  // in colour whatever the black-and-white option
}

// An empty file name makes SaveJpg ask for one.
void TGraphicWindow::ExportFile()
{
    SaveJpg(2000, QString());
}

// Without a page the clipboard gets the blank picture.
void TGraphicWindow::CopyAll()
{
    QImage image = makeReplayImage(CopySize(FORMAT));
    if (GRAPHPROC) {
        QtCanvas canvas(image);
        GRAPHPROC->Play(canvas, CopyViewport(FORMAT), -1);
    }
    QGuiApplication::clipboard()->setImage(image);
    // The copy moved every element's hit position: back to the screen's.
    SetPaint();
}

// A cancelled dialog writes nothing. A missing suffix gets .jpg: chart becomes chart.jpg,
// chart.jpeg stays. SetPaint runs before the write, so the screen's hit areas are back even when
// writing throws.
void TGraphicWindow::SaveJpg(int32_t Size, QString FileName)
{
    if (FileName.isEmpty()) {
        const std::optional<QString> chosen =
            DialogService::current().saveFileName(this, QString(), QStringLiteral("jpeg (*.jpeg);;jpg (*.jpg)"));
        if (!chosen)
            return;
        FileName = *chosen;
        if (QFileInfo(FileName).suffix().isEmpty())
            FileName += QStringLiteral(".jpg");
    }
    QImage image = makeReplayImage(ExportSize(FORMAT, Size));
    if (GRAPHPROC) {
        QtCanvas canvas(image);
        GRAPHPROC->Play(canvas, ExportViewport(FORMAT, Size), -1);
    }
    SetPaint();
    // Made in memory, then written whole: a full disk is then named as such,
    // and leaves no half picture behind.
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    QImageWriter writer(&jpeg, "jpeg");
    if (!writer.write(image))
        throw SelvantaError(QStringLiteral("%1: %2").arg(FileName, writer.errorString()).toStdString());
    writeWholeFile(FileName, jpeg.data());
}

namespace {

// Puts the shared printer back as the print found it, also after an error.
class PrinterState {
public:
    // Records orientation and resolution on construction; the destructor restores both, also when
    // the print throws.
    explicit PrinterState(QPrinter& printer)
        : printer_(printer), orientation_(printer.pageLayout().orientation()), resolution_(printer.resolution())
    {
    }
    ~PrinterState()
    {
        printer_.setResolution(resolution_);
        printer_.setPageOrientation(orientation_);
    }
    PrinterState(const PrinterState&) = delete;
    PrinterState& operator=(const PrinterState&) = delete;

private:
    QPrinter& printer_;
    QPageLayout::Orientation orientation_;
    int resolution_;
};

}  // namespace

// The printer is checked before anything about it changes. A square format keeps the printer's
// orientation. The inner block makes the printer return to its former state before SetPaint
// replays to the screen.
void TGraphicWindow::Print(bool BW)
{
    QPrinter& printer = tHtmlPanel::currentPrinter();
    checkPrinterUsable(printer);
    {
        const PrinterState keep(printer);
        if (FORMAT == PageFormat::Landscape)
            printer.setPageOrientation(QPageLayout::Landscape);
        else if (FORMAT == PageFormat::Portrait)
            printer.setPageOrientation(QPageLayout::Portrait);
        preparePrinter(printer);
        const Viewport vp = SheetViewport(FORMAT, printer.width(), printer.height(), ISO, ZOOM);
        if (GRAPHPROC) {
            printDrawing(printer, *GRAPHPROC, vp, MainOptions->PRINTCH, BW);
        } else {
            QtCanvas canvas(printer, false);  // an empty page
        }
    }
    SetPaint();
}

// The middle button's point is mapped to window coordinates for MButtonDown. Any button starts a
// wait, and a press on empty space clears SELECTED.
void TGraphicWindow::FormMouseDown(Qt::MouseButton button, int32_t X, int32_t Y)
{
    if (button == Qt::MiddleButton) {
        const QPoint p = surface_->mapTo(this, QPoint(X, Y));
        MButtonDown(p.x(), p.y());
    }
    WAITING = true;
    tElement* hit = GRAPHPROC ? GRAPHPROC->PointInRegion(X, Y) : nullptr;
    SELECTED = hit ? hit->ref() : ElementRef();
}

// Only a move after a press starts a drag; moves with no button pressed find WAITING false and do
// nothing.
void TGraphicWindow::FormMouseMove(int32_t, int32_t)
{
    if (WAITING) {
        WAITING = false;
        DRAGGING = true;
    }
}

// A left release with a drag and a live selection moves it at the screen's ratios; otherwise, a
// plain click included, the information box opens, which falls back to the page's box when the
// selection has expired.
void TGraphicWindow::FormMouseUp(Qt::MouseButton button, int32_t X, int32_t Y)
{
    if (button == Qt::LeftButton) {
        const bool drag = DRAGGING;
        DRAGGING = false;
        WAITING = false;
        const std::shared_ptr<tElement> selected = SELECTED.lock();
        if (drag && selected) {
            const Viewport vp = ScreenView();
            selected->Move(X, Y, vp.XRatio, vp.YRatio);
            Repaint();
        } else {
            const QPoint p = surface_->mapToGlobal(QPoint(X, Y));
            InfoWindow(SELECTED, p.x(), p.y());
        }
    } else {
        // Any release ends a drag, so a right-button drag cannot turn the
        // next left click into a move.
        DRAGGING = false;
        WAITING = false;
        if (button == Qt::RightButton)
            popupMenu_->popup(surface_->mapToGlobal(QPoint(X, Y)));
    }
}

// A menu action has no click point, so the box opens at the cursor.
void TGraphicWindow::InfoPopupClick()
{
    const QPoint p = QCursor::pos();
    InfoWindow(SELECTED, p.x(), p.y());
}

// The checks run from the specific types to any element, so an element matching an earlier test
// never reaches a later one. Aspect grids and wheels open the aspects dialog on their chart; a
// tGAspect gets a box with no extended callback; any other element gets one that calls
// ExtInfoWindow; with nothing selected, the page's box opens only when its text is not empty.
void TGraphicWindow::InfoWindow(const ElementRef& Element, int32_t X, int32_t Y)
{
    const std::shared_ptr<tElement> element = Element.lock();
    QString Title;
    if (auto* grid = dynamic_cast<tAspectsGraph*>(element.get())) {
        TWheelAspects::Open(this, Element, *grid->CP.CHART);
    } else if (auto* wheel = dynamic_cast<tChartWheel*>(element.get())) {
        TWheelAspects::Open(this, Element, *wheel->CHART);
    } else if (dynamic_cast<tGAspect*>(element.get())) {
        const QString Text = element->InfoWindow(Title);
        new TInfoDlg(this, X, Y, Element, TExtInfo(), Title, Text);
    } else if (element) {
        const QString Text = element->InfoWindow(Title);
        TExtInfo callback = [this](QWidget* AOwner, tElement* e, int32_t x, int32_t y) {
            return ExtInfoWindow(AOwner, e, x, y);
        };
        new TInfoDlg(this, X, Y, Element, callback, Title, Text);
    } else if (GRAPHPROC) {
        const QString Text = GRAPHPROC->InfoWindow(Title);
        if (!Text.isEmpty())
            new TInfoDlg(this, X, Y, GRAPHPROC->ref(), TExtInfo(), Title, Text);
    }
}

// The offset is clamped at the screen edge: (30, 200) becomes (0, 150).
QWidget* TGraphicWindow::ExtInfoWindow(QWidget* AOwner, tElement* Element, int32_t X, int32_t Y)
{
    if (!Element)
        return nullptr;
    X = std::max(X - 50, 0);
    Y = std::max(Y - 50, 0);
    QString Title;
    const QString Text = Element->ExInfoWindow(Title);
    return TExInfoDlg::Open(AOwner, X, Y, Title, Text);
}

}  // namespace selvanta
