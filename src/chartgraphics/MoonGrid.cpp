/*
 * Draws a strip of nine moon phases, indices 0 to 8, with the date of each. A vertical mark shows
 * where the second chart's time falls between the first and last phase. tMoonGrid adds one tMoon
 * child for each index in Setup. When drawing, it gathers each moon's text room, moved by the
 * moon's own CENTER, so the mark leaves out whatever would run through a glyph or its date.
 */
#include "chartgraphics/MoonGrid.h"

#include "chartgraphics/ChartTexts.h"
#include "chartgraphics/WheelFormat.h"
#include "graphics/WheelGeometry.h"
#include "graphics/RecordElement.h"
#include "model/Chart.h"
#include "model/DateFunctions.h"
#include "model/Error.h"
#include "model/Numeric.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include <algorithm>

namespace selvanta {

tMoonGrid::tMoonGrid(tElement* AOwner, const TChartParm& CP, const TMoonPhase& AMP)
    : tChartElement(AOwner, QStringLiteral("tMoonGrid")), CHART(CP.CHART), CHART2(CP.CHART2), MP(AMP)
{
    MOVABLE = false;
    // Centred on the page, the base line too within it (0 .. 10000), so the
    // exported picture keeps the printed page's margin.
    CENTER = {5000, 5000};
}

int32_t tMoonGrid::MarkX() const
{
    // Maps MP.TIME[0]..MP.TIME[8] linearly onto x -4000..4000, the first and last dotted columns.
    // For example, a time halfway between them gives 4000 - 4000 = 0, the middle column.
    return checkedInt32(int64_t(roundEven((CHART2->TIME - MP.TIME[0]) * 8000 / (MP.TIME[8] - MP.TIME[0]))) - 4000);
}

void tMoonGrid::Setup()
{
    tElement::Setup();
    // Each moon shares the same object 2 of CHART and differs only in its phase index.
    for (int32_t i = 0; i <= 8; ++i)
        InsertElement(std::make_shared<tMoon>(this, &RequireObject(*CHART, 2), i, MP));
}

void tMoonGrid::RecordGraph()
{
    tElement::RecordGraph();
    tRecordElement rec(*this);
    tOptionItem& base = MainOptions->BaseItem();
    tOptionItem& text = MainOptions->TextItem();
    rec.SetLineStyle(PenStyle::Solid, base.LINEWIDTH);
    rec.SetColor(base.COLOR[0]);
    // Base line across the strip, a little wider than the outer columns at ±4000.
    rec.Line(-4700, 3000, 4700, 3000);
    rec.SetLineStyle(PenStyle::Dot, 1);
    // Dotted columns 1000 apart, at the same x positions as the moons, from 2000 to 4000.
    for (int32_t i = 0; i <= 8; ++i)
        rec.Line(i * 1000 - 4000, 2000, i * 1000 - 4000, 4000);
    rec.SetLineStyle(PenStyle::Solid, 1);
    const int32_t X = MarkX();
    // The mark leaves out what runs through a moon or its date.
    std::vector<TextRoom> rooms;
    for (const auto& child : ELEMENTS)
        if (const auto* moon = dynamic_cast<const tMoon*>(child.get())) {
            TextRoom room = moon->Room();
            room.middle = PointPlus(room.middle, moon->CENTER);
            rooms.push_back(room);
        }
    ClearLine(rec, {X, -4000}, {X, 4000}, {}, rooms);
    rec.SetTextColor(RequireObject(*CHART, 1).GetColor());
    rec.SetFontStyle(text.FONTNAME, MainOptions->GetFont().charSet, 0, ScaledFontSize(text.FONTSIZE, STEP));
    rec.LazTextStyle(TextAlign::Center, TextLayout::Bottom);
    // The date of the marked moment.
    rec.OutTextXY(X, 4500, DToC(CHART2->DT));
}

QString MoonGlyph(int32_t phase)
{
    // Only four glyphs, picked by phase modulo 4, so indices 0, 4 and 8 share a glyph.
    static const char16_t glyphs[4] = {u'\u25CF', u'\u25D1', u'\u274D', u'\u25D0'};
    return QString(QChar(glyphs[(phase % 4 + 4) % 4]));
}

tMoon::tMoon(tElement* AOwner, tPlanet* AMoon, int32_t APhase, const TMoonPhase& AMP)
    : tChartElement(AOwner, QStringLiteral("tMoon")), MOON(AMoon), MP(AMP), PHASE(APhase)
{
    // Checked before PHASE indexes the height table and the MP arrays.
    if (PHASE < 0 || PHASE > 8)
        throw RangeError("moon phase index out of range");
    // Heights repeat every four phases, so the moons zigzag along the strip.
    static constexpr int32_t heights[4] = {1000, -1000, -3000, -1000};
    CENTER = {PHASE * 1000 - 4000, heights[PHASE % 4]};
    MOVABLE = false;
}

void tMoon::RecordGraph()
{
    tElement::RecordGraph();
    tRecordElement rec(*this);
    tOptionItem& text = MainOptions->TextItem();
    rec.SetFontStyle(text.FONTNAME, MainOptions->GetFont().charSet, 0, ScaledFontSize(text.FONTSIZE, STEP));
    rec.LazTextStyle(TextAlign::Center, TextLayout::Bottom);
    rec.SetTextColor(MOON->GetColor());
    rec.SetColor(MOON->GetColor());
    rec.OutTextXY(0, 500, DToC(MP.DT[size_t(PHASE)]));
    DrawMoon(rec);
}

TextRoom tMoon::Room() const
{
    // Estimated as the wheels' texts are (tGPlanet::GlyphBox): 0.3 logical
    // units per font-size unit, digits 0.64 of that wide; the glyph three
    // times as large, its bottom at the origin, the date's at 500 below.
    const double em = 0.3 * ScaledFontSize(MainOptions->TextItem().FONTSIZE, STEP);
    // With a scaled font size of 100, em is 30. A 10-character date gives max(192, 90) = 192 wide.
    // The top is -108, the middle's y is round(392 / 2) = 196 and the height is 608.
    const double width = std::max(0.64 * em * DToC(MP.DT[size_t(PHASE)]).size(), 3 * em);
    const double top = -3.6 * em;
    return {{0, roundEven((top + 500) / 2)}, {roundEven(width), roundEven(500 - top)}, this};
}

void tMoon::DrawMoon(tRecordElement& REC)
{
    tOptionItem& text = MainOptions->TextItem();
    REC.LazTextStyle(TextAlign::Center, TextLayout::Bottom);
    REC.SetTextColor(MOON->GetColor());
    REC.SetColor(MOON->GetColor());
    REC.SetFontStyle(text.FONTNAME, MainOptions->GetFont().charSet, 0,
                     checkedInt32(int64_t(ScaledFontSize(text.FONTSIZE, STEP)) * 3));
    REC.OutTextXY(0, 0, MoonGlyph(PHASE));
}

QString tMoon::InfoWindow(QString& Title)
{
    Title = MOON->OWNER->NAME + QLatin1Char(' ') + MOON->GetName();
    const double L = MP.POS[size_t(PHASE)];
    const TDT& dt = MP.DT[size_t(PHASE)];
    // The body lists the moon's sign position and its longitude at this phase, then that phase's
    // date and time.
    return PositionInSign(*MOON, L) + kInfoBreak + QStringLiteral("lg = ") + DegMinText(L) + kInfoBreak + DToC(dt)
           + QLatin1Char(' ') + TToC(dt);
}

QString tMoon::ExInfoWindow(QString&)
{
    return {};
}

}  // namespace selvanta
