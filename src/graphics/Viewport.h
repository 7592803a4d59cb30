#pragma once

#include <cstdint>

namespace selvanta {

// How the logical page (10000 by 10000) maps onto a device. The ratios are the
// device extent div 10; the aspects are percentages that shrink each axis;
// (ax, ay) is the origin in logical units.
struct Viewport {
    int32_t ax = 0;
    int32_t ay = 0;
    int32_t xRatio = 0;
    int32_t yRatio = 0;
    int32_t xAspect = 100;
    int32_t yAspect = 100;
};

// One replay: the viewport plus what differs between screen and printer.
// printWidth is -1 on screen-like canvases and the line-width increment on the
// printer; printChar and bw are read on the printer only.
struct ReplayArgs {
    Viewport vp;
    int32_t printWidth = -1;
    int32_t printChar = 0;
    bool bw = false;
    bool printer = false;
};

// The one scaling function: round(aspect / 100 * x * ratio / 1000), halves to
// even, in exactly this order; RangeError outside 32 bits.
int32_t logToDevice(double x, double ratio, double aspect);

}  // namespace selvanta
