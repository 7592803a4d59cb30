#include "graphics/PieAngles.h"

#include "model/Numeric.h"

#include <cmath>
#include <numbers>

namespace selvanta {

namespace {

// Parametric angle in degrees of the radial through p: on an ellipse the polar
// angle of a point is not the angle QPainter takes, so divide by the half-axes.
double parametricDeg(IntPoint p, double cx, double cy, double a, double b)
{
    const double dx = p.x - cx;
    const double dy = p.y - cy;
    return std::atan2(-dy / (b > 0 ? b : 1), dx / (a > 0 ? a : 1)) * 180.0 / std::numbers::pi;
}

}  // namespace

PieAngles pieAngles(const DeviceBox& box, IntPoint radial1, IntPoint radial2)
{
    const double cx = (double(box.x1) + box.x2) / 2;
    const double cy = (double(box.y1) + box.y2) / 2;
    const double a = std::abs(double(box.x2) - box.x1) / 2;
    const double b = std::abs(double(box.y2) - box.y1) / 2;
    double t1 = parametricDeg(radial1, cx, cy, a, b);
    const double t2 = parametricDeg(radial2, cx, cy, a, b);
    double span = std::fmod(t2 - t1, 360.0);
    if (span <= 0)
        span += 360.0;
    if (t1 < 0)
        t1 += 360.0;
    return {roundEven(t1 * 16), roundEven(span * 16)};
}

}  // namespace selvanta
