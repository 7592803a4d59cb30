#include "chartgraphics/PageViewport.h"

#include "model/Numeric.h"

#include <algorithm>

namespace selvanta {

namespace {

void applyZoom(Viewport& v, double zoom)
{
    v.XAspect = roundEven(v.XAspect * zoom * 0.9);
    v.YAspect = roundEven(v.YAspect * zoom * 0.9);
}

// Proportions and the offset of the surplus for a surface of w by h, the
// constants differing between screen and sheet.
struct SheetConstants {
    int32_t plainX, plainY;          // factors without iso
    int32_t wideY;                   // the y factor on a wide surface (x follows it)
    double wideOffset;               // offset factor numerator, wide surface
    int32_t tallX;                   // the x factor on a tall surface (y follows it)
    double tallOffset;               // offset factor numerator, tall surface
};

// Landscape: wide when 3w > 4h; portrait: wide when 4w > 3h.
void proportions(Viewport& v, PageFormat format, int32_t w, int32_t h, bool iso, const SheetConstants& c)
{
    if (!iso) {
        v.XAspect = c.plainX;
        v.YAspect = c.plainY;
        return;
    }
    const int64_t W = w, H = h;
    const bool landscape = format == PageFormat::Landscape;
    const int64_t wide = landscape ? 3 * W - 4 * H : 4 * W - 3 * H;
    if (wide > 0) {
        v.XAspect = roundEven(double(c.wideY) * h / w);
        v.YAspect = c.wideY;
        v.AX = roundEven(double(wide) * (c.wideOffset / w)) / 2;
    } else {
        v.XAspect = c.tallX;
        v.YAspect = roundEven(double(c.tallX) * w / h);
        v.AY = roundEven(double(-wide) * (c.tallOffset / h)) / 2;
    }
}

void squareProportions(Viewport& v, int32_t W, int32_t H, bool iso)
{
    v.XAspect = 100;
    v.YAspect = 100;
    if (!iso)
        return;
    if (W > H) {
        v.XAspect = roundEven(100.0 * H / W);
        v.AX = roundEven(10000.0 / W * (int64_t(W) - H)) / 2;
    } else {
        v.YAspect = roundEven(100.0 * W / H);
        v.AY = roundEven(10000.0 / H * (int64_t(H) - W)) / 2;
    }
}

}  // namespace

Viewport ScreenViewport(PageFormat format, int32_t W, int32_t H, bool iso, double zoom)
{
    Viewport v;
    v.XRatio = W / 10;
    v.YRatio = H / 10;
    double shiftBase = 2500;
    if (format == PageFormat::Square) {
        squareProportions(v, W, H, iso);
    } else if (format == PageFormat::Landscape) {
        proportions(v, format, W, H, iso, {133, 133, 133, 3750, 100, 2500});
        shiftBase = 3750;
    } else {
        proportions(v, format, W, H, iso, {100, 100, 100, 2500, 120, 3700});
        shiftBase = 2200;
    }
    applyZoom(v, zoom);
    const int32_t shift = checkedInt32(250 + int64_t(roundEven((1 - zoom) * shiftBase)));
    v.AX = checkedInt32(int64_t(v.AX) + shift);
    v.AY = checkedInt32(int64_t(v.AY) + shift);
    return v;
}

double PageGrowth(PageFormat format, bool iso, QSize now, QSize opened)
{
    if (opened.isEmpty())
        return 0;
    const double w = format == PageFormat::Landscape ? 4 : format == PageFormat::Portrait ? 3 : 1;
    const double h = format == PageFormat::Landscape ? 3 : format == PageFormat::Portrait ? 4 : 1;
    if (!iso)
        return std::min(double(now.width()) / opened.width(), double(now.height()) / opened.height());
    auto side = [&](QSize s) { return std::min(s.width() / w, s.height() / h); };
    return side(now) / side(opened);
}

Viewport SheetViewport(PageFormat format, int32_t PW, int32_t PH, bool iso, double zoom)
{
    Viewport v;
    v.XRatio = PW / 10;
    v.YRatio = PH / 10;
    if (format == PageFormat::Square)
        squareProportions(v, PW, PH, iso);
    else if (format == PageFormat::Landscape)
        proportions(v, format, PW, PH, iso, {133, 133, 133, 10000, 100, 2500});
    else
        proportions(v, format, PW, PH, iso, {100, 100, 100, 5000, 133, 3700});
    applyZoom(v, zoom);
    // An axis without an offset of its own gets the margin that centres the picture.
    const int32_t margin = roundEven((1 - zoom * 0.9) * 5000);
    if (v.AX == 0)
        v.AX = margin;
    if (v.AY == 0)
        v.AY = margin;
    return v;
}

QSize CopySize(PageFormat format)
{
    switch (format) {
    case PageFormat::Landscape: return {2000, 1500};
    case PageFormat::Portrait: return {1500, 2000};
    default: return {2000, 2000};
    }
}

Viewport CopyViewport(PageFormat format)
{
    return ExportViewport(format, 2000);
}

QSize ExportSize(PageFormat format, int32_t S)
{
    const int32_t short_ = roundEven(S * 0.75);
    switch (format) {
    case PageFormat::Landscape: return {S, short_};
    case PageFormat::Portrait: return {short_, S};
    default: return {S, S};
    }
}

Viewport ExportViewport(PageFormat format, int32_t S)
{
    // Texts follow the ratios: the whole picture, texts too, at nine tenths.
    const QSize size = ExportSize(format, S);
    const int32_t ratio = checkedInt32(int64_t(S) * 9 / 100);
    if (ratio <= 0)
        return {0, 0, S / 10, S / 10, 100, 100};
    auto margin = [&](int32_t pixels) {
        return roundEven((pixels * 1000.0 / ratio - 10000.0 * pixels / S) / 2);
    };
    return {margin(size.width()), margin(size.height()), ratio, ratio, 100, 100};
}

}  // namespace selvanta
