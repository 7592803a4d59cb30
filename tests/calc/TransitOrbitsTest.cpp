/*
 * Tests the light orbital models the transit search uses. orbits::tEarth gives the Earth's
 * coordinates and the Sun's longitude for a time in Julian centuries, and planetLongitude combines
 * a planet with that Earth into a geocentric longitude; both are checked against reference
 * positions within per-body tolerances. The retrograde flag that tTransitsBase::PositionPlanets
 * sets is checked for Mercury on three sample days.
 */
#include "calc/TransitOrbits.h"
#include "calc/TransitSearch.h"

#include "ReferenceTable.h"

#include <gtest/gtest.h>

#include <string>

using namespace selvanta;

// The light models against the independent reference positions, 1900 to
// 2100: the Sun and the inner planets closely, the outer planets within the
// degrees an unperturbed ellipse allows.
TEST(TransitOrbits, AgainstReferencePositions)
{
    struct Body {
        const char* column;
        int num;
        double toleranceDeg;
    };
    const Body bodies[] = {
        {"sun", 1, 0.02},     {"mercury", 3, 0.05}, {"venus", 4, 0.05},   {"mars", 5, 0.6},
        {"jupiter", 6, 0.5},  {"saturn", 7, 1.0},   {"uranus", 8, 1.2},   {"neptune", 9, 1.3},
        {"pluto", 10, 3.0},
    };
    for (const auto& r : loadReferenceTable()) {
        SCOPED_TRACE(r.label);
        const double T = (r["jd_ut"] - 2451545.0) / 36525.0;
        TCOORD earth;
        double sun = 0.0;
        // The Earth is computed once per moment and reused for every planet; body 1 takes the
        // Sun's longitude from the same call.
        orbits::tEarth().Calc(T, earth, sun);
        for (const Body& b : bodies) {
            const double lon = b.num == 1 ? sun : orbits::planetLongitude(b.num, T, earth);
            EXPECT_NEAR(angleDiff(lon, r[b.column]), 0.0, b.toleranceDeg) << b.column;
            EXPECT_TRUE(lon >= 0.0 && lon < 360.0) << b.column;
        }
    }
}

// Mercury moved backward from 1 to 25 April 2024.
TEST(TransitOrbits, RetrogradeFlagOfASample)
{
    struct Row {
        const char* name;
        double jd;
        bool retro;
    };
    const Row rows[] = {
        {"2024-03-10, direct", 2460379.5, false},
        {"2024-04-10, backward", 2460410.5, true},
        {"2024-05-10, direct", 2460440.5, false},
    };
    TSHOWTRANSIT mercury;
    // Only Mercury (3) is selected, so body 4 must stay unflagged.
    mercury[3] = true;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        tPosRec pos;
        pos.TIME = (r.jd - 2451545.0) / 36525.0;
        tTransitsBase().PositionPlanets(pos, mercury, true);
        EXPECT_EQ(pos.RETRO[3], r.retro);
        EXPECT_FALSE(pos.RETRO[4]);  // not selected
    }
}
