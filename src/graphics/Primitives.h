#pragma once

#include "graphics/CanvasTypes.h"
#include "graphics/TextStyle.h"

#include <QString>

#include <variant>

namespace selvanta {

// Recorded drawing calls. Points and lengths are logical units relative to the
// origin of the element whose display list holds them; colours are stored
// 0x00BBGGRR values. They are plain values: a recording compares as data.

struct Arc {
    IntPoint point;          // centre
    double stAngle = 0;      // sixteenths of a degree
    double endAngle = 0;     // extent in sixteenths of a degree
    int32_t r = 0;
    bool operator==(const Arc&) const = default;
};

struct Circle {
    IntPoint point;
    int32_t r = 0;
    bool operator==(const Circle&) const = default;
};

struct Ellipse {
    IntPoint point;
    int32_t rx = 0;
    int32_t ry = 0;
    bool operator==(const Ellipse&) const = default;
};

struct Line {
    IntPoint point;
    IntPoint point2;
    bool operator==(const Line&) const = default;
};

struct Pie {
    IntPoint point1;   // corners of the box
    IntPoint point2;
    IntPoint radius1;  // on the start radial
    IntPoint radius2;  // on the end radial
    bool operator==(const Pie&) const = default;
};

struct Rectangle {
    IntPoint point1;
    IntPoint point2;
    bool operator==(const Rectangle&) const = default;
};

struct TextOut {
    IntPoint point;    // anchor
    QString textString;
    bool operator==(const TextOut&) const = default;
};

struct FloodFill {
    IntPoint point;    // seed
    StoredColor color = 0;
    FillStyle fillStyle = FillStyle::Surface;
    bool operator==(const FloodFill&) const = default;
};

struct SetColor {
    StoredColor color = 0;
    bool operator==(const SetColor&) const = default;
};

struct SetBkColor {
    StoredColor color = 0;
    bool operator==(const SetBkColor&) const = default;
};

struct SetTextColor {
    StoredColor color = 0;
    bool operator==(const SetTextColor&) const = default;
};

struct SetLineStyle {
    PenStyle penStyle = PenStyle::Solid;
    int32_t width = 1;
    bool operator==(const SetLineStyle&) const = default;
};

struct SetFontStyle {
    QString fontName;
    int32_t charSet = 0;     // 0..255, checked at replay
    int32_t direction = 0;   // tenths of a degree
    int32_t charSize = 0;    // scaled by the device at replay
    bool operator==(const SetFontStyle&) const = default;
};

struct LazTextStyle {
    TextStyle textStyle;
    bool operator==(const LazTextStyle&) const = default;

    // The record as the recorder makes it: multi-line, opaque.
    static LazTextStyle make(TextAlign align, TextLayout layout)
    {
        LazTextStyle p;
        p.textStyle.align = align;
        p.textStyle.layout = layout;
        p.textStyle.singleLine = false;
        p.textStyle.opaque = true;
        return p;
    }
};

using Primitive = std::variant<Arc, Circle, Ellipse, Line, Pie, Rectangle, TextOut, FloodFill,
                               SetColor, SetBkColor, SetTextColor, SetLineStyle, SetFontStyle,
                               LazTextStyle>;

}  // namespace selvanta
