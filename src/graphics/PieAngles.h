#pragma once

#include "graphics/CanvasTypes.h"

namespace selvanta {

// A pie given the old way (box and two radial points, counter-clockwise from
// the first to the second) as a start angle and span for QPainter::drawPie:
// parametric angles of the ellipse in sixteenths of a degree from three
// o'clock, start in [0, 360) and span in (0, 360] degrees.
struct PieAngles {
    int start16 = 0;
    int span16 = 0;
    bool operator==(const PieAngles&) const = default;
};

PieAngles pieAngles(const DeviceBox& box, IntPoint radial1, IntPoint radial2);

}  // namespace selvanta
