#pragma once

#include "graphics/Element.h"
#include "platform/StoredColor.h"

#include <cstdint>

namespace selvanta {

// A positioned page text (name line, date line, clock text) with its own
// font, colour and alignment. It can be dragged.
class tTextElement : public tElement {
public:
    // (X, Y) is the offset from the owner's origin; the caller inserts it.
    tTextElement(tElement* AOwner, int32_t X, int32_t Y, QString AText);

    QString TEXT;
    bool ISSTYLE = false;  // a font is recorded only once SetFontStyle was called
    QString FONTNAME;
    StoredColor COLOR = 0;
    TextAlign ALIGN = TextAlign::Left;
    TextLayout VALIGN = TextLayout::Top;
    uint16_t FLAGS = 0;
    uint16_t CHARSET = 0;
    uint16_t DIRECTION = 0;  // tenths of a degree
    uint16_t CHARSIZE = 0;   // points

    virtual void SetText(const QString& AText) { TEXT = AText; }
    virtual void LazTextStyle(TextAlign AAlign, TextLayout AVAlign);
    virtual void SetTextColor(StoredColor AColor) { COLOR = AColor; }
    // RangeError for values outside 0..65535.
    virtual void SetFontStyle(const QString& AFontName, int64_t ACharset, int64_t ADirection,
                              int64_t ACharSize);

    void RecordGraph() override;
};

}  // namespace selvanta
