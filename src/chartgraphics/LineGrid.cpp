#include "chartgraphics/LineGrid.h"

#include "calc/Calc2.h"
#include "chartgraphics/GridPlanet.h"
#include "chartgraphics/SpreadList.h"
#include "chartgraphics/WheelFormat.h"
#include "graphics/RecordElement.h"
#include "model/Chart.h"
#include "model/Numeric.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace selvanta {

namespace {

// Steps (minutes) above which a body moves too fast to be drawn.
struct HiddenAbove {
    int32_t minutes;
    int32_t object;
};
constexpr HiddenAbove kHiddenAbove[] = {
    {21600, 2}, {50400, 3}, {64800, 4}, {136800, 1}, {180000, 5}, {518400, 11}, {518400, 12},
};

TChartParm swapped(const TChartParm& CP)
{
    TChartParm p = CP;
    p.CHART = CP.CHART2;
    p.CHART2 = CP.CHART;
    return p;
}

void hideHouseCusps(tChart& chart, int32_t except)
{
    for (int32_t n = 13; n <= 24; ++n)
        if (tPlanet* p = chart.GetPlanet(n); p && n != except)
            p->SHOWPLANET = false;
}

// The value within reach of want nearest to it that is ok, trying want and
// the values reach from each of others (want itself when none is ok); of two
// as near, the one toward toward.
template <typename Ok>
int32_t nearestOk(int32_t want, int32_t reach, const std::vector<int32_t>& others, int32_t toward, Ok ok)
{
    std::vector<int32_t> tries{want};
    for (const int32_t o : others)
        for (const int32_t side : {-reach, reach})
            if (std::abs(o + side - want) <= reach)
                tries.push_back(o + side);
    std::stable_sort(tries.begin(), tries.end(), [&](int32_t a, int32_t b) {
        const int32_t da = std::abs(a - want), db = std::abs(b - want);
        return da != db ? da < db : (a > want) == (toward > want);
    });
    for (const int32_t t : tries)
        if (ok(t))
            return t;
    return want;
}

}  // namespace

tLineGrid::tLineGrid(tElement* AOwner, const TChartParm& CP, int32_t AClStep)
    : tChartElement(AOwner, QStringLiteral("tLineGrid")), CHART(CP.CHART), CLSTEP(AClStep)
{
    MOVABLE = false;
    CENTER.y = YLGSTEP;
    for (const HiddenAbove& h : kHiddenAbove)
        if (CLSTEP > h.minutes)
            if (tPlanet* p = CHART->GetPlanet(h.object))
                p->SHOWPLANET = false;
}

QString tLineGrid::InfoWindow(QString&)
{
    return {};
}

QString tLineGrid::ExInfoWindow(QString&)
{
    return {};
}

void tLineGrid::Setup()
{
    Compute.Calc_Chart(*CHART);
    std::array<std::shared_ptr<tGridPlanet>, 12> bodies;
    for (int32_t i = 1; i <= 12; ++i)
        bodies[size_t(i - 1)] = std::make_shared<tGridPlanet>(this, CHART->GetPlanet(i));
    tChart moving;
    moving.Assign(*CHART);
    Compute.Calc_Chart(moving);
    for (int32_t i = 1; i <= 21; ++i) {
        DATES[size_t(i - 1)] = QString::number(moving.DT.DAY) + QLatin1Char('/') + QString::number(moving.DT.MONTH);
        for (int32_t j = 1; j <= 12; ++j)
            bodies[size_t(j - 1)]->POS[size_t(i - 1)] = moving.GetPlanetLG(j);
        if (i < 21) {
            moving.DT.addMinutes(CLSTEP);
            Compute.Calc_Chart(moving);
        }
    }
    for (auto& body : bodies)
        InsertElement(body);
    SpreadGlyphs();
}

void tLineGrid::SpreadGlyphs()
{
    std::vector<tGridGlyph*> glyphs;
    for (const auto& child : ELEMENTS)
        if (auto* g = dynamic_cast<tGridGlyph*>(child.get()); g && g->VISIBLE)
            glyphs.push_back(g);
    std::stable_sort(glyphs.begin(), glyphs.end(),
                     [](const tGPlanet* a, const tGPlanet* b) { return a->STARTPOINT.y < b->STARTPOINT.y; });
    std::vector<double> at, gaps;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        at.push_back(glyphs[i]->STARTPOINT.y);
        if (i + 1 < glyphs.size())
            gaps.push_back((glyphs[i]->GlyphBox().y + glyphs[i + 1]->GlyphBox().y) / 2.0);
    }
    gaps.push_back(0);
    const std::vector<double> placed = SpreadAlongLine(at, gaps, 0, GridHeight(YLGSTEP));
    for (size_t i = 0; i < glyphs.size(); ++i)
        glyphs[i]->CENTER.y = roundEven(placed[i]);
    // Where each pointer runs in to its place: along its level, unless
    // another body's place lies near it but not at it (their lines would run
    // side by side there); then as near as keeps a quarter of a glyph's
    // height from that place, turning onto its own at the grid's edge.
    std::vector<int32_t> starts;
    for (const tGridGlyph* g : glyphs)
        starts.push_back(g->STARTPOINT.y);
    std::vector<int32_t> in(glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const int32_t start = starts[i], reach = glyphs[i]->GlyphBox().y / 4;
        // Never past another place, nor nearer one than its own, unless a
        // quarter of a glyph's height off it; that far off the places not
        // quite at its own.
        in[i] = nearestOk(start, reach, starts, start, [&](int32_t t) {
            for (size_t j = 0; j < starts.size(); ++j) {
                const int32_t was = std::abs(start - starts[j]), now = std::abs(t - starts[j]);
                if (j == i || now >= reach)
                    continue;
                if ((t < starts[j]) != (start < starts[j]) || now < was || was >= reach / 2)
                    return false;
            }
            return true;
        });
    }
    // Where each pointer leaves its glyph: level with where it runs in when
    // that lies within a quarter of the glyph's height of its middle (a
    // straight pointer), else as near the middle as keeps that quarter from
    // every other pointer's running in.
    for (size_t i = 0; i < glyphs.size(); ++i) {
        tGridGlyph& g = *glyphs[i];
        const int32_t mid = g.GlyphMiddle().y, reach = g.GlyphBox().y / 4;
        if (std::abs(in[i] - mid) <= reach) {
            g.LEAVE = in[i] - mid;
            continue;
        }
        std::vector<int32_t> others;
        for (size_t j = 0; j < glyphs.size(); ++j)
            if (j != i)
                others.push_back(in[j]);
        g.LEAVE = nearestOk(mid, reach, others, in[i], [&](int32_t t) {
                      return std::all_of(others.begin(), others.end(), [&](int32_t o) { return std::abs(t - o) >= reach; });
                  }) - mid;
    }
    // The lanes: a glyph above its true value takes a lane further from the
    // grid than the glyphs above it whose pointers it would otherwise cross
    // (it runs down past their turns), one below its value further than
    // those below it; a pointer clear of all before it starts again at the
    // grid's side.
    std::vector<int32_t> lane(glyphs.size(), 0);
    auto assign = [&](auto first, auto last, bool above) {
        int32_t next = 0;
        double reach = 0;
        bool open = false;
        for (auto it = first; it != last; ++it) {
            const size_t i = *it;
            const double mid = glyphs[i]->GlyphMiddle().y + glyphs[i]->LEAVE, start = in[i];
            if (above ? mid >= start : mid <= start)
                continue;
            if (!open || (above ? mid > reach : mid < reach)) {
                next = 0;
                reach = start;
            }
            open = true;
            reach = above ? std::max(reach, start) : std::min(reach, start);
            lane[i] = next++;
        }
    };
    std::vector<size_t> order(glyphs.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    assign(order.begin(), order.end(), true);
    assign(order.rbegin(), order.rend(), false);
    const int32_t lanes = glyphs.empty() ? 0 : *std::max_element(lane.begin(), lane.end()) + 1;
    int32_t glyphRight = 0;
    for (const tGridGlyph* g : glyphs)
        glyphRight = std::max(glyphRight, g->CENTER.x + g->GlyphBox().x / 2);
    const int32_t room = XLGLEFT - glyphRight;
    const int32_t apart = std::min(150, room / (lanes + 1));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        tGridGlyph& g = *glyphs[i];
        g.STARTPOINT2 = {XLGLEFT - apart * (lane[i] + 1), in[i]};
    }
}

void tLineGrid::RecordGraph()
{
    tElement::RecordGraph();
    tRecordElement rec(*this);
    const OptionFont font = MainOptions->GetFont();
    rec.LazTextStyle(TextAlign::Center, TextLayout::Top);
    rec.SetColor(MainOptions->BaseItem().COLOR[0]);
    rec.SetLineStyle(PenStyle::Dot, 1);
    for (int32_t k = 0; k <= 12; ++k)
        rec.Line(ColumnX(1), YLGSTEP * k, ColumnX(21), YLGSTEP * k);
    for (int32_t k = 1; k <= 21; ++k)
        rec.Line(ColumnX(k), 0, ColumnX(k), 12 * YLGSTEP);
    rec.SetLineStyle(PenStyle::Solid, 1);

    const int32_t signX = ColumnX(21) + XLGSTEP / 2;
    tOptionItem& text = MainOptions->TextItem();
    for (int32_t s = 1; s <= 12; ++s) {
        tOptionItem& sign = MainOptions->GetSign(s);
        rec.SetTextColor(sign.COLOR[0]);
        const int32_t y = YLGSTEP * (s - 1);
        if (!MainOptions->SHOWSYMBOL) {
            rec.SetFontStyle(text.FONTNAME, font.charSet, 0, ScaledFontSize(text.FONTSIZE, STEP));
            rec.OutTextXY(signX, y + STEP, LText->GetString(60 + s));
        } else {
            rec.SetFontStyle(sign.FONTNAME, 1, 0, ScaledFontSize(sign.FONTSIZE, STEP));
            rec.OutTextXY(signX, y + 2 * STEP, sign.FONTCHAR);
        }
    }

    rec.SetTextColor(text.COLOR[0]);
    rec.SetFontStyle(text.FONTNAME, font.charSet, 900, ScaledFontSize(text.FONTSIZE, STEP));
    rec.LazTextStyle(TextAlign::Center, TextLayout::Top);
    for (int32_t i = 1; i <= 21; ++i)
        rec.OutTextXY(ColumnX(i), 10000 - YLGSTEP, DATES[size_t(i - 1)]);
}

tTransAllGrid::tTransAllGrid(tElement* AOwner, const TChartParm& CP, int32_t AClStep)
    : tLineGrid(AOwner, swapped(CP), AClStep), CHART2(CP.CHART)
{
}

void tTransAllGrid::Setup()
{
    tLineGrid::Setup();
    hideHouseCusps(*CHART2, 0);
    for (int32_t i = 1; i <= 24 && i <= CHART2->GetCount(); ++i) {
        auto point = std::make_shared<tGridPlanet>(this, &CHART2->GetItems(i));
        point->POS.fill(CHART2->GetPlanetLG(i));
        InsertElement(point);
    }
    SpreadGlyphs();
}

tTransOneGrid::tTransOneGrid(tElement* AOwner, const TChartParm& CP, int32_t AClStep, int32_t AChosen)
    : tLineGrid(AOwner, swapped(CP), AClStep), CHART2(CP.CHART), CHOSEN(AChosen)
{
}

void tTransOneGrid::Setup()
{
    tLineGrid::Setup();
    hideHouseCusps(*CHART2, CHOSEN);
    tPlanet* chosen = CHOSEN != 0 ? CHART2->GetPlanet(CHOSEN) : nullptr;
    if (chosen)
        chosen->SHOWPLANET = true;
    bool chosenListed = false;
    for (int32_t i = 1; i <= 24 && i <= CHART2->GetCount(); ++i) {
        tPlanet& p = CHART2->GetItems(i);
        chosenListed = chosenListed || &p == chosen;
        InsertElement(std::make_shared<tAspGridPlanet>(this, &p, p.GetLong()));
    }
    // A point listed further down (an asteroid) is followed as well.
    if (chosen && !chosenListed)
        InsertElement(std::make_shared<tAspGridPlanet>(this, chosen, chosen->GetLong()));
    SpreadGlyphs();
}

}  // namespace selvanta
