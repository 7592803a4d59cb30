/*
 * Draws the eight life areas as bar columns. RecordGraph scales the picture to the largest
 * positive and smallest negative value, then stacks up to three coloured bands per area about the
 * zero line and writes the area's name below. The net totals are worked out once, in the
 * constructor.
 */
#include "chartgraphics/VBar.h"

#include "chartgraphics/VPie.h"
#include "chartgraphics/WheelFormat.h"
#include "graphics/RecordElement.h"
#include "model/Numeric.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

#include <algorithm>

namespace selvanta {

tVBar::tVBar(tElement* AOwner, const tValueRec& APlus, const tValueRec& AMinus)
    : tChartElement(AOwner, QStringLiteral("tVBar")), PLUS(APlus), MINUS(AMinus), TOTAL(NetTotals(APlus, AMinus))
{
    // The bars and their names keep within the page (0 .. 10000 each way),
    // so the exported picture keeps the printed page's margin; the tallest
    // bar starts a little under the legend along the top.
    CENTER = {200, 650};
}

void tVBar::RecordGraph()
{
    tElement::RecordGraph();
    tRecordElement rec(*this);
    int32_t HIGH = -20000;
    int32_t LOW = 20000;
    for (int32_t a = 1; a <= 8; ++a) {
        HIGH = std::max(HIGH, PLUS.GetVals(a));
        LOW = std::min(LOW, MINUS.GetVals(a));
    }
    // Without any value there is no scale: only the names and the zero
    // line, at mid height.
    const bool scaled = HIGH > LOW;
    constexpr int32_t kHeight = 8400;
    // Scale and zero: with HIGH 30 and LOW -12, XM is 8400 / 42 = 200 units per point and MID is
    // 6000, so y(30) is 0 and y(-12) is 8400, with y growing downward.
    const double XM = scaled ? kHeight / (double(HIGH) - LOW) : 0.0;
    const int32_t MID = scaled ? roundEven(HIGH * XM) : kHeight / 2;
    auto y = [&](int32_t v) { return checkedInt32(int64_t(MID) - roundEven(v * XM)); };
    auto band = [&](int32_t X1, int32_t X2, int32_t T, int32_t B, int32_t n) {
        if (T >= B)
            return;
        const StoredColor colour = MainOptions->GetBar(n).COLOR[0];
        rec.SetColor(colour);
        rec.Rectangle(X1, T, X2, B);
        // Only bands taller than 150 units are flood-filled from their centre; thinner ones keep
        // just their outline.
        if (T < B - 150)
            rec.FloodFill((X1 + X2) / 2, checkedInt32((int64_t(T) + B) / 2), colour, FillStyle::Border);
    };
    const OptionFont font = MainOptions->GetFont();
    tOptionItem& text = MainOptions->TextItem();
    rec.SetLineStyle(PenStyle::Solid, 1);
    for (int32_t a = 1; a <= 8; ++a) {
        // Columns are 1000 wide and 1200 apart, so area 8 spans 8650 to 9650.
        const int32_t X1 = (a - 1) * 1200 + 250;
        const int32_t X2 = X1 + 1000;
        if (scaled) {
            const int32_t total = TOTAL.GetVals(a);
            // A negative net: PLUS 3 and MINUS -8 give net -5 and the bands -5..-8 (colour 2),
            // 0..-5 (colour 4) and 3..0 (colour 1).
            if (total < 0) {
                band(X1, X2, y(total), y(MINUS.GetVals(a)), 2);
                band(X1, X2, MID, y(total), 4);
                band(X1, X2, y(PLUS.GetVals(a)), MID, 1);
            } else {
                band(X1, X2, MID, y(MINUS.GetVals(a)), 2);
                band(X1, X2, y(total), MID, 3);
                band(X1, X2, y(PLUS.GetVals(a)), y(total), 1);
            }
        }
        rec.SetTextColor(text.COLOR[0]);
        rec.SetFontStyle(text.FONTNAME, font.charSet, 0, ScaledFontSize(font.size, STEP));
        rec.LazTextStyle(TextAlign::Center, TextLayout::Bottom);
        // Odd areas' names sit 300 units lower than even ones, so neighbouring names are
        // staggered.
        rec.OutTextXY((X1 + X2) / 2, kHeight + 550 + (a % 2) * 300, LText->GetString(338 + a));
    }
    // The zero line is drawn last, over the bars.
    rec.SetColor(0x00FF00);
    rec.Line(0, MID, 9600, MID);
}

}  // namespace selvanta
