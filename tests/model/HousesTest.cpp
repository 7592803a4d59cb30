/*
 * Table-driven tests of house placement on a chart whose twelve cusps are set 30 degrees apart
 * from a chosen first cusp. Each row runs under its own options through ScopedOptions, and the
 * checks read those options back through ChartOptions::current(). GetInHouse reports the house
 * holding planet 3, or -1 when the planet sits exactly on a cusp. GetHouseWithOrb gives the
 * longitude a cusp takes after the orb or centring moves it back. Sign_Number maps a longitude to
 * one of twelve signs.
 */
#include "ChartFixture.h"

#include "model/ChartOptions.h"
#include "model/Error.h"

#include <gtest/gtest.h>

using namespace selvanta;
using namespace selvanta::test;

namespace {
// Options that differ from the defaults only in the house orb, the number of degrees a cusp
// reaches back into the house before it.
FixedChartOptions withOrb(int32_t orb)
{
    FixedChartOptions o;
    o.houseOrb = orb;
    return o;
}
// Options that differ from the defaults only in moving each cusp back to the middle of the house
// before it.
FixedChartOptions centered()
{
    FixedChartOptions o;
    o.houseCentered = true;
    return o;
}
}  // namespace

TEST(Houses, GetInHouse)
{
    struct Row {
        const char* name;
        FixedChartOptions options;
        double firstCusp;  // equal houses from here
        double planet;
        int32_t house;
    };
    const Row rows[] = {
        {"inside house 2", {}, 0, 45, 2},
        {"last house", {}, 0, 359, 12},
        {"exactly on a cusp: none", {}, 0, 30, -1},
        {"exactly on the first cusp: none", {}, 0, 0, -1},
        {"house 1 spanning 0, after 0", {}, 350, 5, 1},
        {"house 1 spanning 0, before 0", {}, 350, 355, 1},
        {"just past the cusp spanning 0", {}, 350, 21, 2},
        {"orb 5: 3 degrees before cusp 10", withOrb(5), 0, 267, 10},
        {"orb 5: 6 degrees before cusp 10", withOrb(5), 0, 264, 9},
        {"orb 5: before a cusp at 0", withOrb(5), 0, 357, 1},
        {"centred: cusp 2 moves back 15", centered(), 0, 20, 2},
        {"centred: cusp 1 moves back across 0", centered(), 0, 350, 1},
        {"centred: on the moved cusp", centered(), 0, 15, -1},
    };
    StandardPlanets source;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ScopedOptions pin(r.options);
        tChart chart(source);
        setEqualCusps(chart, r.firstCusp);
        // Planet index 3 is simply the body the tests move around.
        chart.SetPlanetLG(3, r.planet);
        EXPECT_EQ(chart.GetPlanet(3)->GetInHouse(ChartOptions::current()), r.house);
    }
}

TEST(Houses, NoHousesMeansNoHouse)
{
    StandardPlanets source;
    tChart chart(source);
    setEqualCusps(chart, 0);
    chart.SetPlanetLG(3, 45);
    // With HOUSETYPE set to 255 the chart reports no house, even though the cusps and the planet
    // are set.
    chart.HOUSETYPE = 255;
    EXPECT_EQ(chart.GetPlanet(3)->GetInHouse(ChartOptions::current()), -1);
}

TEST(Houses, GetHouseWithOrb)
{
    struct Row {
        const char* name;
        FixedChartOptions options;
        double cuspBefore;  // cusp of the house before
        double cusp;
        int32_t house;
        double expected;
    };
    const Row rows[] = {
        {"no orb", {}, 60, 90, 4, 90},
        {"orb 5", withOrb(5), 60, 90, 4, 85},
        {"orb 5 across 0", withOrb(5), 330, 2, 1, 357},
        {"centred: half the house before", centered(), 60, 90, 4, 75},
        {"centred: house 12 before house 1", centered(), 340, 10, 1, 355},
    };
    StandardPlanets source;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ScopedOptions pin(r.options);
        tChart chart(source);
        setEqualCusps(chart, 0);
        // House 1 is preceded by house 12, so that cusp is the one set before it.
        chart.SetHouseLG(r.house == 1 ? 12 : r.house - 1, r.cuspBefore);
        chart.SetHouseLG(r.house, r.cusp);
        EXPECT_DOUBLE_EQ(chart.GetHouseWithOrb(ChartOptions::current(), r.house), r.expected);
    }
    tChart chart(source);
    // House numbers run from 1 to 12, and anything outside that range raises RangeError instead of
    // reading a cusp.
    EXPECT_THROW(chart.GetHouseWithOrb(ChartOptions::current(), 0), RangeError);
    EXPECT_THROW(chart.GetHouseWithOrb(ChartOptions::current(), 13), RangeError);
}

TEST(Houses, SignNumber)
{
    struct Row { const char* name; double x; int32_t sign; };
    // Each sign covers 30 degrees counted from 0, numbered from 1, so 180 / 30 = 6 gives sign 7.
    const Row rows[] = {
        {"0 is Aries", 0.0, 1}, {"end of Aries", 29.99, 1}, {"start of Taurus", 30.0, 2},
        {"start of Libra", 180.0, 7}, {"end of Pisces", 359.9, 12},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Sign_Number(r.x), r.sign);
    }
}
