// Wheel geometry helpers, degree texts and the spreading of glyphs.
#include "ChartGraphicsFixture.h"

#include "chartgraphics/SpreadList.h"
#include "chartgraphics/TextElement.h"
#include "graphics/RecordElement.h"
#include "graphics/WheelGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace selvanta;
using namespace selvanta::test;

TEST(WheelFormat, DegreeTexts)
{
    struct Row {
        const char* name;
        QString actual;
        const char* expected;
    };
    const Row rows[] = {
        {"15 deg 27 min in the sign", InSignDegreeText(30 + 15 + 27 / 60.0), "15.3"},
        {"5 deg 04 min, padded", InSignDegreeText(5 + 4 / 60.0), " 5.0"},
        // Minutes never read 60: no "29.6" beside 29 deg 59 min.
        {"29 deg 59 min, one decimal", InSignDegreeText(359 + 59 / 60.0), "29.5"},
        {"14 deg 57 min, one decimal", InSignDegreeText(14 + 57 / 60.0), "14.5"},
        {"0 Aries", InSignDegreeText(0), " 0.0"},
        {"dm of 123.5", DegMinText(123.5), "123.30"},
        {"dm of 7.25", DegMinText(7.25), "  7.15"},
        {"dm of -1.5 keeps the sign", DegMinText(-1.5), " -1.30"},
        {"dm of 0", DegMinText(0), "  0.00"},
        {"dm of 260.9917 (Sun 20 deg 59 min Sagittarius)", DegMinText(260.9917), "260.59"},
        {"dm of -0.9999 keeps the sign", DegMinText(-0.9999), " -0.59"},
        {"dm of 12.9999", DegMinText(12.9999), " 12.59"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.actual, QString::fromUtf8(r.expected));
    }
}

TEST(WheelFormat, LabelOffsetAt96Dpi)
{
    EXPECT_EQ(LabelOffset(12, 80, 96, 840), 110);  // 109.71
    EXPECT_EQ(LabelOffset(12, 80, 96, 720), 128);
    EXPECT_EQ(LabelOffset(-12, 80, 96, 720), 128);  // the magnitude
    EXPECT_EQ(LabelOffset(14, 80, 120, 840), 160);
}

TEST(WheelFormat, ScreenValueCanBePinned)
{
    const int32_t before = PinScreenPixelsPerInch(96);
    EXPECT_EQ(ScreenPixelsPerInch(), 96);
    PinScreenPixelsPerInch(144);
    EXPECT_EQ(ScreenPixelsPerInch(), 144);
    PinScreenPixelsPerInch(before);
}

namespace {

// The working positions after spreading glyph-less records at pos.
std::vector<int32_t> spread(const std::vector<int32_t>& pos)
{
    tSpreadList list;
    for (int32_t p : pos)
        list.Add({p, nullptr});
    list.SortOut();
    list.SpreadPositions();
    std::vector<int32_t> got;
    for (const tSpreadRec& rec : list.ITEMS)
        got.push_back(rec.POS);
    return got;
}

}  // namespace

// Spreading cases: positions in hundredths of a degree, in sorted order;
// without glyphs neighbours need 3 degrees. A run of glyphs too close
// together is spread evenly about where it stood; glyphs with room stay.
TEST(Spreading, Cases)
{
    struct Row {
        const char* name;
        std::vector<int32_t> pos;
        std::vector<int32_t> expected;
    };
    const Row rows[] = {
        {"single glyph stays", {1000}, {1000}},
        {"far apart stay", {1000, 5000}, {1000, 5000}},
        {"equal longitudes", {1000, 1000}, {850, 1150}},
        {"across 0/360", {50, 35950}, {150, 35850}},
        {"four a degree apart", {0, 100, 200, 300}, {35700, 0, 300, 600}},
        {"three within 3 degrees", {1000, 1050, 1100}, {750, 1050, 1350}},
        {"a run pushes into its neighbour", {1000, 1000, 1000, 1500}, {675, 975, 1275, 1575}},
        {"room between runs is kept", {1000, 1000, 3000, 3000}, {850, 1150, 2850, 3150}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(spread(r.pos), r.expected);
    }
}

// However crowded, neighbours around the whole ring end up 3 degrees apart
// or more; a ring too full for that shares it out evenly.
TEST(Spreading, NeighboursAlwaysApart)
{
    struct Row {
        const char* name;
        std::vector<int32_t> pos;
        int32_t gap;
    };
    std::vector<int32_t> crowded(130, 1000);
    const Row rows[] = {
        {"seven within ten degrees", {2000, 2140, 2220, 2300, 2460, 2630, 2950}, 300},
        {"a cluster on 0 Aries", {35800, 35900, 0, 0, 100, 200}, 300},
        {"twenty near one point", std::vector<int32_t>(20, 18000), 300},
        {"more than the ring holds", crowded, 36000 / 130 - 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<int32_t> got = spread(r.pos);
        std::sort(got.begin(), got.end());
        for (size_t i = 0; i < got.size(); ++i) {
            const int32_t next = i + 1 < got.size() ? got[i + 1] : got[0] + 36000;
            EXPECT_GE(next - got[i], r.gap) << got[i] << " then " << next;
        }
    }
}

// Glyphs of three shapes on a ring of radius 1980, however the wheel is
// turned: where the ring holds them, no glyph's box lies on another's. A
// ruler's "R10" is wider than tall, a planet taller than wide: the room two
// need depends on where the ring runs. Thirty of them (every point of a
// chart shown): a round of spreading worked the room out at one place, and
// it no longer held where the glyphs then stood. Two rulers either side of
// an angle's line: they kept a planet's room apart, the larger box.
TEST(Spreading, GlyphBoxesApartOnACrowdedRing)
{
    const IntPoint wide{461, 288}, ruler{307, 288}, planet{336, 403}, small{288, 346};
    struct Row {
        const char* name;
        std::vector<std::pair<int32_t, IntPoint>> glyphs;
        std::vector<int32_t> lines;  // across the ring, reaching 20 either side
    };
    const Row rows[] = {
        {"every point shown",
         {{402, planet},   {3605, small},   {10814, planet}, {10814, wide},   {10814, wide},   {10814, ruler},
          {13275, planet}, {13275, wide},   {13275, ruler},  {14168, planet}, {14168, ruler},  {14468, planet},
          {14897, small},  {15898, small},  {18351, ruler},  {18351, ruler},  {18351, planet}, {19247, ruler},
          {19247, planet}, {21610, small},  {23281, ruler},  {23281, planet}, {24895, planet}, {28886, planet},
          {28886, ruler},  {28887, planet}, {32712, planet}, {32712, ruler},  {33401, small},  {34268, small}},
         {}},
        {"two rulers either side of a line", {{950, wide}, {1050, wide}, {19000, planet}}, {1000}},
    };
    const double R = 1980;
    for (const Row& r : rows) {
        int held = 0;
        for (int32_t turn = 0; turn < 36000; turn += 250) {
            SCOPED_TRACE(std::string(r.name) + ", turned " + std::to_string(turn));
            tSpreadList list;
            for (const auto& [pos, box] : r.glyphs) {
                tSpreadRec rec;
                rec.POS = (pos + turn) % 36000;
                rec.BOX = box;
                list.Add(rec);
            }
            for (const int32_t pos : r.lines) {
                tSpreadRec rec;
                rec.POS = (pos + turn) % 36000;
                rec.SPAN = rec.SPANBACK = 20;
                list.Add(rec);
            }
            list.SortOut();
            if (!list.SpreadPositions(R))
                continue;
            ++held;
            for (const tSpreadRec& a : list.ITEMS)
                for (const tSpreadRec& b : list.ITEMS) {
                    if (&a == &b || a.fixed() || b.fixed())
                        continue;
                    const IntPoint p = WheelPoint(R, a.POS * std::numbers::pi / 18000);
                    const IntPoint q = WheelPoint(R, b.POS * std::numbers::pi / 18000);
                    EXPECT_TRUE(2 * std::abs(p.x - q.x) >= a.BOX.x + b.BOX.x
                                || 2 * std::abs(p.y - q.y) >= a.BOX.y + b.BOX.y)
                        << a.POS << " and " << b.POS;
                }
        }
        // Some turns hold them on the one ring (the others take two).
        EXPECT_GT(held, 0) << r.name;
    }
}

TEST(Spreading, SortsByPosition)
{
    tSpreadList list;
    for (int32_t p : {300, 100, 200})
        list.Add({p, nullptr});
    list.SortOut();
    EXPECT_EQ(Compare(list.ITEMS[0], list.ITEMS[1]), -1);
    EXPECT_EQ(list.ITEMS[0].POS, 100);
    EXPECT_EQ(list.ITEMS[2].POS, 300);
    EXPECT_EQ(Compare(list.ITEMS[2], list.ITEMS[2]), 0);
}

TEST(TextElement, RecordsAFontOnlyOnceStyled)
{
    tDrawing page(QStringLiteral("page"));
    auto text = std::make_shared<tTextElement>(&page, 100, 200, QStringLiteral("Doe"));
    EXPECT_EQ(text->CENTER, (IntPoint{100, 200}));
    EXPECT_TRUE(text->MOVABLE);
    text->RecordGraph();
    EXPECT_EQ(describe(text->DISPLAY),
              (QStringList{"TextColor 000000", "Align left top", "Text 0,0 Doe"}));

    text->SetFontStyle(QStringLiteral("DejaVu Sans"), 1, 0, 12);
    text->SetTextColor(0x0000FF);
    text->LazTextStyle(TextAlign::Right, TextLayout::Bottom);
    text->SetText(QStringLiteral("12:00"));
    text->RecordGraph();
    EXPECT_EQ(describe(text->DISPLAY), (QStringList{"Font DejaVu Sans 1 0 1200", "TextColor 0000ff",
                                                    "Align right bottom", "Text 0,0 12:00"}));
    EXPECT_THROW(text->SetFontStyle(QStringLiteral("x"), 0, 0, 70000), RangeError);
}

class StartAngleTest : public ChartGraphicsTest {};

TEST_F(StartAngleTest, ByOptionAndHouses)
{
    auto chart = fixtureChart();
    chart->SetHouseLG(1, 45.0);
    place(*chart, 12, 100.0);
    const double pi = std::numbers::pi;
    struct Row {
        const char* name;
        int32_t startGraphic;
        int32_t houseType;
        double expected;
    };
    const Row rows[] = {
        {"Aries at the left", 0, 0, 0.0},
        {"Ascendant at the left", 1, 0, 45 * pi / 180},
        {"object 12 at the top", 2, 0, 190 * pi / 180},
        {"any other value", 7, 0, 0.0},
        {"no houses, Ascendant asked", 1, NO_HOUSES, 0.0},
        {"no houses, object 12 asked", 2, NO_HOUSES, 0.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        chart->HOUSETYPE = r.houseType;
        EXPECT_DOUBLE_EQ(StartAngle(*chart, r.startGraphic), r.expected);
    }
    // Object 12 at 100 degrees then stands straight above the centre.
    chart->HOUSETYPE = 0;
    EXPECT_EQ(WheelPoint(3000, WheelAngle(100.0, StartAngle(*chart, 2))), (IntPoint{0, -3000}));
}
