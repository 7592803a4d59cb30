#pragma once

#include "graphics/Primitives.h"

namespace selvanta {

class tElement;

// The drawing interface elements record through: each call appends the
// matching primitive to the bound element's display list, unchecked and
// unconverted. Values that do not fit the device fail at replay.
class tRecordElement {
public:
    explicit tRecordElement(tElement& AElement) : ELEMENT(AElement) {}
    virtual ~tRecordElement() = default;

    tElement& ELEMENT;  // not owned

    virtual void Arc(int32_t X, int32_t Y, double StAngle, double EndAngle, int32_t R);
    virtual void Circle(int32_t X, int32_t Y, int32_t R);
    virtual void FloodFill(int32_t X, int32_t Y, StoredColor Color, FillStyle Style);
    virtual void Ellipse(int32_t X, int32_t Y, int32_t XR, int32_t YR);
    virtual void Line(int32_t X, int32_t Y, int32_t X2, int32_t Y2);
    virtual void OutTextXY(int32_t X, int32_t Y, const QString& TextString);
    virtual void SetColor(StoredColor Color);
    virtual void SetBkColor(StoredColor Color);
    virtual void SetTextColor(StoredColor Color);
    virtual void SetLineStyle(PenStyle Style, int32_t Width);
    virtual void SetFontStyle(const QString& FontName, int32_t CharSet, int32_t Direction,
                              int32_t CharSize);
    virtual void LazTextStyle(TextAlign Align, TextLayout VAlign);

    // Box corners (X1, Y1), (X2, Y2); radials through (X3, Y3) and (X4, Y4).
    void Pie(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3, int32_t X4,
             int32_t Y4);
    void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
};

}  // namespace selvanta
