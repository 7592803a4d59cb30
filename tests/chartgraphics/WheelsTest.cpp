// Wheels, cusps and glyphs as recorded primitives, on a chart with set longitudes.
#include "ChartGraphicsFixture.h"

#include "calc/AspectOptions.h"
#include "chartgraphics/GAsp.h"
#include "chartgraphics/House.h"
#include "chartgraphics/House2.h"
#include "chartgraphics/USWheel.h"
#include "chartgraphics/Wheel.h"
#include "chartgraphics/Wheel3.h"
#include "chartgraphics/WheelPlanets.h"
#include "chartgraphics/WheelRoom.h"
#include "model/ChartOptions.h"
#include "model/Error.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace selvanta;
using namespace selvanta::test;

namespace {

class Wheels : public ChartGraphicsTest {
protected:
    // A square page's standard wheel, set up and recorded.
    template <class W, class... Radii>
    std::shared_ptr<W> build(tChart& chart, tChart* chart2, Radii... radii)
    {
        auto w = std::make_shared<W>(&page, TChartParm{&chart, chart2}, radii...);
        page.InsertElement(w);
        w->Setup();
        w->RecordGraph();
        return w;
    }
    template <class T>
    static std::vector<T*> childrenOf(const tElement& e)
    {
        std::vector<T*> out;
        for (const auto& c : e.ELEMENTS)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        return out;
    }
    template <class T>
    static T* childFor(const tElement& e, int32_t num)
    {
        for (T* c : childrenOf<T>(e)) {
            if constexpr (requires { c->PLANET; }) {
                if (c->PLANET->NUM == num)
                    return c;
            } else {
                if (c->HOUSE->NUM == num)
                    return c;
            }
        }
        return nullptr;
    }
    // The lines of an element's recording.
    static QStringList lines(const tElement& e)
    {
        return describe(e.DISPLAY).filter(QRegularExpression(QStringLiteral("^Line ")));
    }
    // Glyphs of one longitude, spread: on the ring of radius r, at least
    // 3 degrees apart, about that longitude on average (wheel start 0).
    static void spreadAbout(std::vector<tGPlanet*> glyphs, double lonDeg, double r)
    {
        std::vector<double> at;
        for (tGPlanet* g : glyphs) {
            ASSERT_NE(g, nullptr);
            EXPECT_NEAR(std::hypot(double(g->CENTER.x), double(g->CENTER.y)), r, 2.0);
            double a = std::atan2(double(g->CENTER.y), -double(g->CENTER.x)) * 180 / std::numbers::pi;
            at.push_back(lonDeg + std::remainder(a - lonDeg, 360.0));
        }
        std::sort(at.begin(), at.end());
        for (size_t i = 1; i < at.size(); ++i)
            EXPECT_GE(at[i] - at[i - 1], 3.0 - 0.01);
        double sum = 0;
        for (double a : at)
            sum += a;
        EXPECT_NEAR(sum / double(at.size()), lonDeg, 0.02);
    }
    // The connector of a second-style or ring glyph as recorded: from the
    // outer point to the inner one, then toward the glyph (when it was
    // spread away, in to its lane, round the lane outside the glyphs' ring,
    // then in), one unbroken line ending a fifth of the way from the glyph or
    // at its box.
    static void expectConnector(const tGPlanet& g, IntPoint outer, IntPoint inner)
    {
        const IntPoint A = PointMinus(outer, g.CENTER);
        const IntPoint B = PointMinus(inner, g.CENTER);
        const QStringList l = lines(g);
        ASSERT_GE(l.size(), 2);
        EXPECT_EQ(l[0], QStringLiteral("Line %1,%2 %3,%4").arg(A.x).arg(A.y).arg(B.x).arg(B.y));
        auto point = [](const QString& line, int k) {
            const QStringList xy = line.section(QLatin1Char(' '), k, k).split(QLatin1Char(','));
            return IntPoint{xy.value(0).toInt(), xy.value(1).toInt()};
        };
        EXPECT_EQ(point(l[1], 1), B) << l[1].toStdString();
        for (qsizetype k = 2; k < l.size(); ++k)
            EXPECT_EQ(point(l[k], 1), point(l[k - 1], 2)) << l[k].toStdString();
        // The last line heads for the glyph's origin and stops short of it.
        const IntPoint from = point(l.back(), 1), to = point(l.back(), 2);
        EXPECT_NEAR(double(from.x) * to.y - double(from.y) * to.x, 0.0,
                    2.0 * std::hypot(double(from.x), double(from.y)));
        EXPECT_LT(std::hypot(double(to.x), double(to.y)), std::hypot(double(from.x), double(from.y)));
        EXPECT_GE(std::hypot(double(to.x), double(to.y)), 0.2 * std::hypot(double(from.x), double(from.y)) - 2);
    }

    tDrawing page{QStringLiteral("page")};
};

}  // namespace

// One glyph on the standard wheel (inner 2400, outer 3400): the Sun at 10
// degrees, alone and so not moved by the spreading, on a ring outside the
// cusps' labels (1.2 of the outer circle, or further where its box would
// reach them); its pointer from the inner circle to the outer, then on
// toward the glyph up to its box.
TEST_F(Wheels, GlyphOfTheStandardWheel)
{
    auto chart = fixtureChart();
    hideObjects(*chart);
    place(*chart, 1, 10.0);
    const QStringList head{"Font DejaVu Sans 0 0 1120", "Align center bottom", "TextColor 0078e6", "Color 0078e6",
                           "Pen solid 1"};
    struct Row {
        const char* name;
        bool symbol;
        bool degree;
        QStringList tail;
    };
    const Row rows[] = {
        {"glyph", true, false, {"Font DejaVu Sans 1 0 1120", "Align center center", "Text 0,0 ☉"}},
        {"glyph and degree 128 units either side of STEP below",
         true,
         true,
         {"Font DejaVu Sans 1 0 1120", "Align center center", "Text 0,-48 ☉", "Font DejaVu Sans 1 0 640",
          "Text 0,208 10.0"}},
        {"short name STEP below, no degree", false, true, {"Text 0,80 Su"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MainOptions->SHOWSYMBOL = r.symbol;
        MainOptions->SHOWDEGREE = r.degree;
        page.ELEMENTS.clear();
        auto w = build<tWheel>(*chart, nullptr, 2400, 3400);
        tWheelPlanet* sun = childFor<tWheelPlanet>(*w, 1);
        ASSERT_TRUE(sun);
        EXPECT_NEAR(std::atan2(double(sun->CENTER.y), -double(sun->CENTER.x)) * 180 / std::numbers::pi, 10.0, 0.02);
        EXPECT_GE(std::hypot(double(sun->CENTER.x), double(sun->CENTER.y)), 1.2 * 3400 - 1);
        for (tCuspElement* cusp : childrenOf<tCuspElement>(*w))
            EXPECT_FALSE(RoomsMeet({sun->GlyphMiddle(), sun->GlyphBox()}, {cusp->LabelMiddle(), cusp->LabelBox()}))
                << cusp->HouseNumber();
        EXPECT_EQ(sun->STARTPOINT, (IntPoint{-2364, 417}));
        EXPECT_EQ(sun->STARTPOINT2, (IntPoint{-3348, 590}));
        const IntPoint A = PointMinus(sun->STARTPOINT, sun->CENTER);
        const IntPoint B = PointMinus(sun->STARTPOINT2, sun->CENTER);
        // The last leg ends where it meets the glyph's box.
        const TextRoom box{PointMinus(sun->GlyphMiddle(), sun->CENTER), sun->GlyphBox()};
        double t = 0;
        ASSERT_TRUE(RoomEntry(B, {0, 0}, box, t));
        const IntPoint C = PointAlong(B, {0, 0}, t);
        const QStringList pointer{QStringLiteral("Line %1,%2 %3,%4").arg(A.x).arg(A.y).arg(B.x).arg(B.y),
                                  QStringLiteral("Line %1,%2 %3,%4").arg(B.x).arg(B.y).arg(C.x).arg(C.y)};
        EXPECT_EQ(describe(sun->DISPLAY), head + pointer + r.tail);
    }
}

// Cusps of the standard wheel with the Ascendant at 0 degrees: arrows out for
// house 1, in for house 4 (over the same span, so its barbs stay on the
// page), a tick for house 2; the orb tick at the cusp. An angle's label
// stands beside its arrow at 1.2 of the outer circle (on the arrow the
// arrowhead's lines would cross it), on the side with
// fewer points (here none: counter-clockwise); another's just beyond its
// tick, at 1.1 of the outer circle or further.
TEST_F(Wheels, CuspsOfTheStandardWheel)
{
    auto chart = fixtureChart();
    hideObjects(*chart);
    const QStringList state{"Color 000000", "Pen solid 1", "TextColor 000000", "Font DejaVu Sans 1 0 800",
                            "Align center bottom"};
    const QStringList label{"TextColor 000000", "Font DejaVu Sans 1 0 800", "Align center center"};
    struct Row {
        const char* name;
        int32_t house;
        IntPoint center;
        QStringList mark;
        QStringList labelText;
        QStringList orb;
    };
    const Row rows[] = {
        {"house 1", 1, {-4080, 188},
         {"Line 850,-188 -850,-188", "Line -336,-11 -850,-188", "Line -336,-365 -850,-188"},
         {"Text 0,0 AC"}, {"Line 850,-188 510,-188"}},
        {"house 4", 4, {228, 4080},
         {"Line -228,-850 -228,340", "Line -31,846 -228,340", "Line -425,846 -228,340"},
         {"Text 0,0 IC"}, {"Line -228,-850 -228,-510"}},
        {"house 2", 2, {-3261, 1882}, {"Line 464,-267 169,-97"}, {"Text 0,0 2"}, {"Line 464,-267 169,-97"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        page.ELEMENTS.clear();
        auto w = build<tWheel>(*chart, nullptr, 2400, 3400);
        tHouse* h = childFor<tHouse>(*w, 12 + r.house);
        ASSERT_TRUE(h);
        EXPECT_FALSE(h->MOVABLE);
        EXPECT_EQ(h->CENTER, r.center);
        EXPECT_EQ(describe(h->DISPLAY), state + r.mark + label + r.labelText + r.orb);
    }

    // Glyph and degree stand 107 units (10 points) above and below the label.
    MainOptions->SHOWDEGREE = true;
    page.ELEMENTS.clear();
    auto w = build<tWheel>(*chart, nullptr, 2400, 3400);
    EXPECT_EQ(describe(childFor<tHouse>(*w, 13)->DISPLAY).mid(11, 3),
              (QStringList{"Text 0,-107 AC", "Font DejaVu Sans 1 0 640", "Text 0,107  0.0"}));
    // Text mode: the short name and its degree in the degree font.
    MainOptions->SHOWSYMBOL = false;
    page.ELEMENTS.clear();
    w = build<tWheel>(*chart, nullptr, 2400, 3400);
    EXPECT_EQ(describe(childFor<tHouse>(*w, 13)->DISPLAY).mid(11, 2),
              (QStringList{"Font DejaVu Sans 1 0 640", "Text 0,0 As  0.0"}));
    // A house orb moves the orb tick back from the cusp.
    MainOptions->SHOWSYMBOL = true;
    MainOptions->SHOWDEGREE = false;
    MainOptions->HOUSEORB = 10;
    page.ELEMENTS.clear();
    w = build<tWheel>(*chart, nullptr, 2400, 3400);
    const IntPoint c = childFor<tHouse>(*w, 14)->CENTER;
    const double cusp2 = chart->GetHouseWithOrb(ChartOptions::current(), 2);
    const IntPoint a = PointMinus(WheelPoint(0.95 * 3400, WheelAngle(cusp2, 0)), c);
    EXPECT_NE(cusp2, 30.0);
    EXPECT_EQ(describe(childFor<tHouse>(*w, 14)->DISPLAY).back().section(' ', 1, 1),
              QStringLiteral("%1,%2").arg(a.x).arg(a.y));
}

// The wheel itself: rings, sign boundaries with their glyphs, 720 ticks.
TEST_F(Wheels, StandardWheelRecording)
{
    auto chart = fixtureChart();
    hideObjects(*chart);
    auto w = build<tWheel>(*chart, nullptr, 2400, 3400);
    const QStringList d = describe(w->DISPLAY);
    EXPECT_EQ(d.mid(0, 11), (QStringList{"Color 000000", "Pen solid 1", "Circle 0,0 2400", "Circle 0,0 3400",
                                          "Color 808080", "Line -2400,0 -3400,0", "Align center center",
                                          "TextColor 0000cc", "Font DejaVu Sans 1 0 1120", "Text -2801,751 ♈",
                                          "Line -2078,1200 -2944,1700"}));
    // 0 Cancer runs straight down from the centre.
    EXPECT_TRUE(d.contains(QStringLiteral("Line 0,2400 0,3400")));
    // The ticks: colour 3 of the base item, then degree 1..360, outer then inner.
    const int ticks = d.indexOf(QStringLiteral("Color 808080"), 6);
    ASSERT_EQ(d.size(), ticks + 1 + 720);  // no aspect shown
    EXPECT_EQ(d[ticks + 1 + 8], QStringLiteral("Line -3387,296 -3252,284"));  // degree 5, 0.96
    EXPECT_EQ(d[ticks + 1 + 9], QStringLiteral("Line -2391,209 -2534,222"));  // degree 5, 1.06
    EXPECT_EQ(d[ticks + 1 + 10], QStringLiteral("Line -3381,355 -3313,348"));  // degree 6, 0.98
    EXPECT_EQ(d[ticks + 1 + 11], QStringLiteral("Line -2387,251 -2482,261"));  // degree 6, 1.04
    // Children: the twelve glyphs, the twelve cusps, then the items from position 25.
    QStringList kinds = childKinds(*w);
    EXPECT_EQ(kinds.mid(0, 12), QStringList(12, QStringLiteral("tWheelPlanet")));
    EXPECT_EQ(kinds.mid(12, 12), QStringList(12, QStringLiteral("tHouse")));
    EXPECT_EQ(kinds.size(), 24 + chart->GetCount() - 24);

    // Text mode: the sign's short name one STEP lower.
    MainOptions->SHOWSYMBOL = false;
    w->RecordGraph();
    EXPECT_EQ(describe(w->DISPLAY).mid(7, 3),
              (QStringList{"TextColor 0000cc", "Font DejaVu Sans 0 0 800", "Text -2801,831 Ari"}));
}

// Pens of aspect lines by number; 11 and 12 keep the pen recorded before.
TEST_F(Wheels, AspectPenTable)
{
    auto chart = fixtureChart();
    hideObjects(*chart);
    chart->HOUSETYPE = NO_HOUSES;
    struct Row {
        const char* name;
        double moon;
        QStringList expected;
    };
    // The Sun at 0 degrees, the Moon at the aspect's angle.
    const Row rows[] = {
        {"conjunction solid", 0.0, {"Color 008000", "Pen solid 1", "Line -2400,0 -2400,0", "Pen solid 1"}},
        {"square dashed", 90.0, {"Color 0000cc", "Pen dash 1", "Line -2400,0 0,2400", "Pen solid 1"}},
        {"opposition dotted", 180.0, {"Color 0000cc", "Pen dot 1", "Line -2400,0 2400,0", "Pen solid 1"}},
        {"semisextile dash-dot", 30.0, {"Color 808000", "Pen dashdot 1", "Line -2400,0 -2078,1200", "Pen solid 1"}},
        // First line of the wheel: the pen of the rings (the base item's width).
        {"biquintile keeps the pen", 144.0, {"Color 800080", "Line -2400,0 1942,1411", "Pen solid 1"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        place(*chart, 1, 0.0);
        place(*chart, 2, r.moon);
        page.ELEMENTS.clear();
        auto w = build<tWheel>(*chart, nullptr, 2400, 3400);
        ASSERT_EQ(w->ASPECTS.size(), 1u);
        const QStringList d = describe(w->DISPLAY);
        EXPECT_EQ(d.mid(d.size() - r.expected.size()), r.expected);
    }
}

// A glyph hidden by its object is recorded but never drawn, and takes no
// part in the spreading; the shown ones are pushed apart.
TEST_F(Wheels, HiddenGlyphsAndSpreading)
{
    auto chart = fixtureChart();
    hideObjects(*chart);
    place(*chart, 1, 15.0);
    place(*chart, 2, 15.0);
    place(*chart, 3, 15.0);
    chart->RequirePlanet(3).SHOWPLANET = false;
    auto w = build<tWheel>(*chart, nullptr, 2400, 3400);
    ASSERT_EQ(w->SPREADLIST.ITEMS.size(), 2u);
    tWheelPlanet* sun = childFor<tWheelPlanet>(*w, 1);
    spreadAbout({sun, childFor<tWheelPlanet>(*w, 2)}, 15.0, std::hypot(double(sun->CENTER.x), double(sun->CENTER.y)));
    tWheelPlanet* mercury = childFor<tWheelPlanet>(*w, 3);
    EXPECT_FALSE(mercury->VISIBLE);
    EXPECT_EQ(mercury->CENTER, ScaledPoint(1.7, WheelPoint(2400, WheelAngle(15.0, 0))));  // not spread
}

// Line offsets move wheel glyphs only; a glyph in a grid keeps its cell.
TEST_F(Wheels, LineOffsetOnWheelGlyphsOnly)
{
    auto chart = fixtureChart();
    hideObjects(*chart);
    place(*chart, 4, 20.0);
    chart->RequirePlanet(4).LINEOFFSET = 10;
    chart->HOUSETYPE = NO_HOUSES;
    auto us = build<tUSWheel>(*chart, nullptr, 2400, 3400, 900);
    tUSWheelPlanet* venus = childFor<tUSWheelPlanet>(*us, 4);
    // Object 4 a glyph and a half inside the inner circle; the glyph 10
    // degrees further on.
    const IntPoint box = venus->GlyphBox();
    EXPECT_EQ(venus->CENTER, WheelPoint(2400 - 1.5 * std::max(box.x, box.y), WheelAngle(20.0, 0)));
    const IntPoint at30 = WheelPoint(std::hypot(double(venus->CENTER.x), double(venus->CENTER.y)), WheelAngle(30.0, 0));
    EXPECT_EQ(venus->OFFSET, PointMinus(at30, venus->CENTER));
    EXPECT_TRUE(describe(venus->DISPLAY).contains(
        QStringLiteral("Text %1,%2 ♀").arg(venus->OFFSET.x).arg(venus->OFFSET.y)));

    // The grids create plain glyphs in their cells.
    tChartElement grid(&page);
    tGPlanet cell(&grid, &chart->RequirePlanet(4), {500, 500}, {500, 500}, {500, 500}, 0);
    EXPECT_EQ(cell.OFFSET, (IntPoint{0, 0}));
    cell.RecordGraph();
    EXPECT_TRUE(describe(cell.DISPLAY).contains(QStringLiteral("Text 0,0 ♀")));
    EXPECT_EQ(lines(cell).size(), 0);  // start and end coincide: no connector
}

TEST_F(Wheels, BiWheelDrawsOnlyAspectsBetweenItsCharts)
{
    auto inner = fixtureChart();
    auto outer = fixtureChart();
    hideObjects(*inner);
    hideObjects(*outer);
    // Each chart has a trine of its own; between them one opposition.
    place(*inner, 1, 0.0);
    place(*inner, 2, 120.0);
    place(*outer, 1, 180.0);
    place(*outer, 2, 300.0);
    outer->HOUSETYPE = NO_HOUSES;
    auto w = build<tTwoWheel>(*inner, outer.get(), 2400, 3400);
    tAspectsCollection between;
    Compute.Compare2(*inner, *outer, between, AspectOrbs::of(AspectOptions::current()), ChartOptions::current());
    ASSERT_EQ(w->ASPECTS.size(), between.size());
    for (const tAspectrec& a : w->ASPECTS) {
        SCOPED_TRACE(a.SORT);
        EXPECT_NE(a.SORT, 4);  // no trine within one chart
    }
    const QStringList d = describe(w->DISPLAY);
    EXPECT_TRUE(d.contains(QStringLiteral("Line -2400,0 2400,0")));  // inner Sun to outer Sun
    EXPECT_FALSE(d.contains(QStringLiteral("Line -2400,0 1200,2078")));  // inner trine
    // No ticks; the outer chart's glyphs on a ring of their own outside the
    // inner chart's, its cusps missing (no houses).
    EXPECT_EQ(d.filter(QRegularExpression(QStringLiteral("^Line "))).size(), 12 + int(between.size()));
    EXPECT_EQ(childrenOf<tHouse2>(*w).size(), 0u);
    EXPECT_EQ(childrenOf<tHouse>(*w).size(), 12u);
    // The inner Moon on its ring (1.12 of the outer circle or further, clear
    // of the cusps' labels), the outer Moon at its degree on a ring of 1.32
    // of the outer circle or further, outside the inner one.
    const IntPoint innerMoon = childFor<tWheelPlanet>(*w, 2)->CENTER;
    const double innerRing = std::hypot(double(innerMoon.x), double(innerMoon.y));
    EXPECT_GE(innerRing, 1.12 * 3400 - 1);
    const IntPoint outerMoon = childFor<tWheelPlanet2>(*w, 2)->CENTER;
    EXPECT_NEAR(std::atan2(double(outerMoon.y), -double(outerMoon.x)) * 180 / std::numbers::pi, -60.0, 0.02);
    EXPECT_GE(std::hypot(double(outerMoon.x), double(outerMoon.y)), std::max(1.32 * 3400 - 1, innerRing + 300));

    // The reverse: the outer chart's cusps only.
    inner->HOUSETYPE = NO_HOUSES;
    outer->HOUSETYPE = 0;
    page.ELEMENTS.clear();
    w = build<tTwoWheel>(*inner, outer.get(), 2400, 3400);
    EXPECT_EQ(childrenOf<tHouse>(*w).size(), 0u);
    ASSERT_EQ(childrenOf<tHouse2>(*w).size(), 12u);
    tHouse2* h1 = childFor<tHouse2>(*w, 13);
    EXPECT_EQ(h1->CENTER, WheelPoint(1.3 * 3400, 0));
    // Its line from 0.8 of the outer circle stops at the label's box.
    EXPECT_EQ(describe(h1->DISPLAY).mid(3, 4), (QStringList{"Align center bottom", "Line 1700,0 180,0",
                                                             "Font DejaVu Sans 1 0 800", "Text 0,0 AC"}));
}

TEST_F(Wheels, SecondStyleWheels)
{
    auto chart = fixtureChart();
    hideObjects(*chart);
    for (int32_t n : {3, 4, 5})
        place(*chart, n, 90.0);
    // Without houses objects 3, 4, 5 spread about 90 degrees on one ring a
    // glyph and a half inside the inner circle, half a glyph for the glyphs
    // and a glyph's room for their pointers' lanes (with houses, they keep
    // off the house lines there).
    chart->HOUSETYPE = NO_HOUSES;
    auto w = build<tUSWheel>(*chart, nullptr, 2400, 3400, 900);
    EXPECT_EQ(w->SIZE, 40);
    const std::vector<tGPlanet*> three{childFor<tUSWheelPlanet>(*w, 3), childFor<tUSWheelPlanet>(*w, 4),
                                       childFor<tUSWheelPlanet>(*w, 5)};
    double largest = 0;
    for (const tGPlanet* g : three)
        largest = std::max({largest, double(g->GlyphBox().x), double(g->GlyphBox().y)});
    spreadAbout(three, 90.0, 2400 - 1.5 * largest);
    // Connectors from the true degree whatever the line width, the second
    // ending at the glyph's box.
    chart->RequirePlanet(3).FLINEWIDTH = 0;
    tUSWheelPlanet* mercury = childFor<tUSWheelPlanet>(*w, 3);
    mercury->RecordGraph();
    expectConnector(*mercury, {0, 3400}, {0, 2400});
    chart->HOUSETYPE = 0;
    page.ELEMENTS.clear();
    w = build<tUSWheel>(*chart, nullptr, 2400, 3400, 900);

    const QStringList d = describe(w->DISPLAY);
    EXPECT_EQ(d.mid(0, 12), (QStringList{"Color 000000", "Pen solid 1", "Circle 0,0 2400", "Circle 0,0 3400",
                                          "Circle 0,0 900", "Color 808080", "Line -2400,0 -3400,0",
                                          "Align center bottom", "TextColor 0000cc", "Font DejaVu Sans 1 0 1120",
                                          "Text -2801,911 ♈", "Line -2078,1200 -2944,1700"}));
    // House lines in to the hub: angular ones solid, the others dotted; no ticks, no aspects.
    const int first = d.indexOf(QRegularExpression(QStringLiteral("^Pen dot|^Pen solid 1$")), 2);
    EXPECT_EQ(d.mid(first, 4),
              (QStringList{"Pen solid 1", "Line -2400,0 -900,0", "Pen dot 1", "Line -2078,1200 -779,450"}));
    // Twelve of them (a dotted one left out where a glyph stands on it).
    EXPECT_EQ(d.mid(first).filter(QRegularExpression(QStringLiteral("^Pen "))).size(), 12);
    EXPECT_EQ(d.mid(first).filter(QRegularExpression(QStringLiteral("^(Pen|Line) "))).size(), d.size() - first);
    QStringList kinds = childKinds(*w);
    EXPECT_EQ(kinds.mid(12, 12), QStringList(12, QStringLiteral("tUSHouse")));
    // House 1's label at 1.05 of the outer circle beside its arrow, whose
    // tip is at 1.13 (on the page).
    tUSHouse* h1 = childFor<tUSHouse>(*w, 13);
    EXPECT_EQ(h1->CENTER, (IntPoint{-3570, 188}));
    EXPECT_EQ(lines(*h1).first(), QStringLiteral("Line 340,-188 -272,-188"));

    // Five bodies two degrees apart, spread along one ring, nest their
    // pointers' lanes inside the inner circle, a line and a gap apart on
    // the page as opened at the least; none runs along that circle: the
    // outermost stands as far from it as the lanes stand apart (it ran a
    // quarter of that inside it, a second circle).
    for (int32_t n = 1; n <= 5; ++n)
        place(*chart, n, 100 + 2 * n, false);
    page.ELEMENTS.clear();
    w = build<tUSWheel>(*chart, nullptr, 3300, 4400, 700);  // the square page's
    std::vector<double> lanes;
    for (int32_t n = 1; n <= 5; ++n) {
        const std::vector<RoomLine> pointer = childFor<tUSWheelPlanet>(*w, n)->PointerLines();
        if (pointer.size() >= 3)  // else a glyph left at its degree
            lanes.push_back(std::hypot(double(pointer[1].to.x), double(pointer[1].to.y)));
    }
    ASSERT_GE(lanes.size(), 4u);
    std::sort(lanes.begin(), lanes.end(), std::greater<>());
    for (size_t i = 1; i < lanes.size(); ++i) {
        EXPECT_GE(3300 - lanes[0], lanes[i - 1] - lanes[i] - 2) << i;
        if (lanes[i - 1] - lanes[i] > 2) {  // else two spread opposite ways
            EXPECT_GE(lanes[i - 1] - lanes[i], LanesApart(*childFor<tUSWheelPlanet>(*w, 1)) - 2) << i;
        }
    }
    // They keep to one ring, nearer the circle than the bi-wheel's inner
    // chart's: the longer ring keeps them nearer their degrees, their
    // pointers shorter.
    const double ring = std::hypot(double(childFor<tUSWheelPlanet>(*w, 1)->CENTER.x),
                                   double(childFor<tUSWheelPlanet>(*w, 1)->CENTER.y));
    EXPECT_GT(ring, kUSInnerRing * 3300 + 100);
    for (int32_t n = 2; n <= 5; ++n) {
        const IntPoint c = childFor<tUSWheelPlanet>(*w, n)->CENTER;
        EXPECT_NEAR(std::hypot(double(c.x), double(c.y)), ring, 2.0) << n;
    }
    for (int32_t n = 1; n <= 5; ++n)
        chart->RequirePlanet(n).SHOWPLANET = false;
    for (int32_t n : {3, 4, 5})
        place(*chart, n, 90.0);

    // Its bi-wheel: inner glyphs and cusps, then the outer chart's; rulers left out.
    auto outer = fixtureChart();
    hideObjects(*outer);
    outer->RequirePlanet(37).SHOWPLANET = true;
    page.ELEMENTS.clear();
    auto two = build<tUSTwoWheel>(*chart, outer.get(), 2400, 3400, 900);
    kinds = childKinds(*two);
    const int extra = chart->GetCount() - 24 - 12;  // positions from 25 without the rulers
    EXPECT_EQ(kinds.mid(0, 12), QStringList(12, QStringLiteral("tUSWheelPlanet")));
    EXPECT_EQ(kinds.mid(12, 12), QStringList(12, QStringLiteral("tUSTwoHouse")));
    EXPECT_EQ(kinds.mid(24 + extra, 12), QStringList(12, QStringLiteral("tUSWheelPlanet2")));
    EXPECT_EQ(kinds.mid(36 + extra, 12), QStringList(12, QStringLiteral("tUSHouse2")));
    EXPECT_EQ(kinds.size(), 48 + 2 * extra);
    // The inner chart's house 1: its line from the inner circle to 1.25 of
    // it, the label just beyond (centred above its point, 144 units high).
    tUSTwoHouse* inner1 = childFor<tUSTwoHouse>(*two, 13);
    EXPECT_EQ(inner1->CENTER, (IntPoint{-3146, 144}));
    EXPECT_EQ(lines(*inner1), (QStringList{"Line 746,-144 180,-144", "Line 866,-144 626,-144"}));

    // An outer body on one of the outer chart's cusps (the 2nd, at 30
    // degrees) or a degree off it, and one clear of them: the way out along
    // the cusp's line and through its label left only a dash by the glyph,
    // its start a glyph's height or more from the degree. Each pointer
    // leaves from beside its degree, in one line up to its glyph.
    for (const double lon : {29.0, 30.0, 31.0, 45.0}) {
        place(*outer, 7, lon, false);
        page.ELEMENTS.clear();
        two = build<tUSTwoWheel>(*chart, outer.get(), 2400, 3400, 900);
        const tUSWheelPlanet2* body = childFor<tUSWheelPlanet2>(*two, 7);
        ASSERT_NE(body, nullptr);
        const QStringList drawn = lines(*body);
        ASSERT_FALSE(drawn.isEmpty()) << lon;
        auto point = [&](const QString& line, int k) {
            const QStringList xy = line.section(QLatin1Char(' '), k, k).split(QLatin1Char(','));
            return PointPlus(IntPoint{xy.value(0).toInt(), xy.value(1).toInt()}, body->CENTER);
        };
        const IntPoint start = point(drawn.first(), 1), degree = body->STARTPOINT2;
        EXPECT_LE(std::hypot(double(start.x - degree.x), double(start.y - degree.y)), body->GlyphBox().y)
            << lon << " " << drawn.join(QLatin1Char('|')).toStdString();
        for (qsizetype k = 1; k < drawn.size(); ++k)
            EXPECT_EQ(point(drawn[k], 1), point(drawn[k - 1], 2)) << lon;
        const IntPoint end = point(drawn.last(), 2), middle = body->GlyphMiddle(), box = body->GlyphBox();
        EXPECT_LE(std::abs(end.x - middle.x), box.x / 2 + box.y / 4) << lon;
        EXPECT_LE(std::abs(end.y - middle.y), box.y / 2 + box.y / 4) << lon;
    }
}

TEST_F(Wheels, FourAndFiveRingWheels)
{
    auto chart = fixtureChart();
    hideObjects(*chart);
    for (int32_t n : {1, 2, 3})
        place(*chart, n, 205.0, false);
    tOptionItem& aries = MainOptions->GetSign(1);
    const auto ariesColours = aries.COLOR;
    aries.COLOR = {0x000001, 0x000002, 0x000003};
    auto w3 = build<tWheel3>(*chart, nullptr, 1000, 2000, 3000, 3500);
    EXPECT_EQ(w3->NAME, QStringLiteral("tWheel3"));
    QStringList kinds = childKinds(*w3);
    EXPECT_EQ(kinds.mid(0, 12), QStringList(12, QStringLiteral("tHouse3")));
    EXPECT_EQ(kinds.mid(12, 12), QStringList(12, QStringLiteral("tWheel3Planet")));
    // 1, 2 and 3 spread about 205 degrees on 0.8 of the third circle; a tick
    // outside it at the true degree.
    spreadAbout({childFor<tWheel3Planet>(*w3, 1), childFor<tWheel3Planet>(*w3, 2), childFor<tWheel3Planet>(*w3, 3)},
                205.0, 2400);
    tWheel3Planet* sun = childFor<tWheel3Planet>(*w3, 1);
    expectConnector(*sun, WheelPoint(3150, WheelAngle(205.0, 0)), WheelPoint(3000, WheelAngle(205.0, 0)));
    // Past the circle, each pointer runs under the ticks of every fifth
    // degree (they end at 0.96 of it), where it can be seen. The three leave
    // the one degree and part at once: no two legs in to their lanes run
    // within 10 degrees of each other (radial, they lay one on another).
    std::vector<double> legs;
    for (int32_t n : {1, 2, 3}) {
        const std::vector<RoomLine> pointer = childFor<tWheel3Planet>(*w3, n)->PointerLines();
        ASSERT_GT(pointer.size(), 2u);
        for (size_t k = 1; k < pointer.size(); ++k)
            EXPECT_LE(std::hypot(double(pointer[k].to.x), double(pointer[k].to.y)), 0.96 * 3000 + 1) << n << " " << k;
        const RoomLine& leg = pointer[1];
        legs.push_back(std::atan2(double(leg.to.y - leg.from.y), double(leg.to.x - leg.from.x)));
    }
    for (size_t i = 0; i < legs.size(); ++i)
        for (size_t j = i + 1; j < legs.size(); ++j)
            EXPECT_GE(std::fabs(std::remainder(legs[i] - legs[j], 2 * std::numbers::pi)), 10 * std::numbers::pi / 180)
                << i << " " << j;
    // Houses 1 and 10: axis, cusp line and arrow head; 2: only its orb ticks.
    tHouse3* h1 = childFor<tHouse3>(*w3, 13);
    EXPECT_EQ(h1->CENTER, (IntPoint{-1700, 0}));
    EXPECT_EQ(lines(*h1), (QStringList{"Line 2700,0 700,0", "Line -300,0 -1300,0", "Line -998,108 -1300,0",
                                       "Line -998,-108 -1300,0", "Line -200,0 -400,0", "Line -1150,0 -1360,0"}));
    EXPECT_EQ(lines(*childFor<tHouse3>(*w3, 14)).size(), 2);
    EXPECT_EQ(lines(*childFor<tHouse3>(*w3, 16)).size(), 3);  // house 4: cusp line and orb ticks
    const QStringList d = describe(w3->DISPLAY);
    EXPECT_EQ(d.mid(0, 12), (QStringList{"Color 000000", "Pen solid 1", "Circle 0,0 1000", "Circle 0,0 2000",
                                          "Circle 0,0 3000", "Circle 0,0 3500", "Line -3000,0 -3500,0",
                                          "Align center bottom", "TextColor 000001", "Font DejaVu Sans 1 0 1120",
                                          "TextColor 000002", "Text -3139,1001 ♈"}));
    // Signs take the Aries item's colours in turn: 1, 4, 7, 10 its second.
    const QStringList signColours = d.filter(QRegularExpression(QStringLiteral("^TextColor")));
    EXPECT_EQ(signColours.mid(2, 6), (QStringList{"TextColor 008000", "TextColor 000003", "TextColor 0099cc",
                                                  "TextColor 000001", "TextColor cc0000", "TextColor 000002"}));
    EXPECT_EQ(d.back(), QStringLiteral("Line -3000,0 -2880,0"));  // degree 360, a long tick
    EXPECT_EQ(d.size(), 6 + 12 * 6 + 1 + 360);
    aries.COLOR = ariesColours;

    // Seven bodies a degree and a half apart just past the AC, whose line
    // keeps their glyphs to one side: each pointer's way passes the degrees
    // ahead, so they nest seven deep, and their lanes stand a sixth of a
    // glyph apart at the least (they ran together in a band), the glyphs
    // moving nearer the middle for the room, though clear of the aspects'
    // circle and the orb ticks across it.
    for (int32_t n = 1; n <= 7; ++n)
        place(*chart, n, 0.5 + 1.5 * n, false);
    page.ELEMENTS.clear();
    w3 = build<tWheel3>(*chart, nullptr, 400, 2400, 4000, 4800);  // the square page's
    struct Lane {
        double r, from, to;
    };
    std::vector<Lane> nested;
    for (int32_t n = 1; n <= 7; ++n) {
        const tWheel3Planet* g = childFor<tWheel3Planet>(*w3, n);
        const IntPoint box = g->GlyphBox(), middle = g->GlyphMiddle();
        EXPECT_GE(std::hypot(double(middle.x), double(middle.y)) - 0.5 * std::max(box.x, box.y), 1.05 * 2400) << n;
        const std::vector<RoomLine> pointer = g->PointerLines();
        if (pointer.size() < 4)
            continue;  // a glyph left at its degree
        // Round the wheel from the group's middle.
        auto angle = [](IntPoint p) {
            return std::remainder(std::atan2(double(p.y), -double(p.x)) - WheelAngle(6.0, 0), 2 * std::numbers::pi);
        };
        const double a = angle(pointer[1].to), b = angle(pointer[pointer.size() - 2].to);
        nested.push_back({std::hypot(double(pointer[1].to.x), double(pointer[1].to.y)), std::min(a, b), std::max(a, b)});
    }
    ASSERT_GE(nested.size(), 5u);
    const double apart = LanesApart(*childFor<tWheel3Planet>(*w3, 1));
    for (size_t i = 0; i < nested.size(); ++i)
        for (size_t j = i + 1; j < nested.size(); ++j)
            if (nested[i].from < nested[j].to && nested[j].from < nested[i].to) {
                EXPECT_GE(std::fabs(nested[i].r - nested[j].r), apart - 2) << i << " " << j;
            }

    // Four bodies a degree and a half apart ten degrees before house 2, on
    // the four-ring wheel of the pages with grids: the glyphs spread past
    // the cusp, and the ring holds more lanes than fit under its orb tick.
    // The lanes of those past it step in under the tick, so that no pointer
    // comes within a quarter glyph of a cusp's mark on its way from its
    // degree to its glyph (the outermost lost the stretch by the tick). And
    // five a degree apart, whose lanes step in past the turn of one inside
    // them they stay above (they waited for it, found no room before the
    // tick, and the outer two lost the stretch from their degrees).
    struct Group {
        int32_t bodies;
        double first, apart;
    };
    for (const Group& group : {Group{4, 17.0, 1.5}, Group{5, 15.0, 1.0}, Group{5, 17.0, 1.0}}) {
        for (int32_t n = 1; n <= 7; ++n)
            chart->RequirePlanet(n).SHOWPLANET = false;
        for (int32_t n = 1; n <= group.bodies; ++n)
            place(*chart, n, group.first + group.apart * (n - 1), false);
        page.ELEMENTS.clear();
        w3 = build<tWheel3>(*chart, nullptr, 260, 1560, 2600, 3120);
        std::vector<RoomLine> marks;
        for (const tHouse3* h : childrenOf<tHouse3>(*w3))
            for (const RoomLine& l : h->MarkLines())
                marks.push_back(l);
        for (int32_t n = 1; n <= group.bodies; ++n) {
            const tWheel3Planet* g = childFor<tWheel3Planet>(*w3, n);
            const PathStretch kept = KeptStretch(g->PointerLines(), {}, marks, g->GlyphBox().y / 4.0);
            EXPECT_LE(kept.from, 1) << group.bodies << " from " << group.first << ": " << n;
            EXPECT_GE(kept.to, kept.total - 1) << group.bodies << " from " << group.first << ": " << n;
        }
    }

    // Five rings: glyphs before cusps, filled bands largest first.
    page.ELEMENTS.clear();
    auto w4 = build<tWheel4>(*chart, nullptr, 1000, 2000, 3000, 3500, 3800);
    kinds = childKinds(*w4);
    EXPECT_EQ(kinds.mid(0, 12), QStringList(12, QStringLiteral("tWheel4Planet")));
    EXPECT_EQ(kinds.mid(12, 12), QStringList(12, QStringLiteral("tHouse3")));
    EXPECT_EQ(describe(w4->DISPLAY).mid(0, 17),
              (QStringList{"Pen solid 1", "Color fff0e0", "BkColor fff0e0", "Ellipse 0,0 3800 3800",
                           "Color 000000", "BkColor e0ffff", "Ellipse 0,0 3500 3500", "Color 000000",
                           "BkColor fff0e0", "Ellipse 0,0 3000 3000", "Color ffffff", "BkColor ffffff",
                           "Ellipse 0,0 2000 2000", "Color f0f0f0", "BkColor f0f0f0", "Ellipse 0,0 1000 1000",
                           "Line -3000,0 -3500,0"}));
}

TEST_F(Wheels, MissingObjectOrCuspIsAClearError)
{
    auto chart = fixtureChart();
    chart->LIST.erase(chart->LIST.begin() + 4);  // object 5
    tWheel w(&page, {chart.get(), nullptr}, 2400, 3400);
    try {
        w.Setup();
        FAIL() << "no error";
    } catch (const SelvantaError& e) {
        EXPECT_STREQ(e.what(), "The chart cannot be drawn: it has no chart object 5.");
    }
    auto chart2 = fixtureChart();
    chart2->LIST.erase(chart2->LIST.begin() + 15);  // the cusp of house 4
    tWheel3 w3(&page, {chart2.get(), nullptr}, 1000, 2000, 3000, 3500);
    try {
        w3.Setup();
        FAIL() << "no error";
    } catch (const SelvantaError& e) {
        EXPECT_STREQ(e.what(), "The chart cannot be drawn: it has no cusp of house 4.");
    }
}

