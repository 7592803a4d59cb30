// Information texts of glyphs, cusps and aspect cells, and the longer
// interpretation texts behind them.
#include "ChartGraphicsFixture.h"

#include "chartgraphics/GAsp.h"
#include "chartgraphics/House.h"
#include "chartgraphics/Wheel.h"
#include "chartgraphics/WheelPlanets.h"
#include "interpretation/Analysis.h"

using namespace selvanta;
using namespace selvanta::test;

namespace {

// Sets up a wheel over a chart where only objects 1 and 2 are placed after hideObjects, with the
// wheel already Setup so that its children exist for the tests to fetch.
class ElementInfo : public ChartGraphicsTest {
protected:
    void SetUp() override
    {
        ChartGraphicsTest::SetUp();
        chart = fixtureChart();
        hideObjects(*chart);
        place(*chart, 1, 15.45);  // 15 deg 27 min Aries, in house 1
        place(*chart, 2, 250.0);
        wheel = std::make_shared<tWheel>(&page, TChartParm{chart.get(), nullptr}, 2400, 3400);
        page.InsertElement(wheel);
        // Setup builds the wheel's children; the tests rely on their order, taking element 0 as
        // the Sun's glyph and element 12 + n − 1 as the cusp of house n.
        wheel->Setup();
    }
    template <class T>
    T* child(int32_t index)
    {
        // at() throws on an index past the end, and dynamic_cast gives null for a child of another
        // type, which the callers' ASSERT_TRUE turns into a failure.
        return dynamic_cast<T*>(wheel->ELEMENTS.at(size_t(index)).get());
    }

    // Members are destroyed in reverse order: the wheel first, then the page, then the chart whose
    // raw pointer the wheel was given.
    std::unique_ptr<tChart> chart;
    tDrawing page{QStringLiteral("page")};
    std::shared_ptr<tWheel> wheel;
};

}  // namespace

TEST_F(ElementInfo, GlyphText)
{
    struct Row {
        const char* name;
        bool retro;
        double lat;
        ChartType chartType;
        const char* title;
        const char* text;
    };
    // Degrees are shown as degrees.minutes: longitude 15.45 becomes 15.27, latitude -0.5 becomes
    // -0.30 and 1.25 becomes 1.15; a natal chart titles the box with the name and object, any
    // other type with "Transit".
    const Row rows[] = {
        {"southern latitude shown too", false, -0.5, ChartType::Natal, "Doe Sun",
         "Sun Aries 15°27'\r\nlg =  15.27 lt= -0.30\r\nSun in Ascendant"},
        {"retrograde, latitude 0", true, 0.0, ChartType::Natal, "Doe Sun",
         "Sun Aries 15°27'\r\nR\r\nlg =  15.27 lt=  0.00\r\nSun in Ascendant"},
        {"other chart type", false, 1.25, ChartType::Progression, "Transit",
         "Sun Aries 15°27'\r\nlg =  15.27 lt=  1.15\r\nSun in Ascendant"},
    };
    tWheelPlanet* sun = child<tWheelPlanet>(0);
    ASSERT_TRUE(sun);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The glyph reads the chart when InfoWindow is called, so changing the planet here needs
        // no new Setup.
        chart->RequirePlanet(1).RETRO = r.retro;
        chart->RequirePlanet(1).LAT = r.lat;
        chart->CHARTTYPE = r.chartType;
        QString title;
        EXPECT_EQ(sun->InfoWindow(title), QString::fromUtf8(r.text));
        EXPECT_EQ(title, QString::fromUtf8(r.title));
    }
    // Without houses there is no house line.
    chart->CHARTTYPE = ChartType::Natal;
    chart->HOUSETYPE = NO_HOUSES;
    QString title;
    EXPECT_FALSE(sun->InfoWindow(title).contains(QStringLiteral(" in ")));

    // A retrograde object's degree is followed by text 13.
    chart->HOUSETYPE = 0;
    chart->RequirePlanet(1).RETRO = true;
    MainOptions->SHOWDEGREE = true;
    tDrawing other(QStringLiteral("other"));
    // A fresh wheel is built because SHOWDEGREE is read while the glyphs are set up and recorded;
    // 15°27' appears as "15.3", as the in-sign degree text writes it.
    auto w = std::make_shared<tWheel>(&other, TChartParm{chart.get(), nullptr}, 2400, 3400);
    w->Setup();
    w->RecordGraph();
    EXPECT_EQ(describe(w->ELEMENTS[0]->DISPLAY).back(), QStringLiteral("Text 0,208 15.3R"));
}

TEST_F(ElementInfo, CuspText)
{
    tHouse* house3 = child<tHouse>(12 + 2);
    ASSERT_TRUE(house3);
    QString title;
    // House 3's cusp lies at 60°, which is 0°00' Gemini, under the fixture's Placidus houses.
    EXPECT_EQ(house3->InfoWindow(title), QString::fromUtf8("House 3 Gemini 0°00'\r\nlong =  60.00\r\nPlacidus"));
    EXPECT_EQ(title, QStringLiteral("Doe House 3"));
    chart->CHARTTYPE = ChartType::SolarReturn;
    house3->InfoWindow(title);
    EXPECT_EQ(title, QStringLiteral("Transit"));
}

TEST_F(ElementInfo, AspectCell)
{
    // Objects 1 and 2 in aspect 4 (titled Trine) with orb 0.25 and worth -12.6, placed at (300,
    // 400) with item size 80; the cell comes out fixed in place with SIZE 20.
    tGAspect cell(wheel.get(), tAspectrec{1, 2, 4, 0.25, -12.6}, {300, 400}, 80);
    EXPECT_FALSE(cell.MOVABLE);
    EXPECT_EQ(cell.SIZE, 20);
    QString title;
    EXPECT_EQ(cell.InfoWindow(title), QStringLiteral("Sun\r\nMoon\r\nOrb:   0.25\r\nWorth: -12.60"));
    EXPECT_EQ(title, QStringLiteral("Trine"));
    EXPECT_TRUE(cell.ExInfoWindow(title).isEmpty());

    // The glyph 1.2 times the item's size, 2 STEP - 100 below the origin.
    cell.RecordGraph();
    // With size 80 the glyph stands at 2 × 80 − 100 = 60, and its font 1152 is 1.2 × 960.
    EXPECT_EQ(describe(cell.DISPLAY),
              (QStringList{"Font DejaVu Sans 0 0 960", "Align center bottom", "TextColor cc0000", "Color cc0000",
                           "Pen solid 1", "Font DejaVu Sans 1 0 1152", "Text 0,60 △"}));
    tGAspect small(wheel.get(), tAspectrec{1, 2, 4, 0.25, -12.6}, {}, 42);
    small.RecordGraph();
    // Size 42 gives 2 × 42 − 100 = −16.
    EXPECT_EQ(describe(small.DISPLAY).back(), QStringLiteral("Text 0,-16 △"));
    // Text mode: the short name written upward.
    MainOptions->SHOWSYMBOL = false;
    cell.RecordGraph();
    // The first five primitives are the same in both modes, so only the font and text that follow
    // are compared.
    EXPECT_EQ(describe(cell.DISPLAY).mid(5), (QStringList{"Font DejaVu Sans 0 900 960", "Text 0,60 Tri"}));
}

TEST_F(ElementInfo, InterpretationTexts)
{
    tWheelPlanet* sun = child<tWheelPlanet>(0);
    tHouse* ascendant = child<tHouse>(12);
    const int32_t section = Interpretation->Section(AM_NATAL);
    // Presetting the title shows which boxes write it: the Sun's glyph sets "Sun", while the cusp
    // and the wheel leave it as it was.
    QString title = QStringLiteral("unchanged");

    const QString sunText = sun->ExInfoWindow(title);
    EXPECT_EQ(title, QStringLiteral("Sun"));
    EXPECT_FALSE(sunText.isEmpty());
    EXPECT_EQ(sunText, tAnalysis(*chart, section, Interpretation->Env()).OnePlanet(1));

    title = QStringLiteral("unchanged");
    const QString cuspText = ascendant->ExInfoWindow(title);
    EXPECT_EQ(title, QStringLiteral("unchanged"));
    EXPECT_FALSE(cuspText.isEmpty());
    // In the analysis the Ascendant is object 13, after the planets.
    EXPECT_EQ(cuspText, tAnalysis(*chart, section, Interpretation->Env()).OnePlanet(13));

    // The wheel: the chart's aspects (Sun and Moon shown with aspects), title kept.
    place(*chart, 2, 135.45);
    const QString aspects = wheel->ExInfoWindow(title);
    EXPECT_FALSE(aspects.isEmpty());
    EXPECT_EQ(aspects, tAnalysis(*chart, section, Interpretation->Env()).AspectsOnly());
    EXPECT_EQ(title, QStringLiteral("unchanged"));
    EXPECT_TRUE(wheel->InfoWindow(title).isEmpty());

    // Without the program's interpretation texts the boxes stay empty.
    TProgramAnalysis* saved = std::exchange(Interpretation, nullptr);
    EXPECT_TRUE(sun->ExInfoWindow(title).isEmpty());
    Interpretation = saved;
}
