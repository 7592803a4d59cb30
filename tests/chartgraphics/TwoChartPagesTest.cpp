// The pages of two charts: labels, wheels in order with their radii and
// offsets, the refused pair without a second chart, and pictures: both
// charts' glyphs on the bi-wheel, side-by-side wheels within their halves.
#include "ChartGraphicsFixture.h"

#include "calc/Calc2.h"
#include "chartgraphics/GPlanet.h"
#include "chartgraphics/PageViewport.h"
#include "chartgraphics/TwoChartPages.h"
#include "chartgraphics/USWheel.h"
#include "chartgraphics/Wheel.h"
#include "graphics/QtCanvas.h"
#include "graphics/ReplayImage.h"
#include "model/Numeric.h"
#include "platform/StoredColor.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <functional>

using namespace selvanta;
using namespace selvanta::test;

namespace {

class TwoChartPages : public ChartGraphicsTest {
protected:
    void SetUp() override
    {
        ChartGraphicsTest::SetUp();
        first = janeDoe();
        second = fixtureChart();
        second->NAME = QStringLiteral("Roe");
        second->FIRSTNAME = QStringLiteral("Rick");
        second->DT = TDT{2026, 3, 1, 9, 30};
    }
    using Maker = std::function<std::shared_ptr<tChartGraph>(const TChartParm&)>;
    template <class Page>
    static Maker make()
    {
        return [](const TChartParm& cp) { return std::make_shared<Page>(cp); };
    }
    static std::vector<int32_t> radiiOf(tElement* w)
    {
        if (auto* us = dynamic_cast<tUSWheel*>(w))
            return {us->RADIUS1, us->RADIUS2, us->RADIUS3};
        if (auto* s = dynamic_cast<tWheel*>(w))
            return {s->RADIUS1, s->RADIUS2};
        return {};
    }
    static double scaleOf(tChartGraph& page)
    {
        if (auto* p = dynamic_cast<tSideBySideGraph*>(&page))
            return p->SCALE;
        if (auto* p = dynamic_cast<tUSSideBySideGraph*>(&page))
            return p->SCALE;
        return 1;
    }
    static std::vector<int32_t> scaled(std::vector<int32_t> radii, double k)
    {
        for (int32_t& r : radii)
            r = roundEven(k * r);
        return radii;
    }
    static QImage copy(tDrawing& page)
    {
        QImage image = makeReplayImage(CopySize(PageFormat::Square));
        QtCanvas canvas(image);
        page.Play(canvas, CopyViewport(PageFormat::Square), -1);
        return image;
    }
    ScopedFormats formats{usShortFormats()};
    std::unique_ptr<tChart> first;
    std::unique_ptr<tChart> second;
};

}  // namespace

// Each page: the two labels, then its wheels with their radii and offsets,
// and the chart each wheel shows; the same after a rebuild.
TEST_F(TwoChartPages, ChildrenInOrder)
{
    struct Row {
        const char* name;
        Maker make;
        QStringList wheels;
        std::vector<int32_t> radii;
        std::vector<IntPoint> offsets;
    };
    const Row rows[] = {
        {"tTwoGraph", make<tTwoGraph>(), {"tTwoWheel"}, {2400, 3400}, {{0, 0}}},
        {"tUSTwoGraph", make<tUSTwoGraph>(), {"tUSTwoWheel"}, {2500, 3500, 500}, {{0, 0}}},
        {"tSideBySideGraph", make<tSideBySideGraph>(), {"tWheel", "tWheel"}, {1680, 2400}, {{-2500, 0}, {2500, 0}}},
        {"tUSSideBySideGraph", make<tUSSideBySideGraph>(), {"tUSWheel", "tUSWheel"}, {2300, 2900, 450},
         {{-2500, 0}, {2500, 0}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto page = r.make({first.get(), second.get()});
        EXPECT_EQ(page->CENTER, (IntPoint{5000, 5000}));
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "first setup" : "after Redraw");
            if (pass == 0) {
                page->Setup();
                page->RecordGraph();
            } else {
                page->Redraw();
            }
            ASSERT_EQ(childKinds(*page), QStringList({"tTextElement", "tTextElement"}) + r.wheels);
            EXPECT_EQ(page->ELEMENTS[0]->CENTER, (IntPoint{-4980, -4980}));
            EXPECT_EQ(describe(page->ELEMENTS[0]->DISPLAY),
                      (QStringList{"Font DejaVu Sans 0 0 1000", "TextColor 000000", "Align left top",
                                   "Text 0,0 Doe Jane"}));
            EXPECT_EQ(page->ELEMENTS[1]->CENTER, (IntPoint{4980, 4980}));
            EXPECT_EQ(describe(page->ELEMENTS[1]->DISPLAY),
                      (QStringList{"Font DejaVu Sans 0 0 1000", "TextColor 000000", "Align right bottom",
                                   "Text 0,0 Roe Rick"}));
            // A side-by-side wheel, too large for its half at these radii,
            // is drawn smaller as a whole: its radii and its glyphs' and
            // cusps' font factor by the same scale.
            const double k = scaleOf(*page);
            if (r.wheels.size() == 2) {
                EXPECT_LT(k, 1);
                EXPECT_GT(k, 0.5);
            }
            for (qsizetype w = 0; w < r.wheels.size(); ++w) {
                auto* wheel = dynamic_cast<tChartWheel*>(page->ELEMENTS[2 + w].get());
                ASSERT_NE(wheel, nullptr);
                EXPECT_EQ(radiiOf(wheel), scaled(r.radii, k));
                EXPECT_EQ(wheel->STEP, roundEven(80 * k));
                for (const auto& child : wheel->ELEMENTS)
                    EXPECT_EQ(dynamic_cast<tChartElement&>(*child).STEP, wheel->STEP) << child->NAME.toStdString();
                EXPECT_EQ(wheel->CENTER, r.offsets[w]);
                // The right wheel of a side-by-side page shows the second chart.
                EXPECT_EQ(wheel->CHART, w == 0 ? first.get() : second.get());
            }
        }
    }
}

// The recorded rings of each page's wheels: the radii drawn.
TEST_F(TwoChartPages, GoldenRings)
{
    struct Row {
        const char* name;
        Maker make;
        QStringList head;  // the first lines of the (first) wheel's record
    };
    const Row rows[] = {
        {"tTwoGraph", make<tTwoGraph>(), {"Color 000000", "Pen solid 1", "Circle 0,0 2400", "Circle 0,0 3400"}},
        {"tUSTwoGraph", make<tUSTwoGraph>(),
         {"Color 000000", "Pen solid 1", "Circle 0,0 2500", "Circle 0,0 3500", "Circle 0,0 500"}},
        {"tSideBySideGraph", make<tSideBySideGraph>(), {"Color 000000", "Pen solid 1", "Circle 0,0 %1", "Circle 0,0 %2"}},
        {"tUSSideBySideGraph", make<tUSSideBySideGraph>(),
         {"Color 000000", "Pen solid 1", "Circle 0,0 %1", "Circle 0,0 %2", "Circle 0,0 %3"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto page = r.make({first.get(), second.get()});
        page->Setup();
        page->RecordGraph();
        EXPECT_TRUE(page->DISPLAY.empty());
        // The side-by-side wheels' circles: their radii as set up.
        QStringList head = r.head;
        const std::vector<int32_t> radii = radiiOf(page->ELEMENTS[2].get());
        for (QString& line : head)
            if (const qsizetype at = line.indexOf(QLatin1Char('%')); at >= 0)
                line = line.arg(radii.at(size_t(line.at(at + 1).digitValue() - 1)));
        for (size_t w = 2; w < page->ELEMENTS.size(); ++w)
            EXPECT_EQ(describe(page->ELEMENTS[w]->DISPLAY).mid(0, head.size()), head);
    }
}

// A natal chart shows its names, any other chart its date alone; the
// information text describes the first chart only.
TEST_F(TwoChartPages, LabelsAndInformation)
{
    struct Row {
        const char* name;
        ChartType type1;
        ChartType type2;
        QString label1;
        QString label2;
    };
    const Row rows[] = {
        {"natal and transit moment", ChartType::Natal, ChartType::TransitMoment, "Doe Jane", "03/01/2026"},
        {"two natal charts", ChartType::Natal, ChartType::Natal, "Doe Jane", "Roe Rick"},
        {"natal and chosen day", ChartType::Natal, ChartType::Day, "Doe Jane", "03/01/2026"},
        {"progression first", ChartType::Progression, ChartType::Natal, "03/15/1990", "Roe Rick"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        first->CHARTTYPE = r.type1;
        second->CHARTTYPE = r.type2;
        tSideBySideGraph page({first.get(), second.get()});
        page.Setup();
        page.RecordGraph();
        EXPECT_EQ(describe(page.ELEMENTS[0]->DISPLAY).last(), QStringLiteral("Text 0,0 ") + r.label1);
        EXPECT_EQ(describe(page.ELEMENTS[1]->DISPLAY).last(), QStringLiteral("Text 0,0 ") + r.label2);
        QString title;
        EXPECT_EQ(page.InfoWindow(title), QStringLiteral("03/15/1990 14:05\r\nParis\r\nTime zone  -1.00"));
        EXPECT_EQ(title, QStringLiteral("Jane Doe"));
    }
}

TEST_F(TwoChartPages, APairWithoutASecondChartIsRefused)
{
    for (const Maker& m : {make<tTwoGraph>(), make<tUSTwoGraph>(), make<tSideBySideGraph>(),
                           make<tUSSideBySideGraph>()}) {
        try {
            m({first.get(), nullptr});
            ADD_FAILURE() << "accepted";
        } catch (const SelvantaError& e) {
            EXPECT_STREQ(e.what(), "A page of two charts needs both charts.");
        }
    }
}

// On the 2000 by 2000 copy the bi-wheels draw both charts' glyphs in their
// own colours, and each side-by-side wheel, everything it draws, stays
// inside its half of the picture and fills it, whichever start angle is
// chosen.
TEST_F(TwoChartPages, Pictures)
{
    auto natal = computedChart(TDT{1975, 5, 3, 14, 30});
    auto other = computedChart(TDT{2026, 12, 12, 12, 0});
    other->NAME = QStringLiteral("Roe");
    other->FIRSTNAME = QStringLiteral("Rick");
    natal->CPOS = 2;
    other->CPOS = 1;
    MainOptions->SHOWDEGREE = true;
    const QString shots = qEnvironmentVariable("SELVANTA_SHOTS");
    const TChartParm cp{natal.get(), other.get()};

    for (const Maker& m : {make<tTwoGraph>(), make<tUSTwoGraph>()}) {
        auto page = m(cp);
        page->Setup();
        page->RecordGraph();
        const QImage image = copy(*page);
        int seen[2] = {0, 0};
        int glyphs[2] = {0, 0};
        std::function<void(tElement&)> walk = [&](tElement& e) {
            if (auto* g = dynamic_cast<tGPlanet*>(&e); g && g->PLANET->SHOWPLANET && g->PLANET->NUM <= 10) {
                const int side = g->PLANET->OWNER == natal.get() ? 0 : 1;
                ++glyphs[side];
                const QRgb want = storedToColor(g->PLANET->GetColor())->rgb() & 0xFFFFFF;
                const IntPoint c{g->ABSPOS.x + g->OFFSET.x / 5, g->ABSPOS.y + g->OFFSET.y / 5};
                bool found = false;
                for (int dx = -12; dx <= 12 && !found; ++dx)
                    for (int dy = -12; dy <= 12 && !found; ++dy)
                        found = image.valid(c.x + dx, c.y + dy)
                                && (image.pixel(c.x + dx, c.y + dy) & 0xFFFFFF) == want;
                seen[side] += found;
            }
            for (auto& child : e.ELEMENTS)
                walk(*child);
        };
        walk(*page);
        EXPECT_EQ(glyphs[0], 10);
        EXPECT_EQ(glyphs[1], 10);
        EXPECT_EQ(seen[0], glyphs[0]);
        EXPECT_EQ(seen[1], glyphs[1]);
    }

    struct Side {
        const char* file;
        Maker make;
    };
    for (const Side& s : {Side{"sidebyside", make<tSideBySideGraph>()}, Side{"ussidebyside", make<tUSSideBySideGraph>()}}) {
        for (int32_t start : {0, 1, 2}) {
            SCOPED_TRACE(QStringLiteral("%1 start %2").arg(QLatin1String(s.file)).arg(start).toStdString());
            MainOptions->STARTGRAPHIC = start;
            auto page = s.make(cp);
            page->Setup();
            page->RecordGraph();
            const QImage whole = copy(*page);
            if (!shots.isEmpty())
                whole.save(QDir(shots).filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(s.file)).arg(start)));
            page->ELEMENTS.erase(page->ELEMENTS.begin(), page->ELEMENTS.begin() + 2);  // the labels
            const QImage image = copy(*page);
            // Every drawn pixel of the left wheel left of the middle, of the
            // right wheel right of it, none on an edge.
            for (int y = 0; y < image.height(); ++y)
                for (int x : {0, 999, 1000, 1999})
                    ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
            for (int x = 0; x < image.width(); ++x)
                for (int y : {0, 1999})
                    ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
            // And each as large as its half allows: it comes within a tenth
            // of the half's width (90 pixels of the page's 900) of the page's
            // edge or of the middle.
            for (const int half : {0, 1}) {
                int from = 1000, to = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < 1000; ++x)
                        if ((image.pixel(half * 1000 + x, y) & 0xFFFFFF) != 0xFFFFFFu) {
                            from = std::min(from, x);
                            to = std::max(to, x);
                        }
                const int edge = half == 0 ? 100 : 0;  // the page's margin on the left
                EXPECT_TRUE(from - edge <= 90 || to >= 910 - edge) << half << ": " << from << " to " << to;
            }
        }
    }
}
