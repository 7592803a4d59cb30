/*
 * Checks the house-cusp calculation in several ways. It compares cusp 10 with the midheaven column
 * of the reference table. It checks the 0-360 range and the exact opposition of cusps in every
 * system over a grid of latitudes and sidereal times. It checks the fallback to Equal houses where
 * a system cannot run, and the code-ordered system table. It also checks the Ascendant, and
 * compares Placidus with an independent iteration in degrees. computeHouses takes latitude in
 * degrees.minutes, sidereal time in radians and T in Julian centuries from J2000.0, and angleDiff
 * and loadReferenceTable come from ReferenceTable.h.
 */
#include "calc/CalcMath.h"
#include "calc/Houses.h"
#include "calc/TimeScale.h"

#include "ReferenceTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace selvanta;

namespace {

// Placidus cusps 2, 3, 5 and 6 the straightforward way: the semi-arc
// iteration in degrees, each cusp starting where the last one settled, to
// 1e-4 radians. False where it does not settle.
bool placidusInDegrees(double stRad, double latDm, double T, double (&cusp)[7])
{
    // The ascensional factor |tan(obliquity)·tan(latitude)| drops the latitude's sign; the
    // southern case is handled instead by the 12-hour shift of sidereal time below and by taking
    // 180 degrees back off each longitude.
    const double ob = obliquityOfDate(T);
    const double a = std::fabs(std::tan(ob) * std::tan(Degree_Rad(latDm)));
    // Sidereal time in hours: radians times 12/pi, so pi radians is 12 hours.
    const double ts = stRad * 12.0 / kPi + (latDm < 0.0 ? 12.0 : 0.0);
    // The semi-arc guess starts at zero for cusp 2 only; each later cusp begins from the value the
    // previous one settled on.
    double y0 = 0.0;
    // h = 4 runs too, with f = 0 and offset 0, so its r never moves; its cusp is written but the
    // tests never compare it.
    for (int h = 2; h <= 6; ++h) {
        const int d = std::abs(h - 4);
        const double f = d / 3.0;
        // Right-ascension offsets from the meridian are 120 and 150 degrees for cusps 2 and 3, and
        // 30 and 60 for cusps 5 and 6 (d = 1 and 2). The last two are the offsets of cusps 11 and
        // 12, turned round by 180 below. f is 2/3 for cusps 2 and 6 and 1/3 for cusps 3 and 5.
        const double c = ts * 15.0 + (h <= 3 ? h + 2 : d) * 30.0;
        double r = 0.0;
        for (int pass = 0;; ++pass) {
            r = FnMo(radToDeg(y0) * f + c, 360.0);
            // A product of exactly 1 is replaced so that the square root on the next line is not
            // zero.
            const double x = a * std::sin(degToRad(r)) == 1.0 ? 0.0000001 : a * std::sin(degToRad(r));
            // atan(x/sqrt(1-x²)) is the arcsine of x in radians; it is NaN when |x| exceeds 1,
            // where the cusp does not exist.
            const double y = std::atan(x / std::sqrt(1.0 - x * x));
            // Both a missing arcsine and 10000 passes without settling count as failure, which the
            // caller expects computeHouses to answer with Equal houses.
            if (std::isnan(y) || pass == 10000)
                return false;
            const double w = std::fabs(y - y0);
            y0 = y;
            // The cusp has settled once two passes differ by less than 1e-4 radians.
            if (w < 0.0001)
                break;
        }
        const double l = 180.0 - r;
        // Right ascension becomes ecliptic longitude through tan(lon) = tan(RA)/cos(obliquity). At
        // RA 90 or 270 the tangent is infinite, so l itself (90 or -90) is taken.
        double lon = std::fabs(l) == 90.0 ? l : radToDeg(std::atan(std::tan(degToRad(r)) / std::cos(ob)));
        // The arctangent only spans -90 to 90, so 180 comes off when r lies between 90 and 270.
        // Another 180 turns cusps 11 and 12 into 5 and 6, and a third undoes the southern 12-hour
        // shift.
        lon -= (std::fabs(l) < 90.0 ? 180.0 : 0.0) + (h > 3 ? 180.0 : 0.0) + (latDm < 0.0 ? 180.0 : 0.0);
        cusp[h] = Fn_U(lon);
    }
    return true;
}

}  // namespace

TEST(Houses, MidheavenAgainstReference)
{
    // Systems whose cusp 10 is the midheaven; the fixed obliquity of
    // Regiomontanus and Campanus costs up to 40 arc seconds.
    struct Sys { int32_t type; double tolArcsec; };
    const Sys systems[] = {{HS_PLACIDUS, 20}, {HS_PORPHYRY, 20}, {HS_TOPOCENTRIC, 20},
                           {HS_MERIDIAN, 20}, {HS_REGIOMONTANUS, 40}, {HS_CAMPANUS, 40}};
    // Each reference row gives one moment and place, and the midheaven is checked there in every
    // listed system.
    for (const auto& r : loadReferenceTable()) {
        const double T = (r["jd_ut"] - 2451545.0) / 36525.0;
        // Universal time goes from hours to radians: 18:30 gives 18.5·pi/12.
        const double ut = (r["hour"] + r["minute"] / 60.0) * kPi / 12.0;
        // Sideral_Time takes the longitude in radians, converted from degrees.minutes by
        // Degree_Rad.
        const double st = Sideral_Time(T, Degree_Rad(r["lon_dm"]), ut);
        for (const auto& s : systems) {
            SCOPED_TRACE(r.label + " system " + std::to_string(s.type));
            const HouseCusps h = computeHouses(s.type, st, r["lat_dm"], T);
            // Equal houses put cusp 10 at cusp 1 + 270 rather than at the midheaven, so a fallback
            // stops the row here, before the comparison.
            ASSERT_EQ(h.houseType, s.type);
            // angleDiff gives degrees; times 3600 gives arc seconds.
            EXPECT_NEAR(angleDiff(h.cusp[10], r["mc_deg"]) * 3600.0, 0.0, s.tolArcsec);
        }
    }
}

TEST(Houses, OppositeCuspsAndRangeInEverySystem)
{
    // These are degrees.minutes: 66.33 is the polar circle, and 70 and -80 lie beyond it, so the
    // fallback paths are swept as well.
    const double latitudes[] = {0.0, 23.26, 48.51, -33.52, 60.10, -45.0, 66.33, 70.0, -80.0};
    // The init-statement fixes the system's code for the inner loops, and sidereal time runs in
    // 37.5-degree steps, ten values from 0 to 337.5.
    for (const HouseSystem& system : kHouseSystems)
        for (const int32_t type = system.code; double lat : latitudes)
            for (double stDeg = 0.0; stDeg < 360.0; stDeg += 37.5) {
                SCOPED_TRACE("system " + std::to_string(type) + " lat " + std::to_string(lat)
                             + " st " + std::to_string(stDeg));
                // T = 0.24 centuries is 24 years after J2000.0.
                const HouseCusps h = computeHouses(type, degToRad(stDeg), lat, 0.24);
                for (int c = 1; c <= 12; ++c) {
                    ASSERT_GE(h.cusp[c], 0.0);
                    ASSERT_LT(h.cusp[c], 360.0);
                }
                // Cusps 7 to 12 must lie exactly opposite cusps 1 to 6 whatever system or fallback
                // produced them.
                for (int c = 1; c <= 6; ++c)
                    EXPECT_NEAR(angleDiff(h.cusp[c + 6], h.cusp[c] + 180.0), 0.0, 1e-9) << "cusp " << c;
            }
}

TEST(Houses, PolarAndUnsettledCasesFallBackToEqualHouses)
{
    // want is the house type the result must report; 255 is a code that has no row in the table.
    struct Row { const char* name; int32_t type; double lat; double stDeg; double T; int32_t want; };
    const Row rows[] = {
        {"Placidus at 70", HS_PLACIDUS, 70.0, 100.0, 0.0, HS_EQUAL},
        {"Placidus at -70", HS_PLACIDUS, -70.0, 100.0, 0.0, HS_EQUAL},
        {"Placidus at 66.33 still runs", HS_PLACIDUS, 66.33, 100.0, 0.0, HS_PLACIDUS},
        {"no houses at 70 becomes Equal", 255, 70.0, 100.0, 0.0, HS_EQUAL},
        {"Porphyry at 70", HS_PORPHYRY, 70.0, 100.0, 0.0, HS_EQUAL},
        {"Topocentric at 70", HS_TOPOCENTRIC, 70.0, 100.0, 0.0, HS_EQUAL},
        {"Koch inside the polar circle", HS_KOCH, 70.0, 100.0, 0.0, HS_EQUAL},
        {"Koch at 70 where the arcsine exists", HS_KOCH, 70.0, 0.0, 0.0, HS_EQUAL},
        {"Koch at 66.33 still runs", HS_KOCH, 66.33, 100.0, 0.0, HS_KOCH},
        {"Campanus keeps its own at 70", HS_CAMPANUS, 70.0, 100.0, 0.0, HS_CAMPANUS},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const HouseCusps h = computeHouses(r.type, degToRad(r.stDeg), r.lat, r.T);
        EXPECT_EQ(h.houseType, r.want);
        for (int c = 1; c <= 12; ++c)
            EXPECT_FALSE(std::isnan(h.cusp[c])) << "cusp " << c;
        // Only rows expected to give Equal houses are checked for 30-degree spacing from cusp 1.
        // The Porphyry and Topocentric rows check only the reported type and that no cusp is NaN.
        if (r.want == HS_EQUAL && r.type != HS_PORPHYRY && r.type != HS_TOPOCENTRIC) {
            for (int c = 2; c <= 12; ++c)
                EXPECT_NEAR(angleDiff(h.cusp[c], h.cusp[1] + (c - 1) * 30.0), 0.0, 1e-9);
        }
    }
}

TEST(Houses, EqualHousesAndNoHousesCode)
{
    const HouseCusps equal = computeHouses(HS_EQUAL, 1.0, 48.51, 0.1);
    // In Equal houses cusp 10 follows cusp 1 by 270 degrees, that is, 90 degrees behind it, and
    // not the true midheaven.
    EXPECT_NEAR(angleDiff(equal.cusp[10], equal.cusp[1] + 270.0), 0.0, 1e-9);

    const HouseCusps placidus = computeHouses(HS_PLACIDUS, 1.0, 48.51, 0.1);
    // Code 255 keeps its code in houseType but gets exactly the Placidus cusps, compared bit for
    // bit.
    const HouseCusps none = computeHouses(255, 1.0, 48.51, 0.1);
    EXPECT_EQ(none.houseType, 255);
    for (int c = 1; c <= 12; ++c)
        EXPECT_EQ(none.cusp[c], placidus.cusp[c]);
}

// The settings, the options dialog and the pages find a system by its code
// in the table: the rows are in code order, and a code of no system (the
// chart without houses among them) is computed as Placidus and named as before.
TEST(Houses, SystemTableInCodeOrder)
{
    for (size_t i = 0; i < kHouseSystems.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        // Row i carries code i, houseSystem(i) points at that same row, and the name text number
        // is 16 + i.
        EXPECT_EQ(kHouseSystems[i].code, static_cast<int32_t>(i));
        EXPECT_EQ(houseSystem(static_cast<int32_t>(i)), &kHouseSystems[i]);
        EXPECT_EQ(houseSystemNameText(static_cast<int32_t>(i)), 16 + static_cast<int32_t>(i));
    }
    const HouseCusps placidus = computeHouses(HS_PLACIDUS, 1.0, 48.51, 0.1);
    // -1, one past the last row, and 255 all lie outside the table. They get no row, a text number
    // still 16 + code, and the Placidus cusps.
    for (const int32_t code : {-1, static_cast<int32_t>(kHouseSystems.size()), 255}) {
        SCOPED_TRACE("code " + std::to_string(code));
        EXPECT_EQ(houseSystem(code), nullptr);
        EXPECT_EQ(houseSystemNameText(code), 16 + code);
        const HouseCusps h = computeHouses(code, 1.0, 48.51, 0.1);
        for (int c = 1; c <= 12; ++c)
            EXPECT_EQ(h.cusp[c], placidus.cusp[c]) << "cusp " << c;
    }
}

TEST(Houses, AscendantQuadrantSafe)
{
    // On the equator at sidereal time 0 the east point is 0 Cancer.
    EXPECT_NEAR(Fn_U(radToDeg(Ascendant(0.0, 0.0))), 90.0, 1e-12);
    // Half a turn of sidereal time moves the east point half a turn, to 0 Capricorn.
    EXPECT_NEAR(Fn_U(radToDeg(Ascendant(0.0, kPi))), 270.0, 1e-12);
    // Everywhere else the same result as the arctangent-plus-pi form.
    for (double lat = -66.0; lat <= 66.0; lat += 11.0)
        for (double st = 0.05; st < kTwoPi; st += 0.3) {
            // Latitude here is plain degrees, converted with degToRad rather than Degree_Rad.
            const double LAD = degToRad(lat);
            // The old form divides by d, which is 0 on the equator at sidereal time 0. That case
            // is checked exactly above, and this grid starts at 0.05.
            const double d = std::sin(st) * 0.917408 + std::tan(LAD) * 0.397949;
            double old = std::atan(-std::cos(st) / d);
            // The arctangent alone gives -90 to 90 degrees; pi is added when d is positive to
            // reach the other half-circle.
            if (d > 0)
                old += kPi;
            EXPECT_NEAR(angleDiff(radToDeg(Ascendant(LAD, st)), radToDeg(old)), 0.0, 1e-9);
        }
}

TEST(Houses, PlacidusCuspsFollowTheSemiArcIteration)
{
    int compared = 0;
    for (int64_t i = 0; i < 40000; ++i) {
        // 7919 and 104729 share no factor with 40000, so i·7919 mod 40000 and i·104729 mod 40000
        // each visit every value from 0 to 39999 once. Every sidereal-time and latitude step is
        // therefore used, in different pairings.
        const double st = kTwoPi * static_cast<double>((i * 7919) % 40000) / 40000.0;
        // Dividing by 39999 lets the last index reach +66.33 exactly.
        const double lat = -66.33 + 132.66 * static_cast<double>((i * 104729) % 40000) / 39999.0;  // degrees.minutes
        // T runs from -10 to +10 centuries in 101 steps of 0.2.
        const double T = -10.0 + 20.0 * (i % 101) / 100.0;
        double want[7];
        const HouseCusps h = computeHouses(HS_PLACIDUS, st, lat, T);
        // Where the independent iteration fails, computeHouses must have fallen back to Equal
        // houses, and the sample is not counted.
        if (!placidusInDegrees(st, lat, T, want)) {
            ASSERT_EQ(h.houseType, HS_EQUAL) << "st " << st << " lat " << lat;
            continue;
        }
        ASSERT_EQ(h.houseType, HS_PLACIDUS) << "st " << st << " lat " << lat;
        for (int c : {2, 3, 5, 6}) {
            ASSERT_NEAR(angleDiff(h.cusp[c], want[c]), 0.0, 1e-9) << "cusp " << c << " st " << st << " lat " << lat;
            ASSERT_NEAR(angleDiff(h.cusp[c + 6], want[c] + 180.0), 0.0, 1e-9) << "cusp " << c + 6;
        }
        ++compared;
    }
    // At least 39000 of the 40000 samples must settle, so the test cannot pass by failing
    // everywhere.
    EXPECT_GT(compared, 39000);
}
