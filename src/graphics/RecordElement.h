#pragma once

#include "graphics/Primitives.h"

namespace selvanta {

class Element;

// The drawing interface elements record through: each call appends the
// matching primitive to the bound element's display list, unchecked and
// unconverted. Values that do not fit the device fail at replay.
class RecordElement {
public:
    explicit RecordElement(Element& element) : element_(element) {}
    virtual ~RecordElement() = default;

    Element& element() const { return element_; }

    virtual void arc(int32_t x, int32_t y, double stAngle, double endAngle, int32_t r);
    virtual void circle(int32_t x, int32_t y, int32_t r);
    virtual void floodFill(int32_t x, int32_t y, StoredColor color, FillStyle fillStyle);
    virtual void ellipse(int32_t x, int32_t y, int32_t xr, int32_t yr);
    virtual void line(int32_t x, int32_t y, int32_t x2, int32_t y2);
    virtual void outTextXY(int32_t x, int32_t y, const QString& textString);
    virtual void setColor(StoredColor color);
    virtual void setBkColor(StoredColor color);
    virtual void setTextColor(StoredColor color);
    virtual void setLineStyle(PenStyle penStyle, int32_t width);
    virtual void setFontStyle(const QString& fontName, int32_t charSet, int32_t direction,
                              int32_t charSize);
    virtual void lazTextStyle(TextAlign align, TextLayout layout);

    // Box corners (x1, y1), (x2, y2); radials through (x3, y3) and (x4, y4).
    void pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
             int32_t y4);
    void rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

private:
    Element& element_;
};

}  // namespace selvanta
