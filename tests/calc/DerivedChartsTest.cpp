#include "calc/Calc2.h"
#include "calc/Midpoints.h"
#include "calc/Progression.h"
#include "model/Error.h"

#include "ChartFixture.h"
#include "ReferenceTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

namespace selvanta {

std::ostream& operator<<(std::ostream& os, const TDT& dt)
{
    return os << dt.YEAR << "-" << dt.MONTH << "-" << dt.DAY << " " << dt.HOUR << ":" << dt.MIN;
}

namespace {

TEST(Progression, OneDayForEachYearOfAge)
{
    struct Row {
        const char* name;
        TDT birth, chosen, expected;
    };
    const Row rows[] = {
        {"thirty years", {1990, 1, 1, 12, 0}, {2020, 1, 1, 0, 0}, {1990, 1, 31, 12, 0}},
        {"half a year more carries the hours into the next month", {1990, 1, 1, 12, 0}, {2020, 7, 1, 9, 30},
         {1990, 2, 1, 0, 0}},
        {"the birth day itself", {1990, 1, 1, 12, 7}, {1990, 1, 1, 23, 0}, {1990, 1, 1, 12, 7}},
        {"a day later: 24/365 of an hour rounds to 0", {1990, 1, 1, 12, 0}, {1990, 1, 2, 0, 0}, {1990, 1, 1, 12, 0}},
        {"a year carried past the year's end", {1999, 12, 20, 22, 15}, {2011, 12, 20, 0, 0},
         {2000, 1, 1, 22, 15}},
        {"45 years from 20 January 1900 cross its February of 28 days", {1900, 1, 20, 6, 0}, {1945, 1, 20, 0, 0},
         {1900, 3, 6, 6, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ProgressedMoment(row.birth, row.chosen), row.expected);
    }
}

TEST(Progression, ADateBeforeBirthIsRefused)
{
    const TDT birth{1990, 6, 15, 12, 0};
    for (const TDT chosen : {TDT{1990, 6, 14, 23, 59}, TDT{1989, 12, 31, 0, 0}, TDT{1950, 1, 1, 0, 0}}) {
        try {
            ProgressedMoment(birth, chosen);
            ADD_FAILURE() << "accepted " << chosen;
        } catch (const SelvantaError& e) {
            EXPECT_STREQ(e.what(), "The progression date lies before the birth date");
        }
    }
}

// Right ascension of an ecliptic longitude (Meeus, Astronomical Algorithms,
// eq. 13.3, latitude 0), with the mean obliquity of J2000.0.
constexpr double kObliquityDeg = 23.4392911;
double rightAscensionDeg(double lonDeg)
{
    const double l = lonDeg * std::numbers::pi / 180.0, e = kObliquityDeg * std::numbers::pi / 180.0;
    return std::atan2(std::sin(l) * std::cos(e), std::cos(l)) * 180.0 / std::numbers::pi;
}

// The ecliptic longitude that culminates at a right ascension.
double midheavenDeg(double ramcDeg)
{
    const double a = ramcDeg * std::numbers::pi / 180.0, e = kObliquityDeg * std::numbers::pi / 180.0;
    return std::atan2(std::sin(a), std::cos(a) * std::cos(e)) * 180.0 / std::numbers::pi;
}

struct Birth {
    const char* name;
    TDT dt;
    double zone, lg, lt;  // hours.minutes and degrees.minutes, west and north positive
    double zodiac;        // 0 tropical
};

std::unique_ptr<tChart> computedAt(const Birth& b, const TDT& dt)
{
    auto c = makeFixtureChart();
    c->DT = dt;
    c->ADJUST = b.zone;
    c->LG = b.lg;
    c->LT = b.lt;
    c->ZODIAC = b.zodiac;
    Compute.Calc_Chart(*c);
    return c;
}

std::unique_ptr<tChart> progressedAt(const Birth& b, const TDT& chosen)
{
    const auto natal = computedAt(b, b.dt);
    auto c = makeFixtureChart();
    c->DT = ProgressedMoment(b.dt, chosen);
    c->ADJUST = b.zone;
    c->LG = b.lg;
    c->LT = b.lt;
    c->ZODIAC = b.zodiac;
    c->PROGRESSION = ProgressedFrom{natal->TIME, c->DT, c->DT};
    Compute.Calc_Chart(*c);
    return c;
}

const Birth kBirths[] = {
    {"Lodz 1937", {1937, 3, 14, 8, 30}, -1.00, -19.28, 51.46, 0.0},
    {"London at the June solstice", {1975, 6, 21, 23, 45}, 0.00, 0.07, 51.30, 0.0},
    {"Buenos Aires, houses near the equinox", {1990, 9, 23, 3, 10}, 3.00, 58.22, -34.36, 0.0},
    {"Delhi, sidereal", {1962, 12, 2, 14, 0}, -5.30, -77.13, 28.38, 1.0},
};

// A longitude on the tropical zodiac: a sidereal chart keeps its ayanamsa in
// ZODIAC once computed (0 for a tropical one).
double tropicalLG(const tChart& c, int32_t n)
{
    return c.GetPlanetLG(n) + c.ZODIAC;
}

TEST(Progression, AnglesMoveBySolarArcInRightAscension)
{
    for (const Birth& b : kBirths) {
        SCOPED_TRACE(b.name);
        const auto natal = computedAt(b, b.dt);
        const auto progressed = progressedAt(b, {2000, 6, 1, 0, 0});
        // The plain sky of the progressed moment gives the progressed Sun.
        const auto sky = computedAt(b, progressed->DT);
        const double arc = rightAscensionDeg(tropicalLG(*sky, OBJ_SUN)) - rightAscensionDeg(tropicalLG(*natal, OBJ_SUN));
        const double natalRamc = natal->ST * 180.0 / std::numbers::pi;
        const double expected = midheavenDeg(natalRamc + arc) - progressed->ZODIAC;
        EXPECT_NEAR(angleDiff(progressed->GetPlanetLG(OBJ_MIDHEAVEN), expected) * 60.0, 0.0, 1.0)
            << "arc " << arc << ", natal MC " << natal->GetPlanetLG(OBJ_MIDHEAVEN);
        // The planets stay those of the progressed moment.
        EXPECT_DOUBLE_EQ(progressed->GetPlanetLG(OBJ_MOON), sky->GetPlanetLG(OBJ_MOON));

        // Month by month for 30 years the MC moves on by about a degree a
        // year and never jumps (a whole chart cast at each progressed moment
        // turns a full circle a year: 30 degrees a month).
        double previous = progressedAt(b, b.dt)->GetPlanetLG(OBJ_MIDHEAVEN), travelled = 0.0;
        TDT month = b.dt;
        for (int k = 1; k <= 360; ++k) {
            month.addMonths(1);
            const double mc = progressedAt(b, month)->GetPlanetLG(OBJ_MIDHEAVEN);
            const double step = angleDiff(mc, previous);
            ASSERT_GT(step, 0.04) << "month " << k;
            ASSERT_LT(step, 0.12) << "month " << k;
            travelled += step;
            previous = mc;
        }
        EXPECT_NEAR(travelled / 30.0, 1.0, 0.12);
    }
}

TEST(Progression, ACopyMovedToAnotherMomentIsThePlainSky)
{
    const Birth& b = kBirths[0];
    const auto progressed = progressedAt(b, {2000, 6, 1, 0, 0});
    auto copy = makeFixtureChart();
    copy->Assign(*progressed);
    Compute.Calc_Chart(*copy);
    EXPECT_DOUBLE_EQ(copy->GetPlanetLG(OBJ_MIDHEAVEN), progressed->GetPlanetLG(OBJ_MIDHEAVEN));
    copy->DT.addHours(1);
    Compute.Calc_Chart(*copy);
    EXPECT_DOUBLE_EQ(copy->ST, computedAt(b, copy->DT)->ST);
}

TEST(Midpoints, ShorterArcBetweenTwoLongitudes)
{
    struct Row {
        const char* name;
        double a, b, expected;
    };
    const Row rows[] = {
        {"plain", 100, 200, 150},          {"exactly opposite", 0, 180, 90},
        {"across Aries", 350, 100, 45},   {"across Aries onto 0", 10, 350, 0},
        {"the same point", 123.5, 123.5, 123.5}, {"other order across Aries", 100, 350, 45},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_DOUBLE_EQ(MidpointLongitude(row.a, row.b), row.expected);
    }
}

TEST(Midpoints, CompositePairsObjectsByNumber)
{
    auto first = makeFixtureChart(false);  // no asteroids 25..29: a shorter list
    auto second = makeFixtureChart(true);
    auto composite = makeFixtureChart(true);
    first->GetPlanet(1)->SetLong(100);
    second->GetPlanet(1)->SetLong(200);
    first->GetPlanet(2)->SetLong(350);
    second->GetPlanet(2)->SetLong(100);
    first->GetPlanet(14)->SetLong(10);  // a house cusp like any object
    second->GetPlanet(14)->SetLong(350);
    second->GetPlanet(26)->SetLong(77);  // only the second chart has it
    first->GetPlanet(50)->SetLong(100);   // fixed stars at their catalogue place
    second->GetPlanet(50)->SetLong(120);
    second->TIME = 1.0;                   // a century of precession in the second chart
    second->GetPlanet(5)->RETRO = true;
    composite->Assign(*second);
    composite->GetPlanet(5)->RETRO = true;  // the copy of the second chart had it
    composite->TIME = second->TIME;
    MakeComposite(*first, *second, *composite);
    EXPECT_EQ(composite->CHARTTYPE, ChartType::Composite);
    EXPECT_DOUBLE_EQ(composite->GetPlanetLG(1), 150);
    EXPECT_DOUBLE_EQ(composite->GetPlanetLG(2), 45);
    EXPECT_DOUBLE_EQ(composite->GetPlanetLG(14), 0);
    EXPECT_DOUBLE_EQ(composite->GetPlanetLG(26), 77);
    EXPECT_DOUBLE_EQ(composite->GetPlanetLG(50), (100 + 120 + 1.391) / 2);  // the midpoint, not moved again
    EXPECT_DOUBLE_EQ(composite->GetPlanetLG(49),  // derived: the midpoint too, not its recipe
                     MidpointLongitude(first->GetPlanetLG(49), second->GetPlanetLG(49)));
    EXPECT_FALSE(composite->GetRetro(5));  // a midpoint does not move
}

TEST(Midpoints, TwoIdenticalChartsGiveTheChart)
{
    auto a = makeFixtureChart();
    auto b = makeFixtureChart();
    auto composite = makeFixtureChart();
    for (int32_t i = 1; i <= a->GetCount(); ++i) {
        if (a->GetItems(i).CALCTYPE == CALC_STORED) {
            a->GetItems(i).SetLong(i * 13.7);
            b->GetItems(i).SetLong(i * 13.7);
        }
    }
    MakeComposite(*a, *b, *composite);
    for (int32_t i = 1; i <= a->GetCount(); ++i)
        EXPECT_NEAR(composite->GetItems(i).GetLong(), a->GetItems(i).GetLong(), 1e-9) << a->GetItems(i).NUM;
}

}  // namespace
}  // namespace selvanta
