/*
 * A Canvas backend built on QPainter. Every drawing call goes through onEach. onEach pushes the
 * current pen, brush and font from state() into the painters only when they differ from the last
 * applied snapshot or a painter has restarted, then runs the same drawing on the target painter
 * and, if present, on a shadow painter. For a non-raster device asked to mirror fills, the shadow
 * is a white RGB32 image of the device's size. Flood fills run on the raster (the target image
 * itself, or the shadow), and their spans are repainted on the device as rectangles. Antialiasing
 * stays off so that borders remain unbroken for fills.
 */
#include "graphics/QtCanvas.h"

#include "graphics/FloodFill.h"
#include "graphics/PieAngles.h"
#include "model/Numeric.h"

#include <QGuiApplication>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace selvanta {

namespace {

// Pens and text fall back to black and brushes to white.
QColor colorOr(StoredColor stored, Qt::GlobalColor fallback)
{
    // Not a colour (the old library's none/default/system codes): the role's
    // initial colour.
    return storedToColor(stored).value_or(QColor(fallback));
}

Qt::PenStyle qtPenStyle(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::DashDotDot: return Qt::DashDotDotLine;
    case PenStyle::Clear: return Qt::NoPen;
    case PenStyle::Solid:
    case PenStyle::InsideFrame:
    // These three, like Solid, draw a solid line.
    case PenStyle::Pattern: break;
    }
    return Qt::SolidLine;
}

int qtTextFlags(TextFlags flags)
{
    // Alignment is always left and top: replay aligns text by shifting the box. TextNoPrefix and
    // TextSystemFont are not mapped here, and TextRightToLeft is read in drawText.
    int f = Qt::AlignLeft | Qt::AlignTop;
    if (flags & TextSingleLine)
        f |= Qt::TextSingleLine;
    if (flags & TextNoClip)
        f |= Qt::TextDontClip;
    if (flags & TextExpandTabs)
        f |= Qt::TextExpandTabs;
    if (flags & TextWordBreak)
        f |= Qt::TextWordWrap;
    return f;
}

QRect qtRect(const DeviceBox& box)
{
    // Reversed corners are normalised: (10,20)-(4,5) gives QRect(4,5,6,15).
    const int32_t x1 = std::min(box.x1, box.x2), y1 = std::min(box.y1, box.y2);
    const int32_t w = checkedInt32(std::abs(int64_t(box.x2) - box.x1));
    const int32_t h = checkedInt32(std::abs(int64_t(box.y2) - box.y1));
    return QRect(x1, y1, w, h);
}

QFont qtFont(const FontState& state)
{
    // Starting from the application font keeps its family when the state names none.
    QFont font = QGuiApplication::font();
    if (!state.name.isEmpty())
        font.setFamily(state.name);
    // QFont ignores sizes <= 0 and keeps the old one: 0 means the default
    // size, a negative size its magnitude, as the old canvas had it.
    if (state.size > 0)
        font.setPointSize(state.size);
    else if (state.size < 0)
        font.setPointSize(-state.size);
    // Unblended glyph edges keep the shadow's pixels exactly in the drawn colours.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace

QtCanvas::QtCanvas(QImage& image) : raster_(&image), targetIsRaster_(true)
{
    // The image is both target and raster, so no shadow is needed.
    begin(target_, &image, true);
}

QtCanvas::QtCanvas(QPaintDevice& device, bool mirrorForFills)
{
    begin(target_, &device, false);
    if (mirrorForFills) {
        shadowImage_.emplace(device.width(), device.height(), QImage::Format_RGB32);
        // The device's DPI is copied so that point-sized fonts get the same pixel size on the
        // shadow as on the device.
        shadowImage_->setDotsPerMeterX(int(std::lround(device.logicalDpiX() / 0.0254)));
        shadowImage_->setDotsPerMeterY(int(std::lround(device.logicalDpiY() / 0.0254)));
        // A white start stands for blank paper, so border fills see the same surroundings as on
        // the page.
        shadowImage_->fill(Qt::white);
        raster_ = &*shadowImage_;
        shadow_ = std::make_unique<QPainter>();
        begin(*shadow_, raster_, true);
    }
}

QtCanvas::~QtCanvas()
{
    // The shadow is ended before the target; ending a painter on a QPrinter finishes the job.
    if (shadow_)
        shadow_->end();
    target_.end();
}

void QtCanvas::begin(QPainter& painter, QPaintDevice* device, bool raster)
{
    painter.begin(device);
    // Blended edges would let a flood fill leak through a border.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Raster text is drawn without antialiasing, so fill keys match exactly.
    painter.setRenderHint(QPainter::TextAntialiasing, !raster);
    // A freshly begun painter has default pen, brush and font, so the next onEach must apply the
    // state again.
    stale_ = true;
}

void QtCanvas::apply(QPainter& painter)
{
    const ReplayState& st = state();
    // A negative width is clamped to 0, which Qt draws as a one-pixel cosmetic pen.
    QPen pen(colorOr(st.pen.color, Qt::black), std::max(0, st.pen.width), qtPenStyle(st.pen.style),
             Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    if (st.brush.style == BrushStyle::Clear)
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(colorOr(st.brush.color, Qt::white));
    painter.setFont(qtFont(st.font));
}

template <class F> void QtCanvas::onEach(F&& paint)
{
    const ReplayState& st = state();
    // The snapshot in applied_ avoids rebuilding the pen, brush and font on every call.
    const bool changed = stale_ || !(st.pen == applied_.pen) || !(st.brush == applied_.brush)
        || !(st.font == applied_.font);
    if (changed) {
        apply(target_);
        if (shadow_)
            apply(*shadow_);
        applied_ = st;
        stale_ = false;
    }
    // Drawing each call on both painters keeps the shadow's pixels in step with the device.
    paint(target_);
    if (shadow_)
        paint(*shadow_);
}

void QtCanvas::arc(const DeviceBox& box, int32_t startAngle16, int32_t extent16)
{
    onEach([&](QPainter& p) { p.drawArc(qtRect(box), startAngle16, extent16); });
}

void QtCanvas::ellipse(const DeviceBox& box)
{
    onEach([&](QPainter& p) { p.drawEllipse(qtRect(box)); });
}

void QtCanvas::line(IntPoint from, IntPoint to)
{
    onEach([&](QPainter& p) { p.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y)); });
}

void QtCanvas::pie(const DeviceBox& box, IntPoint radial1, IntPoint radial2)
{
    const PieAngles a = pieAngles(box, radial1, radial2);
    onEach([&](QPainter& p) { p.drawPie(qtRect(box), a.start16, a.span16); });
}

void QtCanvas::rectangle(const DeviceBox& box)
{
    // The old canvas left the right and bottom edge out of the box.
    QRect r = qtRect(box);
    // Example: box (0,0)-(10,10) becomes QRect(0,0,9,9), whose one-pixel outline covers columns
    // 0..9. Empty boxes and pen-less rectangles are not shrunk.
    if (state().pen.style != PenStyle::Clear && r.width() > 0 && r.height() > 0)
        r.adjust(0, 0, -1, -1);
    onEach([&](QPainter& p) { p.drawRect(r); });
}

void QtCanvas::floodFill(IntPoint seed, StoredColor color, FillStyle mode)
{
    const BrushState& brush = state().brush;
    // Without a raster (a device with no shadow) or with a clear brush, fills are skipped.
    if (!raster_ || brush.style == BrushStyle::Clear)
        return;
    const QRgb fill = colorOr(brush.color, Qt::white).rgb();
    const QRgb key = colorOr(color, Qt::black).rgb();
    QPainter& rasterPainter = targetIsRaster_ ? target_ : *shadow_;
    // Pixels may be touched only while no painter is active on the image.
    rasterPainter.end();
    // Spans come back in image pixels, so the seed is scaled by the image's device pixel ratio.
    const qreal dpr = raster_->devicePixelRatio();
    const auto spans = floodFillImage(*raster_, int(std::floor(seed.x * dpr)),
                                      int(std::floor(seed.y * dpr)), key, fill, mode);
    // Restarting the painter also marks the state stale, so the next call reapplies the pen, brush
    // and font.
    begin(rasterPainter, raster_, true);
    // A raster target already shows the fill; only the shadow's result must be repeated on the
    // device.
    if (targetIsRaster_ || spans.empty())
        return;
    // Paint the same runs on the device, merged into rectangles down the rows.
    std::vector<FillSpan> sorted(spans);
    // Sorting by columns, then row, brings equal runs together in row order. For example, rows 3,
    // 4 and 6, each spanning 2..5, give QRect(2,3,4,2) and then QRect(2,6,4,1).
    std::sort(sorted.begin(), sorted.end(), [](const FillSpan& a, const FillSpan& b) {
        return std::tie(a.x1, a.x2, a.y) < std::tie(b.x1, b.x2, b.y);
    });
    const QColor fillColor = QColor::fromRgb(fill);
    for (size_t i = 0; i < sorted.size();) {
        size_t j = i + 1;
        while (j < sorted.size() && sorted[j].x1 == sorted[i].x1 && sorted[j].x2 == sorted[i].x2
               && sorted[j].y == sorted[j - 1].y + 1)
            ++j;
        target_.fillRect(QRect(sorted[i].x1, sorted[i].y, sorted[i].x2 - sorted[i].x1 + 1, int(j - i)),
                         fillColor);
        i = j;
    }
}

DeviceBox QtCanvas::measureText(IntPoint at, TextFlags flags, const QString& text)
{
    QRect r;
    // Going through onEach applies the current font first; only the target is measured.
    onEach([&](QPainter& p) {
        if (&p == &target_)
            r = p.boundingRect(QRect(at.x, at.y, 0, 0), qtTextFlags(flags), text);
    });
    // The result is turned into exclusive corners, the form the other canvas calls take.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void QtCanvas::drawText(const DeviceBox& box, TextFlags flags, const QString& text)
{
    const FontState& font = state().font;
    const QColor color = colorOr(font.color, Qt::black);
    const QRect r = qtRect(box);
    onEach([&](QPainter& p) {
        // One pen for lines and text: the font colour goes on it only here.
        p.save();
        p.setPen(color);
        if (flags & TextRightToLeft)
            p.setLayoutDirection(Qt::RightToLeft);
        if (font.direction != 0) {
            p.translate(r.topLeft());
            // The direction is in tenths of a degree, and Qt's positive angle turns clockwise,
            // hence the sign. For example, 900 rotates the text by -90 degrees about the box's
            // top-left corner.
            p.rotate(-font.direction / 10.0);
            p.drawText(QRect(0, 0, r.width(), r.height()), qtTextFlags(flags), text);
        } else {
            p.drawText(r, qtTextFlags(flags), text);
        }
        p.restore();
    });
}

}  // namespace selvanta
