#include "chartgraphics/WheelLayout.h"

#include "chartgraphics/ChartWheel.h"
#include "chartgraphics/GPlanet.h"
#include "chartgraphics/House.h"
#include "chartgraphics/SpreadList.h"
#include "chartgraphics/WheelFormat.h"
#include "graphics/WheelGeometry.h"
#include "model/Numeric.h"
#include "model/Planet.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <optional>

namespace selvanta::wheel {

namespace {

// The longitude (hundredths of a degree, 0..36000) of the wheel's point p.
int32_t longitudeAt(IntPoint p, double aspd)
{
    const double a = std::atan2(double(p.y), -double(p.x)) + aspd;
    double v = std::fmod(std::nearbyint(a * 18000 / std::numbers::pi), 36000.0);
    if (v < 0)
        v += 36000;
    return int32_t(v);
}

// How far the segment's points between radii lo and hi stand from the
// radius at angle a (the line's reach across it), or -1 when it does not
// come between them.
double reachAcross(const RoomLine& l, double a, double lo, double hi)
{
    const double length = std::hypot(double(l.to.x) - l.from.x, double(l.to.y) - l.from.y);
    const int steps = std::max(8, int(length / 40));
    double reach = -1;
    for (int k = 0; k <= steps; ++k) {
        const IntPoint p = PointAlong(l.from, l.to, double(k) / steps);
        const double r = std::hypot(double(p.x), double(p.y));
        if (r < lo || r > hi)
            continue;
        // Across the radius at a, whose direction is (-cos a, sin a).
        reach = std::max(reach, std::fabs(p.x * std::sin(a) + p.y * std::cos(a)));
    }
    return reach;
}

// The radius along which a line runs, when it does (cusp marks, house
// lines): the angle of its far end.
double lineAngle(const RoomLine& l)
{
    const IntPoint far = std::hypot(double(l.to.x), double(l.to.y)) > std::hypot(double(l.from.x), double(l.from.y))
                             ? l.to
                             : l.from;
    return std::atan2(double(far.y), -double(far.x));
}

// How far (logical units) a label at wheel angle a must stand from a ring
// along the line from the centre, (-cos a, sin a), to clear a glyph box on it.
double radialClearance(IntPoint glyph, IntPoint label, double a)
{
    return BoxesApart(glyph, label, std::cos(a), std::sin(a));
}

// What stays where it is on the ring of radius r whose glyphs are at most
// `most` (largest: the longest side): the lines that cross the ring (an
// angle's label beside its arrow as one with it), the other labels and the
// texts beside the wheel that reach into it.
std::vector<tSpreadRec> staysOnRing(const tChartWheel& wheel, double r, IntPoint most, double largest, double aspd)
{
    std::vector<tSpreadRec> fixed;
    const double lo = r - 0.55 * largest, hi = r + 0.55 * largest;
    auto addLines = [&](const std::vector<RoomLine>& lines) {
        for (const RoomLine& l : lines) {
            const double a = lineAngle(l);
            const double reach = reachAcross(l, a, lo, hi);
            if (reach < 0)
                continue;
            tSpreadRec rec;
            rec.POS = longitudeAt(WheelPoint(r, a), aspd);
            rec.SPAN = rec.SPANBACK = reach;
            fixed.push_back(rec);
        }
    };
    addLines(wheel.GlyphRingLines());
    for (const auto& child : wheel.ELEMENTS) {
        auto* cusp = dynamic_cast<tCuspElement*>(child.get());
        if (!cusp || !cusp->VISIBLE)
            continue;
        // The mark's lines as one line along the cusp's radius (the orb
        // tick lies across the band, never on the ring).
        const double a = cusp->Angle();
        const std::vector<RoomLine> mark = cusp->Mark(a);
        double reach = -1;
        for (const RoomLine& l : mark)
            reach = std::max(reach, reachAcross(l, a, lo, hi));
        const IntPoint middle = cusp->LabelMiddle();
        const IntPoint box = cusp->LabelBox();
        const double at = std::hypot(double(middle.x), double(middle.y));
        const double b = std::atan2(double(middle.y), -double(middle.x));
        const bool inRing = std::fabs(at - r) < radialClearance(most, box, b);
        // An angle's label beside its arrow makes one with it: no glyph
        // goes between them.
        const bool beside = cusp->Angular() && !cusp->Leads();
        if (reach >= 0 || (beside && inRing)) {
            tSpreadRec rec;
            rec.POS = roundEven(cusp->HOUSE->GetLong() * 100) % 36000;
            rec.SPAN = rec.SPANBACK = std::max(reach, 0.0);
            if (beside && inRing) {
                // Across the radius at a, counter-clockwise positive.
                const double across = middle.x * std::sin(a) + middle.y * std::cos(a);
                const double half = 0.55 * (box.x * std::fabs(std::sin(a)) + box.y * std::fabs(std::cos(a)));
                (across > 0 ? rec.SPAN : rec.SPANBACK) =
                    std::max(across > 0 ? rec.SPAN : rec.SPANBACK, std::fabs(across) + half);
            }
            fixed.push_back(rec);
        }
        if (inRing && !beside)
            fixed.push_back({longitudeAt(middle, aspd), nullptr, box, cusp, middle});
    }
    // The texts beside the wheel that reach into the ring.
    for (const TextRoom& t : WheelTexts(wheel)) {
        if (!t.owner || t.owner->PARENT == &wheel)
            continue;
        const double at = std::hypot(double(t.middle.x), double(t.middle.y));
        const double b = std::atan2(double(t.middle.y), -double(t.middle.x));
        if (std::fabs(at - r) < radialClearance(most, t.size, b)) {
            tSpreadRec rec{longitudeAt(t.middle, aspd), nullptr, t.size, nullptr, t.middle};
            rec.STAYS = true;
            fixed.push_back(rec);
        }
    }
    return fixed;
}

// How much further (radians) than its group needs the glyph of the ring of
// radius r that strays most stands from its degree; at most 0 when none
// does. A group is a run of glyphs whose degrees lie within the room two of
// them need of each other; it needs as many rooms as it holds glyphs, up to
// three (a larger group takes about half the width on two rings, its
// glyphs alternating).
double beyondItsGroup(const std::vector<tSpreadRec>& glyphs, double r)
{
    struct At {
        double degree, placed, room;
    };
    std::vector<At> at;
    for (const tSpreadRec& rec : glyphs) {
        const IntPoint box = rec.PLANET->GlyphBox();
        const double chord = std::min(1.1 * std::hypot(double(box.x), double(box.y)), 2 * r);
        at.push_back({rec.PLANET->PLANET->GetLong() * std::numbers::pi / 180, rec.POS * std::numbers::pi / 18000,
                      2 * std::asin(chord / (2 * r))});
    }
    const size_t n = at.size();
    if (n == 0 || r <= 0)
        return 0;
    std::sort(at.begin(), at.end(), [](const At& a, const At& b) { return a.degree < b.degree; });
    auto close = [&](size_t i) {  // i and the next, round the ring
        const size_t j = (i + 1) % n;
        const double d = at[j].degree - at[i].degree + (j == 0 ? 2 * std::numbers::pi : 0);
        return n > 1 && d < std::max(at[i].room, at[j].room);
    };
    // Start the runs after a gap (all one group when there is none).
    size_t first = 0;
    while (first < n && close((first + n - 1) % n))
        ++first;
    if (first == n)
        first = 0;
    double worst = -std::numeric_limits<double>::infinity();
    for (size_t k = 0; k < n;) {
        size_t len = 1;
        while (k + len < n && close((first + k + len - 1) % n))
            ++len;
        for (size_t m = 0; m < len; ++m) {
            const At& g = at[(first + k + m) % n];
            const double moved = std::fabs(std::remainder(g.placed - g.degree, 2 * std::numbers::pi));
            worst = std::max(worst, moved - double(std::min<size_t>(len, 3)) * g.room);
        }
        k += len;
    }
    return worst;
}

}  // namespace

std::vector<TextRoom> SignRooms(int32_t r1, int32_t r2, double aspd, int32_t step, int32_t glyphDrop,
                                TextLayout layout)
{
    std::vector<TextRoom> rooms;
    const bool symbol = MainOptions->SHOWSYMBOL;
    for (int32_t I = 0; I <= 11; ++I) {
        tOptionItem& item = MainOptions->GetSign(I + 1);
        const double em = 0.3 * ScaledFontSize(symbol ? item.FONTSIZE : MainOptions->TextItem().FONTSIZE, step);
        const IntPoint size{roundEven(symbol ? em : 0.64 * em * LText->GetString(61 + I).size()), roundEven(1.2 * em)};
        IntPoint at = WheelPoint((r1 + r2) / 2.0, I * std::numbers::pi / 6 - aspd + std::numbers::pi / 12);
        at.y += symbol ? glyphDrop : step;
        if (layout == TextLayout::Bottom)
            at.y -= size.y / 2;
        rooms.push_back({at, size, nullptr});
    }
    return rooms;
}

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
    const auto* wheel = glyphs.empty() ? nullptr : dynamic_cast<const tChartWheel*>(glyphs.front()->PARENT);
    const std::vector<tSpreadRec> fixed =
        wheel && !shown.empty() ? staysOnRing(*wheel, r, most, largest, glyphs.front()->ASPD) : std::vector<tSpreadRec>{};
    list.ITEMS = shown;
    list.ITEMS.insert(list.ITEMS.end(), fixed.begin(), fixed.end());
    list.SortOut();
    bool fits = list.Spread(r);
    // The list keeps the glyphs only.
    std::erase_if(list.ITEMS, [](const tSpreadRec& rec) { return !rec.PLANET; });
    // A ring so full that glyphs stand far from their groups gives way to
    // two rings, where the wheel has the room (not for glyphs with their
    // degrees: two rings of those are too tall for the room inside).
    if (fits
        && (within <= 0 || list.ITEMS.empty() || list.ITEMS.front().PLANET->SHOWDEGREE
            || beyondItsGroup(list.ITEMS, r) <= 0))
        return;
    std::vector<std::pair<int32_t, IntPoint>> oneRing;
    for (const tSpreadRec& rec : list.ITEMS)
        oneRing.push_back({rec.POS, rec.PLANET->CENTER});
    // Too little room beside the lines and labels: the glyphs take the whole
    // ring (and the lines leave them out).
    if (!fits && !fixed.empty()) {
        for (tSpreadRec& rec : list.ITEMS)
            rec.POS = roundEven(rec.PLANET->PLANET->GetLong() * 100);
        list.SortOut();
        if (list.Spread(r))
            return;
    }
    if (within <= 0)
        return;
    // Neighbours alternate between the rings; where one ring would hold them
    // all, each keeps clear of the lines and labels on its own. The outer
    // ring keeps half a glyph clear of the circle (a glyph just inside it
    // hid its own degree, and no pointer had a way in to it or past it),
    // where the glyphs' degrees leave the room.
    std::vector<tGPlanet*> outerGlyphs, innerGlyphs;
    for (size_t i = 0; i < list.ITEMS.size(); ++i)
        (i % 2 == 0 ? outerGlyphs : innerGlyphs).push_back(list.ITEMS[i].PLANET);
    const bool degrees = !list.ITEMS.empty() && list.ITEMS.front().PLANET->SHOWDEGREE;
    const double outerR = within - (degrees ? 0.6 : 1.0) * largest;
    tSpreadList outer, inner;
    if (fits) {
        SpreadRing(outer, outerGlyphs, outerR);
        SpreadRing(inner, innerGlyphs, outerR - 1.5 * largest);
    } else {
        // Too many for one ring even without the lines and labels. The
        // inner ring is the shorter: where it cannot hold every other glyph,
        // it takes fewer, spaced evenly among the outer ring's.
        const size_t n = list.ITEMS.size();
        for (size_t fewer = 0; fewer < n / 2; ++fewer) {
            outer = tSpreadList();
            inner = tSpreadList();
            const size_t onInner = n / 2 - fewer;
            for (size_t i = 0; i < n; ++i) {
                tSpreadRec rec = list.ITEMS[i];
                rec.POS = roundEven(rec.PLANET->PLANET->GetLong() * 100);
                const bool in = fewer == 0 ? i % 2 == 1 : (i + 1) * onInner / n > i * onInner / n;
                (in ? inner : outer).Add(rec);
            }
            const bool outerFits = outer.Spread(outerR);
            if (inner.Spread(outerR - 1.1 * largest) || !outerFits)
                break;
        }
    }
    if (fits) {
        // Two rings only where their glyphs stand clear of each other.
        bool apart = true;
        for (const tGPlanet* a : outerGlyphs)
            for (const tGPlanet* b : innerGlyphs) {
                const IntPoint ba = a->GlyphBox(), bb = b->GlyphBox();
                if (std::abs(a->CENTER.x - b->CENTER.x) < 0.55 * (ba.x + bb.x)
                    && std::abs(a->CENTER.y - b->CENTER.y) < 0.55 * (ba.y + bb.y))
                    apart = false;
            }
        if (!apart) {
            for (size_t i = 0; i < list.ITEMS.size(); ++i) {
                list.ITEMS[i].POS = oneRing[i].first;
                list.ITEMS[i].PLANET->CENTER = oneRing[i].second;
            }
            return;
        }
    }
    list.ITEMS = outer.ITEMS;
    list.ITEMS.insert(list.ITEMS.end(), inner.ITEMS.begin(), inner.ITEMS.end());
}

double RingOutsideLabels(const tElement& wheel, const std::vector<tGPlanet*>& glyphs, double r, double inside)
{
    double tallest = 0;
    for (const tGPlanet* g : glyphs)
        if (g->VISIBLE) {
            const IntPoint box = g->GlyphBox();
            tallest = std::max({tallest, double(box.x), double(box.y)});
        }
    double top = inside;
    for (const auto& child : wheel.ELEMENTS) {
        const auto* cusp = dynamic_cast<const tCuspElement*>(child.get());
        if (!cusp || !cusp->VISIBLE || (cusp->Angular() && !cusp->Leads()))
            continue;
        const IntPoint middle = cusp->LabelMiddle();
        const double at = std::hypot(double(middle.x), double(middle.y));
        if (at >= r)
            continue;
        const IntPoint box = cusp->LabelBox();
        const double a = std::atan2(double(middle.y), -double(middle.x));
        top = std::max(top, at + 0.55 * (box.x * std::fabs(std::cos(a)) + box.y * std::fabs(std::sin(a))));
    }
    return std::max(r, top + 0.6 * tallest);
}

namespace {

// The widest square about the wheel's centre that the page holds, as a half
// side in logical units (side by side: its half of the page).
double pageRoom(const tElement& wheel)
{
    int64_t x = 0, y = 0;
    for (const tElement* p = &wheel; p; p = p->PARENT) {
        x += p->CENTER.x;
        y += p->CENTER.y;
    }
    return double(std::min({x, y, 10000 - x, 10000 - y}));
}

// The box that holds a cusp's label and the nearest point of its lines.
std::optional<TextRoom> labelToLine(const tCuspElement& cusp, const std::vector<RoomLine>& mark)
{
    const IntPoint m = cusp.LabelMiddle(), box = cusp.LabelBox();
    if (mark.empty() || box.x <= 0 || box.y <= 0)
        return std::nullopt;
    const IntPoint nearest = NearestOnLines(mark, m);
    const int32_t left = std::min(m.x - box.x / 2, nearest.x), right = std::max(m.x + box.x / 2, nearest.x);
    const int32_t top = std::min(m.y - box.y / 2, nearest.y), bottom = std::max(m.y + box.y / 2, nearest.y);
    return TextRoom{{(left + right) / 2, (top + bottom) / 2}, {right - left, bottom - top}, &cusp};
}

// The lines among the labels that come near the cusp's label wherever it
// may stand (a few times its size about where it stands) or near its mark.
std::vector<RoomLine> chordsNear(const tCuspElement& cusp, const std::vector<RoomLine>& mark,
                                 const std::vector<RoomLine>& chords)
{
    if (chords.empty())
        return {};
    const IntPoint m = cusp.LabelMiddle(), box = cusp.LabelBox();
    const int32_t reach = 2 * std::max(box.x, box.y);
    int32_t left = m.x - box.x / 2 - reach, right = m.x + box.x / 2 + reach;
    int32_t top = m.y - box.y / 2 - reach, bottom = m.y + box.y / 2 + reach;
    for (const RoomLine& l : mark) {
        left = std::min({left, l.from.x, l.to.x});
        right = std::max({right, l.from.x, l.to.x});
        top = std::min({top, l.from.y, l.to.y});
        bottom = std::max({bottom, l.from.y, l.to.y});
    }
    const TextRoom area{{left / 2 + right / 2, top / 2 + bottom / 2}, {right - left, bottom - top}, &cusp};
    std::vector<RoomLine> near;
    std::copy_if(chords.begin(), chords.end(), std::back_inserter(near),
                 [&](const RoomLine& l) { return LineMeetsRoom(l.from, l.to, area, 1.0); });
    return near;
}

}  // namespace

void PlaceLabels(tChartWheel& wheel)
{
    // A label on a text hides it; a line through a label only loses a
    // piece.
    constexpr int kOnAText = 100;
    std::vector<tCuspElement*> cusps;
    std::vector<RoomLine> lines = wheel.GlyphRingLines();
    for (const auto& child : wheel.ELEMENTS) {
        if (!child->VISIBLE)
            continue;
        if (auto* cusp = dynamic_cast<tCuspElement*>(child.get())) {
            cusp->LeadToLabel(false);
            cusps.push_back(cusp);
        }
        else if (const auto* g = dynamic_cast<const tGPlanet*>(child.get()))
            for (const RoomLine& l : g->PointerLines())
                lines.push_back(l);
    }
    // The angles first: their labels have the fewest places.
    std::stable_sort(cusps.begin(), cusps.end(),
                     [](const tCuspElement* a, const tCuspElement* b) { return a->Angular() > b->Angular(); });
    const double room = pageRoom(wheel);
    const std::vector<RoomLine> chords = wheel.ChordsAmongLabels();
    for (tCuspElement* cusp : cusps) {
        std::vector<TextRoom> rooms = WheelTexts(wheel);
        std::erase_if(rooms, [cusp](const TextRoom& t) { return t.owner == cusp; });
        std::vector<RoomLine> crossing = lines;
        for (const tCuspElement* other : cusps)
            if (other != cusp || !cusp->Leads())
                for (const RoomLine& l : other->MarkLines())
                    crossing.push_back(l);
        const IntPoint box = cusp->LabelBox();
        const std::vector<RoomLine> mark = chords.empty() ? std::vector<RoomLine>{} : cusp->MarkLines();
        const std::vector<RoomLine> near = chordsNear(*cusp, mark, chords);
        auto meetings = [&]() {
            const TextRoom label{cusp->LabelMiddle(), box, cusp};
            if (std::abs(label.middle.x) + box.x / 2.0 > room || std::abs(label.middle.y) + box.y / 2.0 > room)
                return std::numeric_limits<int>::max();
            int n = 0;
            for (const TextRoom& t : rooms)
                n += RoomsMeet(label, TextRoom{t.middle, ScaledPoint(1.1, t.size), t.owner}) ? kOnAText : 0;
            for (const RoomLine& l : crossing)
                n += LineMeetsRoom(l.from, l.to, label) ? 1 : 0;
            // A line among the labels loses what runs through the label, and
            // one between the label and its mark asks for a leader.
            if (!near.empty())
                if (const std::optional<TextRoom> between = ClearBetween(*cusp, mark))
                    for (const RoomLine& l : near)
                        if (LineMeetsRoom(l.from, l.to, *between, 1.0))  // the room holds the label
                            n += LineMeetsRoom(l.from, l.to, label, 1.0) ? 2 : 1;
            return n;
        };
        const IntPoint home = cusp->CENTER;
        if (meetings() == 0)
            continue;
        IntPoint best = home;
        int fewest = meetings();
        for (const IntPoint& place : cusp->LabelPlaces()) {
            cusp->CENTER = place;
            const int n = meetings();
            if (n < fewest) {
                fewest = n;
                best = place;
                if (n == 0)
                    break;
            }
        }
        cusp->CENTER = best;
    }
    // A label that found no place clear of the lines drawn among the labels
    // takes a leader to its mark: it leaves nothing between them.
    for (tCuspElement* cusp : cusps) {
        const std::optional<TextRoom> between = chords.empty() ? std::nullopt : ClearBetween(*cusp);
        cusp->LeadToLabel(between && std::any_of(chords.begin(), chords.end(), [&](const RoomLine& l) {
                              return LineMeetsRoom(l.from, l.to, *between, 1.0);
                          }));
    }
    wheel.POINTERGUARDS.clear();
    for (const tCuspElement* cusp : cusps) {
        tChartWheel::PointerGuard guard;
        guard.angle = cusp->Angle();
        const IntPoint m = cusp->LabelMiddle();
        guard.labelAngle = std::atan2(double(m.y), -double(m.x));
        guard.lines = cusp->MarkLines();
        guard.between = labelToLine(*cusp, guard.lines);
        wheel.POINTERGUARDS.push_back(std::move(guard));
    }
}

std::optional<TextRoom> ClearBetween(const tCuspElement& cusp)
{
    return ClearBetween(cusp, cusp.MarkLines());
}

std::optional<TextRoom> ClearBetween(const tCuspElement& cusp, const std::vector<RoomLine>& mark)
{
    std::optional<TextRoom> room = labelToLine(cusp, mark);
    if (room) {
        const int32_t spare = cusp.LabelBox().y / 8;
        room->size = {room->size.x + 2 * spare, room->size.y + 2 * spare};
    }
    return room;
}

}  // namespace selvanta::wheel
