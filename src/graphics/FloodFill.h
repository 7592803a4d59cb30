#pragma once

#include "graphics/CanvasTypes.h"

#include <QImage>
#include <QRgb>

#include <vector>

namespace selvanta {

// One filled run of pixels: row y, columns x1..x2 inclusive.
struct FillSpan {
    int y = 0;
    int x1 = 0;
    int x2 = 0;
};

// Four-connected scanline fill on the image's pixels, on an explicit stack.
// Border mode fills the pixels connected to the seed whose RGB differs from
// `color` and stops at `color` (a seed of that colour fills nothing); surface
// mode fills the connected pixels of `color`. Filled pixels get `fill`.
// Only RGB is compared. The image is converted to RGB32 in place when it has
// another format. Returns the filled runs.
std::vector<FillSpan> floodFillImage(QImage& image, int seedX, int seedY, QRgb color, QRgb fill,
                                     FillStyle mode);

}  // namespace selvanta
