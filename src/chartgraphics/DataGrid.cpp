/*
 * Draws a fixed, framed table of object positions. Setup inserts one immovable glyph child per
 * row, and RecordGraph draws the frame, then each object's name, its sign glyph and its degrees,
 * in kGridObjects order. All positions are multiples of XSTEP and YSTEP, so changing them after
 * Setup moves the text rows but not the glyphs. FrameRoom reports the same frame that RecordGraph
 * draws.
 */
#include "chartgraphics/DataGrid.h"

#include "chartgraphics/AspGrid.h"
#include "chartgraphics/GPlanet.h"
#include "chartgraphics/WheelFormat.h"
#include "calc/Calc2.h"
#include "graphics/RecordElement.h"
#include "model/AngleFunctions.h"
#include "model/Chart.h"
#include "model/Numeric.h"
#include "storage/Globals.h"
#include "storage/Options.h"

namespace selvanta {

tDataGrid::tDataGrid(tElement* AOwner, const TChartParm& CP, int32_t AFontRatio)
    : tChartElement(AOwner), CHART(CP.CHART), FONTRATIO(AFontRatio)
{
    MOVABLE = false;
    SIZE = 0;
}

QString tDataGrid::InfoWindow(QString&)
{
    return {};
}

void tDataGrid::Setup()
{
    tElement::Setup();
    const int32_t x = XSTEP;
    // With YSTEP 500 the first glyph row is at 500 + 500/9 = 555, summed in 64 bits so that
    // checkedInt32 can reject an overflow.
    int32_t y = checkedInt32(int64_t(YSTEP / 9) + YSTEP);
    auto add = [&](int32_t num, IntPoint at, int32_t step) {
        auto glyph = std::make_shared<tGPlanet>(this, &RequireObject(*CHART, num), at, at, at, 0.0);
        glyph->MOVABLE = false;
        glyph->STEP = step;
        glyph->SHOWDEGREE = false;
        InsertElement(glyph);
    };
    // Objects 1 to 10 take one row each at step 60; objects 13 and 22 take the next two rows at
    // step 80.
    for (int32_t num = 1; num <= 10; ++num) {
        add(num, {x, y}, 60);
        y = checkedInt32(int64_t(y) + YSTEP);
    }
    add(13, {x, y}, 80);
    // The Midheaven's glyph stands 8 units higher than its row.
    add(22, {x, checkedInt32(int64_t(y) + YSTEP - 8)}, 80);
}

TextRoom tDataGrid::FrameRoom() const
{
    // The frame is 13 steps each way, 6500 by 6500 with the default steps, centred at half that,
    // so it matches the four lines RecordGraph draws.
    const int32_t W = checkedInt32(13 * int64_t(XSTEP));
    const int32_t H = checkedInt32(13 * int64_t(YSTEP));
    return {{W / 2, H / 2}, {W, H}, this};
}

void tDataGrid::RecordGraph()
{
    tElement::RecordGraph();
    tRecordElement rec(*this);
    rec.LazTextStyle(TextAlign::Left, TextLayout::Bottom);
    tOptionItem& base = MainOptions->BaseItem();
    tOptionItem& text = MainOptions->TextItem();
    const int32_t charSet = MainOptions->GetFont().charSet;
    rec.SetColor(base.COLOR[0]);
    rec.SetLineStyle(PenStyle::Solid, base.LINEWIDTH);
    const int32_t W = checkedInt32(13 * int64_t(XSTEP));
    const int32_t H = checkedInt32(13 * int64_t(YSTEP));
    rec.Line(0, 0, W, 0);
    rec.Line(0, 0, 0, H);
    rec.Line(W, 0, W, H);
    rec.Line(0, H, W, H);

    // The divisions by 280 and 300 are integer divisions done before the multiply: with ratio 100
    // and YSTEP 500, names get FONTSIZE times 178 and degrees get FONTSIZE times 166.
    const int64_t scaled = int64_t(FONTRATIO) * YSTEP;
    // Text rows start one and a half steps down, and names start two steps in.
    const int32_t firstRow = checkedInt32(int64_t(YSTEP / 2) + YSTEP);
    IntPoint p{checkedInt32(2 * int64_t(XSTEP)), firstRow};
    rec.SetFontStyle(text.FONTNAME, charSet, 0, checkedInt32(int64_t(text.FONTSIZE) * (scaled / 280)));
    rec.LazTextStyle(TextAlign::Left, TextLayout::Bottom);
    for (int32_t num : kGridObjects) {
        rec.SetTextColor(MainOptions->GetPlanet(num).COLOR[0]);
        rec.OutTextXY(p.x, p.y, RequireObject(*CHART, num).GetName());
        p.y = checkedInt32(int64_t(p.y) + YSTEP);
    }

    // The second column puts the sign glyph left-aligned at 8 steps and the degrees right-aligned
    // ending at 12 steps.
    p = {checkedInt32(8 * int64_t(XSTEP)), firstRow};
    for (int32_t num : kGridObjects) {
        int32_t s = 0;
        double d = 0;
        // Splits the longitude into a sign index s and degrees within that sign d; s picks the
        // sign's font entry and d gives the degree text.
        Compute.Convert_Sign(RequireObject(*CHART, num).GetLong(), s, d, 2);
        tOptionItem& sign = MainOptions->GetSign(s);
        const StoredColor colour = MainOptions->GetPlanet(num).COLOR[0];
        // The sign glyph uses charset 1 and a STEP-scaled size, unlike the name text.
        rec.SetFontStyle(sign.FONTNAME, 1, 0, ScaledFontSize(text.FONTSIZE, STEP));
        rec.SetTextColor(colour);
        rec.LazTextStyle(TextAlign::Left, TextLayout::Bottom);
        rec.OutTextXY(p.x, p.y, sign.FONTCHAR);
        rec.SetFontStyle(sign.FONTNAME, charSet, 0, checkedInt32(int64_t(text.FONTSIZE) * (scaled / 300)));
        rec.LazTextStyle(TextAlign::Right, TextLayout::Bottom);
        rec.OutTextXY(checkedInt32(p.x + 4 * int64_t(XSTEP)), p.y, DegreeStr(d));
        p.y = checkedInt32(int64_t(p.y) + YSTEP);
    }
}

}  // namespace selvanta
