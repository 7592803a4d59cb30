#include "chartgraphics/Wheel3.h"

#include "calc/AspectOptions.h"
#include "chartgraphics/House.h"
#include "chartgraphics/Wheel.h"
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
#include <limits>
#include <vector>
#include <numbers>

namespace selvanta {

namespace {

// Spreads the glyphs along their ring inside the third circle. Where their
// pointers' lanes, between the glyphs and the circle's ticks, would run
// closer than LanesApart, or could not pass under the cusps'
// marks on their way (a pointer loses what runs by a mark), the ring moves
// nearer the middle, as far as that needs or the room allows: no glyph
// comes within a quarter of itself of the aspects' circle and the orb
// ticks across it.
void spreadInside(const std::vector<tGPlanet*>& glyphs, double aspectCircle, double thirdCircle)
{
    double ring = thirdCircle * kThirdCircleRing;
    tSpreadList list;
    wheel::SpreadRing(list, glyphs, ring);
    const double inner = 1.05 * aspectCircle;
    // A few rounds: spread nearer the middle, a group may nest deeper.
    for (int round = 0; round < 4; ++round) {
        double want = 0, spare = std::numeric_limits<double>::max();
        for (const tGPlanet* g : glyphs) {
            if (!g->VISIBLE)
                continue;
            want = std::max(want, static_cast<const tWheel3Planet*>(g)->LaneShortfall());
            const IntPoint box = g->GlyphBox(), middle = g->GlyphMiddle();
            const double a = std::atan2(double(middle.y), -double(middle.x));
            const double edge = std::hypot(double(middle.x), double(middle.y))
                                - HalfReachAlong(box, a);
            spare = std::min(spare, edge - inner - box.y / 4.0);
        }
        if (want <= 0 || spare < 1)
            return;
        // A unit more, against rounding.
        ring -= std::min(want + 1, spare);
        list = tSpreadList();
        wheel::SpreadRing(list, glyphs, ring);
    }
}

}  // namespace

tWheel3::tWheel3(tElement* AOwner, const TChartParm& CP, int32_t AR1, int32_t AR2, int32_t AR3, int32_t AR4)
    : tChartWheel(AOwner, CP, 40, QStringLiteral("tWheel3")), RADIUS1(AR1), RADIUS2(AR2), RADIUS3(AR3), RADIUS4(AR4)
{
}

void tWheel3::Setup()
{
    tElement::Setup();
    if (CHART->HOUSETYPE != NO_HOUSES) {
        for (int32_t i = 1; i <= 12; ++i)
            InsertElement(std::make_shared<tHouse3>(this, &RequireCusp(*CHART, i), RADIUS1, RADIUS2, RADIUS3,
                                                    RADIUS4, ASPD));
    }
    std::vector<tGPlanet*> glyphs;
    for (int32_t i = 1; i <= 12; ++i)
        wheel::AddGlyph<tWheel3Planet>(*this, RequireObject(*CHART, i), glyphs);
    for (int32_t i = 25; i <= CHART->GetCount(); ++i)
        wheel::AddGlyph<tWheel3Planet>(*this, CHART->GetItems(i), glyphs);
    spreadInside(glyphs, RADIUS2, RADIUS3);
    wheel::PlaceLabels(*this);
}

std::vector<TextRoom> tWheel3::SignRooms() const
{
    return wheel::SignRooms(RADIUS3, RADIUS4, ASPD, STEP, 2 * STEP, TextLayout::Bottom);
}

void tWheel3::RecordGraph()
{
    const RecordingTexts once(*this);
    tElement::RecordGraph();
    tRecordElement rec(*this);
    Draw_Circles(rec);
    const std::vector<TextRoom> rooms = WheelTexts(*this);
    const float h = (RADIUS3 + RADIUS4) * 0.5f;
    for (int32_t I = 0; I <= 11; ++I) {
        const double a = I * std::numbers::pi / 6 - ASPD;
        ClearLine(rec, WheelPoint(RADIUS3, a), WheelPoint(RADIUS4, a), {}, rooms);
        // The label point in single precision.
        const float b = float(a + std::numbers::pi / 12);
        const IntPoint Q{-roundEven(double(h * std::cos(b))), roundEven(double(h * std::sin(b)))};
        rec.LazTextStyle(TextAlign::Center, TextLayout::Bottom);
        Draw_Sign(rec, I + 1, Q);
    }
    DrawAspects(rec);
    rec.SetColor(MainOptions->BaseItem().COLOR[2]);
    wheel::Ticks(rec, RADIUS3, ASPD, 0.96, 0.98, rooms);
}

void tWheel3::Draw_Circles(tRecordElement& REC)
{
    wheel::Rings(REC, {RADIUS1, RADIUS2, RADIUS3, RADIUS4});
}

void tWheel3::Draw_Sign(tRecordElement& REC, int32_t I, IntPoint POINT)
{
    tOptionItem& item = MainOptions->GetSign(I);
    REC.SetTextColor(item.COLOR[0]);
    if (!MainOptions->SHOWSYMBOL) {
        POINT.y = checkedInt32(int64_t(POINT.y) + STEP);
        tOptionItem& text = MainOptions->TextItem();
        REC.SetFontStyle(text.FONTNAME, MainOptions->GetFont().charSet, 0, ScaledFontSize(text.FONTSIZE, STEP));
        REC.OutTextXY(POINT.x, POINT.y, LText->GetString(60 + I));
        return;
    }
    POINT.y = checkedInt32(int64_t(POINT.y) + 2 * STEP);
    REC.SetFontStyle(item.FONTNAME, 1, 0, ScaledFontSize(item.FONTSIZE, STEP));
    REC.SetTextColor(MainOptions->GetSign(1).COLOR[I % 3]);
    REC.OutTextXY(POINT.x, POINT.y, MainOptions->GetSign(I).FONTCHAR);
}

void tWheel3::DrawAspects(tRecordElement& REC)
{
    Compute.Calc_Aspects(*CHART, ASPECTS, AspectOrbs::of(AspectOptions::current()), ChartOptions::current());
    // Nothing passes between a cusp's label inside the circle and its line
    // (or its leader), nor close by them.
    std::vector<TextRoom> rooms = WheelTexts(*this);
    for (const auto& child : ELEMENTS)
        if (const auto* cusp = dynamic_cast<const tCuspElement*>(child.get()); cusp && cusp->VISIBLE)
            if (const std::optional<TextRoom> between = wheel::ClearBetween(*cusp))
                rooms.push_back(*between);
    wheel::AspectLines(REC, ASPECTS, *CHART, *CHART, RADIUS2, ASPD, rooms);
}

std::vector<RoomLine> tWheel3::ChordsAmongLabels() const
{
    tAspectsCollection aspects;
    Compute.Calc_Aspects(*CHART, aspects, AspectOrbs::of(AspectOptions::current()), ChartOptions::current());
    std::vector<RoomLine> chords;
    for (const tAspectrec& A : aspects)
        chords.push_back(wheel::AspectChord(A, *CHART, *CHART, RADIUS2, ASPD));
    return chords;
}

tWheel4::tWheel4(tElement* AOwner, const TChartParm& CP, int32_t AR1, int32_t AR2, int32_t AR3, int32_t AR4,
                 int32_t AR5)
    : tWheel3(AOwner, CP, AR1, AR2, AR3, AR4), RADIUS5(AR5)
{
}

void tWheel4::Setup()
{
    // Glyphs first: they are drawn under the cusps and win the hit test.
    std::vector<tGPlanet*> glyphs;
    for (int32_t i = 1; i <= 12; ++i)
        wheel::AddGlyph<tWheel4Planet>(*this, RequireObject(*CHART, i), glyphs);
    if (CHART->HOUSETYPE != NO_HOUSES) {
        for (int32_t i = 1; i <= 12; ++i)
            InsertElement(std::make_shared<tHouse3>(this, &RequireCusp(*CHART, i), RADIUS1, RADIUS2, RADIUS3,
                                                    RADIUS4, ASPD));
    }
    for (int32_t i = 25; i <= CHART->GetCount(); ++i)
        wheel::AddGlyph<tWheel4Planet>(*this, CHART->GetItems(i), glyphs);
    spreadInside(glyphs, RADIUS2, RADIUS3);
    wheel::PlaceLabels(*this);
}

void tWheel4::Draw_Circles(tRecordElement& REC)
{
    tOptionItem& base = MainOptions->BaseItem();
    tOptionItem& wheelBG = MainOptions->WheelBG();
    tOptionItem& background = MainOptions->Background();
    struct Band {
        int32_t r;
        StoredColor pen;
        StoredColor brush;
    };
    // Largest first: each disc paints over the inner part of the one before.
    const Band bands[] = {
        {RADIUS5, wheelBG.COLOR[2], wheelBG.COLOR[2]},
        {RADIUS4, base.COLOR[0], wheelBG.COLOR[1]},
        {RADIUS3, base.COLOR[0], wheelBG.COLOR[2]},
        {RADIUS2, background.COLOR[2], background.COLOR[0]},
        {RADIUS1, wheelBG.COLOR[0], wheelBG.COLOR[0]},
    };
    REC.SetLineStyle(PenStyle::Solid, 1);
    for (const Band& band : bands) {
        REC.SetColor(band.pen);
        REC.SetBkColor(band.brush);
        REC.Ellipse(0, 0, band.r, band.r);
    }
}

}  // namespace selvanta
