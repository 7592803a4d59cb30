#include "calc/CalcMath.h"
#include "calc/Moon.h"
#include "calc/PlanetSeries.h"

#include "ReferenceTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace selvanta;

namespace {

// Longitude tolerance in degrees per body against the modern ephemeris; the
// series use no Delta-T, nutation or aberration, and the tolerances allow that.
double tolerance(int body, double year)
{
    switch (body) {
    case 1: return 0.015;
    case 2: return 0.1;
    case 3: return 0.025;
    case 4: return 0.03;
    case 5: return 0.05;
    case 6: case 7: return 0.025;
    case 8: return 0.02;
    case 9: return 0.05;
    default: return year <= 2000 ? 0.05 : 0.45;  // Pluto: the series' fit ends at J2000.0
    }
}

const char* const kColumns[] = {"", "sun", "moon", "mercury", "venus", "mars", "jupiter",
                                "saturn", "uranus", "neptune", "pluto"};

}  // namespace

TEST(PlanetSeries, LongitudesAgreeWithReferenceEphemeris)
{
    for (const auto& r : loadReferenceTable()) {
        TPLARRAY lon{}, lat{};
        PrPositionPlanets(lon, lat, r["jd_ut"], 0);
        double moon = 0, apogee = 0, node = 0;
        tMoon().Calc((r["jd_ut"] - 2451545.0) / 36525.0, moon, apogee, node);
        lon[2] = moon;  // the chart's Moon comes from the lunar theory
        for (int body = 1; body <= 10; ++body) {
            SCOPED_TRACE(r.label + " " + kColumns[body]);
            EXPECT_GE(lon[body], 0.0);
            EXPECT_LT(lon[body], 360.0);
            EXPECT_NEAR(angleDiff(lon[body], r[kColumns[body]]), 0.0, tolerance(body, r["year"]));
        }
    }
}

TEST(PlanetSeries, LatitudesAgreeWithReferenceEphemeris)
{
    // No tolerance is laid down for latitudes; these catch a mistyped term
    // of the latitude series (Pluto's series is the roughest).
    for (const auto& r : loadReferenceTable()) {
        TPLARRAY lon{}, lat{};
        PrPositionPlanets(lon, lat, r["jd_ut"], 0);
        EXPECT_EQ(lat[1], 0.0);
        for (int body = 2; body <= 10; ++body) {
            SCOPED_TRACE(r.label + " " + kColumns[body]);
            EXPECT_NEAR(lat[body], r[std::string(kColumns[body]) + "_lat"], body == 10 ? 0.1 : 0.015);
        }
    }
}

TEST(PlanetSeries, SunAtJ2000AndSingleBodyMode)
{
    TPLARRAY lon{}, lat{};
    PrPositionPlanets(lon, lat, 2451545.0, 0);
    EXPECT_NEAR(lon[1], 280.4, 0.05);
    EXPECT_EQ(lat[1], 0.0);

    TPLARRAY one{}, oneLat{};
    one[4] = -1.0;
    PrPositionPlanets(one, oneLat, 2451545.0, 5);
    EXPECT_DOUBLE_EQ(one[5], lon[5]);
    EXPECT_EQ(one[4], -1.0);  // other bodies untouched
}

TEST(PlanetSeries, PlutoCorrectionOnlyInTheCenturyBeforeJ2000)
{
    // The correction jumps in at the start of the century and out at its end.
    const double start = 2451545.0 - 36525.0;
    struct Row { const char* name; double jd; bool corrected; };
    const Row rows[] = {
        {"a day before the century", start - 1.0, false},
        {"a day into the century", start + 1.0, true},
        {"J2000.0", 2451545.0, true},
        {"a day after", 2451546.0, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TPLARRAY lon{}, lat{};
        PrPositionPlanets(lon, lat, r.jd, 10);
        // Without the correction the longitude is a smooth function of time:
        // compare with the neighbour one hour away on the same side.
        TPLARRAY near{}, nearLat{};
        PrPositionPlanets(near, nearLat, r.corrected ? r.jd - 0.04 : r.jd + (r.jd > 2451545.0 ? 0.04 : -0.04), 10);
        EXPECT_NEAR(angleDiff(lon[10], near[10]), 0.0, 0.01);
    }
}

TEST(LunarTheory, ApogeeAndNodeAtJ2000)
{
    double moon = 0, apogee = 0, node = 0;
    tMoon().Calc(0.0, moon, apogee, node);
    EXPECT_NEAR(apogee, 263.353, 0.001);
    EXPECT_NEAR(node, 123.897, 0.001);

    // The node moves backward about 19.3 degrees a year, continuously across J2000.0.
    double m2 = 0, a2 = 0, n2 = 0;
    tMoon().Calc(-1.0 / 100.0, m2, a2, n2);
    EXPECT_NEAR(angleDiff(n2, node), 19.3, 0.6);
}

// The positions turn the series' sums into geocentric angles for all bodies
// at once; each must stay what the one-body formulas give.
TEST(PlanetSeries, AllBodiesAtOnceAgreeWithTheOneBodyFormulas)
{
    const double arcsecToRad = kPi / (180.0 * 3600.0);
    for (int i = 0; i < 20000; ++i) {
        const double jd = 2451545.0 + (-12.0 + 24.0 * i / 20000.0) * 36525.0 + 0.37 * (i % 3);  // 800 to 3200
        TPLARRAY lon{}, lat{}, chartLon{}, chartLat{}, helio{};
        PrPositionPlanets(lon, lat, jd, 0);
        chartPlanetPositions(chartLon, chartLat, helio, jd);
        double xs = 0.0, ys = 0.0;
        for (int body = 1; body <= 10; ++body) {
            const TPLREC rec = seriesOfBody(body, jd);
            const double l = FnMo(rec.E + rec.LONG * arcsecToRad, kTwoPi);
            const double b = rec.LAT * arcsecToRad;
            const double r = rec.RP * 0.00001;
            double wantLon = l, wantLat = b;
            if (body == 1) {
                xs = r * std::cos(b) * std::cos(l);
                ys = r * std::cos(b) * std::sin(l);
            } else if (body >= 3) {
                ASSERT_NEAR(angleDiff(helio[body], radToDeg(l)), 0.0, 1e-9) << "body " << body << " jd " << jd;
                const double xg = r * std::cos(b) * std::cos(l) + xs;
                const double yg = r * std::cos(b) * std::sin(l) + ys;
                wantLon = std::atan2(yg, xg);
                wantLat = std::atan(r * std::sin(b) / std::hypot(xg, yg));
            }
            const double T = (jd - 2451545.0) / 36525.0 + 1.0;
            if (body == 10 && T > 0.0 && T <= 1.0)
                continue;  // Pluto's correction has its own test
            SCOPED_TRACE("body " + std::to_string(body) + " jd " + std::to_string(jd));
            ASSERT_NEAR(angleDiff(lon[body], radToDeg(wantLon)), 0.0, 1e-9);
            ASSERT_NEAR(lat[body], radToDeg(wantLat), 1e-9);
            if (body != 2) {
                ASSERT_NEAR(angleDiff(chartLon[body], radToDeg(wantLon)), 0.0, 1e-9);
                ASSERT_NEAR(chartLat[body], radToDeg(wantLat), 1e-9);
            } else {
                ASSERT_EQ(chartLat[2], lat[2]);
            }
        }
    }
}
