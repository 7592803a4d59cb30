#include "chartgraphics/VPie.h"

#include "chartgraphics/SpreadList.h"
#include "chartgraphics/WheelFormat.h"
#include "graphics/RecordElement.h"
#include "model/Numeric.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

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
    // The fan and the labels beside it keep within the page (0 .. 10000 each
    // way), so the exported picture keeps the printed page's margin.
    CENTER = {5000, 5300};
    RANK = RankAreas(TOTAL);
}

namespace {

constexpr int32_t kRX = 3000;  // the fan's half-axes
constexpr int32_t kRY = 4000;
constexpr int32_t kLabelGap = 250;  // from the fan to its labels' column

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
    struct Label {
        int32_t area;
        double middle;  // the slice's middle angle
        double y;       // where its text stands
    };
    std::vector<Label> left, right;
    double theta = -0.2 * pi;
    int64_t S = 0;
    // Every slice first, then every label: a slice painted after a label
    // would cover it.
    for (const uint8_t a : RANK) {
        const int64_t v = TOTAL.GetVals(a);
        if (a == 0 || v == 0)
            continue;
        const StoredColor colour = MainOptions->GetPie(a).COLOR[1];
        const IntPoint P0 = fanPoint(theta, kRX, kRY);
        S += std::abs(v);
        theta = double(S) * 1.4 * pi / double(TOT) - 0.2 * pi;
        const IntPoint P1 = fanPoint(theta, kRX, kRY);
        // The slice is painted by the pie's own brush: a fill seeded inside
        // a thin slice can land on its border and flood the page.
        rec.SetColor(colour);
        rec.SetBkColor(colour);
        rec.Pie(-kRX, -kRY, kRX, kRY, P1.x, P1.y, P0.x, P0.y);
        const int64_t half = roundEven(float(std::abs(v)) * 0.5f);
        const double middle = double(S - half) * 1.4 * pi / double(TOT) - 0.2 * pi;
        const Label l{a, middle, double(fanPoint(middle, kRX, kRY).y)};
        (std::cos(middle) > 0 ? left : right).push_back(l);
    }
    // The name and the value of each slice in a column beside the fan, on
    // the slice's side, pushed apart where slices are thin, each with a
    // leader from the middle of its slice's rim.
    int32_t lineHeight = 0;
    for (int32_t a = 1; a <= 8; ++a)
        lineHeight = std::max(lineHeight, roundEven(0.3 * 1.4 * ScaledFontSize(MainOptions->GetPie(a).FONTSIZE, STEP)));
    auto column = [&](std::vector<Label>& labels, bool onLeft) {
        std::sort(labels.begin(), labels.end(), [](const Label& x, const Label& y) { return x.y < y.y; });
        std::vector<double> at, gaps;
        for (const Label& l : labels) {
            at.push_back(l.y);
            gaps.push_back(lineHeight);
        }
        const std::vector<double> placed =
            SpreadAlongLine(at, gaps, -kRY - lineHeight, std::sin(0.2 * pi) * kRY + 2 * lineHeight);
        const int32_t x = onLeft ? -kRX - kLabelGap : kRX + kLabelGap;
        for (size_t i = 0; i < labels.size(); ++i) {
            const Label& l = labels[i];
            tOptionItem& item = MainOptions->GetPie(l.area);
            const int32_t y = roundEven(placed[i]);
            const IntPoint rim = fanPoint(l.middle, kRX, kRY);
            const int32_t end = onLeft ? x + kLabelGap / 4 : x - kLabelGap / 4;
            if ((onLeft ? rim.x > end : rim.x < end)) {
                rec.SetColor(item.COLOR[0]);
                rec.SetLineStyle(PenStyle::Solid, 1);
                rec.Line(rim.x, rim.y, end, y);
            }
            rec.SetTextColor(item.COLOR[0]);
            rec.SetFontStyle(MainOptions->TextItem().FONTNAME, font.charSet, 0, ScaledFontSize(item.FONTSIZE, STEP));
            rec.LazTextStyle(onLeft ? TextAlign::Right : TextAlign::Left, TextLayout::Center);
            rec.OutTextXY(x, y, LText->GetString(338 + l.area) + QLatin1Char(' ') + QString::number(TOTAL.GetVals(l.area)));
        }
    };
    column(left, true);
    column(right, false);
}

}  // namespace selvanta
