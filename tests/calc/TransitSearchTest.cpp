#include "calc/AspectTable.h"
#include "calc/Calc2.h"
#include "calc/TransitSearch.h"
#include "model/Error.h"

#include "AspectFixture.h"
#include "ChartFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace selvanta;

namespace {

constexpr double kDay = 1.0 / 36525.0;

double seriesLongitude(int b, double T)
{
    return tTransitsBase().seriesLongitude(b, T);
}

double modelLongitude(int b, double T)
{
    return tTransitsBase().sampleLongitude(b, T);
}

double timeOf(const TDT& dt)
{
    auto c = makeFixtureChart(false);
    c->DT = dt;
    return Compute.Time_From_2000(*c, dt.HOUR + dt.MIN / 100.0);
}

std::unique_ptr<tTransitParms> parmsFor(TDT start, int32_t months, std::initializer_list<int> bodies)
{
    auto p = std::make_unique<tTransitParms>();
    p->DT = start;
    p->PERIOD = months;
    for (const int b : bodies)
        p->YESNO[b] = true;
    return p;
}

std::unique_ptr<tChart> natalChart()
{
    auto c = makeFixtureChart();
    c->DT = TDT::fromFields(1987, 11, 23, 3, 45);
    c->LG = -151.13;
    c->LT = -33.52;
    Compute.Calc_Chart(*c);
    showAll(*c);
    return c;
}

std::string describe(const tTransitrec& r)
{
    return "body " + std::to_string(r.PLANET1) + " to " + std::to_string(r.PLANET2) + " entry " +
           std::to_string(r.SORT) + " on " + std::to_string(r.DT.YEAR) + "-" + std::to_string(r.DT.MONTH) + "-" +
           std::to_string(r.DT.DAY);
}

}  // namespace

TEST(TransitSearch, CompareFindsAPointBetweenTwoPositions)
{
    struct Row {
        const char* name;
        double lower, upper, key, orb;
        int expected;
    };
    const Row rows[] = {
        {"forward, inside", 10.0, 12.0, 11.0, 0.0, 1},
        {"forward, outside", 10.0, 12.0, 13.0, 0.0, 0},
        {"forward, within the widening", 10.0, 12.0, 12.2, 0.3, 1},
        {"backward, inside", 12.0, 10.0, 11.0, 0.3, -1},
        {"backward, outside", 12.0, 10.0, 9.0, 0.3, 0},
        {"across 0 Aries", 359.5, 0.5, 0.1, 0.3, 1},
        {"across 0 Aries, before it", 359.0, 1.0, 359.5, 0.3, 1},
        {"key given above 360", 10.0, 12.0, 371.0, 0.0, 1},
        {"opposite side of the circle", 10.0, 12.0, 191.0, 0.3, 0},
        {"forward across 0 Aries, just short of the later sample", 347.7, 0.12, 359.87, 0.3, 1},
        {"forward across 0 Aries, within the later widening", 347.7, 0.12, 0.3, 0.3, 1},
        {"forward across 0 Aries, within the earlier widening", 347.7, 0.12, 347.5, 0.3, 1},
        {"forward across 0 Aries, past the widening", 347.7, 0.12, 0.5, 0.3, 0},
        {"forward from just past 0 Aries, point just before it", 0.12, 12.5, 359.87, 0.3, 1},
        {"forward to just short of 0 Aries, point just past it", 347.5, 359.9, 0.1, 0.3, 1},
        {"backward across 0 Aries, point past it", 1.5, 359.5, 0.238, 0.3, -1},
        {"backward across 0 Aries, point before it", 1.5, 359.5, 359.7, 0.3, -1},
        {"backward across 0 Aries, within the widening", 1.5, 359.5, 359.3, 0.3, -1},
        {"backward across 0 Aries, outside", 1.5, 359.5, 2.0, 0.3, 0},
        {"backward from just past 0 Aries, point just before it", 0.12, 358.0, 0.3, 0.3, -1},
        {"backward to just past 0 Aries, point just before it", 12.5, 0.12, 359.87, 0.3, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(tTransits::Compare(r.lower, r.upper, r.key, r.orb), r.expected);
    }
}

// The search remembers the longitudes it computed: what it gives back from
// memory is bit for bit what it would compute, for each body and model, also
// where more moments are asked than it keeps.
TEST(TransitSearch, RememberedLongitudesAreTheComputedOnes)
{
    std::vector<double> moments;
    for (int i = 0; i < 300; ++i)
        moments.push_back(0.25 + i * 0.37 * kDay);
    tTransitsBase search;
    int64_t asked = 0;
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < moments.size(); ++i) {
            const double T = moments[round == 0 ? i : moments.size() - 1 - i];
            for (int b = 1; b <= 10; ++b) {
                SCOPED_TRACE("body " + std::to_string(b) + " round " + std::to_string(round));
                EXPECT_EQ(search.sampleLongitude(b, T), tTransitsBase().sampleLongitude(b, T));
                EXPECT_EQ(search.seriesLongitude(b, T), tTransitsBase().seriesLongitude(b, T));
                asked += 2;
            }
        }
    EXPECT_LT(search.EVALUATIONS(), asked * 3 / 4);
}

TEST(TransitSearch, SamplingStepAndSamples)
{
    struct Row {
        const char* name;
        std::initializer_list<int> bodies;
        int32_t step;
        int32_t last;
    };
    const Row rows[] = {
        {"Moon", {1, 2, 10}, 1, 33},
        {"Mercury", {1, 3, 7}, 4, 9},
        {"Venus", {4, 9}, 6, 6},
        {"Mars", {5, 6}, 8, 5},
        {"slow bodies only", {1, 6, 7}, 16, 3},
    };
    InstalledAspectOptions o;
    auto natal = natalChart();
    // 2025-03-01 0:00 UT is JD 2460735.5; the samples start a day earlier.
    const double begin = (2460735.5 - 1.0 - 2451545.0) / 36525.0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        tTransits search;
        tTransitsCollection list;
        search.Calc(*natal, list, *parmsFor({2025, 3, 1, 13, 30}, 1, r.bodies), installedOrbs());
        EXPECT_EQ(search.POSSTEP, r.step);
        EXPECT_EQ(search.POSEND, r.last);
        ASSERT_EQ(search.POSITIONS.size(), size_t(r.last) + 1);
        EXPECT_NEAR(search.TIMEBEGIN, begin, 1e-12);
        EXPECT_NEAR(search.POSITIONS.front().TIME, begin, 1e-12);
        EXPECT_NEAR(search.POSITIONS.back().TIME, begin + r.last * r.step * kDay, 1e-12);
        EXPECT_NEAR(search.TIMEEND - search.TIMEBEGIN, 32.0 * kDay, 1e-12);
        // The refinement takes the samples for its own positions at those moments.
        for (const tPosRec& s : search.POSITIONS)
            for (const int b : r.bodies)
                EXPECT_EQ(s.PLANETS[size_t(b)], modelLongitude(b, s.TIME)) << "body " << b << " at " << s.TIME;
    }
}

TEST(TransitSearch, SameDayAndPlanetsAddedOnce)
{
    tTransitsCollection list;
    tTransitrec a;
    a.PLANET1 = 3;
    a.PLANET2 = 5;
    a.SORT = 1;
    a.DT = {2025, 3, 1, 2, 0};
    EXPECT_EQ(list.Add(a), 0);
    tTransitrec later = a;
    later.DT.HOUR = 23;
    later.SORT = 10;
    EXPECT_TRUE(list.Holds(later));
    EXPECT_EQ(list.Add(later), 0);
    EXPECT_EQ(list[0].SORT, 1);  // the first found stays
    tTransitrec other = a;
    other.PLANET2 = 6;
    EXPECT_EQ(list.Add(other), 1);
    tTransitrec nextDay = a;
    nextDay.DT.DAY = 2;
    EXPECT_FALSE(list.Holds(nextDay));
    EXPECT_EQ(list.Add(nextDay), 2);
    EXPECT_EQ(list.Count(), 3);
}

TEST(TransitSearch, NegativePeriodIsARangeError)
{
    auto natal = natalChart();
    tTransits search;
    tTransitsCollection list;
    EXPECT_THROW(search.Calc(*natal, list, *parmsFor({2025, 3, 1, 0, 0}, -1, {1}), installedOrbs()), RangeError);
}

// A year with every moving body against a full chart: every reported moment
// is exact in the search's own model and inside the period, the orb limits
// lie at the orb, and every crossing a fine scan finds is reported, those
// of Mercury and Venus moving backward included.
TEST(TransitSearch, YearOfAllBodies)
{
    InstalledAspectOptions o;
    auto natal = natalChart();
    tTransits search;
    tTransitsCollection list;
    search.Calc(*natal, list, *parmsFor({2025, 1, 1, 0, 0}, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), installedOrbs());
    ASSERT_GT(list.Count(), 100);

    int retrogradeInner = 0;
    for (const tTransitrec& r : list) {
        SCOPED_TRACE(describe(r));
        const double point = natal->GetPlanetLG(r.PLANET2) + ASMA[size_t(r.SORT)];
        EXPECT_LT(std::fabs(std::remainder(point - modelLongitude(r.PLANET1, r.TIME), 360.0)), 0.01);
        EXPECT_GT(r.TIME, search.TIMEBEGIN - kDay);
        EXPECT_LT(r.TIME, search.TIMEEND + kDay);
        EXPECT_EQ(r.ORB, o.options.GetTransitOrb(r.PLANET1, aspectOfEntry(r.SORT)));
        EXPECT_LE(r.BEGINDT, r.DT);
        EXPECT_LE(r.DT, r.ENDDT);
        const double exact = seriesLongitude(r.PLANET1, r.TIME);
        for (const TDT& limit : {r.BEGINDT, r.ENDDT}) {
            const double away = std::fabs(std::remainder(seriesLongitude(r.PLANET1, timeOf(limit)) - exact, 360.0));
            EXPECT_NEAR(away, r.ORB, 0.02);
        }
        if ((r.PLANET1 == 3 || r.PLANET1 == 4) && r.RETRO)
            ++retrogradeInner;
    }
    EXPECT_GT(retrogradeInner, 0);
    // One crossing is reported once, also when found from two samples
    // either side of midnight.
    for (int i = 0; i < list.Count(); ++i)
        for (int j = i + 1; j < list.Count(); ++j)
            EXPECT_FALSE(list[i].PLANET1 == list[j].PLANET1 && list[i].PLANET2 == list[j].PLANET2 &&
                         std::fabs(list[i].TIME - list[j].TIME) < 0.05 * kDay)
                << describe(list[i]) << " and " << describe(list[j]);

    const double step[11] = {0, 0.5, 0.05, 0.25, 0.5, 1, 1, 1, 1, 1, 1};
    for (int b = 1; b <= 10; ++b) {
        for (const int k : {1, 10}) {
            for (int n = 1; n <= 24; ++n) {
                const double point = natal->GetPlanetLG(n) + ASMA[size_t(k)];
                const auto f = [&](double T) { return std::remainder(point - modelLongitude(b, T), 360.0); };
                double t0 = search.TIMEBEGIN;
                double f0 = f(t0);
                for (double t1 = t0 + step[b] * kDay; t1 <= search.TIMEEND; t1 += step[b] * kDay) {
                    const double f1 = f(t1);
                    if (f0 * f1 <= 0.0 && std::fabs(f0) < 90.0 && std::fabs(f1) < 90.0) {
                        const double root = t0 + (t1 - t0) * f0 / (f0 - f1);
                        TDT day;
                        Compute.Time_To_Date(day, root);
                        ReConvertDateTime(day);
                        bool found = false;
                        for (const tTransitrec& r : list)
                            found = found || (r.PLANET1 == b && r.PLANET2 == n &&
                                              (std::fabs(r.TIME - root) < 0.01 * kDay ||
                                               (r.DT.YEAR == day.YEAR && r.DT.MONTH == day.MONTH && r.DT.DAY == day.DAY)));
                        EXPECT_TRUE(found) << "body " << b << " entry " << k << " to " << n << " at JD "
                                           << root * 36525.0 + 2451545.0;
                    }
                    t0 = t1;
                    f0 = f1;
                }
            }
        }
    }
}

// The begin and end moments are those of the step-by-step search (out in
// steps until the orb is left, then back and forth, each distance
// computed): every body, every aspect, narrow and wide orbs, two centuries
// apart.
TEST(TransitSearch, OrbLimitsAsStepByStep)
{
    const auto stepByStep = [](const tTransitrec& r, double direction) {
        const int b = r.PLANET1;
        const double p = seriesLongitude(b, r.TIME);
        const auto distance = [&](double T) { return std::remainder(seriesLongitude(b, T) - p, 360.0); };
        const auto beyond = [&](double T) {
            const double d = distance(T);
            return d < 0.0 ? d + r.ORB : d - r.ORB;
        };
        const double f = b <= 2 ? 8.0 : (b <= 4 ? 6.0 : (b <= 6 ? 2.0 : 1.0));
        double T = r.TIME;
        double s = direction * b / (f * 36525.0);
        for (int step = 0; step <= 100; ++step) {
            T += s;
            if (std::fabs(distance(T)) > r.ORB)
                break;
        }
        double d = beyond(T);
        s = -s / 3.0;
        for (int pass = 1; pass <= 101; ++pass) {
            const double previous = d;
            T += s;
            d = beyond(T);
            if (std::fabs(d) > std::fabs(previous))
                s = -s / 2.1;
            if (std::fabs(d) < 0.01)
                break;
        }
        TDT at;
        Compute.Time_To_Date(at, T);
        ReConvertDateTime(at);
        return at;
    };
    InstalledAspectOptions o;
    for (int a = 1; a <= 12; ++a)
        o.options.showTransit[size_t(a)] = true;
    o.options.transit.aspect[3] = 80;  // 8 degrees for squares
    auto natal = natalChart();
    int checked[11] = {};
    for (const TDT start : {TDT{2025, 1, 1, 0, 0}, TDT{1830, 6, 1, 0, 0}}) {
        tTransits search;
        tTransitsCollection list;
        search.Calc(*natal, list, *parmsFor(start, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), installedOrbs());
        for (const tTransitrec& r : list) {
            SCOPED_TRACE(describe(r));
            EXPECT_EQ(r.BEGINDT, stepByStep(r, -1.0));
            EXPECT_EQ(r.ENDDT, stepByStep(r, 1.0));
            ++checked[r.PLANET1];
        }
    }
    for (int b = 1; b <= 10; ++b)
        EXPECT_GT(checked[b], 5) << "body " << b;
    EXPECT_GT(checked[2], 3000);
}

// Where the search skips Newton's steps as sure to fail, they do fail:
// every work record of the slow planets (daily, and 16-day samples),
// Pluto across its correction's end in 2000, and a sidereal chart.
TEST(TransitSearch, NewtonSkippedOnlyWhereItFails)
{
    struct Probe : tTransits {
        using tTransits::newtonFails;
        using tTransits::newtonRoot;
    };
    struct Row {
        const char* name;
        TDT start;
        int32_t months;
        std::initializer_list<int> bodies;
        bool sidereal;
    };
    const Row rows[] = {
        {"all bodies", {2025, 1, 1, 0, 0}, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false},
        {"slow planets", {1995, 5, 5, 0, 0}, 24, {6, 7, 8, 9, 10}, false},
        {"Pluto in 2000", {1999, 6, 1, 0, 0}, 12, {10}, false},
        {"sidereal", {1830, 6, 1, 0, 0}, 12, {2, 5, 6, 7, 8, 9, 10}, true},
    };
    InstalledAspectOptions o;
    for (int a = 1; a <= 12; ++a)
        o.options.showTransit[size_t(a)] = true;
    int skipped = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto natal = natalChart();
        if (r.sidereal) {
            natal->ZODIAC = 1.0;
            Compute.Calc_Chart(*natal);
        }
        Probe search;
        tTransitsCollection list;
        search.Calc(*natal, list, *parmsFor(r.start, r.months, r.bodies), installedOrbs());
        const double stepT = search.POSSTEP * kDay;
        for (const tTransitrec& w : search.WORKTRANSITS) {
            const auto step = size_t(std::nearbyint((w.TIME - search.TIMEBEGIN) / stepT));
            if (search.newtonFails(w, w.TIME - stepT, w.TIME, step)) {
                ++skipped;
                EXPECT_FALSE(search.newtonRoot(w, w.TIME - stepT, w.TIME)) << describe(w);
            }
        }
    }
    EXPECT_GT(skipped, 1000);
}

// Saturn turning back just short of one point and just past another: the
// point never reached gives no transit, the other two (one moving backward).
TEST(TransitSearch, StationaryBodyGivesOnlyExactMoments)
{
    InstalledAspectOptions o;
    double station = 0.0, stationTime = 0.0;
    const double from = (2460827.5 - 2451545.0) / 36525.0;  // 2025-06-01
    for (double T = from; T < from + 90 * kDay; T += 0.25 * kDay)
        if (seriesLongitude(7, T) > station) {
            station = seriesLongitude(7, T);
            stationTime = T;
        }
    ASSERT_GT(stationTime, from + 10 * kDay);
    ASSERT_LT(stationTime, from + 80 * kDay);

    auto natal = chartWith({{1, station + 0.15}, {2, station - 0.1}});
    tTransits search;
    tTransitsCollection list;
    search.Calc(*natal, list, *parmsFor({2025, 6, 1, 0, 0}, 3, {7}), installedOrbs());
    int toFirst = 0, toSecond = 0, backward = 0;
    for (const tTransitrec& r : list) {
        SCOPED_TRACE(describe(r));
        toFirst += r.PLANET2 == 1;
        toSecond += r.PLANET2 == 2;
        backward += r.PLANET2 == 2 && r.RETRO;
    }
    EXPECT_EQ(toFirst, 0);
    EXPECT_EQ(toSecond, 2);
    EXPECT_EQ(backward, 1);
}

// Over one month a slow planet's crossing in mid-period is found although
// the light orbit models put these planets up to degrees away.
TEST(TransitSearch, SlowPlanetsInAShortPeriod)
{
    InstalledAspectOptions o;
    const double start = (2460735.5 - 2451545.0) / 36525.0;  // 2025-03-01
    for (int b = 6; b <= 10; ++b) {
        SCOPED_TRACE("body " + std::to_string(b));
        const double mid = start + 16 * kDay;
        auto natal = chartWith({{1, seriesLongitude(b, mid)}});
        tTransits search;
        tTransitsCollection list;
        search.Calc(*natal, list, *parmsFor({2025, 3, 1, 0, 0}, 1, {b}), installedOrbs());
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(list[0].PLANET1, b);
        EXPECT_EQ(list[0].PLANET2, 1);
        EXPECT_LT(std::fabs(std::remainder(seriesLongitude(b, list[0].TIME) - seriesLongitude(b, mid), 360.0)), 0.01);
    }
}

// A body whose transit orb is 0 makes no transit, as no aspect is within
// an orb of 0.
TEST(TransitSearch, ZeroOrbGivesNoTransit)
{
    InstalledAspectOptions o;
    o.options.transit.object[6] = 0;
    const double mid = (2460735.5 + 16.0 - 2451545.0) / 36525.0;  // 2025-03-17
    auto natal = chartWith({{1, seriesLongitude(6, mid)}});
    tTransits search;
    tTransitsCollection list;
    search.Calc(*natal, list, *parmsFor({2025, 3, 1, 0, 0}, 1, {6}), installedOrbs());
    EXPECT_EQ(list.Count(), 0);
}

TEST(TransitSearch, FarSlowPlanetIsDropped)
{
    InstalledAspectOptions o;
    const double start = (2460735.5 - 1.0 - 2451545.0) / 36525.0;
    std::vector<std::pair<int, double>> shown;
    for (int n = 1; n <= 24; ++n)
        shown.emplace_back(n, seriesLongitude(10, start) + 90.0);
    auto natal = chartWith(shown);
    tTransits search;
    tTransitsCollection list;
    search.Calc(*natal, list, *parmsFor({2025, 3, 1, 0, 0}, 1, {10}), installedOrbs());
    EXPECT_FALSE(search.YESNO[10]);
    EXPECT_EQ(list.Count(), 0);
}

// A point Mercury or Venus crosses while moving backward (Mercury from 1 to
// 25 April 2024, Venus from 2 March to 13 April 2025).
TEST(TransitSearch, InnerPlanetsMovingBackward)
{
    struct Row {
        const char* name;
        int body;
        TDT start;
        double crossingJd;
    };
    const Row rows[] = {
        {"Mercury, 12 April 2024", 3, {2024, 4, 1, 0, 0}, 2460412.5},
        {"Venus, 20 March 2025", 4, {2025, 3, 5, 0, 0}, 2460754.5},
    };
    InstalledAspectOptions o;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const double crossing = (r.crossingJd - 2451545.0) / 36525.0;
        auto natal = chartWith({{1, modelLongitude(r.body, crossing)}});
        tTransits search;
        tTransitsCollection list;
        search.Calc(*natal, list, *parmsFor(r.start, 1, {r.body}), installedOrbs());
        int found = 0;
        for (const tTransitrec& t : list)
            if (std::fabs(t.TIME - crossing) < 0.01 * kDay) {
                ++found;
                EXPECT_TRUE(t.RETRO);
            }
        EXPECT_EQ(found, 1);
    }
}

// A sidereal chart's points are met in its own zodiac: the moving body's
// tropical longitude less the ayanamsa of the moment.
TEST(TransitSearch, SiderealChart)
{
    InstalledAspectOptions o;
    const double mid = (2460735.5 + 16.0 - 2451545.0) / 36525.0;
    const double ayanamsa = 23.8530556 + 1.391 * mid;
    auto natal = chartWith({{1, seriesLongitude(6, mid) - ayanamsa}});
    natal->ZODIAC = 24.0;
    tTransits search;
    tTransitsCollection list;
    search.Calc(*natal, list, *parmsFor({2025, 3, 1, 0, 0}, 1, {6}), installedOrbs());
    ASSERT_EQ(list.Count(), 1);
    EXPECT_NEAR(list[0].TIME, mid, 0.01 * kDay);
}

// Crossings the samples must not lose: Mercury squaring a point from both
// sides of 0 Aries, forward and then moving backward across it within one
// step; and Mercury passing one point twice around its stations, both
// crossings between the same two samples, once with the point farther than
// the usual widening from both. Moments from a fine scan of the search's own
// positions.
TEST(TransitSearch, CrossingsAcrossZeroAriesAndAroundAStation)
{
    struct Crossing {
        double jd;  // UT
        bool retro;
    };
    struct Row {
        const char* name;
        TDT start;
        double point;
        int aspect;
        std::vector<Crossing> expected;
    };
    const Row rows[] = {
        {"square across 0 Aries, forward and backward",
         {2025, 3, 1, 0, 0},
         90.2382,
         3,
         {{2460738.03125, false}, {2460764.282639, true}}},  // 2025-03-03 12:45, 2025-03-29 18:47
        {"two crossings of one point around a station",
         {2025, 11, 4, 0, 0},
         230.8403,
         1,
         {{2461008.014583, true}, {2461010.475694, false}}},  // 2025-11-28 12:21, 2025-11-30 23:25
        {"a point beyond both samples' widening, reached at a station",
         {2020, 2, 4, 0, 0},
         342.87,  // samples 2020-02-15 and 19 at 342.56 and below, the station at 342.89
         1,
         {{2458896.001978, false}, {2458897.066397, true}}},  // 2020-02-16 12:03, 2020-02-17 13:36
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        InstalledAspectOptions o;
        o.options.showTransit.fill(false);
        o.options.showTransit[size_t(r.aspect)] = true;
        auto natal = chartWith({{1, r.point}});
        tTransits search;
        tTransitsCollection list;
        search.Calc(*natal, list, *parmsFor(r.start, 1, {3}), installedOrbs());
        EXPECT_EQ(list.Count(), int(r.expected.size()));
        for (size_t i = 0; i < r.expected.size() && int(i) < list.Count(); ++i) {
            SCOPED_TRACE(describe(list[int(i)]));
            const tTransitrec& t = list[int(i)];
            EXPECT_EQ(t.PLANET1, 3);
            EXPECT_EQ(t.PLANET2, 1);
            EXPECT_NEAR(t.TIME * 36525.0 + 2451545.0, r.expected[i].jd, 2.0 / 1440.0);
            EXPECT_EQ(t.RETRO, r.expected[i].retro);
        }
    }
}

// A crossing the samples see after the period is reported only within a
// day of its end (Jupiter, a 16-day step whose last sample lies 16 days past
// the end).
TEST(TransitSearch, CrossingPastThePeriodsEnd)
{
    struct Row {
        const char* name;
        double daysPastEnd;
        int expected;
    };
    const Row rows[] = {
        {"half a day past the end", 0.5, 1},
        {"two days past the end", 2.0, 0},
        {"ten days past the end", 10.0, 0},
    };
    InstalledAspectOptions o;
    const double end = (2460735.5 - 1.0 + 32.0 - 2451545.0) / 36525.0;  // 2025-03-01 less a day, plus 32 days
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const double crossing = end + r.daysPastEnd * kDay;
        auto natal = chartWith({{1, seriesLongitude(6, crossing)}});
        tTransits search;
        tTransitsCollection list;
        search.Calc(*natal, list, *parmsFor({2025, 3, 1, 0, 0}, 1, {6}), installedOrbs());
        EXPECT_NEAR(search.TIMEEND, end, 1e-12);
        EXPECT_GT(search.POSITIONS.back().TIME, crossing);
        EXPECT_EQ(list.Count(), r.expected);
        if (r.expected == 1 && list.Count() == 1) {
            EXPECT_NEAR(list[0].TIME, crossing, 0.01 * kDay);
        }
    }
}

// The Sun (a 16-day step) passing two aspect points of one natal object
// between the same two samples: both transits, each exact.
TEST(TransitSearch, TwoAspectPointsOfOneObjectInOneStep)
{
    InstalledAspectOptions o;
    o.options.showTransit.fill(false);
    o.options.showTransit[7] = o.options.showTransit[12] = true;  // 45 and 360/7 degrees
    const double begin = (2460735.5 - 1.0 - 2451545.0) / 36525.0;
    auto natal = chartWith({{1, modelLongitude(1, begin + 3 * kDay) - 45.0}});
    tTransits search;
    tTransitsCollection list;
    search.Calc(*natal, list, *parmsFor({2025, 3, 1, 0, 0}, 1, {1, 6}), installedOrbs());
    ASSERT_EQ(search.POSSTEP, 16);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0].SORT, 14);
    EXPECT_EQ(list[1].SORT, 24);
    for (const tTransitrec& r : list) {
        SCOPED_TRACE(describe(r));
        const double point = natal->GetPlanetLG(1) + ASMA[size_t(r.SORT)];
        EXPECT_LT(std::fabs(std::remainder(point - modelLongitude(1, r.TIME), 360.0)), 0.01);
        EXPECT_LT(r.TIME, begin + 16 * kDay);
    }
}

// Records whose minutes hang on the last bits of the positions: Pluto
// around its station, where the exact day is ill-conditioned, and Mercury's
// orb limits a hair from a minute's edge. Positions that change in their
// last place (e.g. vector sines instead of the scalar ones) move them.
TEST(TransitSearch, MinutesThatHangOnTheLastBitsStayPut)
{
    FixedAspectOptions wideTrines;
    wideTrines.showTransit[3] = true;
    FixedAspectOptions::fill(wideTrines.transit, 10, 80);
    struct Row {
        TDT natal;
        double lg, lt;
        bool sidereal;
        TDT start;
        int months;
        int body;  // 0: all
        AspectOptions* options;
        int planet1, planet2, entry;
        TDT begin, exact, end;
    };
    const Row rows[] = {
        {{1969, 7, 20, 20, 17}, 95.0, 29.45, true, {1995, 9, 9, 0, 0}, 24, 10, nullptr, 10, 5, 1,
         {1995, 11, 13, 5, 46}, {1996, 3, 5, 13, 46}, {1997, 12, 13, 16, 3}},
        {{1920, 3, 5, 14, 10}, 0.07, 51.30, false, {2000, 1, 1, 0, 0}, 12, 0, &wideTrines, 3, 11, 1,
         {2000, 11, 8, 2, 9}, {2000, 12, 13, 16, 33}, {2001, 2, 4, 1, 43}},
        {{1920, 3, 5, 14, 10}, 0.07, 51.30, false, {2000, 1, 1, 0, 0}, 12, 0, &wideTrines, 3, 2, 6,
         {2000, 11, 8, 2, 13}, {2000, 12, 18, 23, 22}, {2001, 2, 4, 1, 44}},
    };
    for (const Row& row : rows) {
        AspectOptions* previous = AspectOptions::install(row.options);
        auto natal = makeFixtureChart();
        natal->DT = row.natal;
        natal->LG = row.lg;
        natal->LT = row.lt;
        if (row.sidereal)
            natal->ZODIAC = 1.0;
        Compute.Calc_Chart(*natal);
        showAll(*natal);
        auto parms = parmsFor(row.start, row.months, {});
        for (int b = 1; b <= 10; ++b)
            parms->YESNO[b] = row.body == 0 || row.body == b;
        tTransits search;
        tTransitsCollection list;
        search.Calc(*natal, list, *parms, installedOrbs());
        AspectOptions::install(previous);
        // The pair's record nearest the exact moment (Pluto passes three times).
        const tTransitrec* found = nullptr;
        const double exact = timeOf(row.exact);
        for (const tTransitrec& r : list)
            if (r.PLANET1 == row.planet1 && r.PLANET2 == row.planet2 && r.SORT == row.entry &&
                (!found || std::fabs(r.TIME - exact) < std::fabs(found->TIME - exact)))
                found = &r;
        ASSERT_NE(found, nullptr) << row.planet1 << " to " << row.planet2;
        SCOPED_TRACE(describe(*found));
        const auto minutes = [](const TDT& d) {
            return std::to_string(d.YEAR) + "-" + std::to_string(d.MONTH) + "-" + std::to_string(d.DAY) + " " +
                   std::to_string(d.HOUR) + ":" + std::to_string(d.MIN);
        };
        EXPECT_EQ(minutes(found->BEGINDT), minutes(row.begin));
        EXPECT_EQ(minutes(found->DT), minutes(row.exact));
        EXPECT_EQ(minutes(found->ENDDT), minutes(row.end));
    }
}
