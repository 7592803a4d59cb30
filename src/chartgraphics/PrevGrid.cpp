#include "chartgraphics/PrevGrid.h"

#include "chartgraphics/WheelFormat.h"
#include "graphics/RecordElement.h"
#include "model/DateFunctions.h"
#include "model/Numeric.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include <algorithm>

namespace selvanta {

tPrevGrid::tPrevGrid(tElement* AOwner, const TChartParm& CP, const tPrevCollection& APrev)
    : tChartElement(AOwner, QStringLiteral("tPrevGrid")), CHART(CP.CHART), PREV(APrev)
{
    CENTER.x = 500;
    MOVABLE = false;
}

void tPrevGrid::RecordGraph()
{
    tElement::RecordGraph();
    tRecordElement rec(*this);
    const int32_t n = int32_t(PREV.size());
    int32_t YMIN = 0;
    int32_t YMAX = 0;
    for (const tPrevisionRec& r : PREV) {
        if (r.NEG < YMIN)
            YMIN = roundEven(r.NEG);
        if (r.POS > YMAX)
            YMAX = roundEven(r.POS);
    }
    YMIN = YMIN / 1000 - 1;
    YMAX = YMAX / 1000 + 1;
    const OptionFont font = MainOptions->GetFont();
    tOptionItem& text = MainOptions->TextItem();
    const int32_t size = ScaledFontSize(text.FONTSIZE, STEP);
    // Steps shorter than a day put the first two moments on one date: the
    // columns then show times after the first date. Whole dates are
    // compared, so monthly steps keep their dates.
    const bool sameDay = n > 1 && PREV[0].DT.YEAR == PREV[1].DT.YEAR && PREV[0].DT.MONTH == PREV[1].DT.MONTH
                         && PREV[0].DT.DAY == PREV[1].DT.DAY;
    auto dayMonth = [](const TDT& dt) { return QString::number(dt.DAY) + QLatin1Char('/') + QString::number(dt.MONTH); };
    QStringList dates;
    qsizetype longest = 0;
    for (int32_t k = 0; k < n; ++k) {
        const TDT& dt = PREV[size_t(k)].DT;
        dates << (sameDay && k > 0 ? TToC(dt) : dayMonth(dt));
        longest = std::max(longest, dates.back().size());
    }
    // One moment or none gives no curve: the grid and the labels there are.
    // The grid starts X0 in, leaving room for the thousands left of it.
    const int32_t X0 = 1100;
    const int32_t XSTEP = n > 1 ? (9500 - X0) / (n - 1) : 0;
    // The grid ends above the dates written upward from the bottom edge, as
    // long as the longest of them and half a line more (estimated as the
    // wheels' texts are: 0.3 logical units per font-size unit, a digit 0.64
    // of that wide); the texts grow with the window as the page does, and a
    // fixed room left them a pixel or two at some sizes. Half the page is
    // kept for the grid.
    const double em = 0.3 * size;
    const int32_t foot = std::clamp(roundEven(10000 - em * (0.64 * double(longest) + 0.5)), 5000, 9100);
    const int32_t YSTEP = (foot - 500) / (YMAX - YMIN);
    const int32_t Y1 = YMAX * YSTEP + 500;
    auto x = [&](int32_t k) { return checkedInt32(X0 + int64_t(XSTEP) * k); };
    auto y = [&](double v) { return checkedInt32(int64_t(Y1) - roundEven(YSTEP * v / 1000)); };

    rec.SetLineStyle(PenStyle::Dot, 1);
    rec.SetColor(MainOptions->BaseItem().COLOR[0]);
    for (int32_t k = 0; k <= YMAX - YMIN; ++k) {
        const int32_t yk = 500 + YSTEP * k;
        if (k == YMAX) {
            rec.SetLineStyle(PenStyle::Solid, 1);
            rec.Line(X0, yk, 9500, yk);
            rec.SetLineStyle(PenStyle::Dot, 1);
        } else {
            rec.Line(X0, yk, 9500, yk);
        }
    }
    for (int32_t k = 0; k < n; ++k)
        rec.Line(x(k), 500, x(k), 500 + YSTEP * (YMAX - YMIN));

    rec.SetTextColor(text.COLOR[0]);
    rec.SetFontStyle(text.FONTNAME, font.charSet, 0, size);
    // Each beside its line, right-aligned just left of the frame.
    rec.LazTextStyle(TextAlign::Right, TextLayout::Center);
    for (int32_t k = 0; k <= YMAX - YMIN; ++k)
        rec.OutTextXY(X0 - 80, 500 + YSTEP * k, QString::number(int64_t(YMAX - k) * 1000));

    double tPrevisionRec::*values[] = {&tPrevisionRec::POS, &tPrevisionRec::NEG, &tPrevisionRec::SUM};
    for (int32_t c = 0; c < 3; ++c) {
        tOptionItem& item = MainOptions->GetPrev(c + 1);
        rec.SetLineStyle(PenStyle::Solid, item.LINEWIDTH);
        rec.SetColor(item.COLOR[0]);
        for (int32_t k = 1; k < n; ++k)
            rec.Line(x(k - 1), y(PREV[size_t(k - 1)].*values[c]), x(k), y(PREV[size_t(k)].*values[c]));
    }

    // Upward from the bottom edge: a turned text starts at its point (a
    // bottom layout would lift it by its height across the turn).
    rec.SetFontStyle(text.FONTNAME, font.charSet, 900, size);
    rec.LazTextStyle(TextAlign::Left, TextLayout::Top);
    for (int32_t k = 0; k < n; ++k)
        rec.OutTextXY(x(k), 10000, dates[k]);
}

}  // namespace selvanta
