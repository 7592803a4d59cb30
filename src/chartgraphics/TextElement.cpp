/*
 * Holds a page text's string, alignment, colour and optional font, and records them through a
 * tRecordElement after the base element has recorded. The font goes into the record only once
 * SetFontStyle has run, and the text is always drawn at (0, 0).
 */
#include "chartgraphics/TextElement.h"

#include "graphics/RecordElement.h"
#include "model/Numeric.h"

namespace selvanta {

tTextElement::tTextElement(tElement* AOwner, int32_t X, int32_t Y, QString AText)
    : tElement(AOwner, QStringLiteral("TextElement")), TEXT(std::move(AText))
{
    CENTER = {X, Y};
}

void tTextElement::LazTextStyle(TextAlign AAlign, TextLayout AVAlign)
{
    ALIGN = AAlign;
    VALIGN = AVAlign;
}

void tTextElement::SetFontStyle(const QString& AFontName, int64_t ACharset, int64_t ADirection,
                                int64_t ACharSize)
{
    FONTNAME = AFontName;
    // If a check here throws, FONTNAME already holds the new name while ISSTYLE keeps its old
    // value.
    CHARSET = checkedU16(ACharset);
    DIRECTION = checkedU16(ADirection);
    CHARSIZE = checkedU16(ACharSize);
    ISSTYLE = true;
}

void tTextElement::RecordGraph()
{
    tElement::RecordGraph();
    tRecordElement rec(*this);
    // Page texts are sized by 100, not by a chart element's STEP.
    if (ISSTYLE)
        rec.SetFontStyle(FONTNAME, CHARSET, DIRECTION, int32_t(CHARSIZE) * 100);
    rec.SetTextColor(COLOR);
    rec.LazTextStyle(ALIGN, VALIGN);
    rec.OutTextXY(0, 0, TEXT);
}

}  // namespace selvanta
