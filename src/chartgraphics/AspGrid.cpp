/*
 * Builds the triangular aspect table of one chart. The constructor computes and weighs the aspects
 * with the current aspect and chart options. Setup then places the twelve objects' glyphs on the
 * diagonal and one aspect cell for each aspect whose two objects both have a grid index.
 * RecordGraph draws the staircase of lines, and CellRooms reports the same cells to a neighbouring
 * wheel. All positions start at 500 on the logical page and advance by XSTEP per column and YSTEP
 * per row.
 */
#include "chartgraphics/AspGrid.h"

#include "calc/AspectOptions.h"
#include "chartgraphics/GAsp.h"
#include "chartgraphics/GPlanet.h"
#include "chartgraphics/WheelFormat.h"
#include "calc/Calc2.h"
#include "graphics/RecordElement.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/Numeric.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include <algorithm>

namespace selvanta {

// Linear search: any object outside the twelve, such as 11 or 12, gets -1, while 13 gives 10 and
// 22 gives 11.
int32_t GridIndex(int32_t num)
{
    const auto it = std::find(kGridObjects.begin(), kGridObjects.end(), num);
    return it == kGridObjects.end() ? -1 : int32_t(it - kGridObjects.begin());
}

tAspectsGrid::tAspectsGrid(tElement* AOwner, const TChartParm& CP, int32_t AAspSize)
    : tChartElement(AOwner), CHART(CP.CHART), ASPSIZE(AAspSize)
{
    MOVABLE = false;
    SIZE = 0;
    const AspectOrbs orbs = AspectOrbs::of(AspectOptions::current());
    Compute.Calc_Aspects(*CHART, ASPECTS, orbs, ChartOptions::current());
    Compute.AspectsWorth(*CHART, ASPECTS, orbs);
    // With the default twelve objects and integer division, XSTEP = 9000 / 11 = 818 and YSTEP =
    // 9000 / 12 = 750.
    XSTEP = 9000 / (NUMSTARS - 1);
    YSTEP = 9000 / NUMSTARS;
}

QString tAspectsGrid::InfoWindow(QString&)
{
    return {};
}

void tAspectsGrid::Setup()
{
    tElement::Setup();
    // Cell centre, computed in 64 bits before narrowing. For example, column 2, row 3 with top 600
    // and the default steps gives x = 500 + 409 + 1636 = 2545 and y = 600 + 375 + 2250 = 3225.
    auto cell = [this](int32_t column, int32_t row, int32_t top) {
        return IntPoint{checkedInt32(500 + int64_t(XSTEP / 2) + int64_t(column) * XSTEP),
                        checkedInt32(top + int64_t(YSTEP / 2) + int64_t(row) * YSTEP)};
    };
    for (int32_t k = 0; k < 12; ++k) {
        IntPoint c = cell(k, k, 500);
        auto glyph = std::make_shared<tGPlanet>(this, &RequireObject(*CHART, kGridObjects[k]), c, c, c, 0.0);
        glyph->SHOWDEGREE = false;
        // A glyph taller than its row stands on the row's line, not across
        // it: the room above the staircase is free.
        const int32_t rowEnd = checkedInt32(500 + int64_t(k + 1) * YSTEP);
        // Only moves the glyph up. For example, k = 0 gives c.y = 875 and rowEnd = 1250, so a
        // glyph 800 high gets y = 1250 - 440 = 810.
        c.y = std::min(c.y, rowEnd - roundEven(0.55 * glyph->GlyphBox().y));
        // All three points are set again because the glyph was built at the unmoved point.
        glyph->CENTER = glyph->STARTPOINT = glyph->STARTPOINT2 = c;
        InsertElement(glyph);
    }
    // The search pairs each object with later ones: the first object's
    // column, the second's row, below the diagonal.
    for (const tAspectrec& a : ASPECTS) {
        const int32_t column = GridIndex(a.PLANET1);
        const int32_t row = GridIndex(a.PLANET2);
        // Aspects involving an object outside the twelve get no cell.
        if (column >= 0 && row >= 0)
            InsertElement(std::make_shared<tGAspect>(this, a, cell(column, row, 600), ASPSIZE));
    }
}

std::vector<TextRoom> tAspectsGrid::CellRooms() const
{
    std::vector<TextRoom> rooms;
    // Cells exist only where row > column, which makes 66 for twelve objects. Their top is 500
    // here, while Setup places the aspect cells from 600.
    for (int32_t column = 0; column + 1 < NUMSTARS; ++column)
        for (int32_t row = column + 1; row < NUMSTARS; ++row)
            rooms.push_back({{checkedInt32(500 + int64_t(XSTEP / 2) + int64_t(column) * XSTEP),
                              checkedInt32(500 + int64_t(YSTEP / 2) + int64_t(row) * YSTEP)},
                             {XSTEP, YSTEP},
                             this});
    return rooms;
}

void tAspectsGrid::RecordGraph()
{
    tElement::RecordGraph();
    tRecordElement rec(*this);
    tOptionItem& base = MainOptions->BaseItem();
    rec.SetColor(base.COLOR[0]);
    rec.SetLineStyle(PenStyle::Solid, base.LINEWIDTH);
    const int32_t N = NUMSTARS;
    auto x = [this](int32_t k) { return checkedInt32(500 + int64_t(k) * XSTEP); };
    auto y = [this](int32_t k) { return checkedInt32(500 + int64_t(k) * YSTEP); };
    // Each row's horizontal line runs from the left edge only as far as its own column, which
    // gives the staircase outline.
    for (int32_t k = 1; k <= N - 1; ++k)
        rec.Line(500, y(k), x(k), y(k));
    rec.Line(500, y(N), x(N - 1), y(N));
    rec.Line(500, y(1), 500, y(N));
    // The verticals run from the diagonal down to the bottom line.
    for (int32_t k = 1; k <= N - 1; ++k)
        rec.Line(x(k), y(k), x(k), y(N));
}

}  // namespace selvanta
