// The wheel pages: page texts, info texts, children of all twelve pages, and
// the aspect and data grids.
#include "ChartGraphicsFixture.h"

#include "chartgraphics/AspGrid.h"
#include "chartgraphics/DataGrid.h"
#include "chartgraphics/GAsp.h"
#include "chartgraphics/GPlanet.h"
#include "chartgraphics/PageViewport.h"
#include "chartgraphics/TextElement.h"
#include "chartgraphics/USWheel.h"
#include "chartgraphics/Wheel.h"
#include "chartgraphics/Wheel3.h"
#include "chartgraphics/WheelPages.h"

#include <set>

using namespace selvanta;
using namespace selvanta::test;

// The rows fit a plain string comparison against "9": an empty name, "9" itself, "0abc", " x" and
// "#" sort at or below it and hide the date line, while "9th", "Anna", "anna" and "Émile" sort
// above it and show it.
TEST(PageTexts, DateLineCondition)
{
    struct Row {
        const char* name;
        bool shown;
    };
    const Row rows[] = {
        {"", false}, {"9", false}, {"0abc", false}, {" x", false}, {"#", false},
        {"9th", true}, {"Anna", true}, {"anna", true}, {"Émile", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The names are read as UTF-8 so that the accented "Émile" reaches the check as one letter
        // and not as two Latin-1 bytes.
        EXPECT_EQ(ShowsDateLine(QString::fromUtf8(r.name)), r.shown);
    }
}

TEST(PageTexts, ZoneInSixPlaces)
{
    struct Row {
        double zone;
        const char* text;
    };
    const Row rows[] = {{5.3, "  5.30"}, {-5.5, " -5.50"}, {0, "  0.00"}, {-10, "-10.00"}, {12.75, " 12.75"},
                        {-10.5, "-10.50"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.zone);
        EXPECT_EQ(ZoneText(r.zone), QString::fromLatin1(r.text));
    }
}

// Worked examples of the viewports.
TEST(PageViewports, Examples)
{
    struct Row {
        const char* name;
        Viewport actual;
        Viewport expected;  // AX, AY, XRatio, YRatio, XAspect, YAspect
    };
    const auto S = PageFormat::Square;
    const auto L = PageFormat::Landscape;
    const auto P = PageFormat::Portrait;
    // The aspects show the scaling rules. With iso on a 1000×600 square the wider axis shrinks to
    // 90 × 600/1000 = 54. A landscape 1000×600 gives 90 × 800/1000 = 72, since 600 high fits 800
    // wide at 4:3. Zoom multiplies both axes: 90 × 1.2 = 108 and 120 × 1.2 = 144. The sheet rows
    // keep ratios at a tenth of the pixel size and margins at 500.
    const Row rows[] = {
        {"square 1000x600", ScreenViewport(S, 1000, 600, true, 1), {2250, 250, 100, 60, 54, 90}},
        {"square without iso", ScreenViewport(S, 800, 600, false, 1), {250, 250, 80, 60, 90, 90}},
        {"square W = H", ScreenViewport(S, 700, 700, true, 1), {250, 250, 70, 70, 90, 90}},
        {"square zoomed in twice", ScreenViewport(S, 700, 700, true, 1.21), {-275, -275, 70, 70, 109, 109}},
        {"landscape 1000x600", ScreenViewport(L, 1000, 600, true, 1), {1375, 250, 100, 60, 72, 120}},
        {"landscape exactly 4:3", ScreenViewport(L, 800, 600, true, 1), {250, 250, 80, 60, 90, 120}},
        {"landscape zoom 1.2", ScreenViewport(L, 800, 600, true, 1.2), {-500, -500, 80, 60, 108, 144}},
        {"portrait 600x1000", ScreenViewport(P, 600, 1000, true, 1), {250, 1360, 60, 100, 108, 65}},
        {"square sheet W = H", SheetViewport(S, 4000, 4000, true, 1), {500, 500, 400, 400, 90, 90}},
        {"landscape sheet exactly 4:3", SheetViewport(L, 4000, 3000, true, 1), {500, 500, 400, 300, 90, 120}},
        {"portrait sheet 3:4", SheetViewport(P, 3000, 4000, true, 1), {500, 500, 300, 400, 120, 90}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Viewport& a = r.actual;
        const Viewport& e = r.expected;
        // Comparing the six fields as one array reports every differing value of a row in a single
        // failure message.
        EXPECT_EQ((std::array{a.AX, a.AY, a.XRatio, a.YRatio, a.XAspect, a.YAspect}),
                  (std::array{e.AX, e.AY, e.XRatio, e.YRatio, e.XAspect, e.YAspect}));
    }
    // The copy sizes keep the sheet shapes: 4:3, 3:4 and square on a 2000 long side.
    EXPECT_EQ(CopySize(L), QSize(2000, 1500));
    EXPECT_EQ(CopySize(P), QSize(1500, 2000));
    EXPECT_EQ(CopySize(S), QSize(2000, 2000));
    // A landscape export of width 1000 gets height 1000 × 3/4 = 750.
    EXPECT_EQ(ExportSize(L, 1000), QSize(1000, 750));
    // The page at nine tenths, a twentieth of each side as margin: 50 and
    // 37.5 pixels, 556 and 417 units at the ratio 90.
    const Viewport exported = ExportViewport(L, 1000);
    EXPECT_EQ((std::array{exported.AX, exported.AY, exported.XRatio, exported.YRatio, exported.XAspect,
                          exported.YAspect}),
              (std::array{556, 417, 90, 90, 100, 100}));
}

namespace {

// Each test starts from the janeDoe chart; MainOptions is shared, so tests that change it restore
// it before they end.
class Pages : public ChartGraphicsTest {
protected:
    void SetUp() override
    {
        ChartGraphicsTest::SetUp();
        chart = janeDoe();
    }
    // The cast returns null when the child at that index is of another class, so callers can
    // assert on the result.
    template <class T>
    static T* at(tElement& e, size_t i)
    {
        return dynamic_cast<T*>(e.ELEMENTS.at(i).get());
    }

    // The US short formats stay in force for the fixture's lifetime, which is why dates print
    // month first, as "03/15/1990 14:05".
    ScopedFormats formats{usShortFormats()};
    std::unique_ptr<tChart> chart;
};

}  // namespace

// The info window joins date, place and zone with CRLF and sets the title to first and last name;
// the short info text leaves out the zone line.
TEST_F(Pages, InfoTexts)
{
    tDaisyGraph page({chart.get(), nullptr});
    QString title;
    EXPECT_EQ(page.InfoWindow(title), QStringLiteral("03/15/1990 14:05\r\nParis\r\nTime zone  -1.00"));
    EXPECT_EQ(title, QStringLiteral("Jane Doe"));
    EXPECT_EQ(ShortChartInfoText(*chart, title), QStringLiteral("03/15/1990 14:05\r\nParis"));
    chart->FIRSTNAME.clear();
    // With the first name empty the title keeps its separating space, giving " Doe".
    ShortChartInfoText(*chart, title);
    EXPECT_EQ(title, QStringLiteral(" Doe"));
}

// Name and date line in the text item's font, size and colour, read again
// at every rebuild.
TEST_F(Pages, PageTextRecipe)
{
    tDaisyGraph page({chart.get(), nullptr});
    page.Setup();
    page.RecordGraph();
    ASSERT_EQ(childKinds(page), (QStringList{"tTextElement", "tTextElement", "tWheel"}));
    auto* name = at<tTextElement>(page, 0);
    auto* date = at<tTextElement>(page, 1);
    // Centres are relative to the page centre (5000, 5000), so -4980 puts the name at page point
    // (20, 20). The name prints last name first.
    EXPECT_EQ(name->CENTER, (IntPoint{-4980, -4980}));
    EXPECT_EQ(describe(name->DISPLAY), (QStringList{"Font DejaVu Sans 0 0 1000", "TextColor 000000",
                                                    "Align left top", "Text 0,0 Doe Jane"}));
    // At (5000, 5000) relative to the centre, the date line sits at page point (10000, 10000),
    // right and bottom aligned into the corner.
    EXPECT_EQ(date->CENTER, (IntPoint{5000, 5000}));
    EXPECT_EQ(describe(date->DISPLAY), (QStringList{"Font DejaVu Sans 0 0 1000", "TextColor 000000",
                                                    "Align right bottom", "Text 0,0 03/15/1990 14:05"}));

    tOptionItem& text = MainOptions->TextItem();
    // The saved copy is put back before the next ASSERT at each step, because a failing ASSERT
    // leaves the test early and would otherwise leave the shared text item changed.
    const tOptionItem saved = text;
    // The font size enters the recording times 100, so 14 becomes "Font ... 1400", as 10 gave
    // 1000.
    text.FONTSIZE = 14;
    text.COLOR[0] = 0x0000FF;
    // "1st" sorts below "9", so this rebuild drops the date line and leaves one text element
    // before the wheel.
    chart->NAME = QStringLiteral("1st");
    page.Redraw();
    text = saved;
    ASSERT_EQ(childKinds(page), (QStringList{"tTextElement", "tWheel"}));  // no date line now
    EXPECT_EQ(describe(at<tTextElement>(page, 0)->DISPLAY).mid(0, 2),
              (QStringList{"Font DejaVu Sans 0 0 1400", "TextColor 0000ff"}));

    // A size of 70000 would record 7000000; the rebuild throws RangeError instead, and the text
    // item is restored after it.
    text.FONTSIZE = 70000;
    EXPECT_THROW(page.Redraw(), RangeError);
    text = saved;
}

// Every wheel page: its children in order with their classes, radii,
// offsets and grid steps; the same again after a rebuild.
TEST_F(Pages, AllTwelvePages)
{
    struct Row {
        const char* name;
        // Each row makes its page through a factory, so the table can hold twelve page classes
        // behind one type.
        std::function<std::shared_ptr<tChartGraph>(const TChartParm&)> make;
        QString wheel;
        std::vector<int32_t> radii;
        IntPoint wheelOffset;
        // The layout decides the children: landscape and portrait add the aspect and data grids,
        // and portrait has no date line.
        int layout;  // 0 square, 1 landscape, 2 portrait
    };
    // The std::type_identity tag carries the page class into the lambda without building an
    // object; the returned lambda makes a shared page from the chart parameters.
    auto make = [](auto tag) {
        using T = typename decltype(tag)::type;
        return [](const TChartParm& cp) { return std::make_shared<T>(cp); };
    };
    const Row rows[] = {
        {"tDaisyGraph", make(std::type_identity<tDaisyGraph>{}), "tWheel", {2400, 3400}, {0, 0}, 0},
        {"tUSGraph", make(std::type_identity<tUSGraph>{}), "tUSWheel", {3300, 4400, 700}, {0, 0}, 0},
        {"tDaisyGraph03", make(std::type_identity<tDaisyGraph03>{}), "tWheel3", {400, 2400, 4000, 4800}, {0, 0}, 0},
        {"tDaisyGraph04", make(std::type_identity<tDaisyGraph04>{}), "tWheel4", {400, 2400, 4000, 4800, 5000}, {0, 0}, 0},
        {"tDaisyGraph11", make(std::type_identity<tDaisyGraph11>{}), "tWheel", {1680, 2400}, {1250, -1250}, 1},
        {"tDaisyGraph12", make(std::type_identity<tDaisyGraph12>{}), "tUSWheel", {1815, 2420, 385}, {1250, -1250}, 1},
        {"tDaisyGraph13", make(std::type_identity<tDaisyGraph13>{}), "tWheel3", {260, 1560, 2600, 3120}, {1250, -1600}, 1},
        {"tDaisyGraph14", make(std::type_identity<tDaisyGraph14>{}), "tWheel4", {260, 1560, 2600, 3120, 3250}, {1250, -1600}, 1},
        {"tDaisyGraph21", make(std::type_identity<tDaisyGraph21>{}), "tWheel", {1680, 2400}, {-1250, -1250}, 2},
        {"tDaisyGraph22", make(std::type_identity<tDaisyGraph22>{}), "tUSWheel", {1815, 2420, 385}, {-1250, -1250}, 2},
        {"tDaisyGraph23", make(std::type_identity<tDaisyGraph23>{}), "tWheel3", {280, 1680, 2800, 3360}, {-1250, -1500}, 2},
        {"tDaisyGraph24", make(std::type_identity<tDaisyGraph24>{}), "tWheel4", {272, 1632, 2720, 3264, 3400}, {-1250, -1450}, 2},
    };
    // The casts are tried from five radii down to two; a wheel that matches none yields an empty
    // list, which fails the radii comparison.
    auto radiiOf = [](tElement* w) -> std::vector<int32_t> {
        if (auto* w4 = dynamic_cast<tWheel4*>(w))
            return {w4->RADIUS1, w4->RADIUS2, w4->RADIUS3, w4->RADIUS4, w4->RADIUS5};
        if (auto* w3 = dynamic_cast<tWheel3*>(w))
            return {w3->RADIUS1, w3->RADIUS2, w3->RADIUS3, w3->RADIUS4};
        if (auto* us = dynamic_cast<tUSWheel*>(w))
            return {us->RADIUS1, us->RADIUS2, us->RADIUS3};
        if (auto* s = dynamic_cast<tWheel*>(w))
            return {s->RADIUS1, s->RADIUS2};
        return {};
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto page = r.make({chart.get(), nullptr});
        EXPECT_EQ(page->CENTER, (IntPoint{5000, 5000}));
        // The second pass checks that Redraw rebuilds the same children in place rather than
        // adding a second set.
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "first setup" : "after Redraw");
            if (pass == 0) {
                page->Setup();
                page->RecordGraph();
            } else {
                page->Redraw();
            }
            QStringList expected{"tTextElement"};
            if (r.layout != 2)
                expected << "tTextElement";  // the date line ("Doe" > "9")
            expected << r.wheel;
            if (r.layout != 0)
                expected << "tAspectsGrid" << "tDataGrid";
            ASSERT_EQ(childKinds(*page), expected);
            // Without the date line the wheel moves up from index 2 to index 1, and the grids
            // follow it at w + 1 and w + 2.
            const size_t w = r.layout == 2 ? 1 : 2;
            tElement* wheel = page->ELEMENTS[w].get();
            EXPECT_EQ(radiiOf(wheel), r.radii);
            EXPECT_EQ(wheel->CENTER, r.wheelOffset);
            EXPECT_FALSE(wheel->ELEMENTS.empty());
            // On the 4:3 landscape sheet the bottom right corner is page point (10000, 7500),
            // which is (5000, 2500) from the centre.
            if (r.layout == 1) {  // the date line at the landscape sheet's bottom right corner
                EXPECT_EQ(page->ELEMENTS[1]->CENTER, (IntPoint{5000, 2500}));
            }
            if (r.layout == 0) {
                EXPECT_EQ(page->ELEMENTS[1]->CENTER, (IntPoint{5000, 5000}));
            }
            if (r.layout != 0) {
                auto* grid = dynamic_cast<tAspectsGrid*>(page->ELEMENTS[w + 1].get());
                auto* data = dynamic_cast<tDataGrid*>(page->ELEMENTS[w + 2].get());
                const bool land = r.layout == 1;
                EXPECT_EQ(grid->CENTER, (land ? IntPoint{-5500, -2000} : IntPoint{-5500, 750}));
                EXPECT_EQ((std::array{grid->XSTEP, grid->YSTEP, grid->ASPSIZE}),
                          (land ? std::array{450, 325, 55} : std::array{400, 310, 42}));
                EXPECT_EQ(data->CENTER, (land ? IntPoint{-5000, -4600} : IntPoint{-170, 1860}));
                EXPECT_EQ((std::array{data->XSTEP, data->YSTEP, data->FONTRATIO}),
                          (land ? std::array{180, 220, 100} : std::array{200, 240, 80}));
                // Both grids hold one child for each of the twelve objects and no aspect cell.
                EXPECT_EQ(grid->ELEMENTS.size(), 12u);  // the glyphs; no aspect is shown
                EXPECT_EQ(data->ELEMENTS.size(), 12u);
            }
        }
    }
}

// The full-page aspect grid: glyphs on the diagonal, a cell for each aspect
// between the twelve objects only, the staircase.
TEST_F(Pages, AspectsGrid)
{
    // The placements build a Sun-Moon sextile and trines and oppositions with the Ascendant, while
    // the node, apogee, cusp and Chiron take part in aspects that must not reach a cell.
    hideObjects(*chart);
    place(*chart, 1, 0.0);
    place(*chart, 2, 60.0);      // Sun-Moon sextile
    chart->SetHouseLG(1, 180.0);  // Moon-Ascendant trine, Sun-Ascendant opposition
    chart->SetHouseLG(10, 90.0);
    chart->RequirePlanet(13).FSHOWASPECT = true;
    chart->RequirePlanet(22).FSHOWASPECT = true;
    chart->RequirePlanet(14).FSHOWASPECT = true;  // a cusp of house 2 at 30
    place(*chart, 12, 0.0);   // node
    place(*chart, 11, 60.0);  // apogee
    place(*chart, 25, 120.0); // Chiron
    chart->RequirePlanet(4).LINEOFFSET = 10;

    tDrawing page(QStringLiteral("page"));
    auto grid = std::make_shared<tAspectsGrid>(&page, TChartParm{chart.get(), nullptr}, 80);
    page.InsertElement(grid);
    // The steps are set by the grid itself from the step 80; the test then checks that cells get
    // that step.
    EXPECT_EQ((std::array{grid->XSTEP, grid->YSTEP, grid->SIZE}), (std::array{818, 750, 0}));
    EXPECT_FALSE(grid->MOVABLE);
    // The search pairs no two cusps; an Ascendant-Midheaven record still has its cell.
    grid->ASPECTS.push_back({13, 22, 3, 0.5, 1.0});
    grid->Setup();
    grid->RecordGraph();

    std::vector<tGPlanet*> glyphs;
    std::set<std::pair<int32_t, int32_t>> cells;
    std::set<int32_t> cellObjects;
    // Glyphs and aspect cells are children of one list, told apart by class; the cell set keys on
    // cell centres.
    for (const auto& c : grid->ELEMENTS) {
        if (auto* g = dynamic_cast<tGPlanet*>(c.get()))
            glyphs.push_back(g);
        if (auto* a = dynamic_cast<tGAspect*>(c.get())) {
            cells.insert({a->CENTER.x, a->CENTER.y});
            cellObjects.insert(a->ASPECT.PLANET1);
            cellObjects.insert(a->ASPECT.PLANET2);
            EXPECT_EQ(a->STEP, 80);
        }
    }
    ASSERT_EQ(glyphs.size(), 12u);
    EXPECT_EQ(glyphs[9]->PLANET->NUM, 10);
    // The glyph centre is 500 plus the column times 818 plus half of 818 across, and 500 plus the
    // row times 750 plus 375 down: for index 9, 500 + 7362 + 409 = 8271 and 500 + 6750 + 375 =
    // 7625.
    EXPECT_EQ(glyphs[9]->CENTER, (IntPoint{8271, 7625}));  // Pluto
    EXPECT_EQ(glyphs[10]->PLANET->NUM, 13);
    EXPECT_EQ(glyphs[11]->PLANET->NUM, 22);
    // Venus has line offset 10 yet gets offset (0, 0) in the grid.
    EXPECT_EQ(glyphs[3]->OFFSET, (IntPoint{0, 0}));  // a line offset stays out of the grid
    // A cell's x uses the glyph formula, so column 1 gives 500 + 818 + 409 = 1727. Its y lies 100
    // below the glyph row's centre: row 1 gives 500 + 750 + 475 = 1725.
    EXPECT_TRUE(cells.count({909, 1725}));   // Sun-Moon: column 0, row 1
    EXPECT_TRUE(cells.count({1727, 8475}));  // Moon-Ascendant: column 1, row 10
    EXPECT_TRUE(cells.count({9089, 9225}));  // Ascendant-Midheaven: column 10, row 11
    for (int32_t other : {11, 12, 14, 25}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(cellObjects.count(other));
    }
    // Aspects involving the node, apogee, cusp and Chiron exist but get no cell.
    EXPECT_GT(grid->ASPECTS.size(), cells.size());

    const QStringList d = describe(grid->DISPLAY);
    // The staircase draws colour and pen, eleven row tops, the bottom and left edges, then eleven
    // right ends: 2 + 11 + 1 + 1 + 11 lines.
    ASSERT_EQ(d.size(), 2 + 11 + 1 + 1 + 11);
    EXPECT_EQ(d.mid(0, 3), (QStringList{"Color 000000", "Pen solid 1", "Line 500,1250 1318,1250"}));
    // Row 11's top runs at 500 + 11 × 750 = 8750 and reaches 500 + 11 × 818 = 9498; the bottom
    // lies at 500 + 12 × 750 = 9500.
    EXPECT_EQ(d[12], QStringLiteral("Line 500,8750 9498,8750"));        // top of row 11
    EXPECT_EQ(d[13], QStringLiteral("Line 500,9500 9498,9500"));        // bottom
    EXPECT_EQ(d[14], QStringLiteral("Line 500,1250 500,9500"));         // left
    EXPECT_EQ(d[15], QStringLiteral("Line 1318,1250 1318,9500"));
    EXPECT_EQ(d.back(), QStringLiteral("Line 9498,8750 9498,9500"));
    QString title = QStringLiteral("kept");
    // The aspect grid gives no info text of its own.
    EXPECT_TRUE(grid->InfoWindow(title).isEmpty());
}

// The data grid with the landscape steps: frame, glyphs, names, signs and degrees.
TEST_F(Pages, DataGrid)
{
    hideObjects(*chart);
    place(*chart, 1, 15.45);  // 15 deg 27 min Aries
    chart->RequirePlanet(4).LINEOFFSET = 10;
    tDrawing page(QStringLiteral("page"));
    auto grid = std::make_shared<tDataGrid>(&page, TChartParm{chart.get(), nullptr}, 100);
    // The landscape steps are set by hand after construction, before Setup, so the layout below
    // uses 180 and 220.
    grid->XSTEP = 180;
    grid->YSTEP = 220;
    page.InsertElement(grid);
    grid->Setup();
    grid->RecordGraph();

    ASSERT_EQ(grid->ELEMENTS.size(), 12u);
    struct Glyph {
        size_t index;
        IntPoint center;
        int32_t step;
    };
    // Glyphs sit one XSTEP in, at x 180, and rows follow YSTEP: index 9 lies at 244 + 9 × 220 =
    // 2224. The two angles, indexes 10 and 11, use step 80 instead of 60.
    for (const Glyph& g : {Glyph{0, {180, 244}, 60}, Glyph{9, {180, 2224}, 60}, Glyph{10, {180, 2444}, 80},
                           Glyph{11, {180, 2656}, 80}}) {
        SCOPED_TRACE(g.index);
        auto* glyph = dynamic_cast<tGPlanet*>(grid->ELEMENTS[g.index].get());
        EXPECT_EQ(glyph->CENTER, g.center);
        EXPECT_EQ(glyph->STEP, g.step);
        EXPECT_FALSE(glyph->MOVABLE);
        EXPECT_FALSE(glyph->SHOWDEGREE);
    }
    auto* venus = dynamic_cast<tGPlanet*>(grid->ELEMENTS[3].get());
    EXPECT_EQ(venus->OFFSET, (IntPoint{0, 0}));

    const QStringList d = describe(grid->DISPLAY);
    // The frame spans thirteen steps each way: 13 × 180 = 2340 wide and 13 × 220 = 2860 high.
    EXPECT_EQ(d.mid(0, 7), (QStringList{"Align left bottom", "Color 000000", "Pen solid 1", "Line 0,0 2340,0",
                                        "Line 0,0 0,2860", "Line 2340,0 2340,2860", "Line 0,2860 2340,2860"}));
    // Names at size factor 78, each in its object's colour.
    EXPECT_EQ(d.mid(7, 4), (QStringList{"Font DejaVu Sans 0 0 780", "Align left bottom", "TextColor 0078e6",
                                        "Text 360,330 Sun"}));
    // The Sun's sign and degrees: glyph at 80, degrees at 73, right-aligned at 12 steps.
    const int first = d.indexOf(QStringLiteral("Font DejaVu Sans 1 0 800"));
    // The sign glyph sits at 8 × 180 = 1440 and the degrees end at 12 × 180 = 2160.
    EXPECT_EQ(d.mid(first, 7), (QStringList{"Font DejaVu Sans 1 0 800", "TextColor 0078e6", "Align left bottom",
                                            "Text 1440,330 ♈", "Font DejaVu Sans 0 0 730", "Align right bottom",
                                            "Text 2160,330 15°27'"}));
    // Each of the twelve rows records exactly three texts: name, sign and degrees.
    EXPECT_EQ(d.filter(QRegularExpression(QStringLiteral("^Text "))).size(), 12 * 3);
}

// The landscape page with the standard wheel, recorded on the fixture chart.
TEST_F(Pages, LandscapePageRecording)
{
    tDaisyGraph11 page({chart.get(), nullptr});
    page.Setup();
    page.RecordGraph();
    // The page records nothing itself; all drawing lies in its children.
    EXPECT_TRUE(page.DISPLAY.empty());
    ASSERT_EQ(childKinds(page),
              (QStringList{"tTextElement", "tTextElement", "tWheel", "tAspectsGrid", "tDataGrid"}));
    EXPECT_EQ(describe(page.ELEMENTS[0]->DISPLAY), (QStringList{"Font DejaVu Sans 0 0 1000", "TextColor 000000",
                                                               "Align left top", "Text 0,0 Doe Jane"}));
    // The date line at the bottom right corner of the 4:3 sheet, page point (10000, 7500).
    EXPECT_EQ(page.ELEMENTS[1]->CENTER, (IntPoint{5000, 2500}));
    // The first two entries, font and text colour, match the name line and are skipped here.
    EXPECT_EQ(describe(page.ELEMENTS[1]->DISPLAY).mid(2),
              (QStringList{"Align right bottom", "Text 0,0 03/15/1990 14:05"}));
    EXPECT_EQ(describe(page.ELEMENTS[2]->DISPLAY).mid(0, 10),
              (QStringList{"Color 000000", "Pen solid 1", "Circle 0,0 1680", "Circle 0,0 2400", "Color 808080",
                           "Line -1680,0 -2400,0", "Align center center", "TextColor 0000cc",
                           "Font DejaVu Sans 1 0 1120", "Text -1970,528 ♈"}));
    const QStringList grid = describe(page.ELEMENTS[3]->DISPLAY);
    // The landscape grid steps show in the first staircase line: 500 + 450 = 950 across and 500 +
    // 325 = 825 down. Row 12's bottom is at 500 + 12 × 325 = 4400, and it reaches 500 + 11 × 450 =
    // 5450.
    EXPECT_EQ(grid[2], QStringLiteral("Line 500,825 950,825"));
    EXPECT_EQ(grid[13], QStringLiteral("Line 500,4400 5450,4400"));
    const QStringList data = describe(page.ELEMENTS[4]->DISPLAY);
    EXPECT_EQ(data.mid(0, 4), (QStringList{"Align left bottom", "Color 000000", "Pen solid 1", "Line 0,0 2340,0"}));

    // The portrait page has no date line at all.
    tDaisyGraph21 portrait({chart.get(), nullptr});
    // Setup alone builds the children; no recording is needed to check their classes.
    portrait.Setup();
    EXPECT_EQ(childKinds(portrait), (QStringList{"tTextElement", "tWheel", "tAspectsGrid", "tDataGrid"}));
}
