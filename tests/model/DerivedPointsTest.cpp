/*
 * Tests the longitudes a chart derives for objects from their recipe fields CALCTYPE, PLUS1,
 * PLUS2, MINUS1, DIVIDER and VALUE. Covered are the fortune point 49 with its day and night rules,
 * parts, midpoints and other combinations, fixed stars moved by TIME, and house rulers. Readings
 * are brought into 0..360 and follow their sources at once. A recipe that leads back to itself
 * raises SelvantaError and leaves the chart usable.
 */
#include "ChartFixture.h"

#include "model/Error.h"

#include <gtest/gtest.h>

#include <functional>

using namespace selvanta;
using namespace selvanta::test;

namespace {

// Cusps with the Sun at 200 in house 6 (190..280) and, below, in house 10.
void nightCusps(tChart& c)
{
    // Cusp 1 is at 100, and cusps 6 at 190 and 7 at 280 bound house 6, which holds a Sun at 200.
    setCusps(c, {100, 120, 140, 160, 180, 190, 280, 300, 320, 340, 10, 50});
}
void dayCusps(tChart& c)
{
    // Cusp 1 is again at 100, and house 10 now runs from 150 to 250, holding the Sun at 200.
    setCusps(c, {100, 105, 110, 115, 120, 125, 130, 135, 140, 150, 250, 300});
}

void recipe(tChart& c, int32_t num, int32_t calcType, int32_t plus1, int32_t plus2, int32_t minus1,
            int32_t divider = 0, double value = 0.0)
{
    // Writes the recipe into the object RequirePlanet returns. The defaults DIVIDER 0 and VALUE 0
    // leave the sum undivided and unshifted.
    tPlanet& p = c.RequirePlanet(num);
    p.CALCTYPE = calcType;
    p.PLUS1 = plus1;
    p.PLUS2 = plus2;
    p.MINUS1 = minus1;
    p.DIVIDER = divider;
    p.VALUE = value;
}

constexpr int32_t kCombination = 5;  // any type other than -1, 1, 2, 4

// Shared by both recipe tables. The recursion table leaves expected unused.
struct Row {
    const char* name;
    std::function<void(tChart&)> setup;
    int32_t num;       // object evaluated
    double expected;   // degrees
};

}  // namespace

TEST(DerivedPoints, RecipesGiveTheExpectedLongitudes)
{
    // Fortune by night is cusp 1 + Sun - object 2 = 100 + 200 - 50 = 250. By day it is 100 + 50 -
    // 200 = -50, read as 310. A Sun on cusp 7 at 280 takes the day rule, 100 + 50 - 280 = -130,
    // read as 230. With HOUSETYPE 255 it reads 0. A part is PLUS1 + PLUS2 - MINUS1, so 100 + 80 -
    // 30 = 150, and terms of 0 or -1 count as absent.
    const Row rows[] = {
        {"fortune by night: Sun in house 6",
         [](tChart& c) { nightCusps(c); c.SetPlanetLG(1, 200); c.SetPlanetLG(2, 50); }, 49, 250.0},
        {"fortune by day: Sun in house 10",
         [](tChart& c) { dayCusps(c); c.SetPlanetLG(1, 200); c.SetPlanetLG(2, 50); }, 49, 310.0},
        {"fortune with the Sun on a cusp (no house): day rule",
         [](tChart& c) { nightCusps(c); c.SetPlanetLG(1, 280); c.SetPlanetLG(2, 50); }, 49, 230.0},
        {"fortune without houses",
         [](tChart& c) { nightCusps(c); c.SetPlanetLG(1, 200); c.SetPlanetLG(2, 50); c.HOUSETYPE = 255; }, 49, 0.0},
        {"part of three terms",
         [](tChart& c) { c.SetPlanetLG(3, 100); c.SetPlanetLG(4, 80); c.SetPlanetLG(5, 30); recipe(c, 33, 1, 3, 4, 5); },
         33, 150.0},
        {"part with absent terms",
         [](tChart& c) { c.SetPlanetLG(3, 100); recipe(c, 33, 1, 3, 0, -1); }, 33, 100.0},
        {"part summing to exactly 360 ends at 0",
         [](tChart& c) { c.SetPlanetLG(3, 300); c.SetPlanetLG(4, 60); recipe(c, 33, 1, 3, 4, 0); }, 33, 0.0},
        {"midpoint across 0",
         [](tChart& c) { c.SetPlanetLG(3, 350); c.SetPlanetLG(4, 10); recipe(c, 33, kCombination, 3, 4, 0, 2); }, 33, 0.0},
        {"midpoint across 0, terms swapped",
         [](tChart& c) { c.SetPlanetLG(3, 10); c.SetPlanetLG(4, 350); recipe(c, 33, kCombination, 3, 4, 0, 2); }, 33, 0.0},
        {"midpoint of the shorter arc below 0",
         [](tChart& c) { c.SetPlanetLG(3, 200); c.SetPlanetLG(4, 10); recipe(c, 33, kCombination, 3, 4, 0, 2); }, 33, 285.0},
        {"plain midpoint",
         [](tChart& c) { c.SetPlanetLG(3, 40); c.SetPlanetLG(4, 100); recipe(c, 33, kCombination, 3, 4, 0, 2); }, 33, 70.0},
        {"divider 3 and a constant",
         [](tChart& c) {
             // Here 30 + 60 - 90 = 0, divided by 3, plus 15 gives 15. With divider 2 the midpoint
             // takes the shorter arc: 350 and 10 give 0 in either order, and 200 and 10 give 285
             // across 0.
             c.SetPlanetLG(3, 30); c.SetPlanetLG(4, 60); c.SetPlanetLG(5, 90);
             recipe(c, 33, kCombination, 3, 4, 5, 3, 15.0);
         }, 33, 15.0},
        {"divider 1 divides nothing",
         [](tChart& c) { c.SetPlanetLG(3, 30); c.SetPlanetLG(4, 60); recipe(c, 33, kCombination, 3, 4, 0, 1); }, 33, 90.0},
        {"combination summing to exactly 360 ends at 0",
         [](tChart& c) { c.SetPlanetLG(3, 350); recipe(c, 33, kCombination, 3, 0, 0, 0, 10.0); }, 33, 0.0},
        {"combination without houses",
         [](tChart& c) { c.SetPlanetLG(3, 30); recipe(c, 33, kCombination, 3, 0, 0, 0, 15.0); c.HOUSETYPE = 255; }, 33, 0.0},
        {"fixed star moved by precession",
         [](tChart& c) { c.TIME = 0.5; c.SetPlanetLG(33, 100.0); c.RequirePlanet(33).CALCTYPE = 2; }, 33, 100.6955},
        {"stored 360 reads 0",
         [](tChart& c) { c.SetPlanetLG(3, 360.0); }, 3, 0.0},
        {"stored negative reads in range",
         [](tChart& c) { c.SetPlanetLG(3, -30.0); }, 3, 330.0},
        {"ruler of house 1 in Aries is Mars",
         [](tChart& c) { setEqualCusps(c, 15); c.SetPlanetLG(5, 123); }, 37, 123.0},
        {"ruler of house 2 in Taurus is Venus",
         [](tChart& c) { setEqualCusps(c, 15); c.SetPlanetLG(4, 77); }, 38, 77.0},
        {"ruler of house 1 at 359.99 (Pisces) is Neptune",
         [](tChart& c) { setEqualCusps(c, 359.99); c.SetPlanetLG(9, 222); }, 37, 222.0},
        {"ruler of a cusp stored at 360 is that of Aries",
         [](tChart& c) { setEqualCusps(c, 0); c.SetHouseLG(1, 360.0); c.SetPlanetLG(5, 123); }, 37, 123.0},
        {"ruler of house 1 in Leo is the Sun",
         [](tChart& c) { setEqualCusps(c, 0); c.SetHouseLG(1, 125.0); c.SetPlanetLG(1, 10.0); }, 37, 10.0},
    };
    // A star with CALCTYPE 2 at TIME 0.5 moves by half of 1.391, so 100 reads 100.6955. Each ruler
    // row reads the object that rules the sign of its cusp.
    StandardPlanets source;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        tChart chart(source);
        r.setup(chart);
        const double actual = chart.GetPlanetLG(r.num);
        // Every reading must also lie in [0, 360), so a stored 360 reads 0 and a stored -30 reads
        // 330.
        EXPECT_NEAR(actual, r.expected, 1e-9);
        EXPECT_GE(actual, 0.0);
        EXPECT_LT(actual, 360.0);
    }
}

TEST(DerivedPoints, RawSumIsStoredAndFixedStarsKeepTheirJ2000Longitude)
{
    StandardPlanets source;
    tChart chart(source);
    dayCusps(chart);
    chart.SetPlanetLG(1, 200);
    chart.SetPlanetLG(2, 50);
    // The reading is brought into range, but FLONG keeps the raw day sum, -50.
    EXPECT_DOUBLE_EQ(chart.GetPlanetLG(49), 310.0);
    EXPECT_DOUBLE_EQ(chart.GetPlanet(49)->FLONG, -50.0);

    tPlanet& star = chart.RequirePlanet(33);
    star.CALCTYPE = CALC_FIXEDSTAR;
    star.SetLong(100.0);
    chart.TIME = 1.0;
    // GetLong adds the precession for TIME to the stored longitude, 1.391 at TIME 1, while FLONG
    // stays 100.
    EXPECT_DOUBLE_EQ(star.GetLong(), 101.391);
    EXPECT_DOUBLE_EQ(star.FLONG, 100.0);
}

TEST(DerivedPoints, FollowTheirSourcesAtOnce)
{
    StandardPlanets source;
    tChart chart(source);
    // The midpoint of objects 3 and 4 reads 30. Moving object 4 from 40 to 60 makes it read 40
    // without any recompute call.
    recipe(chart, 33, kCombination, 3, 4, 0, 2);
    chart.SetPlanetLG(3, 20);
    chart.SetPlanetLG(4, 40);
    EXPECT_DOUBLE_EQ(chart.GetPlanetLG(33), 30.0);
    chart.SetPlanetLG(4, 60);
    EXPECT_DOUBLE_EQ(chart.GetPlanetLG(33), 40.0);
}

TEST(DerivedPoints, RecipesThatReferBackRaiseInsteadOfRecursing)
{
    const Row rows[] = {
        {"refers to itself", [](tChart& c) { recipe(c, 33, kCombination, 33, 0, 0); }, 33, 0},
        {"part refers to itself", [](tChart& c) { recipe(c, 33, 1, 3, 0, 33); }, 33, 0},
        {"two points refer to each other",
         [](tChart& c) { recipe(c, 33, kCombination, 34, 0, 0); recipe(c, 34, kCombination, 33, 0, 0); }, 33, 0},
        {"ruler of its own sign",
         [](tChart& c) { setEqualCusps(c, 0); c.SetHouseLG(1, 125.0); c.RequirePlanet(41).PLUS1 = 37; }, 37, 0},
        {"fortune through a cusp that reads it",
         [](tChart& c) { setEqualCusps(c, 0); recipe(c, 13, kCombination, 49, 0, 0); }, 49, 0},
    };
    StandardPlanets source;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        tChart chart(source);
        r.setup(chart);
        EXPECT_THROW(chart.GetPlanetLG(r.num), SelvantaError);
        // The chart stays usable: mend the recipe and it evaluates.
        recipe(chart, 33, kCombination, 3, 0, 0);
        recipe(chart, 34, kCombination, 3, 0, 0);
        // CALC_STORED turns object 13 back into a plain stored cusp, and setting 41's PLUS1 to 1
        // points it away from 37.
        recipe(chart, 13, CALC_STORED, 0, 0, 0);
        chart.RequirePlanet(41).PLUS1 = 1;
        chart.SetPlanetLG(3, 42.0);
        EXPECT_DOUBLE_EQ(chart.GetPlanetLG(33), 42.0);
        EXPECT_NO_THROW(chart.GetPlanetLG(r.num));
    }
}

TEST(DerivedPoints, RecipeNamingAMissingObjectRaises)
{
    StandardPlanets source;
    tChart chart(source);
    // Object 60 is not among the standard objects, so reading 33 raises RangeError.
    recipe(chart, 33, kCombination, 60, 0, 0);
    EXPECT_THROW(chart.GetPlanetLG(33), RangeError);
}
