/*
 * Draws house cusps on the chart wheels: for each cusp it records a mark at the cusp's angle, an
 * orb tick at the cusp's angle with orb, and a label showing the cusp's glyph or short name,
 * optionally with its degree in sign. tCuspElement holds the shared geometry: an estimate of the
 * label's box, the distances that keep that box clear of a line or beyond a point, and candidate
 * label places ranked by how far they move the label. tHouse draws arrows on houses 1, 4, 7 and 10
 * and plain ticks elsewhere. tUSHouse, tUSTwoHouse and tHouse3 change the radii, the mark's shape
 * and where a label may go on their wheels. All lines pass through Lines, which leaves out what
 * crosses the parent wheel's texts.
 */
#include "chartgraphics/House.h"

#include "calc/Houses.h"
#include "chartgraphics/ChartTexts.h"
#include "chartgraphics/USWheel.h"
#include "chartgraphics/Wheel3.h"
#include "chartgraphics/WheelFormat.h"
#include "calc/Calc2.h"
#include "graphics/RecordElement.h"
#include "graphics/WheelGeometry.h"
#include "model/AngleFunctions.h"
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

tCuspElement::tCuspElement(tChartElement* AOwner, tPlanet* AHouse, double AR1, double AR2, double AASPD)
    : tChartElement(AOwner), HOUSE(AHouse), ASPD(AASPD), R1(AR1), R2(AR2)
{
    // A cusp label cannot be dragged, and the element shows only when its cusp is set to show.
    MOVABLE = false;
    VISIBLE = HOUSE->SHOWPLANET;
}

double tCuspElement::Angle() const
{
    return WheelAngle(HOUSE->GetLong(), ASPD);
}

int32_t tCuspElement::Angular() const
{
    const int32_t h = HouseNumber();
    // The result is 1 or 0 so that callers can scale by it, as tUSTwoHouse does.
    return (h == 1 || h == 4 || h == 7 || h == 10) ? 1 : 0;
}

IntPoint tCuspElement::LabelBox() const
{
    constexpr double kEm = 0.3;  // logical units per font-size unit, as for the glyphs
    const double glyph = kEm * ScaledFontSize(HOUSE->FONTSIZE, STEP);
    const double degree = kEm * ScaledFontSize(MainOptions->DegreeText().FONTSIZE, STEP);
    const bool showDegree = MainOptions->SHOWDEGREE;
    if (!MainOptions->SHOWSYMBOL) {
        // Without symbols the width counts the short name plus six characters for the degree, each
        // 0.64 of the degree font's em: a one-character name with an em of 9 gives 0.64 * 9 * 7 ≈
        // 40 wide and 11 high.
        const double chars = HOUSE->GetShortName().size() + (showDegree ? 6 : 0);
        return {roundEven(0.64 * degree * chars), roundEven(1.2 * degree)};
    }
    // Letters ("MC") are wider than digits.
    const double width = 0.75 * glyph * std::max<qsizetype>(HOUSE->FONTCHAR.size(), 1);
    if (!showDegree)
        return {roundEven(width), roundEven(1.2 * glyph)};
    // With the degree shown, glyph and degree stand Y above and below the origin, so the height
    // spans 2Y plus about half of each line, and the width covers the glyph or four degree
    // characters, whichever is wider.
    const int32_t Y = LabelOffset(HOUSE->FONTSIZE, STEP, ScreenPixelsPerInch(), 720);
    return {roundEven(std::max(width, 0.64 * degree * 4)), roundEven(2.0 * Y + 0.6 * (glyph + degree))};
}

double tCuspElement::LabelRadius() const
{
    return std::hypot(double(CENTER.x), double(CENTER.y));
}

void tCuspElement::MoveLabel(double r)
{
    CENTER = WheelPoint(r, Angle());
}

double tCuspElement::OrbAngle() const
{
    return HOUSE->OWNER->GetHouseWithOrb(ChartOptions::current(), HouseNumber()) * std::numbers::pi / 180 - ASPD;
}

void tCuspElement::RecordGraph()
{
    tElement::RecordGraph();
    tRecordElement rec(*this);
    DrawHouse(rec, 0);
}

void tCuspElement::CuspPen(tRecordElement& Rec)
{
    Rec.SetColor(HOUSE->GetColor());
    Rec.SetLineStyle(PenStyle::Solid, HOUSE->GetLineWidth());
    Rec.SetTextColor(HOUSE->GetColor());
}

void tCuspElement::PutHouseOrb(tRecordElement& Rec, double TH)
{
    Lines(Rec, OrbTick(TH));
}

std::vector<RoomLine> tCuspElement::OrbTick(double TH) const
{
    return {{WheelPoint(0.95 * R2, TH), WheelPoint(1.05 * R2, TH)}};
}

std::vector<RoomLine> tCuspElement::MarkLines() const
{
    // The mark at the cusp's angle comes first, then the orb tick at the orb angle.
    std::vector<RoomLine> lines = Mark(Angle());
    for (const RoomLine& l : OrbTick(OrbAngle()))
        lines.push_back(l);
    return lines;
}

void tCuspElement::Lines(tRecordElement& Rec, const std::vector<RoomLine>& lines)
{
    // Without a parent the list of texts is empty, so nothing is left out of the lines.
    const std::vector<TextRoom> rooms = PARENT ? WheelTexts(*PARENT) : std::vector<TextRoom>{};
    for (const RoomLine& l : lines)
        ClearLine(Rec, l.from, l.to, CENTER, rooms, true);
}

namespace {

// A little room between a line and a text beside it, logical units.
constexpr double kBesideGap = 30;

// The point at `along` on the radius at angle a, moved `across` beside it
// (counter-clockwise when positive).
IntPoint besideRadius(double along, double across, double a)
{
    // The radius at angle a points along (-cos a, sin a), and the sideways direction (sin a, cos
    // a) is at right angles to it.
    return {roundEven(-along * std::cos(a) + across * std::sin(a)), roundEven(along * std::sin(a) + across * std::cos(a))};
}

}  // namespace

double tCuspElement::BesideLine() const
{
    const IntPoint box = LabelBox();
    const double a = Angle();
    // Takes half the box's extent across the radius (width weighted by |sin a|, height by |cos
    // a|), adds 10% and then the gap: a 40 by 20 box on the radius at a = 0 gives 1.1 * 10 + 30 =
    // 41.
    return 1.1 * (box.x / 2.0 * std::fabs(std::sin(a)) + box.y / 2.0 * std::fabs(std::cos(a))) + kBesideGap;
}

double tCuspElement::BeyondPoint() const
{
    const IntPoint box = LabelBox();
    const double a = Angle();
    // The same sum with the weights swapped, giving half the box's extent along the radius, so a
    // label centred this far beyond a point clears it.
    return 1.1 * (box.x / 2.0 * std::fabs(std::cos(a)) + box.y / 2.0 * std::fabs(std::sin(a))) + kBesideGap;
}

std::vector<IntPoint> tCuspElement::PlacesAbout(double along, double across, double reach, bool bothSides) const
{
    const IntPoint box = LabelBox();
    const double size = std::max(box.x, box.y);
    // Places stand a third of the box's larger side apart, reach * 3 steps each way: reach 1 gives
    // 7 by 7 = 49 places, or 7 by 4 on each of two sides = 56 with bothSides.
    const double step = size / 3;
    const int most = int(reach * 3);
    const IntPoint off = PointMinus(LabelMiddle(), CENTER);
    struct Place {
        double moved;
        IntPoint at;
    };
    std::vector<Place> places;
    const double a = Angle();
    const int sides = bothSides ? 2 : 1;
    for (int i = -most; i <= most; ++i)
        for (int j = bothSides ? 0 : -most; j <= most; ++j)
            for (int k = 0; k < sides; ++k) {
                const double side = k == 0 ? 1 : -1;
                const double moved = std::hypot(i * step, j * step) + k * 0.5;
                const IntPoint middle = besideRadius(along + i * step, side * (across + j * step), a);
                // Candidates are computed as label middles; subtracting the middle's offset from
                // CENTER turns them into CENTER positions.
                places.push_back({moved, PointMinus(middle, off)});
            }
    // The stable sort puts the nearest moves first and keeps ties in generation order, so the
    // unmoved place (i, j, k all 0) leads.
    std::stable_sort(places.begin(), places.end(), [](const Place& p, const Place& q) { return p.moved < q.moved; });
    std::vector<IntPoint> result;
    for (const Place& p : places)
        result.push_back(p.at);
    return result;
}

std::vector<IntPoint> tCuspElement::LabelPlaces() const
{
    const IntPoint middle = LabelMiddle();
    // Places are taken about the label's current distance on the radius itself, on one side only.
    return PlacesAbout(std::hypot(double(middle.x), double(middle.y)), 0, 1, false);
}

void tCuspElement::Label(tRecordElement& Rec, bool textOnTop)
{
    tOptionItem& degree = MainOptions->DegreeText();
    const bool showDegree = MainOptions->SHOWDEGREE;
    if (!MainOptions->SHOWSYMBOL) {
        // textOnTop matters only here, where it hangs the name from the origin.
        if (textOnTop)
            Rec.LazTextStyle(TextAlign::Center, TextLayout::Top);
        Rec.SetFontStyle(degree.FONTNAME, 1, 0, ScaledFontSize(degree.FONTSIZE, STEP));
        QString text = HOUSE->GetShortName();
        if (showDegree)
            text += QLatin1Char(' ') + InSignDegreeText(HOUSE->GetLong());
        Rec.OutTextXY(0, 0, text);
        return;
    }
    // A symbol without its degree is drawn in whatever font the caller last set.
    if (!showDegree) {
        Rec.OutTextXY(0, 0, HOUSE->FONTCHAR);
        return;
    }
    const int32_t Y = LabelOffset(HOUSE->FONTSIZE, STEP, ScreenPixelsPerInch(), 720);
    // The glyph goes Y above the origin in the current font and the degree Y below it in the
    // degree font, matching the height LabelBox reserves.
    Rec.OutTextXY(0, -Y, HOUSE->FONTCHAR);
    Rec.SetFontStyle(degree.FONTNAME, 1, 0, ScaledFontSize(degree.FONTSIZE, STEP));
    Rec.OutTextXY(0, Y, InSignDegreeText(HOUSE->GetLong()));
}

QString tCuspElement::InfoWindow(QString& Title)
{
    const tChart& CH = *HOUSE->OWNER;
    Title = ObjectInfoTitle(*HOUSE);
    return PositionInSign(*HOUSE) + kInfoBreak + QStringLiteral("long = ") + DegMinText(HOUSE->GetLong()) + kInfoBreak
           + LText->GetString(houseSystemNameText(CH.HOUSETYPE));
}

QString tCuspElement::ExInfoWindow(QString&)
{
    return OnePlanetText(*HOUSE->OWNER, HOUSE->NUM);
}

tHouse::tHouse(tChartElement* AOwner, tPlanet* AHouse, double AR1, double AR2, double AASPD)
    : tHouse(AOwner, AHouse, AR1, AR2, AASPD, {1.45, 1.3, 1.3, 1.45}, 1.1, 1.2)
{
}

tHouse::tHouse(tChartElement* AOwner, tPlanet* AHouse, double AR1, double AR2, double AASPD, Arrows arrows,
               double labelRadius, double angleLabelRadius)
    : tCuspElement(AOwner, AHouse, AR1, AR2, AASPD), ARROWS(arrows)
{
    if (!Angular()) {
        // Beyond the tick's end, on a small wheel too.
        HOMERADIUS = std::max(labelRadius * R2, 1.05 * R2 + BeyondPoint());
        CENTER = WheelPoint(HOMERADIUS, Angle());
        return;
    }
    // An angle's label on the side of its arrow where fewer of the chart's
    // points stand within its width.
    HOMERADIUS = angleLabelRadius * R2;
    const double beside = BesideLine();
    // Gives the label's reach round the circle in degrees: with beside 41, a 40-wide box and a
    // radius of 1200, that is 81 / 1200 rad, about 3.9 degrees.
    const double span = (beside + LabelBox().x) / HOMERADIUS * 180 / std::numbers::pi;
    int ccw = 0, cw = 0;
    const tChart& chart = *HOUSE->OWNER;
    for (int32_t i = 1; i <= chart.GetCount(); ++i) {
        const tPlanet& p = chart.GetItems(i);
        // Hidden points and numbers 13 to 24 are not counted.
        if (!p.SHOWPLANET || (p.NUM >= 13 && p.NUM <= 24))
            continue;
        // The signed distance from the cusp lies in -180..180, and points within span on either
        // side are counted for that side.
        const double apart = std::remainder(p.GetLong() - HOUSE->GetLong(), 360.0);
        if (apart >= 0 && apart < span)
            ++ccw;
        else if (apart < 0 && apart > -span)
            ++cw;
    }
    // A tie puts the label counter-clockwise.
    CCW = ccw <= cw;
    // The label stands BesideLine off the arrow's radius, on the chosen side.
    CENTER = besideRadius(HOMERADIUS, CCW ? beside : -beside, Angle());
}

void tHouse::DrawHouse(tRecordElement& Rec, double)
{
    CuspPen(Rec);
    Rec.SetFontStyle(HOUSE->FONTNAME, 1, 0, ScaledFontSize(HOUSE->FONTSIZE, STEP));
    Rec.LazTextStyle(TextAlign::Center, TextLayout::Bottom);
    PutHouseCusp(Rec, Angle());
    PutHouseOrb(Rec, OrbAngle());
}

std::vector<RoomLine> tHouse::MarkShortened(double TH, double shorten) const
{
    const int32_t h = HouseNumber();
    // Houses other than 1, 4, 7 and 10 get a plain tick across R2.
    if (h != 1 && h != 10 && h != 4 && h != 7)
        return {{WheelPoint(0.95 * R2, TH), WheelPoint(1.05 * R2, TH)}};
    // Houses 1 and 10 use the out tip and barb, 4 and 7 the in ones; shorten, in units of R2, is
    // taken off both, so the head keeps its shape as it is pulled in.
    const bool outward = h == 1 || h == 10;
    const IntPoint T = WheelPoint(((outward ? ARROWS.outTip : ARROWS.inTip) - shorten) * R2, TH);
    const double barb = ((outward ? ARROWS.outBarb : ARROWS.inBarb) - shorten) * R2;
    // The shaft runs from 0.95 R2 to the tip, and the two barbs start 0.04 radians to either side
    // at the barb radius.
    return {{WheelPoint(0.95 * R2, TH), T}, {WheelPoint(barb, TH + 0.04), T}, {WheelPoint(barb, TH - 0.04), T}};
}

std::vector<RoomLine> tHouse::Mark(double TH) const
{
    return MarkShortened(TH, 0);
}

std::vector<IntPoint> tHouse::LabelPlaces() const
{
    if (!Angular())
        return tCuspElement::LabelPlaces();
    // Both sides are tried, and the side chosen in the constructor comes first at equal distance.
    std::vector<IntPoint> places = PlacesAbout(HOMERADIUS, CCW ? BesideLine() : -BesideLine(), 1, true);
    return places;
}

void tHouse::CentredLabel(tRecordElement& Rec)
{
    Rec.SetTextColor(HOUSE->GetColor());
    Rec.SetFontStyle(HOUSE->FONTNAME, 1, 0, ScaledFontSize(HOUSE->FONTSIZE, STEP));
    Rec.LazTextStyle(TextAlign::Center, TextLayout::Center);
    Label(Rec);
}

void tHouse::PutHouseCusp(tRecordElement& Rec, double TH)
{
    // An arrow whose head would reach a text beside the wheel (a grid's
    // glyph) is drawn in until it is clear; the inward arrows of 4 and 7
    // span what the outward ones do, so their barbs stay on the page.
    const std::vector<TextRoom> rooms = PARENT ? WheelTexts(*PARENT) : std::vector<TextRoom>{};
    // Only texts owned by elements with a different parent count, so the texts of this wheel's own
    // elements never shorten the arrow.
    auto beside = [this](const TextRoom& t) { return t.owner && t.owner->PARENT != PARENT; };
    double shorten = 0;
    // The arrow is pulled in by 0.01 of R2 at a time; if nothing clears before 0.2, it is drawn at
    // the amount where the loop stopped.
    for (; shorten < 0.2; shorten += 0.01) {
        const std::vector<RoomLine> lines = MarkShortened(TH, shorten);
        if (std::none_of(rooms.begin(), rooms.end(), [&](const TextRoom& t) {
                return beside(t) && std::any_of(lines.begin(), lines.end(), [&](const RoomLine& l) {
                           return LineMeetsRoom(l.from, l.to, t);
                       });
            }))
            break;
    }
    Lines(Rec, MarkShortened(TH, shorten));
    CentredLabel(Rec);
}

tUSHouse::tUSHouse(tUSWheel* AOwner, tPlanet* AHouse, double AASPD)
    : tHouse(AOwner, AHouse, AOwner->RADIUS1, AOwner->RADIUS2, AASPD, {1.13, 1.09, 1.09, 1.13}, 1.05, 1.05)
{
    // The outer circle lies near the page's edge: the arrow heads stay on
    // the page, beyond the labels; a label beyond its tick's end.
    if (!Angular()) {
        // Unlike tHouse, there is no minimum from labelRadius, so the label sits just beyond the
        // tick's end.
        HOMERADIUS = 1.05 * R2 + BeyondPoint();
        CENTER = WheelPoint(HOMERADIUS, Angle());
    }
}

tUSTwoHouse::tUSTwoHouse(tUSTwoWheel* AOwner, tPlanet* AHouse, double AASPD)
    : tUSHouse(AOwner, AHouse, AASPD), OUTER(AOwner->RADIUS2)
{
    // Its line ends at (1.05 + 0.2 ang) of the inner circle, the label just
    // beyond (centred above the end, the label would lie on its own line in
    // the lower half), inside the outer circle.
    const IntPoint box = LabelBox();
    // This is the farthest radius for the label's centre that keeps its half-diagonal, plus 10%,
    // inside the outer circle.
    const double inside = OUTER - 1.1 * std::hypot(box.x / 2.0, box.y / 2.0);
    // Takes the tick's end (1.05 R1, or 1.25 R1 on an angle) plus BeyondPoint, capped at inside:
    // with R1 1000 on an angle, that is 1250 plus BeyondPoint.
    const IntPoint middle =
        WheelPoint(std::min((1.05 + 0.2 * Angular()) * AOwner->RADIUS1 + BeyondPoint(), inside), Angle());
    // CENTER is put half a box below the middle.
    CENTER = {middle.x, middle.y + box.y / 2};
}

void tUSTwoHouse::PutHouseCusp(tRecordElement& Rec, double TH)
{
    // No arrow and no shortening here, just one line from the inner circle to the label.
    Lines(Rec, Mark(TH));
    Label(Rec);
}

std::vector<RoomLine> tUSTwoHouse::Mark(double TH) const
{
    // To the label's middle: the line leaves out what lies in the label.
    return {{WheelPoint(R1, TH), LabelMiddle()}};
}

std::vector<RoomLine> tUSTwoHouse::OrbTick(double TH) const
{
    return {{WheelPoint(0.95 * R1, TH), WheelPoint(1.05 * R1, TH)}};
}

std::vector<IntPoint> tUSTwoHouse::LabelPlaces() const
{
    // About its line's end, inside the outer circle and outside the inner.
    const IntPoint middle = LabelMiddle();
    const IntPoint box = LabelBox();
    std::vector<IntPoint> places;
    for (const IntPoint& place : PlacesAbout(std::hypot(double(middle.x), double(middle.y)), 0, 1, false)) {
        // The middle is recovered as half a box above the candidate, and the box's bounding circle
        // must lie wholly between R1 and OUTER.
        const double m = std::hypot(double(place.x), double(place.y - box.y / 2));
        const double corner = std::hypot(box.x / 2.0, box.y / 2.0);
        if (m - corner > R1 && m + corner < OUTER)
            places.push_back(place);
    }
    return places;
}

tHouse3::tHouse3(tWheel3* AOwner, tPlanet* AHouse, double AR1, double AR2, double AR3, double AR4, double AASPD)
    : tHouse(AOwner, AHouse, AR1, AR2, AASPD), R3(AR3), R4(AR4)
{
    // Labels start inside the ring, at 0.85 R2.
    CENTER = WheelPoint(0.85 * R2, Angle());
}

void tHouse3::PutHouseCusp(tRecordElement& Rec, double TH)
{
    Rec.LazTextStyle(TextAlign::Center, TextLayout::Bottom);
    Lines(Rec, Mark(TH));
    // textOnTop hangs a name-only label from CENTER, which LabelMiddle takes into account.
    Label(Rec, true);
}

std::vector<RoomLine> tHouse3::Mark(double TH) const
{
    std::vector<RoomLine> lines = MarkWithoutLeader(TH);
    if (!LEADER)
        return lines;
    // From the label's middle to the nearest point of the mark and the orb
    // tick: the label's own room leaves out what lies in it, and however
    // short the rest, it is kept (it ends on the mark).
    std::vector<RoomLine> all = lines;
    for (const RoomLine& l : OrbTick(OrbAngle()))
        all.push_back(l);
    if (!all.empty())
        lines.push_back({LabelMiddle(), NearestOnLines(all, LabelMiddle())});
    return lines;
}

std::vector<RoomLine> tHouse3::MarkWithoutLeader(double TH) const
{
    const int32_t h = HouseNumber();
    // Houses 1 and 10 draw their axis across the inner circle from the opposite point to TH, plus
    // an arrow from R2 to R3 whose barbs start at 0.9 R3. Houses 4 and 7 draw only R2 to R3, and
    // the other houses have only their orb ticks.
    if (h == 1 || h == 10)
        return {{WheelPoint(R1, TH + std::numbers::pi), WheelPoint(R1, TH)},
                {WheelPoint(R2, TH), WheelPoint(R3, TH)},
                {WheelPoint(0.9 * R3, TH + 0.04), WheelPoint(R3, TH)},
                {WheelPoint(0.9 * R3, TH - 0.04), WheelPoint(R3, TH)}};
    if (h == 4 || h == 7)
        return {{WheelPoint(R2, TH), WheelPoint(R3, TH)}};
    return {};
}

std::vector<RoomLine> tHouse3::OrbTick(double TH) const
{
    // There are ticks at both R2 and R3; the outer one reaches only 1.02 R3.
    return {{WheelPoint(0.95 * R2, TH), WheelPoint(1.05 * R2, TH)}, {WheelPoint(0.95 * R3, TH), WheelPoint(1.02 * R3, TH)}};
}

std::vector<IntPoint> tHouse3::LabelPlaces() const
{
    // Inside the aspects' circle, in the outer half of its ring, by the
    // mark at the circle: no nearer the middle, where the angles' axes
    // cross the inner circle.
    const IntPoint off = PointMinus(LabelMiddle(), CENTER);
    const IntPoint box = LabelBox();
    const double corner = std::hypot(box.x / 2.0, box.y / 2.0);
    std::vector<IntPoint> places = tCuspElement::LabelPlaces();
    std::erase_if(places, [&](const IntPoint& p) {
        // Works with the box middle's absolute coordinates; adding half the box to both bounds the
        // farthest corner from above. With R1 600 and R2 1000, the nearest edge must stay beyond
        // 800.
        const double x = std::fabs(double(p.x) + off.x), y = std::fabs(double(p.y) + off.y);
        return std::hypot(x, y) - corner < (R1 + R2) / 2 || std::hypot(x + box.x / 2.0, y + box.y / 2.0) > R2;
    });
    return places;
}

IntPoint tHouse3::LabelMiddle() const
{
    const int32_t half = LabelBox().y / 2;
    // With symbols the label is bottom-aligned at CENTER, so its middle is half a box above.
    // Without them, Label hangs the text from CENTER and the middle lies below.
    return {CENTER.x, MainOptions->SHOWSYMBOL ? CENTER.y - half : CENTER.y + half};
}

}  // namespace selvanta
