/*
 * Places and draws the bodies of a line grid, where y runs from 0 at 0 degrees Aries down to
 * GridHeight at 360 and x runs along the columns. Each glyph sits in a fixed column left of the
 * grid at the y of its longitude. Both ends of its connector start at the grid's left edge, and
 * PointerLines routes a pointer through a lane only once STARTPOINT2 is moved off that point.
 * tGridPlanet draws a moving body's curve through the 21 longitudes in POS, splitting any segment
 * that wraps through 0 degrees. tAspGridPlanet draws a line across the grid at each longitude that
 * makes a shown aspect to its fixed position.
 */
#include "chartgraphics/GridPlanet.h"

#include "calc/AspectTable.h"
#include "chartgraphics/LineGrid.h"
#include "chartgraphics/WheelFormat.h"
#include "graphics/RecordElement.h"
#include "model/Numeric.h"
#include "model/Planet.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

#include <cmath>

namespace selvanta {

// 360 degrees take 12 steps, one step for each 30 degrees.
int32_t GridHeight(int32_t ylgstep)
{
    return 12 * ylgstep;
}

// The longitude is scaled onto the grid's height and rounded to even: with ylgstep 100, 45 degrees
// gives 1200 * 45 / 360 = 150.
int32_t GridY(int32_t ylgstep, double longitude)
{
    return roundEven(double(GridHeight(ylgstep)) * longitude / 360.0);
}

namespace {

// The glyphs' column, left of the lanes, and the gap a pointer leaves
// beside its glyph.
constexpr int32_t kGlyphX = 200;
constexpr int32_t kPointerGap = 40;

// STARTPOINT2 starts equal to STARTPOINT, so PointerLines draws nothing until something moves it.
GlyphPlace gridGlyph(const tLineGrid& grid, const tPlanet& planet)
{
    const int32_t y = GridY(grid.YLGSTEP, planet.GetLong());
    const IntPoint start{grid.XLGLEFT, y};
    return {{kGlyphX, y}, start, start};
}

}  // namespace

tGridGlyph::tGridGlyph(tLineGrid* AOwner, tPlanet* APlanet)
    : tGPlanet(AOwner, APlanet, gridGlyph(*AOwner, *APlanet), 0.0)
{
}

// Across, along its lane, across at the level where it runs in
// (STARTPOINT2.y), and onto its place at the grid's edge.
std::vector<RoomLine> tGridGlyph::PointerLines() const
{
    // There is no pointer for a body drawn without lines, nor while STARTPOINT2 still equals
    // STARTPOINT.
    if (PLANET->GetLineWidth() <= 0 || STARTPOINT2 == STARTPOINT)
        return {};
    IntPoint from{CENTER.x + GlyphBox().x / 2 + kPointerGap, GlyphMiddle().y + LEAVE};
    std::vector<RoomLine> lines;
    // A corner at the lane is taken only when the leaving level differs from STARTPOINT2's;
    // otherwise the pointer runs straight on from the glyph's side.
    if (from.y != STARTPOINT2.y) {
        const IntPoint corner{STARTPOINT2.x, from.y};
        lines = {{from, corner}, {corner, STARTPOINT2}};
        from = STARTPOINT2;
    }
    if (STARTPOINT2.y == STARTPOINT.y) {
        lines.push_back({from, STARTPOINT});
        return lines;
    }
    // The last run turns toward STARTPOINT a quarter of the glyph's height before the edge, or
    // half the lane-to-edge gap if that is less: with the edge at x 1000, the lane at 900 and a
    // box 80 high, it turns at 980.
    const IntPoint onto{STARTPOINT.x - std::min(GlyphBox().y / 4, (STARTPOINT.x - STARTPOINT2.x) / 2), STARTPOINT2.y};
    lines.push_back({from, onto});
    lines.push_back({onto, STARTPOINT});
    return lines;
}

tGridPlanet::tGridPlanet(tLineGrid* AOwner, tPlanet* APlanet)
    : tGridGlyph(AOwner, APlanet),
      XLGLEFT(AOwner->XLGLEFT),
      XLGSTEP(AOwner->XLGSTEP),
      YLGSTEP(AOwner->YLGSTEP)
{
}

void tGridPlanet::RecordGraph()
{
    tGPlanet::RecordGraph();
    tRecordElement rec(*this);
    rec.SetColor(PLANET->GetColor());
    rec.SetLineStyle(PenStyle::Solid, PLANET->GetLineWidth());
    const int32_t H = GridHeight(YLGSTEP);
    auto line = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        rec.Line(x1 - CENTER.x, y1 - CENTER.y, x2 - CENTER.x, y2 - CENTER.y);
    };
    for (int32_t j = 1; j <= 20; ++j) {
        int32_t X1 = XLGLEFT + XLGSTEP * (j - 1);
        int32_t Y1 = GridY(YLGSTEP, POS[size_t(j - 1)]);
        const int32_t X2 = XLGLEFT + XLGSTEP * j;
        const int32_t Y2 = GridY(YLGSTEP, POS[size_t(j)]);
        // A fall of more than two steps (60 degrees) between columns is taken as forward motion
        // through 0 degrees, and the crossing x is interpolated over the forward distance d: with
        // H 1200, Y1 1180, Y2 20 and XLGSTEP 50, d is 40 and XM is X1 + 25.
        if (Y1 - Y2 > 2 * YLGSTEP) {
            // Forward through 0 degrees Aries: down to the bottom edge, on from the top.
            const int32_t d = H + Y2 - Y1;
            // d is zero only when Y1 - Y2 equals H, and the crossing is then put at the column's
            // end.
            const int32_t XM = d == 0 ? X1 + XLGSTEP : X1 + roundEven(double(H - Y1) * XLGSTEP / d);
            line(X1, Y1, XM, H);
            X1 = XM;
            Y1 = 0;
        } else if (Y2 - Y1 > 11 * YLGSTEP) {
            // Backward through 0 degrees Aries: up to the top edge, on from the bottom.
            const int32_t d = Y2 - H - Y1;
            // Backward motion needs a rise of more than 11 steps (330 degrees), which makes d
            // negative, so its absolute value is used: with Y1 20 and Y2 1180, d is -40 and XM is
            // X1 + 25.
            const int32_t XM = d == 0 ? X1 + XLGSTEP : X1 + roundEven(std::abs(double(XLGSTEP) * Y1 / d));
            line(X1, Y1, XM, 0);
            X1 = XM;
            Y1 = H;
        }
        line(X1, Y1, X2, Y2);
    }
}

tAspGridPlanet::tAspGridPlanet(tLineGrid* AOwner, tPlanet* APlanet, double APos)
    : tGridGlyph(AOwner, APlanet),
      POS(APos),
      XLGLEFT(AOwner->XLGLEFT),
      XLGSTEP(AOwner->XLGSTEP),
      YLGSTEP(AOwner->YLGSTEP)
{
}

void tAspGridPlanet::RecordGraph()
{
    tGPlanet::RecordGraph();
    tRecordElement rec(*this);
    const int32_t H = GridHeight(YLGSTEP);
    // Conjunction once (0), sextile, square and trine both ways, opposition once (+180).
    for (int32_t i : {1, 3, 4, 5, 6, 7, 8, 10}) {
        const int32_t a = aspectOfEntry(i);
        if (!MainOptions->GetShowTransit(a))
            continue;
        rec.SetColor(i == 1 ? PLANET->GetColor() : MainOptions->GetAspect(a).COLOR[0]);
        // The aspect's angle is added and the result brought into 0..360; exactly 360 stays as it
        // is and gives y = H.
        double angle = POS + ASMA[size_t(i)];
        while (angle > 360)
            angle -= 360;
        while (angle < 0)
            angle += 360;
        const int32_t y = roundEven(double(H) * angle / 360.0) - CENTER.y;
        // The pen style follows pairs of entries: entry 1 gives style 0; 3 and 4 give 1; 5 and 6
        // give 2; 7 and 8 give 3; 10 wraps back to 0.
        rec.SetLineStyle(static_cast<PenStyle>(((i - 1) / 2) % 4), 1);
        // The line spans the whole grid, from its left edge across 21 column steps.
        rec.Line(XLGLEFT - CENTER.x, y, XLGLEFT + 21 * XLGSTEP - CENTER.x, y);
        rec.SetFontStyle(PLANET->FONTNAME, MainOptions->GetFont().charSet, 0, ScaledFontSize(PLANET->FONTSIZE, STEP));
        // The text is bottom-aligned, so the name and the aspect sit just above their line, nine
        // columns in.
        rec.LazTextStyle(TextAlign::Left, TextLayout::Bottom);
        rec.OutTextXY(XLGLEFT + 9 * XLGSTEP - CENTER.x, y, PLANET->GetShortName() + QLatin1Char(' ') + LText->GetAspectName(a));
    }
}

}  // namespace selvanta
