// Line grids and the clock and line-graph pages as recorded primitives.
#include "ChartGraphicsFixture.h"

#include "chartgraphics/GridPlanet.h"
#include "chartgraphics/LineGrid.h"
#include "chartgraphics/TextElement.h"
#include "chartgraphics/TimePages.h"
#include "graphics/QtCanvas.h"
#include "graphics/ReplayImage.h"
#include "model/DateFunctions.h"
#include "platform/StoredColor.h"

#include <QImage>

namespace selvanta::test {

namespace {

class LineGrids : public ChartGraphicsTest {
protected:
    void SetUp() override
    {
        ChartGraphicsTest::SetUp();
        for (int32_t a = 1; a <= 5; ++a)
            MainOptions->SetShowTransit(a, true);
    }
    static QStringList only(const QStringList& list, const QString& prefix)
    {
        QStringList out;
        for (const QString& s : list)
            if (s.startsWith(prefix))
                out << s;
        return out;
    }
    static std::unique_ptr<tChart> christmas()
    {
        auto c = computedChart(TDT{1990, 12, 25, 12, 0});
        for (auto& p : c->LIST)
            p->SHOWPLANET = true;
        return c;
    }

    ScopedFormats formats{usShortFormats()};
};

}  // namespace

// Each hiding threshold is exclusive: a step of exactly the limit keeps the body.
TEST_F(LineGrids, FastBodiesHiddenAboveTheirStep)
{
    struct Row {
        int32_t step;
        int32_t object;
        bool shown;
    };
    const Row rows[] = {
        {21600, 2, true},   {21601, 2, false},  {50400, 3, true},   {50401, 3, false},
        {64800, 4, true},   {64801, 4, false},  {136800, 1, true},  {136801, 1, false},
        {180000, 5, true},  {180001, 5, false}, {518400, 11, true}, {518401, 11, false},
        {518400, 12, true}, {518401, 12, false}, {10000000, 6, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.step << " object " << row.object);
        auto c = christmas();
        tLineGraph page({c.get(), nullptr}, row.step);
        tLineGrid grid(&page, page.CP, row.step);
        EXPECT_EQ(c->GetPlanet(row.object)->SHOWPLANET, row.shown);
    }
}

// The dotted base, the sign column and the 21 date labels ("day/month").
TEST_F(LineGrids, BaseSignsAndDates)
{
    for (bool symbols : {true, false}) {
        SCOPED_TRACE(symbols);
        MainOptions->SHOWSYMBOL = symbols;
        auto c = christmas();
        tLineGraph page({c.get(), nullptr}, 7 * 1440);
        page.Setup();
        page.RecordGraph();
        ASSERT_EQ(childKinds(page), QStringList{"tLineGrid"});
        tElement& grid = *page.ELEMENTS[0];
        EXPECT_EQ(grid.CENTER, (IntPoint{0, 714}));
        EXPECT_EQ(grid.ELEMENTS.size(), 12u);
        const QStringList d = describe(grid.DISPLAY);
        ASSERT_GE(d.size(), 3);
        EXPECT_EQ(d[0], QStringLiteral("Align center top"));
        EXPECT_EQ(d[2], QStringLiteral("Pen dot 1"));
        const QStringList lines = only(d, QStringLiteral("Line "));
        ASSERT_EQ(lines.size(), 13 + 21);
        EXPECT_EQ(lines[0], QStringLiteral("Line 1700,0 9540,0"));
        EXPECT_EQ(lines[12], QStringLiteral("Line 1700,8568 9540,8568"));
        EXPECT_EQ(lines[13], QStringLiteral("Line 1700,0 1700,8568"));
        EXPECT_EQ(lines[33], QStringLiteral("Line 9540,0 9540,8568"));
        EXPECT_EQ(d[3 + 34], QStringLiteral("Pen solid 1"));

        const QStringList texts = only(d, QStringLiteral("Text "));
        ASSERT_EQ(texts.size(), 12 + 21);
        const tOptionItem& aries = MainOptions->GetSign(1);
        if (symbols) {
            EXPECT_EQ(texts[0], QStringLiteral("Text 9736,160 ") + aries.FONTCHAR);
            EXPECT_EQ(texts[11], QStringLiteral("Text 9736,8014 ") + MainOptions->GetSign(12).FONTCHAR);
            EXPECT_TRUE(d.contains(QStringLiteral("Font %1 1 0 %2").arg(aries.FONTNAME).arg(aries.FONTSIZE * 80 / 10)) ||
                        only(d, QStringLiteral("Font ") + aries.FONTNAME + QStringLiteral(" 1 0")).size() == 12);
        } else {
            EXPECT_EQ(texts[0], QStringLiteral("Text 9736,80 Ari"));
            EXPECT_EQ(texts[1], QStringLiteral("Text 9736,794 *62"));
        }
        EXPECT_EQ(texts[12], QStringLiteral("Text 1700,9286 25/12"));
        EXPECT_EQ(texts[13], QStringLiteral("Text 2092,9286 1/1"));
        EXPECT_EQ(texts[32], QStringLiteral("Text 9540,9286 14/5"));
        EXPECT_EQ(only(d, QStringLiteral("Font ")).last().section(QLatin1Char(' '), -2, -2), QStringLiteral("900"));
    }
}

// A move through 0 degrees Aries is split at the edges; a fall of exactly 60
// degrees and a rise of 330 degrees stay one line.
TEST_F(LineGrids, CurvesWrapAtTheEdges)
{
    struct Row {
        const char* name;
        double from;
        double to;
        QStringList firstLines;  // relative to the glyph at (200, y of from)
    };
    const Row rows[] = {
        {"350 to 10", 350, 10, {"Line 1500,0 1696,238", "Line 1696,-8330 1892,-8092"}},
        {"10 to 350", 10, 350, {"Line 1500,0 1696,-238", "Line 1696,8330 1892,8092"}},
        {"fall of 60", 90, 30, {"Line 1500,0 1892,-1428", "Line 1892,-1428 2284,-1428"}},
        {"rise of 330", 10, 340, {"Line 1500,0 1892,7854", "Line 1892,7854 2284,7854"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto c = christmas();
        c->GetPlanet(1)->SetLong(row.from);
        tLineGraph page({c.get(), nullptr}, 1440);
        tLineGrid grid(&page, page.CP, 1440);
        tGridPlanet body(&grid, c->GetPlanet(1));
        EXPECT_EQ(body.CENTER, (IntPoint{200, GridY(714, row.from)}));
        body.POS.fill(row.to);
        body.POS[0] = row.from;
        body.RecordGraph();
        const QStringList lines = only(describe(body.DISPLAY), QStringLiteral("Line "));
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines.mid(0, 2), row.firstLines);
    }
}

// The all-points grid: every fixed point a straight line, glyph at x 200,
// house cusps hidden.
TEST_F(LineGrids, AllPointsGridDrawsFixedLines)
{
    auto fixed = christmas();
    auto moving = christmas();
    tTransLineGraph page({fixed.get(), moving.get()}, 10080, 0);
    page.Setup();
    page.RecordGraph();
    tElement& grid = *page.ELEMENTS[0];
    ASSERT_EQ(grid.ELEMENTS.size(), 12u + 24u);
    auto* sun = dynamic_cast<tGridPlanet*>(grid.ELEMENTS[12].get());
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->PLANET, fixed->GetPlanet(1));
    EXPECT_EQ(sun->CENTER.x, 200);
    // The moving Sun stands on the fixed one: the fixed glyph moved aside,
    // its pointer across from the glyph's side (a gap of 40 beside it) to
    // its lane between the glyphs and the grid, along the lane and across to
    // the grid's edge; then its line follows. Mercury's place lies 65 units
    // above the two Suns' (near, but not at it): the pointer runs in a quarter of
    // a glyph's height below Mercury's place and turns onto its own at the
    // grid's edge, its line clear of Mercury's all the way.
    const int32_t dy = sun->STARTPOINT.y - sun->CENTER.y;
    EXPECT_NE(dy, 0);
    const int32_t lane = sun->STARTPOINT2.x - sun->CENTER.x;
    const int32_t side = sun->GlyphBox().x / 2 + 40;
    EXPECT_GT(lane, side);
    EXPECT_LT(lane, 1500);
    const int32_t mercury = GridY(714, fixed->GetPlanet(3)->GetLong());
    ASSERT_EQ(sun->STARTPOINT.y - mercury, 65);
    const int32_t quarter = sun->GlyphBox().y / 4;
    const int32_t in = mercury + quarter - sun->CENTER.y;
    const int32_t onto = 1500 - std::min(quarter, (1500 - lane) / 2);
    const QStringList lines = only(describe(sun->DISPLAY), QStringLiteral("Line "));
    ASSERT_EQ(lines.size(), 4 + 20);
    EXPECT_EQ(lines.mid(0, 4), (QStringList{QStringLiteral("Line %1,0 %2,0").arg(side).arg(lane),
                                            QStringLiteral("Line %1,0 %1,%2").arg(lane).arg(in),
                                            QStringLiteral("Line %1,%2 %3,%2").arg(lane).arg(in).arg(onto),
                                            QStringLiteral("Line %1,%2 1500,%3").arg(onto).arg(in).arg(dy)}));
    EXPECT_EQ(lines[4], QStringLiteral("Line 1500,%1 1892,%1").arg(dy));
    EXPECT_EQ(lines[23], QStringLiteral("Line 8948,%1 9340,%1").arg(dy));
    for (int32_t n = 13; n <= 24; ++n)
        EXPECT_FALSE(fixed->GetPlanet(n)->SHOWPLANET) << n;
    EXPECT_TRUE(fixed->GetPlanet(1)->SHOWPLANET);
}

// The one-point grid: the aspect lines at the offsets, their pens and labels;
// a class switched off draws neither.
TEST_F(LineGrids, OnePointGridLinesPensAndLabels)
{
    auto fixed = christmas();
    auto moving = christmas();
    fixed->GetPlanet(5)->SetLong(100.0);
    MainOptions->SetShowTransit(3, false);  // squares off
    tTransLineGraph page({fixed.get(), moving.get()}, 10080, 5);
    page.Setup();
    page.RecordGraph();
    tElement& grid = *page.ELEMENTS[0];
    tAspGridPlanet* mars = nullptr;
    for (auto& e : grid.ELEMENTS)
        if (auto* a = dynamic_cast<tAspGridPlanet*>(e.get()); a && a->PLANET == fixed->GetPlanet(5))
            mars = a;
    ASSERT_NE(mars, nullptr);
    ASSERT_TRUE(mars->VISIBLE);
    const int32_t y0 = mars->CENTER.y;
    auto y = [&](double angle) { return GridY(714, angle) - y0; };
    const QStringList d = describe(mars->DISPLAY);
    const QStringList lines = only(d, QStringLiteral("Line "));
    auto line = [&](double angle) { return QStringLiteral("Line 1500,%1 9732,%1").arg(y(angle)); };
    // Its pointer from the glyph's side to the grid, then the lines.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Line %1,0 1500,0").arg(mars->GlyphBox().x / 2 + 40), line(100),
                                  line(40), line(160), line(340), line(220), line(280)}));
    const QStringList pens = only(d, QStringLiteral("Pen "));
    EXPECT_EQ(pens.mid(1), (QStringList{"Pen solid 1", "Pen dash 1", "Pen dash 1", "Pen dashdot 1", "Pen dashdot 1",
                                        "Pen solid 1"}));
    const QStringList labels = only(d, QStringLiteral("Text 5028,"));
    ASSERT_EQ(labels.size(), 6);
    EXPECT_EQ(labels[0], QStringLiteral("Text 5028,%1 %2 %3").arg(y(100)).arg(fixed->GetPlanet(5)->GetShortName(),
                                                                             LText->GetAspectName(1)));
    MainOptions->SetShowTransit(3, true);
}

// The one-point page shows its point alone among 1 to 12, again after a
// rebuild; 0 leaves the flags; a point above 12 (the Ascendant) still shows.
TEST_F(LineGrids, OnePointPageKeepsItsPointAlone)
{
    auto fixed = christmas();
    auto moving = christmas();
    fixed->GetPlanet(7)->SHOWPLANET = false;
    {
        tTransLineGraph all({fixed.get(), moving.get()}, 10080, 0);
        all.Setup();
        EXPECT_FALSE(fixed->GetPlanet(7)->SHOWPLANET);
        EXPECT_TRUE(fixed->GetPlanet(3)->SHOWPLANET);
    }
    tTransLineGraph one({fixed.get(), moving.get()}, 10080, 5);
    one.Setup();
    one.RecordGraph();
    for (int32_t n = 1; n <= 12; ++n)
        EXPECT_EQ(fixed->GetPlanet(n)->SHOWPLANET, n == 5) << n;
    fixed->GetPlanet(3)->SHOWPLANET = true;  // the side panel
    one.Redraw();
    for (int32_t n = 1; n <= 12; ++n)
        EXPECT_EQ(fixed->GetPlanet(n)->SHOWPLANET, n == 5) << n;

    tTransLineGraph asc({fixed.get(), moving.get()}, 10080, 13);
    asc.Setup();
    asc.RecordGraph();
    for (int32_t n = 1; n <= 12; ++n)
        EXPECT_FALSE(fixed->GetPlanet(n)->SHOWPLANET) << n;
    int drawn = 0;
    for (auto& e : asc.ELEMENTS[0]->ELEMENTS)
        if (auto* a = dynamic_cast<tAspGridPlanet*>(e.get()); a && a->VISIBLE) {
            EXPECT_EQ(a->PLANET, fixed->GetPlanet(13));
            EXPECT_FALSE(only(describe(a->DISPLAY), QStringLiteral("Line ")).isEmpty());
            ++drawn;
        }
    EXPECT_EQ(drawn, 1);
}

// The clock page's moment text at (20, 20) follows the chart at each recording.
TEST_F(LineGrids, ClockPageTextFollowsTheChart)
{
    auto c = christmas();
    tClockGraph page({c.get(), nullptr}, 60);
    page.Setup();
    page.RecordGraph();
    ASSERT_EQ(childKinds(page), (QStringList{"tTextElement", "tWheel"}));
    ASSERT_TRUE(page.TEXT);
    EXPECT_EQ(page.TEXT->CENTER, (IntPoint{20 - 5000, 20 - 5000}));
    EXPECT_EQ(page.TEXT->TEXT, QStringLiteral("12/25/1990 12:00"));
    c->DT.addMinutes(60);
    page.RecordGraph();
    EXPECT_EQ(page.TEXT->TEXT, QStringLiteral("12/25/1990 13:00"));
    EXPECT_TRUE(describe(page.TEXT->DISPLAY).contains(QStringLiteral("Text 0,0 12/25/1990 13:00")));
}

// A line graph replayed at 2000 by 2000: halfway between the first two
// columns the Sun's curve has the Sun's colour.
TEST_F(LineGrids, SunCurveOnTheImage)
{
    auto c = christmas();
    tLineGraph page({c.get(), nullptr}, 1440);
    page.Setup();
    page.RecordGraph();
    QImage image = makeReplayImage(QSize(2000, 2000));
    QtCanvas canvas(image);
    page.Play(canvas, {0, 0, 200, 200, 100, 100}, -1);
    tElement& grid = *page.ELEMENTS[0];
    auto* sun = dynamic_cast<tGridPlanet*>(grid.ELEMENTS[0].get());
    ASSERT_NE(sun, nullptr);
    ASSERT_EQ(sun->PLANET->NUM, 1);
    // Page point of the curve halfway along its first segment.
    const int32_t x = (1700 + 2092) / 2;
    const int32_t y = grid.CENTER.y + (GridY(714, sun->POS[0]) + GridY(714, sun->POS[1])) / 2;
    const QRgb want = storedToColor(sun->PLANET->GetColor())->rgb() & 0xFFFFFF;
    bool found = false;
    for (int dy = -1; dy <= 1; ++dy)
        found = found || (image.pixel(x / 5, y / 5 + dy) & 0xFFFFFF) == want;
    EXPECT_TRUE(found) << std::hex << (image.pixel(x / 5, y / 5) & 0xFFFFFF) << " want " << want;
    // and the grid's background away from every line stays white.
    EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);
    const QString dir = qEnvironmentVariable("SELVANTA_SHOTS");
    if (!dir.isEmpty())
        image.save(dir + QStringLiteral("/linegraph-2000.png"));
}

}  // namespace selvanta::test
