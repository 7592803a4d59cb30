#pragma once

#include <cstdint>

namespace selvanta {

// How the logical page (10000 by 10000) maps onto a device. The ratios are the
// device extent div 10; the aspects are percentages that shrink each axis;
// (AX, AY) is the origin in logical units.
struct Viewport {
    int32_t AX = 0;
    int32_t AY = 0;
    int32_t XRatio = 0;
    int32_t YRatio = 0;
    int32_t XAspect = 100;
    int32_t YAspect = 100;
    // The ratios of a window's drawing area as it opened: on screen the
    // texts keep the proportion to the page they have there. 0 takes the
    // window's own, 956 by 720.
    int32_t OpenedXRatio = 0;
    int32_t OpenedYRatio = 0;
    // How many times larger than as opened the window draws its page (at
    // the same zoom): the texts grow as much. 0 takes the growth of the
    // shorter side.
    double PageGrowth = 0;
};

// One replay: the viewport plus what differs between screen and printer.
// PrintWidth is -1 on screen-like canvases and the line-width increment on the
// printer; PrintChar and BW are read on the printer only.
struct ReplayArgs {
    Viewport vp;
    int32_t PrintWidth = -1;
    int32_t PrintChar = 0;
    bool BW = false;
    bool printer = false;
};

// The one scaling function: round(Aspect / 100 * X * Ratio / 1000), halves to
// even, in exactly this order; RangeError outside 32 bits.
int32_t LogToDevice(double X, double Ratio, double Aspect);

}  // namespace selvanta
