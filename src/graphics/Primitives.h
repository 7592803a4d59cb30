#pragma once

#include "graphics/CanvasTypes.h"
#include "graphics/TextStyle.h"

#include <QString>

#include <variant>

namespace selvanta {

// Recorded drawing calls. Points and lengths are logical units relative to the
// origin of the element whose display list holds them; colours are stored
// 0x00BBGGRR values. They are plain values: a recording compares as data.

struct tArc {
    IntPoint POINT;          // centre
    double STANGLE = 0;      // sixteenths of a degree
    double ENDANGLE = 0;     // extent in sixteenths of a degree
    int32_t R = 0;
    bool operator==(const tArc&) const = default;
};

struct tCircle {
    IntPoint POINT;
    int32_t R = 0;
    bool operator==(const tCircle&) const = default;
};

struct tEllipse {
    IntPoint POINT;
    int32_t RX = 0;
    int32_t RY = 0;
    bool operator==(const tEllipse&) const = default;
};

struct tLine {
    IntPoint POINT;
    IntPoint POINT2;
    bool operator==(const tLine&) const = default;
};

struct tPie {
    IntPoint POINT1;   // corners of the box
    IntPoint POINT2;
    IntPoint RADIUS1;  // on the start radial
    IntPoint RADIUS2;  // on the end radial
    bool operator==(const tPie&) const = default;
};

struct tRectangle {
    IntPoint POINT1;
    IntPoint POINT2;
    bool operator==(const tRectangle&) const = default;
};

struct tTextOut {
    IntPoint POINT;    // anchor
    QString TEXTSTRING;
    bool operator==(const tTextOut&) const = default;
};

struct tFloodFill {
    IntPoint POINT;    // seed
    StoredColor COLOR = 0;
    FillStyle FILLSTYLE = FillStyle::Surface;
    bool operator==(const tFloodFill&) const = default;
};

struct tSetColor {
    StoredColor COLOR = 0;
    bool operator==(const tSetColor&) const = default;
};

struct tSetBkColor {
    StoredColor COLOR = 0;
    bool operator==(const tSetBkColor&) const = default;
};

struct tSetTextColor {
    StoredColor COLOR = 0;
    bool operator==(const tSetTextColor&) const = default;
};

struct tSetLineStyle {
    PenStyle PENSTYLE = PenStyle::Solid;
    int32_t WIDTH = 1;
    bool operator==(const tSetLineStyle&) const = default;
};

struct tSetFontStyle {
    QString FONTNAME;
    int32_t CHARSET = 0;     // 0..255, checked at replay
    int32_t DIRECTION = 0;   // tenths of a degree
    int32_t CHARSIZE = 0;    // scaled by the device at replay
    bool operator==(const tSetFontStyle&) const = default;
};

struct tLazTextStyle {
    TextStyle TEXTSTYLE;
    bool operator==(const tLazTextStyle&) const = default;

    // The record as the recorder makes it: multi-line, opaque.
    static tLazTextStyle make(TextAlign align, TextLayout layout)
    {
        tLazTextStyle p;
        p.TEXTSTYLE.align = align;
        p.TEXTSTYLE.layout = layout;
        p.TEXTSTYLE.singleLine = false;
        p.TEXTSTYLE.opaque = true;
        return p;
    }
};

using Primitive = std::variant<tArc, tCircle, tEllipse, tLine, tPie, tRectangle, tTextOut, tFloodFill,
                               tSetColor, tSetBkColor, tSetTextColor, tSetLineStyle, tSetFontStyle,
                               tLazTextStyle>;

}  // namespace selvanta
