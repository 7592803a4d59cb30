/*
 * Tests how Calc_Aspects, Compare2 and CompareDay turn object longitudes into aspect records of
 * PLANET1, PLANET2, SORT, ORB and WORTH, using table rows or small hand-built charts. Each test
 * creates an InstalledAspectOptions, fills its natal, compare or transit orbs, and then calls the
 * computation with installedOrbs() and ChartOptions::current(). The cases cover the angle measured
 * across 0 degrees, the strict orb limit, the chart's aspect mask and orb factor, and which
 * object's orb applies to a pair. They also cover which objects pair at all, and the fact that the
 * one-chart search replaces the list while the comparisons append to it.
 */
#include "calc/Calc2.h"

#include "AspectFixture.h"
#include "ChartFixture.h"
#include "model/ChartOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace selvanta;

namespace {

// One expected aspect record: its SORT, and its ORB, which is compared within 1e-9.
struct Found {
    int sort;
    double orb;
};

// Prints every record as (PLANET1,PLANET2 sort SORT orb ORB) so that a failed size check shows the
// whole list that was found.
std::string describe(const tAspectsCollection& list)
{
    std::ostringstream out;
    for (const auto& r : list)
        out << "(" << r.PLANET1 << "," << r.PLANET2 << " sort " << r.SORT << " orb " << r.ORB << ") ";
    return out.str();
}

}  // namespace

// One pair within a chart: Sun (1) and Moon (2), natal orbs 10 unless a row
// narrows the aspect orbs.
TEST(Aspects, OnePairAngleOrbMaskAndFactor)
{
    // One case: the two longitudes, the chart's FASPECTTYPES mask and ASPECTCOEF, the orb given to
    // every aspect, and the records expected, in order.
    struct Row {
        const char* name;
        double sun, moon;
        int32_t mask;
        int32_t coef;
        int32_t aspectOrb;  // every aspect's orb; object orbs 10
        std::vector<Found> expected;
    };
    // Worked cases: 359 and 1 are 2 apart across 0, a conjunction of orb 2. Factor 50 turns the
    // square's orb of 10 into 5, so 96 (6 off) fails and 94 (4 off) passes. Mask 1 keeps sort 2 at
    // 60 but drops sort 3 at 90. At 48 with aspect orbs of 8, two records come back: sort 7 at 3
    // off and sort 12 at 360/7 − 48, about 3.43.
    const Row rows[] = {
        {"359 and 1 make a conjunction of orb 2", 359.0, 1.0, 3, 100, 10, {{1, 2.0}}},
        {"1 and 359 the other way round", 1.0, 359.0, 3, 100, 10, {{1, 2.0}}},
        {"10 and 100 an exact square", 10.0, 100.0, 3, 100, 10, {{3, 0.0}}},
        {"a distance equal to the orb is no aspect", 0.0, 95.0, 3, 100, 5, {}},
        {"just inside the orb", 0.0, 94.9, 3, 100, 5, {{3, 4.9}}},
        {"orb factor 50 halves the orb", 0.0, 96.0, 3, 50, 10, {}},
        {"orb factor 50 keeps a closer square", 0.0, 94.0, 3, 50, 10, {{3, 4.0}}},
        {"orb factor 0 finds nothing", 0.0, 0.0, 3, 0, 10, {}},
        {"mask 1 drops the square", 0.0, 90.0, 1, 100, 10, {}},
        {"mask 1 keeps the sextile", 0.0, 60.0, 1, 100, 10, {{2, 0.0}}},
        {"mask 2 keeps the opposition", 0.0, 180.0, 2, 100, 10, {{5, 0.0}}},
        {"48 degrees with bits 4 and 8: two aspects", 0.0, 48.0, 12, 100, 8, {{7, 3.0}, {12, 360.0 / 7.0 - 48.0}}},
        {"aspects 13 to 21 are never searched", 0.0, 18.0, 15, 100, 10, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        InstalledAspectOptions o;
        // Object orbs are 10 everywhere, so only the row's aspect orb and factor narrow the
        // search.
        FixedAspectOptions::fill(o.options.natal, 10, r.aspectOrb);
        auto chart = chartWith({{1, r.sun}, {2, r.moon}});
        chart->FASPECTTYPES = r.mask;
        chart->ASPECTCOEF = r.coef;
        // Seeded with a stray record: the exact size check below shows that Calc_Aspects empties
        // the list before filling it, unlike the comparisons further down.
        tAspectsCollection list{{9, 9, 9, 9.0, 9.0}};
        Compute.Calc_Aspects(*chart, list, installedOrbs(), ChartOptions::current());
        ASSERT_EQ(list.size(), r.expected.size()) << describe(list);
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].PLANET1, 1);
            EXPECT_EQ(list[i].PLANET2, 2);
            EXPECT_EQ(list[i].SORT, r.expected[i].sort);
            EXPECT_NEAR(list[i].ORB, r.expected[i].orb, 1e-9);
            // No weight is expected from these calls, so WORTH must stay 0.
            EXPECT_EQ(list[i].WORTH, 0.0);
        }
    }
}

// Objects up to 13 use the larger of their two orbs; any other object the
// orb of object 13.
TEST(Aspects, OrbOfThePair)
{
    struct Row {
        const char* name;
        int p1, p2;
        double distance;
        bool found;
    };
    const Row rows[] = {
        {"Sun 10 and Moon 4: the larger orb counts", 1, 2, 9.5, true},
        {"beyond the larger orb", 1, 2, 10.5, false},
        {"Moon and Venus: both narrow", 2, 4, 5.0, false},
        {"an asteroid takes the Ascendant's orb", 1, 25, 2.5, false},
        {"inside the Ascendant's orb", 1, 25, 1.5, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        InstalledAspectOptions o;
        // Object orbs are 4 and aspect orbs 10, then the Sun is widened to 10 and object 13
        // narrowed to 2. Sun and Moon at 9.5 fit within 10, but 10.5 does not. Moon and Venus at 5
        // exceed both of their 4s. Sun and object 25 at 2.5 exceed object 13's orb of 2, while 1.5
        // fits.
        FixedAspectOptions::fill(o.options.natal, 4, 10);
        o.options.natal.object[1] = 10;
        o.options.natal.object[13] = 2;
        auto chart = chartWith({{r.p1, 100.0}, {r.p2, 100.0 + r.distance}});
        tAspectsCollection list;
        Compute.Calc_Aspects(*chart, list, installedOrbs(), ChartOptions::current());
        EXPECT_EQ(!list.empty(), r.found) << describe(list);
    }
}

// Without houses only the Sun to the apogee pair with each other; with houses
// the node and the cusps never pair with each other.
TEST(Aspects, WhichPositionsPairInOneChart)
{
    InstalledAspectOptions o;
    // Every object is set to longitude 0, so every pair the search admits is an exact conjunction
    // and the list shows exactly which pairs are searched.
    auto chart = makeFixtureChart();
    showAll(*chart);
    for (auto& p : chart->LIST)
        p->SetLong(0.0);
    // With NO_HOUSES, 55 records are 11·10/2, one for each pair among 11 objects, with the lower
    // number first.
    chart->HOUSETYPE = NO_HOUSES;
    tAspectsCollection list;
    Compute.Calc_Aspects(*chart, list, installedOrbs(), ChartOptions::current());
    EXPECT_EQ(list.size(), 55u) << describe(list);  // every pair of 1..11
    for (const auto& r : list) {
        EXPECT_LE(r.PLANET1, 11);
        EXPECT_LE(r.PLANET2, 11);
        EXPECT_LT(r.PLANET1, r.PLANET2);
    }

    // Recomputes into the same list; because Calc_Aspects replaces its contents, the checks below
    // see only the result with houses.
    chart->HOUSETYPE = 0;
    Compute.Calc_Aspects(*chart, list, installedOrbs(), ChartOptions::current());
    // True when some record names a as PLANET1 and b as PLANET2, so each check also fixes the
    // order within the pair.
    const auto has = [&](int a, int b) {
        return std::any_of(list.begin(), list.end(), [&](const tAspectrec& r) { return r.PLANET1 == a && r.PLANET2 == b; });
    };
    EXPECT_FALSE(has(12, 13)) << "node and Ascendant";
    EXPECT_FALSE(has(13, 22)) << "Ascendant and Midheaven";
    EXPECT_TRUE(has(11, 12)) << "apogee and node";
    EXPECT_TRUE(has(1, 22)) << "Sun and Midheaven";
    EXPECT_TRUE(has(25, 26)) << "Chiron and Ceres";
}

TEST(Aspects, ComparisonsAppendWithTheirOwnOrbs)
{
    InstalledAspectOptions o;
    // Natal, comparison and transit orbs are filled separately. Under the comparison orb of 2, the
    // Sun pair 1.5 apart is the only one Compare2 finds; Mercury at 2.5 and object 25 at 3.0 from
    // the natal Sun fall outside it.
    FixedAspectOptions::fill(o.options.natal, 10, 10);
    FixedAspectOptions::fill(o.options.compare, 10, 2);   // comparison orbs 2
    FixedAspectOptions::fill(o.options.transit, 10, 10);
    o.options.transit.object[3] = 1;                      // Mercury of the day: orb 1
    o.options.transit.object[12] = 5;                     // day objects past 13 use object 12's
    auto natal = chartWith({{1, 10.0}, {13, 300.0}});
    auto other = chartWith({{1, 11.5}, {3, 12.5}, {13, 21.0}, {25, 13.0}});

    // This record must survive Compare2, which appends after it.
    tAspectsCollection list{{7, 7, 1, 0.0, 0.0}};
    Compute.Compare2(*natal, *other, list, installedOrbs(), ChartOptions::current());
    ASSERT_EQ(list.size(), 2u) << describe(list);
    EXPECT_EQ(list[0].PLANET1, 7);  // kept
    EXPECT_EQ(list[1].PLANET1, 1);
    EXPECT_EQ(list[1].PLANET2, 1);
    EXPECT_NEAR(list[1].ORB, 1.5, 1e-9);

    list.clear();
    Compute.CompareDay(*natal, *other, list, installedOrbs(), ChartOptions::current());
    // Sun 1.5 away (orb 10): found; Mercury 2.5 away (orb 1): not; the day's
    // Ascendant is skipped; Chiron 3 away with object 12's orb 5: found.
    ASSERT_EQ(list.size(), 2u) << describe(list);
    // PLANET2 names the other chart's object here, so the day's Sun and object 25 are the two
    // found.
    EXPECT_EQ(list[0].PLANET2, 1);
    EXPECT_EQ(list[1].PLANET2, 25);
    EXPECT_NEAR(list[1].ORB, 3.0, 1e-9);
}
