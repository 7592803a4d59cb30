#include "chartgraphics/VPie.h"

#include "chartgraphics/WheelFormat.h"
#include "graphics/RecordElement.h"
#include "model/Numeric.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace selvanta {

tValueRec NetTotals(const tValueRec& plus, const tValueRec& minus)
{
    tValueRec total;
    for (int32_t a = 1; a <= 8; ++a)
        total.SetVals(a, checkedInt32(int64_t(plus.GetVals(a)) + minus.GetVals(a)));
    return total;
}

std::array<uint8_t, 8> RankAreas(const tValueRec& total)
{
    std::array<uint8_t, 8> rank{};
    int32_t V = total.GetVals(1);
    rank[0] = 1;
    for (int32_t a = 1; a <= 8; ++a)
        if (total.GetVals(a) < V) {
            rank[0] = uint8_t(a);
            V = total.GetVals(a);
        }
    for (int32_t k = 2; k <= 8; ++k) {
        int32_t W = 20000;
        for (int32_t a = 1; a <= 8; ++a) {
            const bool ranked = std::find(rank.begin(), rank.begin() + (k - 1), uint8_t(a)) != rank.begin() + (k - 1);
            if (total.GetVals(a) < W && total.GetVals(a) >= V && !ranked) {
                rank[size_t(k - 1)] = uint8_t(a);
                W = total.GetVals(a);
            }
        }
        V = W;
    }
    return rank;
}

tVPie::tVPie(tElement* AOwner, const tValueRec& APlus, const tValueRec& AMinus)
    : tChartElement(AOwner, QStringLiteral("tVPie")), PLUS(APlus), MINUS(AMinus), TOTAL(NetTotals(APlus, AMinus))
{
    CENTER = {5500, 6500};
    RANK = RankAreas(TOTAL);
}

namespace {

// The point of angle t on the half-axes (rx, ry): t = 0 at the left end,
// pi/2 at the top.
IntPoint fanPoint(double t, int32_t rx, int32_t ry)
{
    return {-roundEven(rx * std::cos(t)), -roundEven(ry * std::sin(t))};
}

}  // namespace

void tVPie::RecordGraph()
{
    tElement::RecordGraph();
    tRecordElement rec(*this);
    constexpr double pi = std::numbers::pi;
    int64_t TOT = 0;
    for (int32_t a = 1; a <= 8; ++a)
        TOT += std::abs(int64_t(TOTAL.GetVals(a)));
    const OptionFont font = MainOptions->GetFont();
    double theta = -0.2 * pi;
    int64_t S = 0;
    for (const uint8_t a : RANK) {
        const int64_t v = TOTAL.GetVals(a);
        if (a == 0 || v == 0)
            continue;
        tOptionItem& item = MainOptions->GetPie(a);
        const StoredColor colour = item.COLOR[1];
        const IntPoint P0 = fanPoint(theta, 4500, 6000);
        S += std::abs(v);
        theta = double(S) * 1.4 * pi / double(TOT) - 0.2 * pi;
        const IntPoint P1 = fanPoint(theta, 4500, 6000);
        // The slice is painted by the pie's own brush: a fill seeded inside
        // a thin slice can land on its border and flood the page.
        rec.SetColor(colour);
        rec.SetBkColor(colour);
        rec.Pie(-4500, -6000, 4500, 6000, P1.x, P1.y, P0.x, P0.y);
        const int64_t half = roundEven(float(std::abs(v)) * 0.5f);
        const double middle = double(S - half) * 1.4 * pi / double(TOT) - 0.2 * pi;
        const IntPoint Q = fanPoint(middle, 4800, 6400);
        const IntPoint R = fanPoint(middle, 3300, 4400);
        int32_t D = -roundEven(middle * 1800 / pi);
        if (D < -900)
            D += 1800;
        if (D > 900)
            D -= 1800;
        const int32_t size = ScaledFontSize(item.FONTSIZE, STEP);
        rec.SetTextColor(item.COLOR[0]);
        rec.SetFontStyle(item.FONTNAME, font.charSet, 0, size);
        rec.LazTextStyle(TextAlign::Center, TextLayout::Bottom);
        rec.OutTextXY(Q.x, Q.y, QString::number(v));
        rec.SetFontStyle(MainOptions->TextItem().FONTNAME, font.charSet, D, size);
        rec.LazTextStyle(TextAlign::Center, TextLayout::Bottom);
        rec.OutTextXY(R.x, R.y, LText->GetString(338 + a));
    }
}

}  // namespace selvanta
