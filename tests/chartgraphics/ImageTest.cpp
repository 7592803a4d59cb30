// Wheels replayed onto images: band colours, an aspect line's colour, and a
// rendering of every wheel style.
#include "ChartGraphicsFixture.h"

#include "calc/Calc2.h"
#include "chartgraphics/PageViewport.h"
#include "chartgraphics/TextElement.h"
#include "chartgraphics/USWheel.h"
#include "chartgraphics/Wheel.h"
#include "chartgraphics/Wheel3.h"
#include "chartgraphics/WheelPages.h"
#include "graphics/PrimitiveReplay.h"
#include "graphics/QtCanvas.h"
#include "graphics/ReplayImage.h"
#include "platform/StoredColor.h"
#include "storage/LanguageTables.h"

#include <QDir>
#include <QImage>

#include <cmath>
#include <numbers>

using namespace selvanta;
using namespace selvanta::test;

namespace {

class WheelImages : public ChartGraphicsTest {
protected:
    // The page's whole logical square on a 2000 by 2000 white image.
    static QImage replay(tDrawing& page)
    {
        QImage image = makeReplayImage(QSize(2000, 2000));
        QtCanvas canvas(image);
        page.Play(canvas, {0, 0, 200, 200, 100, 100}, -1);
        return image;
    }
    // The pixel at a wheel point of a wheel centred at page point c, on a
    // picture drawn with the viewport (by default, the page on 2000 pixels
    // from the corner).
    static QRgb at(const QImage& image, double r, double lonDeg, IntPoint c = {5000, 5000},
                   const Viewport& vp = {0, 0, 200, 200, 100, 100})
    {
        const IntPoint p = WheelPoint(r, WheelAngle(lonDeg, 0));
        const IntPoint d = devicePoint({c.x + p.x, c.y + p.y}, vp);
        return image.pixel(d.x, d.y) & 0xFFFFFF;
    }
    // A page copied as the graphic windows copy it.
    static QImage copy(tDrawing& page, PageFormat format)
    {
        QImage image = makeReplayImage(CopySize(format));
        QtCanvas canvas(image);
        page.Play(canvas, CopyViewport(format), -1);
        return image;
    }
    // Whether a line of the colour runs along row y (give or take a pixel)
    // at column x, with white above it.
    static bool lineAt(const QImage& image, IntPoint d, QRgb colour)
    {
        bool line = false;
        for (int dy = -1; dy <= 1; ++dy)
            line = line || (image.pixel(d.x, d.y + dy) & 0xFFFFFF) == colour;
        return line && (image.pixel(d.x, d.y - 4) & 0xFFFFFF) == 0xFFFFFFu;
    }
    // The English texts of the data files instead of the fixture's few, for
    // pictures a person reads.
    struct EnglishTexts {
        LanguageTables tables{*Data};
        tLanguage texts{tables, 1};
        EnglishTexts()
        {
            LText = &texts;
            PlanetNames::install(&texts);
        }
        ~EnglishTexts()
        {
            LText = g->texts.get();
            PlanetNames::install(LText);
        }
    };
    static int colouredPixels(const QImage& image)
    {
        int coloured = 0;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    ++coloured;
        return coloured;
    }
    static QRgb rgb(StoredColor c) { return storedToColor(c)->rgb() & 0xFFFFFF; }
};

}  // namespace

// The five bands of the five-ring wheel are filled in their colours, even
// when a page text has left a clear brush behind.
TEST_F(WheelImages, FiveRingBandsAndAnAspectLine)
{
    auto chart = fixtureChart();
    hideObjects(*chart);
    chart->HOUSETYPE = NO_HOUSES;
    place(*chart, 1, 0.0);
    place(*chart, 2, 120.0);  // a trine, drawn solid in its colour
    tOptionItem& background = MainOptions->Background();
    const auto savedBackground = background.COLOR;
    background.COLOR[0] = 0x00C0FFC0;

    tDrawing page(QStringLiteral("page"));
    auto title = std::make_shared<tTextElement>(&page, 200, 200, QStringLiteral("Doe"));
    title->SetFontStyle(QStringLiteral("DejaVu Sans"), 1, 0, 12);  // clears the brush
    page.InsertElement(title);
    auto wheel = std::make_shared<tWheel4>(&page, TChartParm{chart.get(), nullptr}, 1500, 2500, 3300, 3900, 4300);
    wheel->CENTER = {5000, 5000};
    page.InsertElement(wheel);
    page.Setup();
    page.RecordGraph();
    const QImage image = replay(page);

    tOptionItem& bands = MainOptions->WheelBG();
    struct Row {
        const char* name;
        double r;
        StoredColor color;
    };
    const Row rows[] = {
        {"outer rim", 4100, bands.COLOR[2]},
        {"sign ring", 3600, bands.COLOR[1]},
        {"house band", 2900, bands.COLOR[2]},
        {"aspect disc", 2000, background.COLOR[0]},
        {"hub", 700, bands.COLOR[0]},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(at(image, r.r, 207), rgb(r.color));
    }
    // The trine's chord of the second circle, halfway: in the trine's colour.
    const IntPoint mid = WheelPoint(1250, WheelAngle(60, 0));
    const QRgb trine = rgb(MainOptions->GetAspect(4).COLOR[0]);
    bool found = false;
    for (int dx = -2; dx <= 2 && !found; ++dx)
        for (int dy = -2; dy <= 2 && !found; ++dy)
            found = (image.pixel((5000 + mid.x) / 5 + dx, (5000 + mid.y) / 5 + dy) & 0xFFFFFF) == trine;
    EXPECT_TRUE(found);
    background.COLOR = savedBackground;
}

// Every wheel style on a computed chart: each draws, and more than its rings.
// With SELVANTA_SHOTS set, the pictures are kept there for a person to look at.
TEST_F(WheelImages, EveryStyleDraws)
{
    const EnglishTexts english;
    auto chart = computedChart(TDT{1975, 5, 3, 14, 30});
    auto chart2 = computedChart(TDT{2026, 12, 12, 12, 0});
    MainOptions->SHOWDEGREE = true;
    MainOptions->STARTGRAPHIC = 1;

    const TChartParm cp{chart.get(), chart2.get()};
    struct Style {
        const char* file;
        std::function<std::shared_ptr<tElement>(tElement*)> make;
    };
    // The radii of the pages that show them.
    const Style styles[] = {
        {"wheel.png", [&](tElement* p) { return std::make_shared<tWheel>(p, cp, 2400, 3400); }},
        {"twowheel.png", [&](tElement* p) { return std::make_shared<tTwoWheel>(p, cp, 2400, 3400); }},
        {"uswheel.png", [&](tElement* p) { return std::make_shared<tUSWheel>(p, cp, 3300, 4400, 700); }},
        {"ustwowheel.png", [&](tElement* p) { return std::make_shared<tUSTwoWheel>(p, cp, 2500, 3500, 500); }},
        {"wheel3.png", [&](tElement* p) { return std::make_shared<tWheel3>(p, cp, 400, 2400, 4000, 4800); }},
        {"wheel4.png", [&](tElement* p) { return std::make_shared<tWheel4>(p, cp, 400, 2400, 4000, 4800, 5000); }},
    };
    const QString shots = qEnvironmentVariable("SELVANTA_SHOTS");
    for (const Style& s : styles) {
        SCOPED_TRACE(s.file);
        tDrawing page(QStringLiteral("page"));
        // The name line comes first on a page; its font leaves a clear brush.
        auto name = std::make_shared<tTextElement>(&page, 20, 20, QStringLiteral("Doe"));
        name->SetFontStyle(QStringLiteral("DejaVu Sans"), 0, 0, 10);
        page.InsertElement(name);
        auto wheel = s.make(&page);
        wheel->CENTER = {5000, 5000};
        page.InsertElement(wheel);
        page.Setup();
        page.RecordGraph();
        const QImage image = replay(page);
        EXPECT_GT(colouredPixels(image), 1000);
        if (!shots.isEmpty())
            image.save(QDir(shots).filePath(QString::fromLatin1(s.file)));
    }
}

// A square page at 2000 by 2000 and a landscape page at 2000 by 1500: wheel
// bands, the aspect grid's bottom line and the data grid's frame.
TEST_F(WheelImages, SquareAndLandscapePages)
{
    auto chart = fixtureChart();
    hideObjects(*chart);
    chart->HOUSETYPE = NO_HOUSES;
    tOptionItem& bands = MainOptions->WheelBG();
    const QRgb base = rgb(MainOptions->BaseItem().COLOR[0]);

    tDaisyGraph04 square({chart.get(), nullptr});
    square.Setup();
    square.RecordGraph();
    const QImage squareImage = copy(square, PageFormat::Square);
    ASSERT_EQ(squareImage.size(), QSize(2000, 2000));
    const Viewport squareCopy = CopyViewport(PageFormat::Square);
    EXPECT_EQ(at(squareImage, 4900, 207, {5000, 5000}, squareCopy), rgb(bands.COLOR[2]));  // outer rim
    EXPECT_EQ(at(squareImage, 4400, 207, {5000, 5000}, squareCopy), rgb(bands.COLOR[1]));  // sign ring
    EXPECT_EQ(at(squareImage, 3200, 207, {5000, 5000}, squareCopy), rgb(bands.COLOR[2]));  // house band
    EXPECT_EQ(at(squareImage, 200, 207, {5000, 5000}, squareCopy), rgb(bands.COLOR[0]));   // hub

    tDaisyGraph14 landscape({chart.get(), nullptr});
    landscape.Setup();
    landscape.RecordGraph();
    const QImage image = copy(landscape, PageFormat::Landscape);
    ASSERT_EQ(image.size(), QSize(2000, 1500));
    const IntPoint wheel{6250, 3400};
    const Viewport landscapeCopy = CopyViewport(PageFormat::Landscape);
    EXPECT_EQ(at(image, 2860, 207, wheel, landscapeCopy), rgb(bands.COLOR[1]));  // sign ring
    EXPECT_EQ(at(image, 3185, 207, wheel, landscapeCopy), rgb(bands.COLOR[2]));  // outer rim
    // The aspect grid (page point (-500, 3000)): its bottom line at page y 7400.
    EXPECT_TRUE(lineAt(image, devicePoint({1500, 7400}, landscapeCopy), base));
    // The data grid (page point (0, 400)): its frame's top line at page y 400.
    EXPECT_TRUE(lineAt(image, devicePoint({1000, 400}, landscapeCopy), base));
}

// Every wheel page on a computed chart, copied as a window copies it. With
// SELVANTA_SHOTS set, the pictures are kept there for a person to look at.
TEST_F(WheelImages, EveryPageDraws)
{
    const EnglishTexts english;
    auto chart = computedChart(TDT{1975, 5, 3, 14, 30});
    MainOptions->SHOWDEGREE = true;
    MainOptions->STARTGRAPHIC = 1;
    const TChartParm cp{chart.get(), nullptr};
    struct Page {
        const char* file;
        PageFormat format;
        std::function<std::shared_ptr<tChartGraph>()> make;
    };
    const auto S = PageFormat::Square;
    const auto L = PageFormat::Landscape;
    const auto P = PageFormat::Portrait;
    const Page pages[] = {
        {"page01.png", S, [&] { return std::make_shared<tDaisyGraph>(cp); }},
        {"page02.png", S, [&] { return std::make_shared<tUSGraph>(cp); }},
        {"page03.png", S, [&] { return std::make_shared<tDaisyGraph03>(cp); }},
        {"page04.png", S, [&] { return std::make_shared<tDaisyGraph04>(cp); }},
        {"page11.png", L, [&] { return std::make_shared<tDaisyGraph11>(cp); }},
        {"page12.png", L, [&] { return std::make_shared<tDaisyGraph12>(cp); }},
        {"page13.png", L, [&] { return std::make_shared<tDaisyGraph13>(cp); }},
        {"page14.png", L, [&] { return std::make_shared<tDaisyGraph14>(cp); }},
        {"page21.png", P, [&] { return std::make_shared<tDaisyGraph21>(cp); }},
        {"page22.png", P, [&] { return std::make_shared<tDaisyGraph22>(cp); }},
        {"page23.png", P, [&] { return std::make_shared<tDaisyGraph23>(cp); }},
        {"page24.png", P, [&] { return std::make_shared<tDaisyGraph24>(cp); }},
    };
    const QString shots = qEnvironmentVariable("SELVANTA_SHOTS");
    for (const Page& p : pages) {
        SCOPED_TRACE(p.file);
        auto page = p.make();
        page->Setup();
        page->RecordGraph();
        const QImage image = copy(*page, p.format);
        EXPECT_GT(colouredPixels(image), 1000);
        if (!shots.isEmpty())
            image.save(QDir(shots).filePath(QString::fromLatin1(p.file)));
    }
}
