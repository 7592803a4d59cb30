#include "graphics/PrimitiveReplay.h"

#include "graphics/Canvas.h"
#include "graphics/Element.h"
#include "model/Numeric.h"

#include <algorithm>

namespace selvanta {

namespace {

// The ratios of the graphic window as it opens.
constexpr int32_t kOpenedXRatio = 95;
constexpr int32_t kOpenedYRatio = 72;

int32_t sum(int32_t a, int32_t b)
{
    return checkedInt32(int64_t(a) + b);
}

int32_t diff(int32_t a, int32_t b)
{
    return checkedInt32(int64_t(a) - b);
}

struct Replayer {
    tElement& parent;
    Canvas& canvas;
    const ReplayArgs& args;

    IntPoint dev(IntPoint p) const { return devicePoint(p, args.vp); }

    DeviceBox radiusBox(IntPoint centre, int32_t rx, int32_t ry) const
    {
        const IntPoint c = dev(centre);
        const int32_t dx = LogToDevice(rx, args.vp.XRatio, args.vp.XAspect);
        const int32_t dy = LogToDevice(ry, args.vp.YRatio, args.vp.YAspect);
        return {diff(c.x, dx), diff(c.y, dy), sum(c.x, dx), sum(c.y, dy)};
    }

    DeviceBox cornerBox(IntPoint a, IntPoint b) const
    {
        const IntPoint p = dev(a), q = dev(b);
        return {p.x, p.y, q.x, q.y};
    }

    void operator()(const tArc& p) const
    {
        canvas.arc(radiusBox(p.POINT, p.R, p.R), roundEven(p.STANGLE), roundEven(p.ENDANGLE));
    }
    void operator()(const tCircle& p) const { canvas.ellipse(radiusBox(p.POINT, p.R, p.R)); }
    void operator()(const tEllipse& p) const { canvas.ellipse(radiusBox(p.POINT, p.RX, p.RY)); }
    void operator()(const tLine& p) const { canvas.line(dev(p.POINT), dev(p.POINT2)); }
    void operator()(const tPie& p) const
    {
        canvas.pie(cornerBox(p.POINT1, p.POINT2), dev(p.RADIUS1), dev(p.RADIUS2));
    }
    void operator()(const tRectangle& p) const { canvas.rectangle(cornerBox(p.POINT1, p.POINT2)); }

    void operator()(const tTextOut& p) const
    {
        const IntPoint at = dev(p.POINT);
        const TextFlags flags = textFlags(parent.TEXTSTYLE);
        DeviceBox r = canvas.measureText(at, flags, p.TEXTSTRING);
        const int32_t dx = diff(r.x2, r.x1);
        const int32_t dy = diff(r.y2, r.y1);
        int32_t shiftX = 0, shiftY = 0;
        switch (parent.TEXTSTYLE.align) {
        case TextAlign::Left: break;
        case TextAlign::Right: shiftX = dx; break;
        case TextAlign::Center: shiftX = dx / 2; break;
        }
        switch (parent.TEXTSTYLE.layout) {
        case TextLayout::Top: break;
        case TextLayout::Bottom: shiftY = dy; break;
        case TextLayout::Center: shiftY = dy / 2; break;
        }
        r = {diff(r.x1, shiftX), diff(r.y1, shiftY), diff(r.x2, shiftX), diff(r.y2, shiftY)};
        canvas.drawText(r, flags, p.TEXTSTRING);
    }

    void operator()(const tFloodFill& p) const
    {
        const IntPoint seed = dev(p.POINT);
        if (p.FILLSTYLE == FillStyle::Surface) {
            canvas.floodFill(seed, p.COLOR, FillStyle::Surface);
            return;
        }
        // Bordered areas are painted in the border colour on screen, white on paper.
        ReplayState& st = canvas.state();
        const StoredColor saved = st.brush.color;
        st.setBrushColor(args.printer ? storedWhite : p.COLOR);
        // In black and white every pen is black, so the border colour is not on
        // the paper and the fill would flood the whole page white. The area is
        // white there anyway: only the brush changes.
        if (!(args.printer && args.BW))
            canvas.floodFill(seed, p.COLOR, FillStyle::Border);
        st.brush.color = saved;
    }

    StoredColor printed(StoredColor color, StoredColor bwColor) const
    {
        return args.printer && args.BW ? bwColor : color;
    }

    void operator()(const tSetColor& p) const { canvas.state().pen.color = printed(p.COLOR, storedBlack); }
    void operator()(const tSetBkColor& p) const
    {
        canvas.state().setBrushColor(printed(p.COLOR, storedWhite));
    }
    void operator()(const tSetTextColor& p) const
    {
        canvas.state().font.color = printed(p.COLOR, storedBlack);
    }

    void operator()(const tSetLineStyle& p) const
    {
        PenState& pen = canvas.state().pen;
        if (args.printer) {
            pen.style = p.PENSTYLE;
        } else {
            const bool kept = p.PENSTYLE == PenStyle::Dash || p.PENSTYLE == PenStyle::Dot
                || p.PENSTYLE == PenStyle::DashDot || p.PENSTYLE == PenStyle::DashDotDot;
            pen.style = kept ? p.PENSTYLE : PenStyle::Solid;
        }
        pen.width = args.PrintWidth > 0 ? sum(p.WIDTH, args.PrintWidth) : p.WIDTH;
    }

    void operator()(const tSetFontStyle& p) const
    {
        ReplayState& st = canvas.state();
        st.brush.style = BrushStyle::Clear;
        // The size follows the device (the ratios), not the zoom (the aspects).
        // It grows with the width plus the height, a page with the side
        // that bounds it: on a screen of other proportions than the drawing
        // area as opened, it grows as the page does from there, or the texts
        // would outgrow the room the pages lay out for them (a landscape
        // page in a tall window follows the width, not the height).
        double ratios = double(args.vp.XRatio) + args.vp.YRatio;
        if (!args.printer) {
            const bool opened = args.vp.OpenedXRatio > 0 && args.vp.OpenedYRatio > 0;
            const double x = opened ? args.vp.OpenedXRatio : kOpenedXRatio;
            const double y = opened ? args.vp.OpenedYRatio : kOpenedYRatio;
            const double growth = args.vp.PageGrowth > 0
                                      ? args.vp.PageGrowth
                                      : std::min(args.vp.XRatio, args.vp.YRatio) / std::min(x, y);
            ratios = std::min(ratios, (x + y) * growth);
        }
        int32_t s = roundEven(p.CHARSIZE * (ratios * 0.8) / 10000);
        checkedU8(p.CHARSET);
        st.font.name = p.FONTNAME;
        if (args.PrintWidth != -1)
            s /= 4;
        st.font.size = args.printer ? sum(s, args.PrintChar) : s;
        st.font.direction = p.DIRECTION;
    }

    void operator()(const tLazTextStyle& p) const { parent.TEXTSTYLE = p.TEXTSTYLE; }
};

}  // namespace

IntPoint devicePoint(IntPoint p, const Viewport& vp)
{
    return {sum(LogToDevice(vp.AX, vp.XRatio, 100), LogToDevice(p.x, vp.XRatio, vp.XAspect)),
            sum(LogToDevice(vp.AY, vp.YRatio, 100), LogToDevice(p.y, vp.YRatio, vp.YAspect))};
}

TextFlags textFlags(const TextStyle& style)
{
    TextFlags flags = 0;
    if (style.singleLine)
        flags |= TextSingleLine;
    if (!style.clipping)
        flags |= TextNoClip;
    if (style.expandTabs)
        flags |= TextExpandTabs;
    if (!style.showPrefix)
        flags |= TextNoPrefix;
    if (style.wordBreak)
        flags |= TextWordBreak;
    if (style.systemFont)
        flags |= TextSystemFont;
    if (style.rightToLeft)
        flags |= TextRightToLeft;
    return flags;
}

void replayPrimitive(const Primitive& primitive, tElement& parent, Canvas& canvas,
                     const ReplayArgs& args)
{
    std::visit(Replayer{parent, canvas, args}, primitive);
}

}  // namespace selvanta
