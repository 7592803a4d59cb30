#include "graphics/PrimitiveReplay.h"

#include "graphics/Canvas.h"
#include "graphics/Element.h"
#include "model/Numeric.h"

namespace selvanta {

namespace {

int32_t sum(int32_t a, int32_t b)
{
    return checkedInt32(int64_t(a) + b);
}

int32_t diff(int32_t a, int32_t b)
{
    return checkedInt32(int64_t(a) - b);
}

struct Replayer {
    Element& parent;
    Canvas& canvas;
    const ReplayArgs& args;

    IntPoint dev(IntPoint p) const { return devicePoint(p, args.vp); }

    DeviceBox radiusBox(IntPoint centre, int32_t rx, int32_t ry) const
    {
        const IntPoint c = dev(centre);
        const int32_t dx = logToDevice(rx, args.vp.xRatio, args.vp.xAspect);
        const int32_t dy = logToDevice(ry, args.vp.yRatio, args.vp.yAspect);
        return {diff(c.x, dx), diff(c.y, dy), sum(c.x, dx), sum(c.y, dy)};
    }

    DeviceBox cornerBox(IntPoint a, IntPoint b) const
    {
        const IntPoint p = dev(a), q = dev(b);
        return {p.x, p.y, q.x, q.y};
    }

    void operator()(const Arc& p) const
    {
        canvas.arc(radiusBox(p.point, p.r, p.r), roundEven(p.stAngle), roundEven(p.endAngle));
    }
    void operator()(const Circle& p) const { canvas.ellipse(radiusBox(p.point, p.r, p.r)); }
    void operator()(const Ellipse& p) const { canvas.ellipse(radiusBox(p.point, p.rx, p.ry)); }
    void operator()(const Line& p) const { canvas.line(dev(p.point), dev(p.point2)); }
    void operator()(const Pie& p) const
    {
        canvas.pie(cornerBox(p.point1, p.point2), dev(p.radius1), dev(p.radius2));
    }
    void operator()(const Rectangle& p) const { canvas.rectangle(cornerBox(p.point1, p.point2)); }

    void operator()(const TextOut& p) const
    {
        const IntPoint at = dev(p.point);
        const TextFlags flags = textFlags(parent.textStyle);
        DeviceBox r = canvas.measureText(at, flags, p.textString);
        const int32_t dx = diff(r.x2, r.x1);
        const int32_t dy = diff(r.y2, r.y1);
        int32_t shiftX = 0, shiftY = 0;
        switch (parent.textStyle.align) {
        case TextAlign::Left: break;
        case TextAlign::Right: shiftX = dx; break;
        case TextAlign::Center: shiftX = dx / 2; break;
        }
        switch (parent.textStyle.layout) {
        case TextLayout::Top: break;
        case TextLayout::Bottom: shiftY = dy; break;
        case TextLayout::Center: shiftY = dy / 2; break;
        }
        r = {diff(r.x1, shiftX), diff(r.y1, shiftY), diff(r.x2, shiftX), diff(r.y2, shiftY)};
        canvas.drawText(r, flags, p.textString);
    }

    void operator()(const FloodFill& p) const
    {
        const IntPoint seed = dev(p.point);
        if (p.fillStyle == FillStyle::Surface) {
            canvas.floodFill(seed, p.color, FillStyle::Surface);
            return;
        }
        // Bordered areas are painted in the border colour on screen, white on paper.
        ReplayState& st = canvas.state();
        const StoredColor saved = st.brush.color;
        st.setBrushColor(args.printer ? storedWhite : p.color);
        canvas.floodFill(seed, p.color, FillStyle::Border);
        st.brush.color = saved;
    }

    StoredColor printed(StoredColor color, StoredColor bwColor) const
    {
        return args.printer && args.bw ? bwColor : color;
    }

    void operator()(const SetColor& p) const { canvas.state().pen.color = printed(p.color, storedBlack); }
    void operator()(const SetBkColor& p) const
    {
        canvas.state().setBrushColor(printed(p.color, storedWhite));
    }
    void operator()(const SetTextColor& p) const
    {
        canvas.state().font.color = printed(p.color, storedBlack);
    }

    void operator()(const SetLineStyle& p) const
    {
        PenState& pen = canvas.state().pen;
        if (args.printer) {
            pen.style = p.penStyle;
        } else {
            const bool kept = p.penStyle == PenStyle::Dash || p.penStyle == PenStyle::Dot
                || p.penStyle == PenStyle::DashDot || p.penStyle == PenStyle::DashDotDot;
            pen.style = kept ? p.penStyle : PenStyle::Solid;
        }
        pen.width = args.printWidth > 0 ? sum(p.width, args.printWidth) : p.width;
    }

    void operator()(const SetFontStyle& p) const
    {
        ReplayState& st = canvas.state();
        st.brush.style = BrushStyle::Clear;
        // The size follows the device (the ratios), not the zoom (the aspects).
        int32_t s = roundEven(p.charSize * ((double(args.vp.xRatio) + args.vp.yRatio) * 0.8) / 10000);
        checkedU8(p.charSet);
        st.font.name = p.fontName;
        if (args.printWidth != -1)
            s /= 4;
        st.font.size = args.printer ? sum(s, args.printChar) : s;
        st.font.direction = p.direction;
    }

    void operator()(const LazTextStyle& p) const { parent.textStyle = p.textStyle; }
};

}  // namespace

IntPoint devicePoint(IntPoint p, const Viewport& vp)
{
    return {sum(logToDevice(vp.ax, vp.xRatio, 100), logToDevice(p.x, vp.xRatio, vp.xAspect)),
            sum(logToDevice(vp.ay, vp.yRatio, 100), logToDevice(p.y, vp.yRatio, vp.yAspect))};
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

void replayPrimitive(const Primitive& primitive, Element& parent, Canvas& canvas,
                     const ReplayArgs& args)
{
    std::visit(Replayer{parent, canvas, args}, primitive);
}

}  // namespace selvanta
