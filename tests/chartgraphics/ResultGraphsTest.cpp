// The value pie and bars, the previsions curve, the moon strip and their
// pages: recorded primitives as data, and a few pixels of a replay.
#include "ChartGraphicsFixture.h"

#include "chartgraphics/AspGrid.h"
#include "chartgraphics/ChartTexts.h"
#include "chartgraphics/MoonGrid.h"
#include "chartgraphics/PrevGrid.h"
#include "chartgraphics/ResultPages.h"
#include "chartgraphics/VBar.h"
#include "chartgraphics/VPie.h"
#include "graphics/QtCanvas.h"
#include "graphics/ReplayImage.h"
#include "model/DateFunctions.h"
#include "platform/StoredColor.h"

#include <algorithm>
#include <QImage>

#include <cmath>
#include <numbers>

using namespace selvanta;
using namespace selvanta::test;

namespace {

tValueRec values(std::array<int32_t, 8> v)
{
    tValueRec r;
    for (int32_t a = 1; a <= 8; ++a)
        r.SetVals(a, v[size_t(a - 1)]);
    return r;
}

template <class T>
std::vector<T> only(const std::vector<Primitive>& list)
{
    std::vector<T> out;
    for (const Primitive& p : list)
        if (const T* t = std::get_if<T>(&p))
            out.push_back(*t);
    return out;
}

QString font(const tOptionItem& item, int32_t direction, int32_t size)
{
    return QStringLiteral("Font %1 %2 %3 %4").arg(item.FONTNAME).arg(MainOptions->GetFont().charSet).arg(direction).arg(size);
}

QString colour(StoredColor c)
{
    return QStringLiteral("%1").arg(c, 6, 16, QLatin1Char('0'));
}

class ResultGraphs : public ChartGraphicsTest {
protected:
    std::shared_ptr<tDrawing> root = std::make_shared<tDrawing>(QString());
    std::unique_ptr<tChart> chart = fixtureChart();
    TChartParm cp{chart.get(), chart.get()};

    static QImage replay(tDrawing& page)
    {
        QImage image = makeReplayImage(QSize(2000, 2000));
        QtCanvas canvas(image);
        page.Play(canvas, {0, 0, 200, 200, 100, 100}, -1);
        return image;
    }
};

}  // namespace

TEST(ValuePie, Ranking)
{
    struct Row {
        const char* name;
        std::array<int32_t, 8> totals;
        std::array<uint8_t, 8> rank;
    };
    const Row rows[] = {
        {"the example", {-5, 3, 0, 12, 7, -2, 0, 4}, {1, 6, 3, 7, 2, 8, 5, 4}},
        {"all equal", {4, 4, 4, 4, 4, 4, 4, 4}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"five equal, each once", {2, 2, -1, 2, 2, 7, 2, 0}, {3, 8, 1, 2, 4, 5, 7, 6}},
        {"area 1 smallest", {-9, 1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"descending", {8, 7, 6, 5, 4, 3, 2, 1}, {8, 7, 6, 5, 4, 3, 2, 1}},
        {"a total at the sentinel is not ranked", {20000, 1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 8, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(RankAreas(values(r.totals)), r.rank);
    }
}

// One even area fills the fan; its name and value stand in the column
// beside it, a leader from the middle of its rim.
TEST_F(ResultGraphs, SingleAreaGolden)
{
    const tValueRec plus = values({0, 0, 0, 4, 0, 0, 0, 0});
    const tValueRec minus;
    tVPie pie(root.get(), plus, minus);
    EXPECT_EQ(pie.CENTER, (IntPoint{5000, 5300}));
    pie.RecordGraph();
    tOptionItem& item = MainOptions->GetPie(4);
    const QStringList expected = {
        QStringLiteral("Color ") + colour(item.COLOR[1]),
        QStringLiteral("BkColor ") + colour(item.COLOR[1]),
        QStringLiteral("Pie -3000,-4000 3000,4000 2427,2351 -2427,2351"),
        QStringLiteral("Color ") + colour(item.COLOR[0]),
        QStringLiteral("Pen solid 1"),
        QStringLiteral("Line 0,-4000 -3188,-4000"),
        QStringLiteral("TextColor ") + colour(item.COLOR[0]),
        font(MainOptions->TextItem(), 0, item.FONTSIZE * 80),
        QStringLiteral("Align right center"),
        QStringLiteral("Text -3250,-4000 ") + LText->GetString(342) + QStringLiteral(" 4"),
    };
    EXPECT_EQ(describe(pie.DISPLAY), expected);
}

// The example: zero areas draw nothing, slices in rank order with the
// signed total as label, no label upside down, the fan closing at 1.2 pi.
TEST_F(ResultGraphs, PieSlicesInRankOrder)
{
    const tValueRec plus = values({1, 5, 0, 12, 9, 0, 0, 4});
    const tValueRec minus = values({-6, -2, 0, 0, -2, -2, 0, 0});
    tVPie pie(root.get(), plus, minus);
    pie.RecordGraph();
    const auto pies = only<tPie>(pie.DISPLAY);
    ASSERT_EQ(pies.size(), 6u);
    QStringList labels;
    for (const tTextOut& t : only<tTextOut>(pie.DISPLAY))
        labels << t.TEXTSTRING.section(QLatin1Char(' '), -1);
    std::sort(labels.begin(), labels.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(labels, (QStringList{"-5", "-2", "3", "4", "7", "12"}));
    for (size_t k = 1; k < pies.size(); ++k)
        EXPECT_EQ(pies[k].RADIUS2, pies[k - 1].RADIUS1);  // each starts where the last ended
    EXPECT_EQ(pies.front().RADIUS2, (IntPoint{-2427, 2351}));
    EXPECT_EQ(pies.back().RADIUS1, (IntPoint{2427, 2351}));
    for (const tSetFontStyle& f : only<tSetFontStyle>(pie.DISPLAY)) {
        EXPECT_GE(f.DIRECTION, -900);
        EXPECT_LE(f.DIRECTION, 900);
    }
    EXPECT_TRUE(only<tFloodFill>(pie.DISPLAY).empty());
}

// Slice colours on a 2000 by 2000 replay, a thin slice among them: inside
// each slice its colour, the gap below the fan and the corners stay white.
TEST_F(ResultGraphs, PieSliceColoursOnAnImage)
{
    const tValueRec plus = values({1, 300, 200, 0, 150, 250, 100, 180});
    const tValueRec minus;
    tValuePie page(cp, plus, minus);
    page.Setup();
    page.RecordGraph();
    const QImage image = replay(page);
    const auto& pie = dynamic_cast<const tVPie&>(*page.ELEMENTS.at(0));
    constexpr double pi = std::numbers::pi;
    int64_t S = 0;
    for (const uint8_t a : pie.RANK) {
        const int32_t v = pie.TOTAL.GetVals(a);
        if (v == 0)
            continue;
        S += v;
        if (v < 50)
            continue;  // thinner than a few pixels here
        const double middle = (S - v / 2.0) * 1.4 * pi / 1181 - 0.2 * pi;
        const int x = (5000 - int(std::lround(1500 * std::cos(middle)))) / 5;
        const int y = (5300 - int(std::lround(2000 * std::sin(middle)))) / 5;
        SCOPED_TRACE(a);
        EXPECT_EQ(QColor(image.pixel(x, y)), *storedToColor(MainOptions->GetPie(a).COLOR[1]));
    }
    EXPECT_EQ(image.pixel(1100, 1900) & 0xFFFFFF, 0xFFFFFFu);  // the gap at the bottom
    EXPECT_EQ(image.pixel(5, 1000) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(image.pixel(1990, 1000) & 0xFFFFFF, 0xFFFFFFu);
}

// The installed settings: an area's name and value stand on the page beside
// the fan in the item's first colour, as does its leader to the slice, so
// that colour must read on white and on the slice (a contrast of 3, enough
// for text of this size).
TEST_F(ResultGraphs, PieTextsReadOnThePageAndOnTheirSlices)
{
    const auto luminance = [](const QColor& c) {
        const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const auto contrast = [&](const QColor& a, const QColor& b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    for (int32_t a = 1; a <= 8; ++a) {
        SCOPED_TRACE(a);
        const tOptionItem& item = MainOptions->GetPie(a);
        const QColor text = *storedToColor(item.COLOR[0]);
        EXPECT_GE(contrast(text, Qt::white), 3.0);
        EXPECT_GE(contrast(text, *storedToColor(item.COLOR[1])), 3.0);
    }
}

// A net-negative area: colour 1 above the zero line, 4 and 2 below it.
// Names alternate; the green zero line comes last.
TEST_F(ResultGraphs, BarsOfANetNegativeArea)
{
    const tValueRec plus = values({2, 0, 0, 0, 0, 0, 0, 0});
    const tValueRec minus = values({-6, 0, 0, 0, 0, 0, 0, 0});
    tVBar bars(root.get(), plus, minus);
    EXPECT_EQ(bars.CENTER, (IntPoint{200, 650}));
    bars.RecordGraph();
    const QStringList d = describe(bars.DISPLAY);
    auto bar = [](int n) { return QStringLiteral("Color ") + colour(MainOptions->GetBar(n).COLOR[0]); };
    const QStringList expected = {
        QStringLiteral("Pen solid 1"),
        bar(2), QStringLiteral("Rectangle 250,6300 1250,8400"), QStringLiteral("Fill 750,7350 ") + colour(MainOptions->GetBar(2).COLOR[0]),
        bar(4), QStringLiteral("Rectangle 250,2100 1250,6300"), QStringLiteral("Fill 750,4200 ") + colour(MainOptions->GetBar(4).COLOR[0]),
        bar(1), QStringLiteral("Rectangle 250,0 1250,2100"), QStringLiteral("Fill 750,1050 ") + colour(MainOptions->GetBar(1).COLOR[0]),
    };
    EXPECT_EQ(d.mid(0, expected.size()), expected);
    QStringList names;
    for (const tTextOut& t : only<tTextOut>(bars.DISPLAY))
        names << QStringLiteral("%1,%2").arg(t.POINT.x).arg(t.POINT.y);
    EXPECT_EQ(names, (QStringList{"750,9250", "1950,8950", "3150,9250", "4350,8950", "5550,9250", "6750,8950",
                                  "7950,9250", "9150,8950"}));
    EXPECT_EQ(d.mid(d.size() - 2), (QStringList{"Color 00ff00", "Line 0,2100 9600,2100"}));
}

TEST_F(ResultGraphs, BarsOutlineThinBandsAndSurviveAllZero)
{
    {
        SCOPED_TRACE("a band of 100 units");
        const tValueRec plus = values({100, 0, 0, 0, 0, 0, 0, 0});
        const tValueRec minus = values({-8900, 0, 0, 0, 0, 0, 0, 0});
        tVBar bars(root.get(), plus, minus);
        bars.RecordGraph();
        const auto rects = only<tRectangle>(bars.DISPLAY);
        ASSERT_EQ(rects.size(), 3u);
        EXPECT_EQ(rects[0].POINT1, (IntPoint{250, 8306}));
        EXPECT_EQ(rects[0].POINT2, (IntPoint{1250, 8400}));
        EXPECT_EQ(only<tFloodFill>(bars.DISPLAY).size(), 1u);  // the 8800-unit band only; 100-unit bands are outlined
    }
    {
        SCOPED_TRACE("every value 0");
        const tValueRec zero;
        tVBar bars(root.get(), zero, zero);
        bars.RecordGraph();
        EXPECT_TRUE(only<tRectangle>(bars.DISPLAY).empty());
        EXPECT_EQ(only<tTextOut>(bars.DISPLAY).size(), 8u);
        const QStringList d = describe(bars.DISPLAY);
        EXPECT_EQ(d.last(), QStringLiteral("Line 0,4200 9600,4200"));
    }
}

// The bars' bands on an image: the fill stays within its rectangle.
TEST_F(ResultGraphs, BarColoursOnAnImage)
{
    const tValueRec plus = values({40, 10, 30, 20, 50, 10, 5, 25});
    const tValueRec minus = values({-10, -30, -5, -20, -40, -1, -2, -15});
    tValueBar page(cp, plus, minus);
    page.Setup();
    page.RecordGraph();
    const QImage image = replay(page);
    // Area 1: net 30 in colour 3 from the zero line up, plus 10 beyond it
    // in colour 1, minus in colour 2 below. XM = 100, MID = 5000.
    auto at = [&](int32_t y) { return QColor(image.pixel((500 + 750) / 5, (400 + y) / 5)); };
    EXPECT_EQ(at(3500), *storedToColor(MainOptions->GetBar(3).COLOR[0]));
    EXPECT_EQ(at(1500), *storedToColor(MainOptions->GetBar(1).COLOR[0]));
    EXPECT_EQ(at(5500), *storedToColor(MainOptions->GetBar(2).COLOR[0]));
    EXPECT_EQ(at(500).rgb() & 0xFFFFFF, 0xFFFFFFu);  // above the largest value
    EXPECT_EQ(image.pixel((500 + 1300) / 5, (400 + 2500) / 5) & 0xFFFFFF, 0xFFFFFFu);  // between columns
}

namespace {

tPrevCollection series(int n, TDT start, int stepHours, double pos = 500, double neg = -500)
{
    tPrevCollection s;
    for (int k = 0; k < n; ++k) {
        tPrevisionRec r;
        r.POS = pos;
        r.NEG = neg;
        r.SUM = pos + neg;
        r.DT = start;
        s.push_back(r);
        start.addHours(stepHours);
    }
    return s;
}

}  // namespace

TEST_F(ResultGraphs, PrevisionsCurveGrid)
{
    struct Row {
        const char* name;
        tPrevCollection prev;
        QStringList valueLabels;
        QStringList dateLabels;  // empty: not checked
        int verticals;
        int curveSegments;
        int32_t lastColumn;
    };
    const TDT start{2026, 3, 1, 0, 0};
    Row rows[] = {
        {"within 999", series(3, start, 24, 999, -999), {"1000", "0", "-1000"}, {"1/3", "2/3", "3/3"}, 3, 6, 9500},
        {"largest POS 2500, smallest NEG -1000", series(2, start, 24, 2500, -1000),
         {"3000", "2000", "1000", "0", "-1000", "-2000"}, {}, 2, 3, 9500},
        {"twenty daily items", series(20, start, 24), {"1000", "0", "-1000"}, {}, 20, 57, 9498},
        {"six hours apart", series(4, start, 6), {"1000", "0", "-1000"}, {"1/3", TToC(TDT{2026, 3, 1, 6, 0}), TToC(TDT{2026, 3, 1, 12, 0}), TToC(TDT{2026, 3, 1, 18, 0})}, 4, 9, 9500},
        {"monthly steps keep their dates", {}, {"1000", "0", "-1000"}, {"1/3", "1/4"}, 2, 3, 9500},
        {"one item: no curve", series(1, start, 24), {"1000", "0", "-1000"}, {"1/3"}, 1, 0, 1100},
        {"no item", {}, {"1000", "0", "-1000"}, {}, 0, 0, 0},
    };
    rows[4].prev = series(1, start, 24);
    rows[4].prev.push_back(series(1, TDT{2026, 4, 1, 0, 0}, 24)[0]);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        tPrevGrid grid(root.get(), cp, r.prev);
        EXPECT_EQ(grid.CENTER, (IntPoint{500, 0}));
        grid.RecordGraph();
        QStringList valueLabels, dateLabels;
        for (const tTextOut& t : only<tTextOut>(grid.DISPLAY))
            (t.POINT.x == 1020 && t.POINT.y != 10000 ? valueLabels : dateLabels) << t.TEXTSTRING;
        EXPECT_EQ(valueLabels, r.valueLabels);
        if (!r.dateLabels.isEmpty() || r.prev.empty()) {
            EXPECT_EQ(dateLabels, r.dateLabels);
        }
        // The grid comes before the labels, the curves after them.
        const auto labelsStart = std::find_if(grid.DISPLAY.begin(), grid.DISPLAY.end(), [](const Primitive& p) {
            return std::holds_alternative<tSetTextColor>(p);
        });
        const std::vector<Primitive> gridPart(grid.DISPLAY.begin(), labelsStart);
        const std::vector<Primitive> rest(labelsStart, grid.DISPLAY.end());
        int verticals = 0, horizontals = 0;
        int32_t lastColumn = 0;
        for (const tLine& l : only<tLine>(gridPart)) {
            // The grid's foot lies at most 8600 below its top, above the dates.
            if (l.POINT.x == l.POINT2.x && l.POINT.y == 500 && l.POINT2.y > 8500 && l.POINT2.y <= 9100) {
                ++verticals;
                lastColumn = l.POINT.x;
            } else if (l.POINT.y == l.POINT2.y && l.POINT.x == 1100 && l.POINT2.x == 9500) {
                ++horizontals;
            }
        }
        EXPECT_EQ(horizontals, r.valueLabels.size());
        EXPECT_EQ(verticals, r.verticals);
        EXPECT_EQ(int(only<tLine>(gridPart).size()), horizontals + verticals);
        EXPECT_EQ(int(only<tLine>(rest).size()), r.curveSegments);
        if (r.verticals > 0) {
            EXPECT_EQ(lastColumn, r.lastColumn);
        }
    }
}

// Three lines for values within 999, the zero line between them solid,
// YSTEP 4500; the three curves in their items' pens.
TEST_F(ResultGraphs, PrevisionsCurveGolden)
{
    const tPrevCollection prev = series(2, TDT{2026, 3, 1, 0, 0}, 24, 900, -450);
    tPrevGrid grid(root.get(), cp, prev);
    grid.RecordGraph();
    const QStringList d = describe(grid.DISPLAY);
    auto pen = [](int i) {
        return QStringLiteral("Pen solid %1").arg(MainOptions->GetPrev(i).LINEWIDTH);
    };
    auto col = [](StoredColor c) { return QStringLiteral("Color ") + colour(c); };
    const QStringList expected = {
        QStringLiteral("Pen dot 1"), col(MainOptions->BaseItem().COLOR[0]),
        QStringLiteral("Line 1100,500 9500,500"),
        QStringLiteral("Pen solid 1"), QStringLiteral("Line 1100,4800 9500,4800"), QStringLiteral("Pen dot 1"),
        QStringLiteral("Line 1100,9100 9500,9100"),
        QStringLiteral("Line 1100,500 1100,9100"), QStringLiteral("Line 9500,500 9500,9100"),
        QStringLiteral("TextColor ") + colour(MainOptions->TextItem().COLOR[0]),
        font(MainOptions->TextItem(), 0, MainOptions->TextItem().FONTSIZE * 80),
        QStringLiteral("Align right center"),
        QStringLiteral("Text 1020,500 1000"), QStringLiteral("Text 1020,4800 0"), QStringLiteral("Text 1020,9100 -1000"),
        pen(1), col(MainOptions->GetPrev(1).COLOR[0]), QStringLiteral("Line 1100,930 9500,930"),
        pen(2), col(MainOptions->GetPrev(2).COLOR[0]), QStringLiteral("Line 1100,6735 9500,6735"),
        pen(3), col(MainOptions->GetPrev(3).COLOR[0]), QStringLiteral("Line 1100,2865 9500,2865"),
        font(MainOptions->TextItem(), 900, MainOptions->TextItem().FONTSIZE * 80),
        QStringLiteral("Align left top"),
        QStringLiteral("Text 1100,10000 1/3"), QStringLiteral("Text 9500,10000 2/3"),
    };
    EXPECT_EQ(d, expected);
}

namespace {

TMoonPhase phases()
{
    TMoonPhase mp;
    for (size_t i = 0; i < 9; ++i) {
        mp.DT[i] = TDT{2026, 1, uint16_t(1 + 7 * i % 28), 3, 0};
        mp.POS[i] = 90.0 * double(i) + 15.5;
        mp.TIME[i] = 0.26 + 0.0002 * double(i);
    }
    return mp;
}

}  // namespace

// Nine phases: glyphs new, first quarter, full, last quarter, new ...;
// a second chart at the first phase marks -4000; the phase's box.
TEST_F(ResultGraphs, MoonStrip)
{
    const TMoonPhase mp = phases();
    auto second = fixtureChart();
    second->TIME = mp.TIME[0];
    second->DT = mp.DT[0];
    tMoonGrid grid(root.get(), TChartParm{chart.get(), second.get()}, mp);
    grid.Setup();
    grid.RecordGraph();
    ASSERT_EQ(grid.ELEMENTS.size(), 9u);
    QString glyphs;
    const int32_t heights[4] = {1000, -1000, -3000, -1000};
    for (size_t i = 0; i < 9; ++i) {
        const auto& moon = dynamic_cast<const tMoon&>(*grid.ELEMENTS[i]);
        EXPECT_EQ(moon.CENTER, (IntPoint{int32_t(i) * 1000 - 4000, heights[i % 4]}));
        const auto texts = only<tTextOut>(moon.DISPLAY);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].TEXTSTRING, DToC(mp.DT[i]));
        glyphs += texts[1].TEXTSTRING;
    }
    EXPECT_EQ(glyphs, QString::fromUtf8("●◑❍◐●◑❍◐●"));
    EXPECT_EQ(grid.MarkX(), -4000);
    // The mark from -4000 to 4000 down x -4000, left out where it would run
    // through the first moon (its glyph above 1000, its date below it).
    // (After the first phase's dotted line there.)
    const QStringList onX = describe(grid.DISPLAY).filter(QRegularExpression(QStringLiteral("^Line -4000,")));
    ASSERT_EQ(onX.size(), 3) << onX.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(onX[0], QStringLiteral("Line -4000,2000 -4000,4000"));
    const QStringList mark = onX.mid(1);
    EXPECT_TRUE(mark[0].startsWith(QStringLiteral("Line -4000,-4000 -4000,"))) << mark[0].toStdString();
    EXPECT_TRUE(mark[1].endsWith(QStringLiteral(" -4000,4000"))) << mark[1].toStdString();
    const int32_t gapFrom = mark[0].section(QLatin1Char(','), 2).toInt();
    const int32_t gapTo = mark[1].section(QLatin1Char(' '), 1, 1).section(QLatin1Char(','), 1).toInt();
    EXPECT_LT(gapFrom, 1000 - 300);  // above the glyph
    EXPECT_GE(gapTo, 1500);          // below the date
    // Under the mark the marked moment's date, not the first chart's.
    ASSERT_NE(chart->DT, second->DT);
    EXPECT_EQ(describe(grid.DISPLAY).last(), QStringLiteral("Text -4000,4500 ") + DToC(second->DT));
    second->TIME = mp.TIME[8];
    EXPECT_EQ(grid.MarkX(), 4000);

    QString title;
    auto& moon = dynamic_cast<tMoon&>(*grid.ELEMENTS[2]);
    const QString text = moon.InfoWindow(title);
    EXPECT_EQ(title, QStringLiteral("Doe ") + chart->RequirePlanet(2).GetName());
    EXPECT_EQ(text.split(kInfoBreak), (QStringList{PositionInSign(chart->RequirePlanet(2), 195.5),
                                                   QStringLiteral("lg = 195.30"),
                                                   DToC(mp.DT[2]) + QLatin1Char(' ') + TToC(mp.DT[2])}));
    EXPECT_TRUE(moon.ExInfoWindow(title).isEmpty());
    EXPECT_THROW(tMoon(&grid, &chart->RequirePlanet(2), 9, mp), RangeError);
}

// The value and previsions pages record the name line at the size of the
// other pages' titles; the moon page keeps its copy; the aspect-grid page
// shows no name line and answers the natal aspect texts.
TEST_F(ResultGraphs, Pages)
{
    const tValueRec plus = values({1, 2, 3, 4, 5, 6, 7, 8});
    const tValueRec minus;
    const tPrevCollection prev = series(3, TDT{2026, 3, 1, 0, 0}, 24);
    tValuePie pie(cp, plus, minus);
    tValueBar bars(cp, plus, minus);
    tPrevGraph curve(cp, prev);
    const tOptionItem& text = MainOptions->TextItem();
    for (tChartGraph* page : std::initializer_list<tChartGraph*>{&pie, &bars, &curve}) {
        SCOPED_TRACE(typeid(*page).name());
        page->Setup();
        page->RecordGraph();
        EXPECT_EQ(page->CENTER, (IntPoint{0, 0}));
        EXPECT_EQ(page->ELEMENTS.size(), 1u);
        const QStringList d = describe(page->DISPLAY);
        EXPECT_EQ(d.mid(0, 3), (QStringList{font(text, 0, text.FONTSIZE * 100), QStringLiteral("Align left top"),
                                            QStringLiteral("Text 20,20 Doe ")}));
        if (page == &bars) {
            // Beside the name, a swatch of each bar colour with what it stands for.
            QStringList legend;
            for (const tTextOut& t : only<tTextOut>(page->DISPLAY))
                legend << t.TEXTSTRING;
            EXPECT_EQ(legend, (QStringList{"Doe ", "*303", "*304", "*964", "*965"}));
            QStringList fills;
            for (const tFloodFill& f : only<tFloodFill>(page->DISPLAY))
                fills << colour(f.COLOR);
            EXPECT_EQ(fills, (QStringList{colour(MainOptions->GetBar(1).COLOR[0]), colour(MainOptions->GetBar(2).COLOR[0]),
                                          colour(MainOptions->GetBar(3).COLOR[0]),
                                          colour(MainOptions->GetBar(4).COLOR[0])}));
        } else if (page == &curve) {
            // Beside the name, a line of each curve's colour with what it stands for.
            QStringList legend;
            for (const tTextOut& t : only<tTextOut>(page->DISPLAY))
                legend << t.TEXTSTRING;
            EXPECT_EQ(legend, (QStringList{"Doe ", "*303", "*304", "*305"}));
        } else {
            EXPECT_EQ(d.size(), 3);
        }
        QString title;
        EXPECT_EQ(page->InfoWindow(title), ShortChartInfoText(*chart, title));
    }
    chart->NAME.clear();
    pie.Redraw();
    EXPECT_EQ(describe(pie.DISPLAY).last(), QStringLiteral("Text 20,20  "));

    TMoonPhase mp = phases();
    tMoonGraph moonPage(cp, mp);
    mp.TIME[0] = 99;
    EXPECT_EQ(moonPage.MP.TIME[0], 0.26);
    moonPage.Setup();
    EXPECT_EQ(childKinds(moonPage), QStringList{"tMoonGrid"});
    QString title;
    EXPECT_EQ(moonPage.InfoWindow(title), ChartInfoText(*chart, title));

    tAspectsGraph grid(cp);
    grid.Setup();
    grid.RecordGraph();
    EXPECT_EQ(childKinds(grid), QStringList{"tAspectsGrid"});
    EXPECT_EQ(dynamic_cast<const tAspectsGrid&>(*grid.ELEMENTS[0]).ASPSIZE, 80);
    EXPECT_TRUE(grid.DISPLAY.empty());
    EXPECT_EQ(grid.ExInfoWindow(title), AspectsOnlyText(*chart));
}
