#pragma once

#include "graphics/CanvasTypes.h"

namespace selvanta {

// The device a drawing is replayed onto. Coordinates are device pixels. The
// state primitives change state(); every drawing call reads it. One canvas
// serves one replay, which starts from the initial state.
class Canvas {
public:
    virtual ~Canvas() = default;

    ReplayState& state() { return state_; }
    const ReplayState& state() const { return state_; }

    // Arc in the box, angles in sixteenths of a degree counter-clockwise from
    // three o'clock; extent, not end angle.
    virtual void arc(const DeviceBox& box, int32_t startAngle16, int32_t extent16) = 0;
    virtual void ellipse(const DeviceBox& box) = 0;
    // Moves to `from` and draws to `to`.
    virtual void line(IntPoint from, IntPoint to) = 0;
    // Pie in the box, counter-clockwise from the radial through `radial1` to
    // the radial through `radial2`.
    virtual void pie(const DeviceBox& box, IntPoint radial1, IntPoint radial2) = 0;
    virtual void rectangle(const DeviceBox& box) = 0;
    // Fills with the brush colour: in border mode the area bounded by `color`,
    // in surface mode the area of `color`.
    virtual void floodFill(IntPoint seed, StoredColor color, FillStyle mode) = 0;
    // The box the text takes when drawn from the top-left `at` with the flags
    // and the current font, measured on this device.
    virtual DeviceBox measureText(IntPoint at, TextFlags flags, const QString& text) = 0;
    // Draws the text in the box (top-left aligned), in the current font,
    // font colour and direction.
    virtual void drawText(const DeviceBox& box, TextFlags flags, const QString& text) = 0;

private:
    ReplayState state_;
};

}  // namespace selvanta
