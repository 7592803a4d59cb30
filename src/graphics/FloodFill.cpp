/*
 * Scanline flood fill on a 32-bit image. A seed is popped from the stack and widened left and
 * right over fillable pixels. That run is painted and recorded as a span, and one new seed is
 * pushed for each fillable run in the rows directly above and below, within the span's columns. A
 * pixel is fillable when its RGB matches the key (surface mode) or differs from it (border mode).
 * The done mask is allocated only when painted pixels would stay fillable. The returned spans let
 * a caller repaint the same pixels elsewhere.
 */
#include "graphics/FloodFill.h"

#include <algorithm>
#include <cstdint>

namespace selvanta {

std::vector<FillSpan> floodFillImage(QImage& image, int seedX, int seedY, QRgb color, QRgb fill,
                                     FillStyle mode)
{
    std::vector<FillSpan> spans;
    const int w = image.width();
    const int h = image.height();
    // An out-of-range seed leaves the image untouched and unconverted.
    if (seedX < 0 || seedY < 0 || seedX >= w || seedY >= h)
        return spans;
    // The loop below reads each pixel as a QRgb, which is correct only for these 32-bit formats.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32
        && image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_RGB32);

    const QRgb rgbMask = 0x00FFFFFF;
    const QRgb key = color & rgbMask;
    // Alpha is forced opaque so painted pixels are solid.
    const QRgb paint = fill | 0xFF000000;
    const bool border = mode == FillStyle::Border;
    uchar* const bits = image.bits();  // detaches once, not per row
    const qsizetype bytesPerLine = image.bytesPerLine();
    auto row = [&](int y) { return reinterpret_cast<QRgb*>(bits + y * bytesPerLine); };
    // A pixel is filled once. Only when the fill colour is itself fillable
    // (white on paper inside a white area) does that need a mask.
    const bool fillIsFillable = border ? (fill & rgbMask) != key : (fill & rgbMask) == key;
    // Without the need for a mask, the vector stays empty and is never indexed.
    std::vector<uint8_t> done(fillIsFillable ? size_t(w) * size_t(h) : 0, 0);
    auto fillable = [&](const QRgb* line, int x, int y) {
        if (fillIsFillable && done[size_t(y) * w + x])
            return false;
        const bool match = (line[x] & rgbMask) == key;
        return border ? !match : match;
    };

    struct Seed {
        int x, y;
    };
    std::vector<Seed> stack{{seedX, seedY}};
    while (!stack.empty()) {
        const Seed s = stack.back();
        stack.pop_back();
        QRgb* line = row(s.y);
        // A seed may be pushed more than once, or may be painted by another span before it is
        // popped, so it is checked again.
        if (!fillable(line, s.x, s.y))
            continue;
        int x1 = s.x;
        // Stops at column 0; the rightward scan below stops at w-1.
        while (x1 > 0 && fillable(line, x1 - 1, s.y))
            --x1;
        int x2 = s.x;
        while (x2 + 1 < w && fillable(line, x2 + 1, s.y))
            ++x2;
        for (int x = x1; x <= x2; ++x)
            line[x] = paint;
        if (fillIsFillable)
            std::fill(done.begin() + size_t(s.y) * w + x1, done.begin() + size_t(s.y) * w + x2 + 1, 1);
        spans.push_back({s.y, x1, x2});
        for (int ny : {s.y - 1, s.y + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            const QRgb* next = row(ny);
            bool inRun = false;
            // One seed per run. For a span of 0..9, with columns 0-2 and 5-9 fillable in the next
            // row, seeds are pushed at 0 and 5.
            for (int x = x1; x <= x2; ++x) {
                const bool f = fillable(next, x, ny);
                if (f && !inRun)
                    stack.push_back({x, ny});
                inRun = f;
            }
        }
    }
    return spans;
}

}  // namespace selvanta
