#include "chartgraphics/Wheel.h"

#include "calc/AspectOptions.h"
#include "chartgraphics/House.h"
#include "chartgraphics/House2.h"
#include "chartgraphics/WheelFormat.h"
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
             TextLayout layout)
{
    for (int32_t I = 0; I <= 11; ++I) {
        const double a = I * std::numbers::pi / 6 - aspd;
        const IntPoint from = WheelPoint(r1, a);
        const IntPoint to = WheelPoint(r2, a);
        Rec.Line(from.x, from.y, to.x, to.y);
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

void KeepLabelsOffSigns(tElement& wheel, int32_t r1, int32_t r2, double aspd, int32_t step, int32_t glyphDrop,
                        TextLayout layout)
{
    // The sign glyphs' boxes (middle, size), estimated as the glyphs' are.
    struct Box {
        IntPoint at;
        IntPoint size;
    };
    std::vector<Box> signs;
    for (int32_t I = 0; I <= 11; ++I) {
        tOptionItem& item = MainOptions->GetSign(I + 1);
        const bool symbol = MainOptions->SHOWSYMBOL;
        const double em = 0.3 * ScaledFontSize(symbol ? item.FONTSIZE : MainOptions->TextItem().FONTSIZE, step);
        const IntPoint size{roundEven(symbol ? em : 0.64 * em * LText->GetString(61 + I).size()), roundEven(1.2 * em)};
        IntPoint at = WheelPoint((r1 + r2) / 2.0, I * std::numbers::pi / 6 - aspd + std::numbers::pi / 12);
        at.y += symbol ? glyphDrop : step;
        if (layout == TextLayout::Bottom)
            at.y -= size.y / 2;
        signs.push_back({at, size});
    }
    auto clear = [&signs](const tCuspElement& cusp) {
        const IntPoint at = cusp.LabelMiddle();
        const IntPoint size = cusp.LabelBox();
        return std::none_of(signs.begin(), signs.end(), [&](const Box& s) {
            return std::abs(at.x - s.at.x) < 0.55 * (size.x + s.size.x)
                   && std::abs(at.y - s.at.y) < 0.55 * (size.y + s.size.y);
        });
    };
    const double middle = (r1 + r2) / 2.0;
    for (const auto& child : wheel.ELEMENTS) {
        auto* cusp = dynamic_cast<tCuspElement*>(child.get());
        if (!cusp || !cusp->VISIBLE || clear(*cusp))
            continue;
        const double from = cusp->LabelRadius();
        const double way = from < middle ? -0.01 * r2 : 0.01 * r2;
        const IntPoint box = cusp->LabelBox();
        bool moved = false;
        for (int k = 1; k <= 20 && !moved; ++k) {
            const double to = from + k * way;
            if (way < 0 && to - 0.5 * std::max(box.x, box.y) < r1)
                break;
            cusp->MoveLabel(to);
            moved = clear(*cusp);
        }
        if (!moved)
            cusp->MoveLabel(from);
    }
}

void AspectLines(tRecordElement& Rec, const tAspectsCollection& aspects, const tChart& chart1,
                 const tChart& chart2, double r, double aspd)
{
    for (const tAspectrec& A : aspects) {
        Rec.SetColor(MainOptions->GetAspect(A.SORT).COLOR[0]);
        AspectPen(Rec, A.SORT);
        const IntPoint p1 = WheelPoint(r, WheelAngle(chart1.GetPlanetLG(A.PLANET1), aspd));
        const IntPoint p2 = WheelPoint(r, WheelAngle(chart2.GetPlanetLG(A.PLANET2), aspd));
        Rec.Line(p1.x, p1.y, p2.x, p2.y);
        Rec.SetLineStyle(PenStyle::Solid, 1);
    }
}

void Ticks(tRecordElement& Rec, int32_t r, double aspd, double longFactor, double shortFactor)
{
    for (int32_t i = 1; i <= 360; ++i) {
        const IntPoint p = WheelPoint(r, i * std::numbers::pi / 180 - aspd);
        const IntPoint q = ScaledPoint(i % 5 == 0 ? longFactor : shortFactor, p);
        Rec.Line(p.x, p.y, q.x, q.y);
    }
}

namespace {

// How far (logical units) a label at wheel angle a must stand from a ring
// along the line from the centre, (-cos a, sin a), to clear a glyph box on it.
double radialClearance(IntPoint glyph, IntPoint label, double a)
{
    return BoxesApart(glyph, label, std::cos(a), std::sin(a));
}

}  // namespace

void SpreadRing(tSpreadList& list, const std::vector<tGPlanet*>& glyphs, double r, double within)
{
    std::vector<tSpreadRec> shown;
    double largest = 0;
    IntPoint most{};
    for (tGPlanet* g : glyphs)
        if (g->VISIBLE) {
            shown.push_back({roundEven(g->PLANET->GetLong() * 100), g});
            const IntPoint box = g->GlyphBox();
            largest = std::max({largest, double(box.x), double(box.y)});
            most = {std::max(most.x, box.x), std::max(most.y, box.y)};
        }
    // The pointers run between these radii: out from the true degree, then
    // across to the glyph on the ring.
    double lowest = r, highest = r;
    for (const tSpreadRec& rec : shown)
        for (const IntPoint& p : {rec.PLANET->STARTPOINT, rec.PLANET->STARTPOINT2}) {
            const double at = std::hypot(double(p.x), double(p.y));
            lowest = std::min(lowest, at);
            highest = std::max(highest, at);
        }
    // A label steps out only as far as the widest square about the wheel
    // that the page holds (side by side, its half of the page); else it
    // stays where it is.
    auto stepOut = [](tCuspElement& cusp, double to) {
        int64_t x = 0, y = 0;
        for (const tElement* p = cusp.PARENT; p; p = p->PARENT) {
            x += p->CENTER.x;
            y += p->CENTER.y;
        }
        const double room = std::min({x, y, 10000 - x, 10000 - y});
        const IntPoint at = WheelPoint(to, cusp.Angle());
        const IntPoint box = cusp.LabelBox();
        if (std::abs(at.x) + box.x / 2.0 > room || std::abs(at.y) + box.y / 2.0 > room)
            return false;
        // `to` is where the label's box has its middle, which need not be
        // the label's point.
        const IntPoint off = PointMinus(cusp.LabelMiddle(), cusp.CENTER);
        cusp.MoveLabel(to + off.x * std::cos(cusp.Angle()) - off.y * std::sin(cusp.Angle()));
        return true;
    };
    // A label among the pointers over a glyph's true degree, which that
    // glyph's pointer runs through, steps outside them. The other angle and
    // cusp labels that stand in the ring's way stay put, and the glyphs keep
    // clear of them.
    std::vector<tCuspElement*> labels;
    if (!glyphs.empty() && glyphs.front()->PARENT)
        for (const auto& child : glyphs.front()->PARENT->ELEMENTS) {
            auto* cusp = dynamic_cast<tCuspElement*>(child.get());
            if (!cusp || !cusp->VISIBLE)
                continue;
            const double at = cusp->LabelRadius();
            const IntPoint box = cusp->LabelBox();
            const double a = cusp->Angle();
            const double across = BoxesApart(box, IntPoint{}, std::sin(a), std::cos(a));
            const double along = BoxesApart(box, IntPoint{}, std::cos(a), std::sin(a));
            auto under = [&](const tSpreadRec& rec) {
                const double apart = std::remainder(rec.PLANET->PLANET->GetLong() - cusp->HOUSE->GetLong(), 360.0);
                return std::fabs(apart) * std::numbers::pi / 180 * at < across;
            };
            if (at - along < highest && at + along > lowest && std::any_of(shown.begin(), shown.end(), under)
                && stepOut(*cusp, std::max(r + radialClearance(most, box, a), highest + along)))
                continue;
            if (std::fabs(at - r) < radialClearance(most, box, a))
                labels.push_back(cusp);
        }
    // Where two labels leave too little room for the glyphs between them,
    // one of them steps outside the ring along its own line (so it still
    // marks its degree; inside, the signs and the pointers are in the way;
    // where the page has no room, the glyphs pass over it) and the glyphs
    // spread again.
    bool fits = false;
    for (;;) {
        list.ITEMS = shown;
        for (tCuspElement* cusp : labels)
            list.Add({roundEven(cusp->HOUSE->GetLong() * 100) % 36000, nullptr, cusp->LabelBox(), cusp});
        list.SortOut();
        fits = list.Spread(r);
        if (!fits)
            break;
        // An angle's label steps out first: its arrow runs on past it.
        const tSpreadRec* moved = nullptr;
        for (const tSpreadRec& rec : list.ITEMS)
            if (rec.LABEL && rec.POS != roundEven(rec.LABEL->HOUSE->GetLong() * 100) % 36000
                && (!moved || rec.LABEL->Angular() > moved->LABEL->Angular()))
                moved = &rec;
        if (!moved)
            break;
        tCuspElement* cusp = moved->LABEL;
        const double away = radialClearance(most, moved->BOX, cusp->Angle());
        stepOut(*cusp, r + away);
        labels.erase(std::find(labels.begin(), labels.end(), cusp));
    }
    // The list keeps the glyphs only.
    const auto firstLabel = std::remove_if(list.ITEMS.begin(), list.ITEMS.end(),
                                           [](const tSpreadRec& rec) { return !rec.PLANET; });
    const bool hadLabels = firstLabel != list.ITEMS.end();
    list.ITEMS.erase(firstLabel, list.ITEMS.end());
    if (fits)
        return;
    // Too little room beside the labels: the glyphs take the whole ring.
    if (hadLabels) {
        for (tSpreadRec& rec : list.ITEMS)
            rec.POS = roundEven(rec.PLANET->PLANET->GetLong() * 100);
        list.SortOut();
        if (list.Spread(r))
            return;
    }
    if (within <= 0)
        return;
    tSpreadList outer, inner;
    for (size_t i = 0; i < list.ITEMS.size(); ++i) {
        tSpreadRec rec = list.ITEMS[i];
        rec.POS = roundEven(rec.PLANET->PLANET->GetLong() * 100);
        (i % 2 == 0 ? outer : inner).Add(rec);
    }
    const double outerR = within - 0.6 * largest;
    outer.Spread(outerR);
    inner.Spread(outerR - 1.1 * largest);
    list.ITEMS = outer.ITEMS;
    list.ITEMS.insert(list.ITEMS.end(), inner.ITEMS.begin(), inner.ITEMS.end());
}

}  // namespace wheel

tWheel::tWheel(tElement* AOwner, const TChartParm& CP, int32_t AR1, int32_t AR2)
    : tChartWheel(AOwner, CP, 80), RADIUS1(AR1), RADIUS2(AR2)
{
}

void tWheel::Setup()
{
    tElement::Setup();
    std::vector<tGPlanet*> glyphs;
    auto addGlyph = [this, &glyphs](tPlanet& planet) { wheel::AddGlyph<tWheelPlanet>(*this, planet, glyphs); };
    for (int32_t i = 1; i <= 12; ++i)
        addGlyph(RequireObject(*CHART, i));
    if (CHART->HOUSETYPE < NO_HOUSES) {
        for (int32_t h = 1; h <= 12; ++h)
            InsertElement(std::make_shared<tHouse>(this, &RequireCusp(*CHART, h), RADIUS1, RADIUS2, ASPD));
    }
    for (int32_t i = 25; i <= CHART->GetCount(); ++i)
        addGlyph(CHART->GetItems(i));
    wheel::SpreadRing(SPREADLIST, glyphs, RADIUS2 * RING);
}

void tWheel::RecordGraph()
{
    tElement::RecordGraph();
    tRecordElement rec(*this);
    wheel::Rings(rec, {RADIUS1, RADIUS2});
    rec.SetColor(MainOptions->BaseItem().COLOR[1]);
    wheel::PutBase(rec, RADIUS1, RADIUS2, ASPD, STEP, 0, TextLayout::Center);
    DrawAspects(rec);
}

void tWheel::DrawAspects(tRecordElement& Rec)
{
    Rec.SetColor(MainOptions->BaseItem().COLOR[2]);
    for (int32_t i = 1; i <= 360; ++i) {
        const double a = i * std::numbers::pi / 180 - ASPD;
        const bool fifth = i % 5 == 0;
        const IntPoint outer = WheelPoint(RADIUS2, a);
        const IntPoint outerEnd = ScaledPoint(fifth ? 0.96 : 0.98, outer);
        Rec.Line(outer.x, outer.y, outerEnd.x, outerEnd.y);
        const IntPoint inner = WheelPoint(RADIUS1, a);
        const IntPoint innerEnd = ScaledPoint(fifth ? 1.06 : 1.04, inner);
        Rec.Line(inner.x, inner.y, innerEnd.x, innerEnd.y);
    }
    Compute.Calc_Aspects(*CHART, ASPECTS, AspectOrbs::of(AspectOptions::current()), ChartOptions::current());
    wheel::AspectLines(Rec, ASPECTS, *CHART, *CHART, RADIUS1, ASPD);
}

tTwoWheel::tTwoWheel(tElement* AOwner, const TChartParm& CP, int32_t AR1, int32_t AR2)
    : tWheel(AOwner, CP, AR1, AR2), CHART2(CP.CHART2)
{
    RING = 1.12;
}

void tTwoWheel::Setup()
{
    tWheel::Setup();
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
    wheel::SpreadRing(SPREADLIST2, glyphs, RADIUS2 * 1.32);
    // The inner chart's glyphs again, now that the outer chart's cusp labels are there too.
    std::vector<tGPlanet*> inner;
    for (const tSpreadRec& rec : SPREADLIST.ITEMS)
        if (rec.PLANET)
            inner.push_back(rec.PLANET);
    wheel::SpreadRing(SPREADLIST, inner, RADIUS2 * RING);
}

void tTwoWheel::DrawAspects(tRecordElement& Rec)
{
    ASPECTS.clear();
    Compute.Compare2(*CHART, *CHART2, ASPECTS, AspectOrbs::of(AspectOptions::current()), ChartOptions::current());
    wheel::AspectLines(Rec, ASPECTS, *CHART, *CHART2, RADIUS1, ASPD);
}

}  // namespace selvanta
