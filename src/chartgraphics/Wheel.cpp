/*
 * Draws the standard wheel and its bi-wheel; the helpers in namespace wheel serve the other wheel
 * kinds too. Setup builds the children: glyphs, cusps when the chart has houses, and further
 * items, spreads the glyphs on a ring outside RADIUS2 and places labels last. RecordGraph draws
 * the circles and the signs, then DrawAspects adds the ticks and aspect chords. Every line is
 * clipped by the wheel's text rooms.
 */
#include "chartgraphics/Wheel.h"

#include "calc/AspectOptions.h"
#include "chartgraphics/House.h"
#include "chartgraphics/House2.h"
#include "chartgraphics/WheelFormat.h"
#include "chartgraphics/WheelLayout.h"
#include "chartgraphics/WheelPlanets.h"
#include "calc/Calc2.h"
#include "graphics/RecordElement.h"
#include "graphics/WheelGeometry.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/Numeric.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace selvanta {

namespace wheel {

void Rings(tRecordElement& Rec, std::initializer_list<int32_t> radii)
{
    tOptionItem& base = MainOptions->BaseItem();
    Rec.SetColor(base.COLOR[0]);
    Rec.SetLineStyle(PenStyle::Solid, base.LINEWIDTH);
    for (int32_t r : radii)
        Rec.Circle(0, 0, r);
}

void PutBase(tRecordElement& Rec, int32_t r1, int32_t r2, double aspd, int32_t step, int32_t glyphDrop,
             TextLayout layout, const std::vector<TextRoom>& rooms)
{
    for (int32_t I = 0; I <= 11; ++I) {
        // Sign I+1 begins at angle I * pi/6 - aspd, and its label stands at the mid radius pi/12
        // further on. With aspd 0, the first sign's boundary lies at 0 and its label at 15
        // degrees.
        const double a = I * std::numbers::pi / 6 - aspd;
        ClearLine(Rec, WheelPoint(r1, a), WheelPoint(r2, a), {}, rooms);
        IntPoint Q = WheelPoint((r1 + r2) / 2.0, a + std::numbers::pi / 12);
        Rec.LazTextStyle(TextAlign::Center, layout);
        const int32_t S = I + 1;
        tOptionItem& item = MainOptions->GetSign(S);
        Rec.SetTextColor(item.COLOR[0]);
        if (MainOptions->SHOWSYMBOL) {
            Q.y = checkedInt32(int64_t(Q.y) + glyphDrop);
            Rec.SetFontStyle(item.FONTNAME, 1, 0, ScaledFontSize(item.FONTSIZE, step));
            Rec.OutTextXY(Q.x, Q.y, item.FONTCHAR);
        } else {
            Q.y = checkedInt32(int64_t(Q.y) + step);
            tOptionItem& text = MainOptions->TextItem();
            Rec.SetFontStyle(text.FONTNAME, MainOptions->GetFont().charSet, 0, ScaledFontSize(text.FONTSIZE, step));
            Rec.OutTextXY(Q.x, Q.y, LText->GetString(60 + S));
        }
    }
}

void AspectLines(tRecordElement& Rec, const tAspectsCollection& aspects, const tChart& chart1,
                 const tChart& chart2, double r, double aspd, const std::vector<TextRoom>& rooms)
{
    // Each aspect sets its own colour and pen, and the pen is reset after every chord, so the next
    // drawing starts from solid width 1.
    for (const tAspectrec& A : aspects) {
        Rec.SetColor(MainOptions->GetAspect(A.SORT).COLOR[0]);
        AspectPen(Rec, A.SORT);
        const RoomLine chord = AspectChord(A, chart1, chart2, r, aspd);
        ClearLine(Rec, chord.from, chord.to, {}, rooms);
        Rec.SetLineStyle(PenStyle::Solid, 1);
    }
}

RoomLine AspectChord(const tAspectrec& A, const tChart& chart1, const tChart& chart2, double r, double aspd)
{
    // Both ends lie on radius r. A single-chart wheel passes its chart twice.
    return {WheelPoint(r, WheelAngle(chart1.GetPlanetLG(A.PLANET1), aspd)),
            WheelPoint(r, WheelAngle(chart2.GetPlanetLG(A.PLANET2), aspd))};
}

void Ticks(tRecordElement& Rec, int32_t r, double aspd, double longFactor, double shortFactor,
           const std::vector<TextRoom>& rooms)
{
    // Degree i sits at i * pi/180 - aspd. The 72 multiples of 5 take the long factor and the other
    // 288 degrees the short one.
    for (int32_t i = 1; i <= 360; ++i) {
        const IntPoint p = WheelPoint(r, i * std::numbers::pi / 180 - aspd);
        ClearLine(Rec, p, ScaledPoint(i % 5 == 0 ? longFactor : shortFactor, p), {}, rooms);
    }
}

}  // namespace wheel

tWheel::tWheel(tElement* AOwner, const TChartParm& CP, int32_t AR1, int32_t AR2)
    : tChartWheel(AOwner, CP, 80), RADIUS1(AR1), RADIUS2(AR2)
{
}

void tWheel::Setup()
{
    // Labels are placed only after every glyph and cusp exists and has been spread.
    AddChart();
    wheel::PlaceLabels(*this);
}

std::vector<TextRoom> tWheel::SignRooms() const
{
    // Uses the same band, drop (0) and layout as the PutBase call in RecordGraph, so the rooms
    // match the drawn sign texts; change them together.
    return wheel::SignRooms(RADIUS1, RADIUS2, ASPD, STEP, 0, TextLayout::Center);
}

void tWheel::AddChart()
{
    tElement::Setup();
    std::vector<tGPlanet*> glyphs;
    auto addGlyph = [this, &glyphs](tPlanet& planet) { wheel::AddGlyph<tWheelPlanet>(*this, planet, glyphs); };
    // Objects 1 to 12 come first, then the cusps, then the items from 25 on; items 13 to 24 get no
    // glyph here.
    for (int32_t i = 1; i <= 12; ++i)
        addGlyph(RequireObject(*CHART, i));
    if (CHART->HOUSETYPE < NO_HOUSES) {
        for (int32_t h = 1; h <= 12; ++h)
            InsertElement(std::make_shared<tHouse>(this, &RequireCusp(*CHART, h), RADIUS1, RADIUS2, ASPD));
    }
    for (int32_t i = 25; i <= CHART->GetCount(); ++i)
        addGlyph(CHART->GetItems(i));
    // All glyphs are spread together on the ring that RingOutsideLabels works out from RADIUS2 *
    // RING; with RING 1.2 and RADIUS2 4000, that starting radius is 4800.
    wheel::SpreadRing(SPREADLIST, glyphs, wheel::RingOutsideLabels(*this, glyphs, RADIUS2 * RING));
}

void tWheel::RecordGraph()
{
    const RecordingTexts once(*this);
    tElement::RecordGraph();
    tRecordElement rec(*this);
    wheel::Rings(rec, {RADIUS1, RADIUS2});
    rec.SetColor(MainOptions->BaseItem().COLOR[1]);
    wheel::PutBase(rec, RADIUS1, RADIUS2, ASPD, STEP, 0, TextLayout::Center, WheelTexts(*this));
    DrawAspects(rec);
}

void tWheel::DrawAspects(tRecordElement& Rec)
{
    Rec.SetColor(MainOptions->BaseItem().COLOR[2]);
    const std::vector<TextRoom> rooms = WheelTexts(*this);
    // Ticks grow inward from RADIUS2 and outward from RADIUS1, and every fifth degree is twice as
    // long. With RADIUS2 4000, the long tick ends at 3840 and the short one at 3920.
    for (int32_t i = 1; i <= 360; ++i) {
        const double a = i * std::numbers::pi / 180 - ASPD;
        const bool fifth = i % 5 == 0;
        const IntPoint outer = WheelPoint(RADIUS2, a);
        ClearLine(Rec, outer, ScaledPoint(fifth ? 0.96 : 0.98, outer), {}, rooms);
        const IntPoint inner = WheelPoint(RADIUS1, a);
        ClearLine(Rec, inner, ScaledPoint(fifth ? 1.06 : 1.04, inner), {}, rooms);
    }
    // Aspects are recalculated on each recording with the current options and drawn as chords of
    // the inner circle.
    Compute.Calc_Aspects(*CHART, ASPECTS, AspectOrbs::of(AspectOptions::current()), ChartOptions::current());
    wheel::AspectLines(Rec, ASPECTS, *CHART, *CHART, RADIUS1, ASPD, rooms);
}

tTwoWheel::tTwoWheel(tElement* AOwner, const TChartParm& CP, int32_t AR1, int32_t AR2)
    : tWheel(AOwner, CP, AR1, AR2), CHART2(CP.CHART2)
{
    // This ring lies nearer the band than the single wheel's 1.2, which leaves room for CHART2's
    // ring from 1.32 outward.
    RING = 1.12;
}

void tTwoWheel::Setup()
{
    // AddChart has already spread CHART's glyphs into SPREADLIST; CHART2's glyphs and cusps are
    // added after them.
    AddChart();
    std::vector<tGPlanet*> glyphs;
    auto addGlyph = [this, &glyphs](tPlanet& planet) { wheel::AddGlyph<tWheelPlanet2>(*this, planet, glyphs); };
    for (int32_t i = 1; i <= 12; ++i)
        addGlyph(RequireObject(*CHART2, i));
    if (CHART2->HOUSETYPE < NO_HOUSES) {
        for (int32_t h = 1; h <= 12; ++h)
            InsertElement(std::make_shared<tHouse2>(this, &RequireCusp(*CHART2, h), RADIUS1, RADIUS2, ASPD));
    }
    for (int32_t i = 25; i <= CHART2->GetCount(); ++i) {
        tPlanet& item = CHART2->GetItems(i);
        // House rulers and the number below them belong to the inner chart only.
        if (item.NUM < 36 || item.NUM > 48)
            addGlyph(item);
    }
    // The inner chart's glyphs again, now that the outer chart's cusp labels
    // are there too, and the outer chart's ring outside theirs.
    std::vector<tGPlanet*> inner;
    for (const tSpreadRec& rec : SPREADLIST.ITEMS)
        if (rec.PLANET)
            inner.push_back(rec.PLANET);
    const double innerRing = wheel::RingOutsideLabels(*this, inner, RADIUS2 * RING);
    // Holds the largest width or height among the inner glyphs' boxes, or 0 when there are none.
    double tallest = 0;
    for (const tGPlanet* g : inner)
        tallest = std::max({tallest, double(g->GlyphBox().x), double(g->GlyphBox().y)});
    // CHART2's ring starts from RADIUS2 * 1.32, with innerRing plus 0.55 of that size as a further
    // bound so it stays outside CHART's ring.
    wheel::SpreadRing(SPREADLIST2, glyphs,
                      wheel::RingOutsideLabels(*this, glyphs, RADIUS2 * 1.32, innerRing + 0.55 * tallest));
    wheel::SpreadRing(SPREADLIST, inner, innerRing);
    wheel::PlaceLabels(*this);
}

void tTwoWheel::DrawAspects(tRecordElement& Rec)
{
    // This override draws no degree ticks, only chords from CHART's PLANET1 to CHART2's PLANET2 on
    // RADIUS1. The list is emptied before Compare2 fills it.
    ASPECTS.clear();
    Compute.Compare2(*CHART, *CHART2, ASPECTS, AspectOrbs::of(AspectOptions::current()), ChartOptions::current());
    wheel::AspectLines(Rec, ASPECTS, *CHART, *CHART2, RADIUS1, ASPD, WheelTexts(*this));
}

}  // namespace selvanta
