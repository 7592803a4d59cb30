/*
 * Records drawing calls as data rather than drawing them: each method packs its arguments, exactly
 * as given, into the matching primitive and appends it to the bound element's display list through
 * InsertDisplay. Nothing is clipped, scaled or validated here. Calls land in the list in the order
 * they are made.
 */
#include "graphics/RecordElement.h"

#include "graphics/Element.h"

namespace selvanta {

void tRecordElement::Arc(int32_t X, int32_t Y, double StAngle, double EndAngle, int32_t R)
{
    // The angles stay doubles in whatever unit the caller used; nothing converts them before they
    // are stored.
    ELEMENT.InsertDisplay(tArc{{X, Y}, StAngle, EndAngle, R});
}

void tRecordElement::Circle(int32_t X, int32_t Y, int32_t R)
{
    ELEMENT.InsertDisplay(tCircle{{X, Y}, R});
}

void tRecordElement::FloodFill(int32_t X, int32_t Y, StoredColor Color, FillStyle Style)
{
    ELEMENT.InsertDisplay(tFloodFill{{X, Y}, Color, Style});
}

void tRecordElement::Ellipse(int32_t X, int32_t Y, int32_t XR, int32_t YR)
{
    ELEMENT.InsertDisplay(tEllipse{{X, Y}, XR, YR});
}

void tRecordElement::Line(int32_t X, int32_t Y, int32_t X2, int32_t Y2)
{
    ELEMENT.InsertDisplay(tLine{{X, Y}, {X2, Y2}});
}

void tRecordElement::OutTextXY(int32_t X, int32_t Y, const QString& TextString)
{
    ELEMENT.InsertDisplay(tTextOut{{X, Y}, TextString});
}

void tRecordElement::SetColor(StoredColor Color)
{
    ELEMENT.InsertDisplay(tSetColor{Color});
}

void tRecordElement::SetBkColor(StoredColor Color)
{
    ELEMENT.InsertDisplay(tSetBkColor{Color});
}

void tRecordElement::SetTextColor(StoredColor Color)
{
    ELEMENT.InsertDisplay(tSetTextColor{Color});
}

void tRecordElement::SetLineStyle(PenStyle Style, int32_t Width)
{
    ELEMENT.InsertDisplay(tSetLineStyle{Style, Width});
}

void tRecordElement::SetFontStyle(const QString& FontName, int32_t CharSet, int32_t Direction,
                                  int32_t CharSize)
{
    ELEMENT.InsertDisplay(tSetFontStyle{FontName, CharSet, Direction, CharSize});
}

void tRecordElement::LazTextStyle(TextAlign Align, TextLayout VAlign)
{
    // This is the one primitive built through a make function rather than brace initialisation of
    // its fields.
    ELEMENT.InsertDisplay(tLazTextStyle::make(Align, VAlign));
}

void tRecordElement::Pie(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3,
                         int32_t X4, int32_t Y4)
{
    // The four points keep call order: two box corners first, then the two points the radials pass
    // through.
    ELEMENT.InsertDisplay(tPie{{X1, Y1}, {X2, Y2}, {X3, Y3}, {X4, Y4}});
}

void tRecordElement::Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
    // The corners are stored as given and not normalised, so (X2, Y2) may lie above or left of
    // (X1, Y1).
    ELEMENT.InsertDisplay(tRectangle{{X1, Y1}, {X2, Y2}});
}

}  // namespace selvanta
