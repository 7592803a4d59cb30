#include "chartgraphics/USWheel.h"

#include "chartgraphics/House.h"
#include "chartgraphics/House2.h"
#include "chartgraphics/Wheel.h"
#include "chartgraphics/WheelFormat.h"
#include "chartgraphics/WheelLayout.h"
#include "chartgraphics/WheelPlanets.h"
#include "graphics/RecordElement.h"
#include "graphics/WheelGeometry.h"
#include "model/Chart.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

namespace selvanta {

namespace {

// House rulers and the number below them are left out of the bi-wheel.
bool outsideRulers(const tPlanet& item)
{
    return item.NUM < 36 || item.NUM > 48;
}

// The glyphs of one chart, made in the order they are drawn and spread
// together on one ring.
template <class Glyph, class Wheel = tUSWheel>
class Ring {
public:
    explicit Ring(Wheel& wheel) : wheel_(wheel) {}
    void add(tPlanet& object) { wheel::AddGlyph<Glyph>(wheel_, object, glyphs_); }
    void spread(double r, double within = 0)
    {
        tSpreadList list;
        wheel::SpreadRing(list, glyphs_, r, within);
        // A line offset turns a glyph on round the ring it now stands on.
        for (tGPlanet* g : glyphs_) {
            const double lon = g->PLANET->GetLong();
            if (g->PLANET->LINEOFFSET == 0)
                continue;
            const double degree = WheelAngle(lon, g->ASPD);
            double spread = std::remainder(PointAngle(g->CENTER) - degree, 2 * std::numbers::pi);
            if (std::fabs(spread) < 1e-3)
                spread = 0;
            const double at = WheelAngle(lon + g->PLANET->LINEOFFSET, g->ASPD) + spread;
            g->OFFSET = PointMinus(WheelPoint(std::hypot(double(g->CENTER.x), double(g->CENTER.y)), at), g->CENTER);
        }
    }
    // The ring just inside the circle of radius r, as the outer of two
    // rings stands: its largest glyph in from it (glyphs with their degrees,
    // which stand lower, a little less); and that glyph's side.
    std::pair<double, double> justInside(double r) const
    {
        double largest = 0;
        bool degrees = false;
        for (const tGPlanet* g : glyphs_)
            if (g->VISIBLE) {
                largest = std::max({largest, double(g->GlyphBox().x), double(g->GlyphBox().y)});
                degrees = g->SHOWDEGREE;
            }
        return {r - (degrees ? 0.6 : 1.0) * largest, largest};
    }
    // Whether its glyphs all stand on the ring of radius r.
    bool allOn(double r) const
    {
        return std::all_of(glyphs_.begin(), glyphs_.end(), [&](const tGPlanet* g) {
            return !g->VISIBLE || std::fabs(std::hypot(double(g->CENTER.x), double(g->CENTER.y)) - r) < 2;
        });
    }
    // How much nearer the middle the ring must stand for its pointers' lanes.
    double laneShortfall() const
    {
        double want = 0;
        for (const tGPlanet* g : glyphs_)
            if (g->VISIBLE)
                want = std::max(want, static_cast<const Glyph*>(g)->LaneShortfall());
        return want;
    }
    // How far round the wheel (radians) the glyph farthest from its degree
    // stands from it.
    double farthest() const
    {
        double most = 0;
        for (const tGPlanet* g : glyphs_)
            if (g->VISIBLE)
                most = std::max(most, std::fabs(std::remainder(PointAngle(g->CENTER) - PointAngle(g->STARTPOINT),
                                                               2 * std::numbers::pi)));
        return most;
    }
    // Whether two of its glyphs stand on each other (a ring too full).
    bool crowded() const
    {
        for (size_t i = 0; i < glyphs_.size(); ++i)
            for (size_t j = i + 1; j < glyphs_.size(); ++j) {
                const tGPlanet& a = *glyphs_[i];
                const tGPlanet& b = *glyphs_[j];
                const IntPoint ba = a.GlyphBox(), bb = b.GlyphBox();
                if (a.VISIBLE && b.VISIBLE && 2 * std::abs(a.CENTER.x - b.CENTER.x) < ba.x + bb.x
                    && 2 * std::abs(a.CENTER.y - b.CENTER.y) < ba.y + bb.y)
                    return true;
            }
        return false;
    }

private:
    Wheel& wheel_;
    std::vector<tGPlanet*> glyphs_;
};

}  // namespace

tUSWheel::tUSWheel(tElement* AOwner, const TChartParm& CP, int32_t AR1, int32_t AR2, int32_t AR3)
    : tChartWheel(AOwner, CP, 40), RADIUS1(AR1), RADIUS2(AR2), RADIUS3(AR3)
{
}

void tUSWheel::Setup()
{
    tElement::Setup();
    Ring<tUSWheelPlanet> ring(*this);
    for (int32_t i = 1; i <= 12; ++i)
        ring.add(RequireObject(*CHART, i));
    if (CHART->HOUSETYPE != NO_HOUSES) {
        for (int32_t h = 1; h <= 12; ++h)
            InsertElement(std::make_shared<tUSHouse>(this, &RequireCusp(*CHART, h), ASPD));
    }
    for (int32_t i = 25; i <= CHART->GetCount(); ++i)
        ring.add(CHART->GetItems(i));
    // One ring near the circle: half a glyph further in than the outer of
    // two rings, for its pointers' lanes; else, where that one is too full,
    // the ring just inside the circle, longer, before two rings. Then moved
    // in as far as the lanes need, while the glyphs keep to one ring, and
    // at most to where the bi-wheel's inner chart keeps it: there, the ring
    // a third shorter, the glyphs stood further from their degrees, behind
    // longer pointers.
    const double deepest = RADIUS1 * kUSInnerRing;
    const auto [inside, largest] = ring.justInside(RADIUS1);
    double r = std::max(deepest, inside - 0.5 * largest);
    ring.spread(r, RADIUS1);
    if (!ring.allOn(r) && inside > r) {
        ring.spread(inside, RADIUS1);
        if (ring.allOn(inside))
            r = inside;
        else
            ring.spread(r, RADIUS1);
    }
    // Of two rings the outer stands a glyph in from `within`, the inner a
    // glyph and a half further in: `within` moves in for the outer ring's
    // lanes, the inner ring at most a glyph inside the deepest ring.
    double within = RADIUS1;
    const double innermost = deepest + 1.5 * largest;
    for (int round = 0; round < 4 && r > deepest; ++round) {
        const double want = ring.laneShortfall();
        if (want <= 0)
            break;
        // A unit more, against rounding; a ring that would give way to two
        // moves in only as far as its glyphs keep to one.
        const double nearer = std::max(deepest, r - want - 1);
        const bool one = ring.allOn(r);
        ring.spread(nearer, within);
        if (!one && within > innermost) {
            // Only as long as no glyph goes more than a glyph further from
            // its degree.
            const double before = ring.farthest(), was = within;
            within = std::max(innermost, within - want - 1);
            ring.spread(nearer, within);
            if (ring.farthest() > before + largest / (within - largest)) {
                within = was;
                ring.spread(nearer, within);
            }
        }
        if (one && !ring.allOn(nearer)) {
            double kept = r, split = nearer;
            for (int halve = 0; halve < 6; ++halve) {
                const double mid = (kept + split) / 2;
                ring.spread(mid, within);
                (ring.allOn(mid) ? kept : split) = mid;
            }
            ring.spread(kept, within);
            r = kept;
            break;
        }
        r = nearer;
    }
    wheel::PlaceLabels(*this);
}

std::vector<TextRoom> tUSWheel::SignRooms() const
{
    return wheel::SignRooms(RADIUS1, RADIUS2, ASPD, STEP, 2 * STEP, TextLayout::Bottom);
}

std::vector<RoomLine> tUSWheel::GlyphRingLines() const
{
    std::vector<RoomLine> lines = HouseLines();
    for (size_t k = lines.size(); k-- > 0;)
        if (k % 3 != 0)  // houses 1, 4, 7 and 10 stay
            lines.erase(lines.begin() + std::ptrdiff_t(k));
    return lines;
}

std::vector<RoomLine> tUSWheel::HouseLines() const
{
    std::vector<RoomLine> lines;
    if (CHART->HOUSETYPE == NO_HOUSES)
        return lines;
    for (int32_t h = 1; h <= 12; ++h) {
        const double a = WheelAngle(CHART->GetHouseLG(h), ASPD);
        lines.push_back({WheelPoint(RADIUS1, a), WheelPoint(RADIUS3, a)});
    }
    return lines;
}

void tUSWheel::RecordGraph()
{
    const RecordingTexts once(*this);
    tElement::RecordGraph();
    tRecordElement rec(*this);
    wheel::Rings(rec, {RADIUS1, RADIUS2, RADIUS3});
    rec.SetColor(MainOptions->BaseItem().COLOR[1]);
    // Nothing of the wheel's lines stands between a label and the end of
    // the line that leads to it (the bi-wheel's inner ones), though a sign
    // boundary or the house's own line may run along that line.
    std::vector<TextRoom> rooms = WheelTexts(*this);
    for (const auto& child : ELEMENTS)
        if (const auto* cusp = dynamic_cast<const tCuspElement*>(child.get()); cusp && cusp->VISIBLE && cusp->Leads())
            if (const std::optional<TextRoom> between = wheel::ClearBetween(*cusp))
                rooms.push_back(*between);
    wheel::PutBase(rec, RADIUS1, RADIUS2, ASPD, STEP, 2 * STEP, TextLayout::Bottom, rooms);
    // House lines in to the hub in the boundaries' colour: angular houses solid.
    const std::vector<RoomLine> lines = HouseLines();
    for (size_t k = 0; k < lines.size(); ++k) {
        const int32_t h = int32_t(k) + 1;
        const bool angular = h == 1 || h == 4 || h == 7 || h == 10;
        rec.SetLineStyle(angular ? PenStyle::Solid : PenStyle::Dot, RequireCusp(*CHART, h).GetLineWidth());
        ClearLine(rec, lines[k].from, lines[k].to, {}, rooms);
    }
}

tUSTwoWheel::tUSTwoWheel(tElement* AOwner, const TChartParm& CP, int32_t AR1, int32_t AR2, int32_t AR3)
    : tUSWheel(AOwner, CP, AR1, AR2, AR3), CHART2(CP.CHART2)
{
}

void tUSTwoWheel::Setup()
{
    // The outer pointers take their ways round the labels once these stand.
    POINTERGUARDS.clear();
    Ring<tUSWheelPlanet> inner(*this);
    for (int32_t i = 1; i <= 12; ++i)
        inner.add(RequireObject(*CHART, i));
    if (CHART->HOUSETYPE < NO_HOUSES) {
        for (int32_t h = 1; h <= 12; ++h)
            InsertElement(std::make_shared<tUSTwoHouse>(this, &RequireCusp(*CHART, h), ASPD));
    }
    for (int32_t i = 25; i <= CHART->GetCount(); ++i) {
        tPlanet& item = CHART->GetItems(i);
        if (outsideRulers(item))
            inner.add(item);
    }
    // One ring inside the pair's smaller circle: on two, the inner ring's
    // glyphs stood behind the outer's, whose pointers' lanes just inside
    // the circle left them no way in, and their pointers ended in the lanes.
    // Two only for more glyphs than one ring holds.
    inner.spread(RADIUS1 * kUSInnerRing);
    if (inner.crowded())
        inner.spread(RADIUS1 * kUSInnerRing, RADIUS1);
    Ring<tUSWheelPlanet2, tUSTwoWheel> outer(*this);
    for (int32_t i = 1; i <= 12; ++i)
        outer.add(RequireObject(*CHART2, i));
    if (CHART2->HOUSETYPE < NO_HOUSES) {
        for (int32_t h = 1; h <= 12; ++h)
            InsertElement(std::make_shared<tUSHouse2>(this, &RequireCusp(*CHART2, h), RADIUS1, RADIUS2, ASPD));
    }
    for (int32_t i = 25; i <= CHART2->GetCount(); ++i) {
        tPlanet& item = CHART2->GetItems(i);
        if (outsideRulers(item))
            outer.add(item);
    }
    outer.spread(RADIUS1 * kUSOuterRing);
    wheel::PlaceLabels(*this);
}

}  // namespace selvanta
