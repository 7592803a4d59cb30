#include "AnalysisFixture.h"

#include "calc/TransitRec.h"
#include "interpretation/Analysis.h"
#include "model/Chart.h"
#include "model/DateFunctions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

using namespace selvanta;
using namespace selvanta::test;

namespace {

constexpr int32_t kLanguage = 1, kSection = 4;

// Smith Jones: Sun 15°05' Gemini (house 3), Moon 20° Libra (7), Mercury
// hidden at 20° Gemini, Mars 10° Aries (1); equal houses from 3°28' Aries.
void fillChart(tChart& chart)
{
    chart.NAME = QStringLiteral("Smith Jones");
    chart.SEX = true;
    const std::pair<int32_t, double> objects[] = {{1, 75.0 + 5.0 / 60.0}, {2, 200.0}, {3, 80.0}, {4, 10.0}};
    for (auto [num, lg] : objects) {
        tPlanet& p = chart.AddPlanet(num);
        p.SetLong(lg);
        p.SHOWPLANET = num != 3;
    }
    for (int32_t h = 1; h <= 12; ++h)
        chart.AddPlanet(12 + h).SetLong(3.0 + 28.0 / 60.0 + 30.0 * (h - 1));
}

QString text(int32_t t, int32_t p1, int32_t p2, int32_t a)
{
    return QStringLiteral("{%1.%2.%3.%4}").arg(t).arg(p1).arg(p2).arg(a);
}

void addRows(FixtureAnalysis& data)
{
    const int32_t keys[][4] = {
        {1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {5, 0, 0, 0},  // no heading of kind 4
        {1, 1, 3, 0}, {1, 2, 7, 0}, {1, 3, 3, 0}, {1, 4, 1, 0}, {5, 3, 1, 0},
        {2, 1, 3, 0}, {2, 2, 7, 0}, {2, 3, 3, 0}, {2, 4, 1, 0}, {4, 1, 1, 0}, {4, 7, 7, 0},
        {6, 1, 0, 0}, {6, 13, 0, 0},
        {3, 1, 2, 4}, {3, 1, 13, 5}, {3, 1, 2, 1}, {3, 1, 2, 5}, {3, 2, 13, 1}, {3, 2, 13, 4},
        {3, 5, 1, 3}, {3, 4, 2, 5},                                    // day comparison
        {3, 5, 1, 4}, {3, 6, 2, 5}, {3, 8, 1, 1}, {3, 5, 2, 1},        // transits
        {3, 6, 6, 1}, {3, 2, 2, 1}, {3, 13, 1, 3},                     // progressions and returns
        {1, 5, 7, 0}, {2, 5, 7, 0}, {1, 6, 4, 0}, {2, 6, 4, 0}, {1, 8, 3, 0},
    };
    for (const auto& k : keys)
        data.rows[{kLanguage, kSection, k[0], k[1], k[2], k[3]}] = text(k[0], k[1], k[2], k[3]);
    data.rows[{kLanguage, kSection, 0, 0, 0, 0}] = QStringLiteral("<h1>[$N]</h1>");
    // The exact Sun square Ascendant row exists only in another language and section.
    data.rows[{2, kSection, 3, 1, 13, 3}] = QStringLiteral("other language");
    data.rows[{kLanguage, 0, 3, 1, 13, 3}] = QStringLiteral("other section");
}

// Worths 2.5 and 3.5 round to 2 and 4, -45.5 to -46; 0.4 and 800.6 get no
// text by worth; 3.5 and -4 share a rank and keep the list order.
const tAspectsCollection kNatalAspects = {
    {2, 1, 4, 1.0, 2.5}, {13, 1, 3, 1.0, -45.5}, {1, 2, 2, 1.0, 3.5},
    {1, 2, 5, 1.0, 0.4}, {2, 13, 1, 1.0, 800.6}, {13, 2, 4, 1.0, -4.0},
};
const QString kNatalByWorth = QStringLiteral(
    "Worth -46: Square of your P13 and your P1 {3.1.13.5}Worth 4: Sextile of your P1 and your P2 {3.1.2.1}"
    "Worth -4: Trine of your P13 and your P2 {3.2.13.4}Worth 2: Trine of your P2 and your P1 {3.1.2.4}");

tTransitsCollection transits()
{
    tTransitsCollection list;
    auto add = [&](int32_t p1, int32_t p2, int32_t sort, double worth, double orb, TDT dt) {
        tTransitrec t;
        t.PLANET1 = p1;
        t.PLANET2 = p2;
        t.SORT = sort;
        t.WORTH = worth;
        t.ORB = orb;
        t.DT = dt;
        list.Add(t);
    };
    add(5, 1, 8, 10.0, 0.5, TDT{2024, 1, 2, 10, 0});  // trine, +120: 195°35' Libra, house 7
    add(6, 2, 5, -3.0, 0.0, TDT{2024, 2, 10, 0, 0});  // square, -90: 110° Cancer, house 4
    add(7, 2, 4, 2.0, 0.0, TDT{2024, 3, 1, 0, 0});    // sextile without any row: skipped
    add(8, 1, 2, 1.0, 0.0, TDT{2024, 4, 1, 0, 0});    // conjunction at +360: back to Gemini
    add(5, 2, 2, 4.0, -4.4, TDT{2024, 5, 1, 0, 0});   // Mars again in Libra, house 7: read once
    add(5, 1, 7, 6.0, 0.0, TDT{2024, 6, 1, 0, 0});    // the first trine's key again: refers back
    return list;
}

struct Case {
    const char* name;
    bool houses;
    std::function<QString(tAnalysis&, tChart&)> call;
    QString expected;
};

}  // namespace

// The fixture chart, rows and natal aspects.
class AnalysisRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        fillChart(chart);
        addRows(data);
        aspects.list = kNatalAspects;
    }
    const OneDegreeOrb orb;
    tChart chart;
    FixtureAnalysis data;
    const EnglishNames names;
    FixedAspects aspects;
    const AnalysisEnv env{data, names, aspects, kLanguage, 0};
};

TEST_F(AnalysisRows, EntryPointsInOrderWithLabels)
{
    const tTransitsCollection trans = transits();
    const tAspectsCollection synastry = {{13, 1, 3, 1.0, -7.0}, {1, 2, 4, 1.0, 12.0}};
    // Progressed Jupiter keeps its natal place for decades; the Moon's return is an event.
    const tAspectsCollection progression = {
        {13, 1, 3, 1.0, -7.0}, {6, 6, 1, 1.0, 30.0}, {1, 2, 4, 1.0, 12.0}, {2, 2, 1, 1.0, 20.0}};
    const tAspectsCollection day = {{1, 5, 3, 1.0, 7.0}, {2, 4, 2, 1.0, -3.0}, {1, 5, 4, 1.0, 0.4}};
    tChart brown;
    brown.NAME = QStringLiteral("Brown & [Co]");
    // A two-chart window names a chart without a name by its date and time.
    tChart nameless;
    nameless.DT = TDT{1990, 5, 6, 7, 8};
    nameless.NAME = DToC(nameless.DT);
    nameless.FIRSTNAME = TToC(nameless.DT);
    // Your Sun trine their Moon and your Moon trine their Sun: one row, two facts.
    const tAspectsCollection swapped = {{1, 2, 4, 1.0, 12.0}, {2, 1, 4, 1.0, 9.0}};
    tChart progressed;
    progressed.CHARTTYPE = ChartType::Progression;
    progressed.DT = TDT{2020, 3, 4, 12, 0};

    const QString natalHeads = QStringLiteral("<h1>Smith Jones</h1>") + text(1, 0, 0, 0);
    const QString signs = text(1, 1, 3, 0) + text(1, 2, 7, 0) + text(1, 4, 1, 0);
    const QString h3 = text(3, 0, 0, 0);
    const QString withBrown = h3 + QStringLiteral("Worth 12: Trine of Smith Jones's P1 and Brown &amp; &#91;Co]'s P2 {3.1.2.4}"
                                                  "Worth -7: Square of Smith Jones's P13 and Brown &amp; &#91;Co]'s P1 {3.1.13.5}  ");
    // A return or a progression compared: its own body first in the key.
    const QString derivedFirst = h3 + QStringLiteral("Worth 12: Trine of Smith Jones's P1 and Brown &amp; &#91;Co]'s P2 {3.1.2.4}"
                                                     "Worth -7: Square of Smith Jones's P13 and Brown &amp; &#91;Co]'s P1 {3.13.1.3}  ");
    const Case cases[] = {
        {"whole chart", true, [](tAnalysis& a, tChart&) { return a.ChartAll(); },
         natalHeads + signs + text(5, 0, 0, 0) + text(5, 3, 1, 0) + text(2, 0, 0, 0) + text(2, 1, 3, 0)
             + text(2, 2, 7, 0) + text(2, 4, 1, 0) + text(4, 1, 1, 0) + text(4, 7, 7, 0) + h3 + kNatalByWorth + "  "},
        {"whole chart without houses", false, [](tAnalysis& a, tChart&) { return a.ChartAll(); },
         natalHeads + signs + h3 + kNatalByWorth + "  "},
        {"aspects only", true, [](tAnalysis& a, tChart&) { return a.AspectsOnly(); }, kNatalByWorth + "  "},
        {"the Sun", true, [](tAnalysis& a, tChart&) { return a.OnePlanet(1); },
         text(6, 1, 0, 0) + text(1, 1, 3, 0) + text(5, 3, 1, 0) + text(2, 1, 3, 0)
             + "Worth 2: Trine of your P2 and your P1 {3.1.2.4}Worth -46: Square of your P13 and your P1 {3.1.13.5}"
               "Worth 4: Sextile of your P1 and your P2 {3.1.2.1}Worth 0: Opposition of your P1 and your P2 {3.1.2.5}  "},
        {"the Moon without houses", false, [](tAnalysis& a, tChart&) { return a.OnePlanet(2); },
         text(1, 2, 7, 0) + "Worth 2: Trine of your P2 and your P1 {3.1.2.4}Worth 4: Sextile of your P1 and your P2 {3.1.2.1}"
                            "Worth 0: Opposition of your P1 and your P2 {3.1.2.5}"
                            "Worth 801: Conjunction of your P2 and your P13 {3.2.13.1}"
                            "Worth -4: Trine of your P13 and your P2 {3.2.13.4}  "},
        {"the Ascendant", true, [](tAnalysis& a, tChart&) { return a.OnePlanet(13); },
         text(6, 13, 0, 0) + text(5, 3, 1, 0) + text(4, 1, 1, 0) + text(2, 4, 1, 0)
             + "Worth -46: Square of your P13 and your P1 {3.1.13.5}Worth 801: Conjunction of your P2 and your P13 {3.2.13.1}"
               "Worth -4: Trine of your P13 and your P2 {3.2.13.4}  "},
        {"an object the chart lacks", true, [](tAnalysis& a, tChart&) { return a.OnePlanet(9); }, ""},
        {"synastry", true, [&](tAnalysis& a, tChart&) { return a.Compare2(synastry, brown); }, withBrown},
        {"solar return compared", true, [&](tAnalysis& a, tChart&) { return a.CompareSunRet(synastry, brown); },
         derivedFirst},
        {"lunar return compared", true, [&](tAnalysis& a, tChart&) { return a.CompareMoonRet(synastry, brown); },
         derivedFirst},
        // As the comparison window has it: the progressed chart is the
        // builder's, the birth chart the second.
        {"progression compared: progressed bodies first, no slow body at its own place", true,
         [&](tAnalysis&, tChart& natal) {
             return tAnalysis(progressed, kSection, env).CompareProg(progression, natal);
         },
         h3 + "Worth 20: Conjunction of progressed P2 and natal P2 {3.2.2.1}Worth 12: Trine of progressed P1 and natal P2 {3.1.2.4}"
              "Worth -7: Square of progressed P13 and natal P1 {3.13.1.3}  "},
        {"solar return compared: Jupiter's return read", true,
         [&](tAnalysis& a, tChart&) { return a.CompareSunRet(progression, brown); },
         h3 + "Worth 30: Conjunction of Smith Jones's P6 and Brown &amp; &#91;Co]'s P6 {3.6.6.1}Worth 20: Conjunction of Smith Jones's P2 and Brown &amp; &#91;Co]'s P2 {3.2.2.1}"
              "Worth 12: Trine of Smith Jones's P1 and Brown &amp; &#91;Co]'s P2 {3.1.2.4}Worth -7: Square of Smith Jones's P13 and Brown &amp; &#91;Co]'s P1 {3.13.1.3}  "},
        {"synastry: a pair met the other way round says who plays which part", true,
         [&](tAnalysis& a, tChart&) { return a.Compare2(swapped, brown); },
         h3 + "Worth 12: Trine of Smith Jones's P1 and Brown &amp; &#91;Co]'s P2 {3.1.2.4}"
              "Worth 9: Trine of Smith Jones's P2 and Brown &amp; &#91;Co]'s P1 <p>(Smith Jones's P2 and Brown &amp; &#91;Co]'s P1: Brown &amp; &#91;Co] P1, Smith Jones P2)</p>  "},
        {"a chart without a name is called by what it is", true,
         [&](tAnalysis& a, tChart&) { return a.Compare2(synastry, nameless); },
         h3 + "Worth 12: Trine of Smith Jones's P1 and the unnamed chart's P2 {3.1.2.4}"
              "Worth -7: Square of Smith Jones's P13 and the unnamed chart's P1 {3.1.13.5}  "},
        {"compared with itself", true, [&](tAnalysis& a, tChart& c) { return a.Compare2(synastry, c); },
         h3 + "Worth 12: Trine of your P1 and your P2 {3.1.2.4}Worth -7: Square of your P13 and your P1 {3.1.13.5}  "},
        {"day comparison: the day's object first", true, [&](tAnalysis& a, tChart&) { return a.CompareDay(day, progressed); },
         h3 + "Worth 7: Square of the day's P5 and your P1 {3.5.1.3}Worth -3: Sextile of the day's P4 and your P2 {3.4.2.5}  "},
        // The slow planets' contacts lead, then the Sun to Mars, each group
        // in the list's order under its heading.
        {"transits", true, [&](tAnalysis& a, tChart&) { return a.Transits(trans); },
         h3 + "<h3>{T1221 %2 %3 %4}</h3>"
              "Worth -3: 10/02/2024 Square of transiting P6 and your P2 {3.6.2.5}{1.6.4.0}{2.6.4.0}\r\n"
              "Worth 1: 01/04/2024 Conjunction of transiting P8 and your P1 {3.8.1.1}{1.8.3.0}\r\n"
              "<h3>{T1222 %2 %3 %4}</h3>"
              "Worth 10: 02/01/2024 Trine of transiting P5 and your P1 {3.5.1.4}<p>{T1229 P5 P1 01/06/2024}</p>"
              "{1.5.7.0}{2.5.7.0}\r\n"
              "Worth 4: 01/05/2024 Conjunction of transiting P5 and your P2 {3.5.2.1}\r\n  "},
        {"transits without houses", false, [&](tAnalysis& a, tChart&) { return a.Transits(trans); },
         h3 + "<h3>{T1221 %2 %3 %4}</h3>"
              "Worth -3: 10/02/2024 Square of transiting P6 and your P2 {3.6.2.5}{1.6.4.0}\r\n"
              "Worth 1: 01/04/2024 Conjunction of transiting P8 and your P1 {3.8.1.1}{1.8.3.0}\r\n"
              "<h3>{T1222 %2 %3 %4}</h3>"
              "Worth 10: 02/01/2024 Trine of transiting P5 and your P1 {3.5.1.4}<p>{T1229 P5 P1 01/06/2024}</p>"
              "{1.5.7.0}\r\n"
              "Worth 4: 01/05/2024 Conjunction of transiting P5 and your P2 {3.5.2.1}\r\n  "},
    };

    const AnalysisEnv dayFirst{data, names, aspects, kLanguage, 1};  // dates day/month/year
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chart.HOUSETYPE = c.houses ? 0 : NO_HOUSES;
        tAnalysis analysis(chart, kSection, dayFirst);
        EXPECT_EQ(c.call(analysis, chart).toStdString(), c.expected.toStdString());
    }
    // Every builder showed its language and section in the table.
    ASSERT_EQ(data.shown.size(), std::size(cases) + 1);  // the progression case builds its own
    EXPECT_EQ(data.shown.front(), std::make_pair(kLanguage, kSection));
}

// The label names the worth, rounded halves to even, as a plain integer: a
// small negative worth reads "0", never "-0".
TEST_F(AnalysisRows, WorthLabelsAreRoundedIntegers)
{
    struct Row {
        double worth;
        const char* label;
    };
    const Row rows[] = {
        {-0.4, "0"},  {-0.5, "0"},  {-0.0, "0"},  {0.0, "0"},    {0.5, "0"},      {0.6, "1"},
        {-0.6, "-1"}, {-1.5, "-2"}, {-2.5, "-2"}, {2.5, "2"}, {-45.5, "-46"}, {800.6, "801"},
    };
    chart.HOUSETYPE = NO_HOUSES;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.worth);
        aspects.list = {{1, 2, 5, 1.0, row.worth}};
        tAnalysis analysis(chart, kSection, env);
        EXPECT_EQ(analysis.OnePlanet(2).toStdString(),
                  (text(1, 2, 7, 0) + "Worth " + QLatin1String(row.label) + ": Opposition of your P1 and your P2 {3.1.2.5}  ").toStdString());
    }
}

TEST_F(AnalysisRows, LookupErrorsLeaveTextsOutButReadErrorsReachTheCaller)
{
    data.failLocate = true;
    EXPECT_EQ(tAnalysis(chart, kSection, env).ChartAll(), QStringLiteral("  "));
    EXPECT_EQ(tAnalysis(chart, kSection, env).OnePlanet(1), QStringLiteral("  "));

    data.failLocate = false;
    data.failText = true;
    EXPECT_THROW(tAnalysis(chart, kSection, env).ChartAll(), DatabaseError);
}

// A section without rows: no texts, whatever the kind.
TEST_F(AnalysisRows, NoRowsGiveTwoBlanks)
{
    EXPECT_EQ(tAnalysis(chart, 9, env).ChartAll(), QStringLiteral("  "));
    EXPECT_EQ(tAnalysis(chart, 9, env).Transits(transits()), QStringLiteral("  "));
}

namespace {

// A chart of bodies at the given longitudes and equal houses from asc.
void place(tChart& c, std::initializer_list<std::pair<int32_t, double>> bodies, double asc)
{
    for (auto [num, lg] : bodies)
        c.AddPlanet(num).SetLong(lg);
    for (int32_t h = 1; h <= 12; ++h)
        c.AddPlanet(12 + h).SetLong(std::fmod(asc + 30.0 * (h - 1), 360.0));
}

}  // namespace

// A solar return whose Ascendant, Midheaven and Mercury stand 1°12' to 1°15'
// from their birth places. Their contacts that the birth chart has (the Sun
// square the Ascendant, Mercury trine the Moon, the Sun opposite the
// Midheaven) are named once, at the end, whichever body makes them; what
// the birth chart lacks is news. Two bodies on their own places are two
// pairs: a sentence their texts share is read under each, never pointed
// from one to the other.
TEST_F(AnalysisRows, AReturnReadsBirthAspectsOnceAndEachPairByItself)
{
    tChart birth, solar;
    birth.NAME = QStringLiteral("Smith");
    solar.NAME = QStringLiteral("Smith");
    solar.CHARTTYPE = ChartType::SolarReturn;
    place(birth, {{1, 94.0}, {2, 220.0}, {3, 100.0}}, 4.0);
    place(solar, {{1, 94.0}, {2, 34.0}, {3, 101.2}}, 5.25);
    aspects.list = {{1, 13, 3, 0.0, 5.0}, {3, 2, 4, 0.0, 5.0}, {1, 22, 5, 0.0, 5.0}};  // the birth chart's
    const tAspectsCollection contacts = {
        {1, 1, 1, 0.0, 90.0},    // the return's own Sun: no news
        {3, 3, 1, 1.2, 80.0},    {13, 13, 1, 1.25, 70.0},  // on their places
        {13, 1, 3, 1.25, 60.0},  {1, 13, 3, 0.0, 55.0},    // the Sun square the Ascendant, both ways
        {3, 2, 4, 1.2, 50.0},    {22, 1, 5, 1.2, 45.0},    // Mercury trine Moon, Midheaven opposite Sun
        {2, 1, 2, 0.0, 40.0},    {22, 3, 5, 4.8, 35.0},    // not in the birth chart
    };
    const QString stay = QStringLiteral("It holds for the year of this return.");
    data.rows[{kLanguage, kSection, 3, 3, 3, 1}] = QStringLiteral("<p>Mercury is home. ") + stay + QStringLiteral("</p>");
    data.rows[{kLanguage, kSection, 3, 13, 13, 1}] = QStringLiteral("<p>The Ascendant is home. ") + stay + QStringLiteral("</p>");
    for (const auto& k : std::initializer_list<std::array<int32_t, 3>>{{13, 1, 3}, {1, 13, 3}, {3, 2, 4}, {22, 1, 5}, {2, 1, 2}, {22, 3, 5}})
        data.rows[{kLanguage, kSection, 3, k[0], k[1], k[2]}] = text(3, k[0], k[1], k[2]);
    const QString page = tAnalysis(solar, kSection, env).CompareSunRet(contacts, birth);
    EXPECT_EQ(page.toStdString(),
              (text(3, 0, 0, 0)
               + "Worth 80: Conjunction of solar return P3 and natal P3 <p>Mercury is home. " + stay + "</p>"
               + "Worth 70: Conjunction of solar return P13 and natal P13 <p>The Ascendant is home. " + stay + "</p>"
               + "Worth 40: Sextile of solar return P2 and natal P1 {3.2.1.2}"
               + "Worth 35: Opposition of solar return P22 and natal P3 {3.22.3.5}"
               + "<p>{T1220 square of solar return P13 and natal P1; trine of solar return P3 and natal P2; "
                 "opposition of solar return P22 and natal P1 %3 %4}</p>  ")
                  .toStdString());
}
