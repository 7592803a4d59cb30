#include "graphics/RecordElement.h"

#include "graphics/Element.h"

namespace selvanta {

void RecordElement::arc(int32_t x, int32_t y, double stAngle, double endAngle, int32_t r)
{
    element_.insertDisplay(Arc{{x, y}, stAngle, endAngle, r});
}

void RecordElement::circle(int32_t x, int32_t y, int32_t r)
{
    element_.insertDisplay(Circle{{x, y}, r});
}

void RecordElement::floodFill(int32_t x, int32_t y, StoredColor color, FillStyle fillStyle)
{
    element_.insertDisplay(FloodFill{{x, y}, color, fillStyle});
}

void RecordElement::ellipse(int32_t x, int32_t y, int32_t xr, int32_t yr)
{
    element_.insertDisplay(Ellipse{{x, y}, xr, yr});
}

void RecordElement::line(int32_t x, int32_t y, int32_t x2, int32_t y2)
{
    element_.insertDisplay(Line{{x, y}, {x2, y2}});
}

void RecordElement::outTextXY(int32_t x, int32_t y, const QString& textString)
{
    element_.insertDisplay(TextOut{{x, y}, textString});
}

void RecordElement::setColor(StoredColor color)
{
    element_.insertDisplay(SetColor{color});
}

void RecordElement::setBkColor(StoredColor color)
{
    element_.insertDisplay(SetBkColor{color});
}

void RecordElement::setTextColor(StoredColor color)
{
    element_.insertDisplay(SetTextColor{color});
}

void RecordElement::setLineStyle(PenStyle penStyle, int32_t width)
{
    element_.insertDisplay(SetLineStyle{penStyle, width});
}

void RecordElement::setFontStyle(const QString& fontName, int32_t charSet, int32_t direction,
                                 int32_t charSize)
{
    element_.insertDisplay(SetFontStyle{fontName, charSet, direction, charSize});
}

void RecordElement::lazTextStyle(TextAlign align, TextLayout layout)
{
    element_.insertDisplay(LazTextStyle::make(align, layout));
}

void RecordElement::pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                        int32_t x4, int32_t y4)
{
    element_.insertDisplay(Pie{{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
}

void RecordElement::rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    element_.insertDisplay(Rectangle{{x1, y1}, {x2, y2}});
}

}  // namespace selvanta
