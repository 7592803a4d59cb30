/*
 * Exercises Calc_Chart and its helpers on fixture charts built through chartAt, which sets local
 * date and time, zone, longitude and latitude before each computation. The checks compare Julian
 * day, sidereal time, Midheaven and Sun against a reference table. They then cover date repair and
 * universal time, the range of Time_To_Date, retrograde flags, the sidereal offset kept in ZODIAC
 * over repeated runs, the polar fallback to equal houses, charts lacking objects, single-object
 * updates and sign conversion. The last tests set the Kepler solver and the batched asteroid
 * computation against plain one-at-a-time formulas over thousands of points.
 */
#include "calc/Asteroids.h"
#include "calc/Calc2.h"
#include "calc/CalcMath.h"
#include "calc/Houses.h"
#include "calc/PlanetSeries.h"
#include "model/Chart.h"
#include "model/AngleFunctions.h"
#include "model/Error.h"

#include "ChartFixture.h"
#include "ReferenceTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace selvanta;

namespace {

// Zone, longitude and latitude default to 0; each call builds a fresh fixture chart, so no two
// charts made here share state.
std::unique_ptr<tChart> chartAt(int y, int m, int d, int h, int min, double zone = 0.0,
                                double lg = 0.0, double lt = 0.0)
{
    auto c = makeFixtureChart();
    c->DT = TDT::fromFields(y, m, d, h, min);
    c->ADJUST = zone;
    c->LG = lg;
    c->LT = lt;
    return c;
}

}  // namespace

TEST(CalcChart, ResultsAndReferenceMoments)
{
    // Each reference row holds the date fields, longitude and latitude in degrees.minutes, and the
    // expected values, looked up by name.
    for (const auto& r : loadReferenceTable()) {
        SCOPED_TRACE(r.label);
        auto c = chartAt(int(r["year"]), int(r["month"]), int(r["day"]), int(r["hour"]), int(r["minute"]),
                         0.0, r["lon_dm"], r["lat_dm"]);
        Compute.Calc_Chart(*c);
        EXPECT_TRUE(c->COMPUTED);
        EXPECT_NEAR(c->JULIANDAY, r["jd_ut"], 1e-6);
        // TIME counts Julian centuries of 36525 days from JD 2451545.0, so the two fields must
        // agree.
        EXPECT_NEAR(c->JULIANDAY, c->TIME * 36525.0 + 2451545.0, 1e-6);
        // Local sidereal hours are the Greenwich value less longitude over 15, which treats east
        // as negative; degMinToDecimal first turns the degrees.minutes field into decimal degrees.
        const double lmstHours = r["gmst_h"] - degMinToDecimal(r["lon_dm"]) / 15.0;
        // One degree of sidereal angle is 240 seconds of time, so the tolerance is 0.02 seconds.
        // The Midheaven is held to 20 arcseconds and the Sun to 0.015 degrees.
        EXPECT_NEAR(angleDiff(radToDeg(c->ST), lmstHours * 15.0) * 240.0, 0.0, 0.02);  // seconds of time
        EXPECT_NEAR(angleDiff(c->GetPlanetLG(OBJ_MIDHEAVEN), r["mc_deg"]) * 3600.0, 0.0, 20.0);
        EXPECT_NEAR(angleDiff(c->GetPlanetLG(OBJ_SUN), r["sun"]), 0.0, 0.015);
        // Every object, derived ones included, must leave the computation with a longitude in [0,
        // 360).
        for (const auto& item : c->LIST) {
            const double lon = item->GetLong();
            EXPECT_TRUE(lon >= 0.0 && lon < 360.0) << "object " << item->NUM << " at " << lon;
        }
    }
}

TEST(CalcChart, DateRepairsAndUniversalTime)
{
    struct Row { const char* name; int y, m, d, h, min; double zone; double jd; TDT keeps; };
    // Year 50 becomes 2000 and zero months and days become 1, and the repaired fields are written
    // back into DT. The zone is hours.minutes added to local time: 23:30 at +5.00 is 04:30 on the
    // 15th, and 02:00 at −5.30 is 20:30 on the 14th, while DT keeps the local time.
    const Row rows[] = {
        {"year below 100 is 2000", 50, 1, 1, 0, 0, 0.0, 2451544.5, TDT{2000, 1, 1, 0, 0}},
        {"month 0 is January", 2024, 0, 1, 12, 0, 0.0, 2460311.0, TDT{2024, 1, 1, 12, 0}},
        {"day 0 is the first", 2024, 1, 0, 0, 0, 0.0, 2460310.5, TDT{2024, 1, 1, 0, 0}},
        {"23:30 at zone +5.00 is 04:30 next day", 2024, 6, 14, 23, 30, 5.00, 2460476.6875, TDT{2024, 6, 14, 23, 30}},
        {"02:00 at zone -5.30 is 20:30 the day before", 2024, 6, 15, 2, 0, -5.30, 2460476.3541667, TDT{2024, 6, 15, 2, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto c = chartAt(r.y, r.m, r.d, r.h, r.min, r.zone);
        Compute.Calc_Chart(*c);
        EXPECT_NEAR(c->JULIANDAY, r.jd, 1e-6);
        EXPECT_EQ(c->DT, r.keeps);
    }
}

TEST(CalcChart, TimeBackToDate)
{
    TDT dt;
    // TIME 0 maps back to noon on 1 January 2000, the zero point of TIME.
    Compute.Time_To_Date(dt, 0.0);
    EXPECT_EQ(dt, (TDT{2000, 1, 1, 12, 0}));
    EXPECT_THROW(Compute.Time_To_Date(dt, -20.0), RangeError);  // before year 1
    EXPECT_THROW(Compute.Time_To_Date(dt, 80.5), RangeError);   // after year 9999

    auto c = chartAt(2024, 13, 1, 0, 0);  // month 13 counts on into the next year
    EXPECT_NO_THROW(Compute.Calc_Chart(*c));
    // Month 14 is refused with RangeError, whereas 13 was carried forward.
    c->DT.MONTH = 14;
    EXPECT_THROW(Compute.Calc_Chart(*c), RangeError);
}

TEST(CalcChart, RetrogradeFlagsOnAKnownDay)
{
    // 2024-04-08: Mercury retrograde (1 to 25 April), every other planet direct.
    auto c = chartAt(2024, 4, 8, 12, 0);
    Compute.Calc_Chart(*c);
    // Objects 3 to 10 are checked, and only 3 may carry the flag on this day.
    for (int32_t n = 3; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(c->GetRetro(n), n == 3);
    }
}

TEST(CalcChart, SiderealZodiac)
{
    auto tropical = chartAt(1987, 11, 23, 3, 45, 0.0, -151.13, -33.52);
    auto sidereal = chartAt(1987, 11, 23, 3, 45, 0.0, -151.13, -33.52);
    // Before computing, a nonzero ZODIAC requests the sidereal zodiac. Afterwards it holds the
    // offset in degrees, 23.8530556 plus 1.391 per century of TIME, while a tropical chart keeps
    // 0.
    sidereal->ZODIAC = 1.0;
    Compute.Calc_Chart(*tropical);
    Compute.Calc_Chart(*sidereal);
    EXPECT_EQ(tropical->ZODIAC, 0.0);
    const double ayanamsa = 23.8530556 + 1.391 * sidereal->TIME;
    EXPECT_NEAR(sidereal->ZODIAC, ayanamsa, 1e-12);
    // Objects 1 to 24 must sit exactly that offset lower, within 1e-9.
    for (int32_t n = 1; n <= 24; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(angleDiff(sidereal->GetPlanetLG(n), tropical->GetPlanetLG(n) - ayanamsa), 0.0, 1e-9);
    }
    for (int32_t n = 25; n <= 29; ++n)  // the asteroids stay tropical
        EXPECT_NEAR(sidereal->GetPlanetLG(n), tropical->GetPlanetLG(n), 1e-12) << n;
}

TEST(CalcChart, RecomputingASiderealChartKeepsEveryPosition)
{
    auto c = chartAt(1969, 7, 20, 20, 17, 0.0, 80.39, 28.31);
    c->ZODIAC = 1.0;
    Compute.Calc_Chart(*c);
    std::vector<double> first;
    for (const auto& item : c->LIST)
        first.push_back(item->GetLong());
    // A fixed star catalogued at 100.0 shows its sidereal place once.
    EXPECT_NEAR(c->GetPlanetLG(50), 100.0 - 23.8530556, 1e-9);

    // In the sidereal run, the star's 1.391·TIME of precession cancels the same term in the
    // offset, leaving 100 − 23.8530556 at any date. Two more runs must leave the star and every
    // other object where the first run put them.
    Compute.Calc_Chart(*c);
    Compute.Calc_Chart(*c);
    for (size_t i = 0; i < c->LIST.size(); ++i)
        EXPECT_NEAR(c->LIST[i]->GetLong(), first[i], 1e-9) << "object " << c->LIST[i]->NUM;

    // Tropical, the star keeps its precession: 100 + 1.391·TIME.
    c->ZODIAC = 0.0;  // the same chart turned tropical: the star moves back
    Compute.Calc_Chart(*c);
    EXPECT_NEAR(c->GetPlanetLG(50), 100.0 + 1.391 * c->TIME, 1e-9);
}

TEST(CalcChart, PolarLatitudesFallBackToEqualHouses)
{
    struct Row { const char* name; int32_t type; double lt; int32_t want; };
    // Each row sets HOUSETYPE and the LT field; the listed systems must come back as HS_EQUAL at
    // 66.33 or 70, Regiomontanus keeps its own, and no cusp may be NaN.
    const Row rows[] = {
        {"Placidus just inside the limit, unsettled", HS_PLACIDUS, 66.33, HS_EQUAL},
        {"Porphyry follows", HS_PORPHYRY, 66.33, HS_EQUAL},
        {"Topocentric follows", HS_TOPOCENTRIC, 66.33, HS_EQUAL},
        {"Placidus at 70", HS_PLACIDUS, 70.0, HS_EQUAL},
        {"Koch at 70", HS_KOCH, 70.0, HS_EQUAL},
        {"Regiomontanus at 70 keeps its own", HS_REGIOMONTANUS, 70.0, HS_REGIOMONTANUS},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto c = chartAt(1900, 1, 1, 12, 0, 0.0, 9.42, r.lt);
        c->HOUSETYPE = r.type;
        Compute.Calc_Chart(*c);
        EXPECT_EQ(c->HOUSETYPE, r.want);
        for (int32_t h = 1; h <= 12; ++h)
            EXPECT_FALSE(std::isnan(c->GetHouseLG(h)));
    }
}

TEST(CalcChart, ObjectsMissingFromTheChartAreSkipped)
{
    // Fixture without objects 25 to 29: the computation must skip them rather than fail, and
    // object 25 is still absent afterwards.
    auto c = makeFixtureChart(false);
    c->DT = TDT::fromFields(2000, 1, 1, 12, 0);
    EXPECT_NO_THROW(Compute.Calc_Chart(*c));
    EXPECT_EQ(c->GetPlanet(25), nullptr);

    tChart bare;  // only the Sun and the cusps
    bare.AddPlanet(1);
    for (int32_t n = 13; n <= 24; ++n)
        bare.AddPlanet(n);
    // With no other objects present, the Sun alone must still land within 0.05 of 280.4 at noon on
    // 1 January 2000.
    bare.DT = TDT::fromFields(2000, 1, 1, 12, 0);
    Compute.Calc_Chart(bare);
    EXPECT_NEAR(bare.GetPlanetLG(1), 280.4, 0.05);
}

TEST(CalcChart, SingleObjectPositions)
{
    auto c = chartAt(2000, 1, 1, 12, 0);
    Compute.Calc_Chart(*c);
    const double mars = c->GetPlanetLG(5);
    // Set by hand to show that Position_Planets for object 5 rewrites only its longitude: LAT and
    // RETRO survive, and the zeroed Venus (4) is left alone.
    c->GetPlanet(5)->LAT = 99.0;
    c->GetPlanet(5)->RETRO = true;
    c->GetPlanet(2)->SetLong(0.0);
    c->GetPlanet(4)->SetLong(0.0);
    Compute.Position_Planets(*c, 0.0, 5);
    EXPECT_NEAR(c->GetPlanetLG(5), mars, 1e-12);
    EXPECT_EQ(c->GetPlanet(5)->LAT, 99.0);
    EXPECT_TRUE(c->GetPlanet(5)->RETRO);
    EXPECT_EQ(c->GetPlanetLG(4), 0.0);
    Compute.Position_Planets(*c, 0.0, 11);  // the apogee rewrites the Moon too
    EXPECT_GT(c->GetPlanetLG(2), 0.0);
}

TEST(CalcChart, AsteroidRetrogradeFollowsTheLastComputation)
{
    auto c = chartAt(2000, 1, 1, 12, 0);
    Compute.Calc_Chart(*c);
    // Find, over a year, one asteroid whose flag changes; each flag must
    // describe the moment last computed.
    for (int day = 1; day <= 360; day += 7) {
        c->DT = TDT::normalized(2000, 1, day, 12, 0);
        Compute.Calc_Chart(*c);
        const double now = c->GetPlanetLG(26);
        // A second chart one day later: the flag must be true exactly when object 26 moves
        // backward over that day.
        auto next = chartAt(c->DT.YEAR, c->DT.MONTH, c->DT.DAY + 1, 12, 0);
        Compute.Calc_Chart(*next);
        EXPECT_EQ(c->GetRetro(26), angleDiff(next->GetPlanetLG(26), now) < 0.0) << "day " << day;
    }
}

TEST(CalcChart, SignOfALongitude)
{
    struct Row { const char* name; double lon; int32_t sign; double inSign; };
    // The in-sign part is degrees.minutes: 29.99 is 29° plus 0.99·60 = 59.4 minutes, giving 29.59,
    // and 45.5 is sign 2 at 15°30', giving 15.30.
    const Row rows[] = {
        {"0", 0.0, 1, 0.0}, {"29.99", 29.99, 1, 29.59}, {"30", 30.0, 2, 0.0},
        {"359.9", 359.9, 12, 29.54}, {"360 is Aries", 360.0, 1, 0.0}, {"45.5", 45.5, 2, 15.30},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        int32_t sign = 0;
        double in = 0;
        Compute.Convert_Sign(r.lon, sign, in, 2);
        EXPECT_EQ(sign, r.sign);
        EXPECT_EQ(Compute.Sign_Number(r.lon), r.sign);
        EXPECT_NEAR(in, r.inSign, 1e-9);
    }
}

// The flags skip the day-later position where the body stands far from its
// stations; over two thousand years and beyond they must agree with it.
TEST(CalcChart, RetrogradeFlagsAgreeWithTheDayLaterPositions)
{
    constexpr double kDayInCenturies = 1.0 / 36525.0;
    auto c = chartAt(2000, 1, 1, 0, 0);
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        // Dates spread by multiplying i: years 800 to 3199, every month, any hour and minute, and
        // days 1 to 28 so that each is valid in every month.
        c->DT = TDT::fromFields(800 + (i * 7919) % 2400, 1 + i % 12, 1 + (i * 31) % 28, (i * 13) % 24, (i * 37) % 60);
        Compute.Calc_Chart(*c);
        TPLARRAY later{}, lat{};
        // Planets one day later come from PrPositionPlanets at JULIANDAY + 1, and the asteroids
        // from asteroidLongitude with the Earth vector one day on.
        PrPositionPlanets(later, lat, c->JULIANDAY + 1.0, 0);
        const TCOORD earthLater = earthVector(c->TIME + kDayInCenturies);
        for (int32_t n : {3, 4, 5, 6, 7, 8, 9, 10, 25, 26, 27, 28, 29}) {
            const double next = n <= 10 ? later[n] : asteroidLongitude(n, c->TIME + kDayInCenturies + 1.0, earthLater);
            // The flag must match the sign of the one-day motion for every date and object; ASSERT
            // stops at the first mismatch, which the message locates.
            ASSERT_EQ(c->GetRetro(n), angleDiff(next, c->GetPlanetLG(n)) < 0.0)
                << "object " << n << " on " << c->DT.YEAR << "-" << c->DT.MONTH << "-" << c->DT.DAY;
            ++checked;
        }
    }
    // 13 objects for each of 20000 dates.
    EXPECT_EQ(checked, 20000 * 13);
}

namespace {

// Kepler's equation as it was solved: always twelve fixed-point steps.
struct KeplerProbe : tAstroids {
    // ElementsAt gives empty elements; trueAnomaly instead writes EL directly, calls Equ_De_Kepler
    // and reads TRUE_ANOMALY back.
    OrbitElements ElementsAt(double) const override { return {}; }
    double trueAnomaly(double e, double meanAnomaly)
    {
        EL.eccentricity = e;
        EL.meanAnomalyRad = meanAnomaly;
        EL.semiMajorAxisAu = 1.0;
        Equ_De_Kepler();
        return TRUE_ANOMALY;
    }
};

double twelveStepTrueAnomaly(double e, double meanAnomaly)
{
    // Fixed-point form of Kepler's equation E = M + e·sin E, started at E = M and run exactly
    // twelve times with no convergence test.
    double E = meanAnomaly;
    for (int i = 0; i < 12; ++i)
        E = e * std::sin(E) + meanAnomaly;
    // True anomaly from the eccentric anomaly by tan(v/2) = sqrt((1+e)/(1−e))·tan(E/2).
    return 2.0 * std::atan(std::tan(E / 2.0) * std::sqrt((1.0 + e) / (1.0 - e)));
}

}  // namespace

TEST(CalcChart, KeplerStopsOnlyWhereTwelveStepsChangeNothing)
{
    // The eccentricities of the Earth, Vesta, Mercury, Juno and Chiron, and beyond.
    for (const double e : {0.0, 0.0167, 0.0903, 0.2056, 0.2562, 0.3823, 0.45}) {
        // 20001 mean anomalies from −30 to 30 radians for each eccentricity, compared modulo 2π to
        // within 1e-9 degrees.
        for (int i = 0; i <= 20000; ++i) {
            const double m = -30.0 + 60.0 * i / 20000.0;  // radians, several turns
            KeplerProbe probe;
            ASSERT_NEAR(radToDeg(std::remainder(probe.trueAnomaly(e, m) - twelveStepTrueAnomaly(e, m), kTwoPi)), 0.0,
                        1e-9)
                << "e " << e << " M " << m;
        }
    }
}

// The chart computes the Earth and its asteroids side by side with vector
// sines; every value must stay that of the one-body computation.
TEST(CalcChart, AsteroidsSideBySideAgreeWithOneAtATime)
{
    const int all[] = {25, 26, 27, 28, 29};
    for (int i = 0; i < 20000; ++i) {
        const double time = -12.0 + 24.0 * i / 20000.0 + 1e-7 * (i % 7);  // years 800 to 3200
        const int count = i % 6;                                             // 0 to 5 asteroids
        // Takes the last count entries of all: a count of 2 gives 28 and 29, and a count of 0
        // gives an empty batch.
        const int* nums = all + (5 - count);
        double lon[5];
        TCOORD earth;
        asteroidLongitudes(time, nums, count, lon, earth);
        const TCOORD one = earthVector(time);
        // The batched Earth vector must match earthVector in direction within 1e-9 degrees and in
        // length within 1e-11.
        ASSERT_NEAR(radToDeg(std::remainder(std::atan2(earth.Y, earth.X) - std::atan2(one.Y, one.X), kTwoPi)), 0.0, 1e-9)
            << "T " << time;
        ASSERT_NEAR(std::hypot(earth.X, earth.Y), std::hypot(one.X, one.Y), 1e-11) << "T " << time;
        // Each asteroid in the batch must match its one-at-a-time longitude computed from that
        // same Earth vector.
        for (int k = 0; k < count; ++k)
            ASSERT_NEAR(angleDiff(lon[k], asteroidLongitude(nums[k], time + 1.0, one)), 0.0, 1e-9)
                << "object " << nums[k] << " T " << time;
    }
}
