#pragma once

#include "platform/StoredColor.h"

#include <QString>

#include <cstdint>

namespace selvanta {

// A point in logical units (recorded) or device pixels (replayed).
struct IntPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const IntPoint&) const = default;
};

// A box between two corners in device pixels, as the old canvas took it: the
// corners need not be ordered.
struct DeviceBox {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    bool operator==(const DeviceBox&) const = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, InsideFrame, Pattern, Clear };
enum class BrushStyle { Solid, Clear };
enum class FillStyle { Surface, Border };

// Text-drawing options a canvas honours (measured and drawn alike).
enum TextFlag : unsigned {
    TextSingleLine = 1u << 0,
    TextNoClip = 1u << 1,
    TextExpandTabs = 1u << 2,
    TextNoPrefix = 1u << 3,
    TextWordBreak = 1u << 4,
    TextSystemFont = 1u << 5,
    TextRightToLeft = 1u << 6,
};
using TextFlags = unsigned;

constexpr StoredColor storedBlack = 0x000000;
constexpr StoredColor storedWhite = 0xFFFFFF;

struct PenState {
    StoredColor color = storedBlack;
    PenStyle style = PenStyle::Solid;
    int32_t width = 1;
    bool operator==(const PenState&) const = default;
};

struct BrushState {
    StoredColor color = storedWhite;
    BrushStyle style = BrushStyle::Solid;
    bool operator==(const BrushState&) const = default;
};

// An empty name and a size of 0 stand for the application font.
struct FontState {
    QString name;
    int32_t size = 0;         // points
    int32_t direction = 0;    // tenths of a degree, counter-clockwise
    StoredColor color = storedBlack;
    bool operator==(const FontState&) const = default;
};

// The state one replay carries from primitive to primitive and from element
// to element. Every replay starts from this initial state.
struct ReplayState {
    PenState pen;
    BrushState brush;
    FontState font;

    // The old canvas made a clear brush solid whenever its colour was assigned.
    void setBrushColor(StoredColor color)
    {
        brush.color = color;
        brush.style = BrushStyle::Solid;
    }
};

}  // namespace selvanta
