/*
 * Checks solar returns, lunar returns and the nine moon-phase moments against a second reference
 * table, whose rows are picked by label prefix. It also checks that every phase moment has the
 * Moon at its angle from the Sun. Each test computes a natal chart from the fixture with
 * Compute.Calc_Chart, then passes it to a Compute routine together with a second chart or a
 * TMOONPHASE. Results are compared as universal-time Julian Days within minutes.
 */
#include "calc/Calc2.h"
#include "calc/MoonPhases.h"
#include "model/Chart.h"

#include "ChartFixture.h"
#include "ReferenceTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace selvanta;

namespace {

// One minute in days, the unit of the Julian Day tolerances.
constexpr double kMinute = 1.0 / 1440.0;  // days

std::vector<ReferenceRow> rowsOf(const std::string& kind)
{
    std::vector<ReferenceRow> out;
    for (const auto& r : loadReferenceTable(SELVANTA_RETURNS_CSV))
        if (r.label.rfind(kind, 0) == 0)
            out.push_back(r);
    return out;
}

std::unique_ptr<tChart> computedChart(int y, int m, int d, int h, int min, double zone, bool sidereal = false)
{
    auto c = makeFixtureChart();
    c->DT = TDT::fromFields(y, m, d, h, min);
    c->ADJUST = zone;
    // ZODIAC 1.0 selects a sidereal chart and 0.0 a tropical one; the chart is computed before it
    // is returned.
    c->ZODIAC = sidereal ? 1.0 : 0.0;
    Compute.Calc_Chart(*c);
    return c;
}

// Julian Day (universal time) of a local date and time in a zone.
double julianDayOf(const TDT& dt, double zone)
{
    auto c = makeFixtureChart(false);
    c->DT = dt;
    c->ADJUST = zone;
    Compute.Calc_Chart(*c);
    // The chart is computed only to read the Julian Day its date and zone give.
    return c->JULIANDAY;
}

}  // namespace

TEST(Returns, SolarReturnAgainstReference)
{
    const auto rows = rowsOf("solar");
    ASSERT_FALSE(rows.empty());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        const bool sidereal = r["sidereal"] != 0.0;
        auto natal = computedChart(int(r["year"]), int(r["month"]), int(r["day"]), int(r["hour"]), int(r["minute"]),
                                   r["zone"], sidereal);
        auto ret = makeFixtureChart();
        ret->ADJUST = 3.0;  // replaced by 0
        ret->ZODIAC = natal->ZODIAC;
        Compute.SunReturn(*natal, *ret, int32_t(r["age"]));
        EXPECT_EQ(ret->ADJUST, 0.0);
        EXPECT_TRUE(ret->COMPUTED);
        // Twenty minutes is allowed here; the Sun check below is the tighter one.
        EXPECT_NEAR(ret->JULIANDAY, r["jd_ut"], 20 * kMinute);
        // The minute of the date moves the Sun by 0.0007 degrees at most.
        EXPECT_NEAR(angleDiff(ret->GetPlanetLG(OBJ_SUN), natal->GetPlanetLG(OBJ_SUN)), 0.0, 0.0008);
    }
}

TEST(Returns, SolarReturnOfAgeZeroIsTheBirthInUniversalTime)
{
    auto natal = computedChart(1969, 7, 20, 20, 17, 4.00);  // 00:17 the next day
    auto ret = makeFixtureChart();
    Compute.SunReturn(*natal, *ret, 0);
    // Because the zone becomes 0, the date is universal time and the birth's date moves to the
    // 21st.
    EXPECT_EQ(ret->DT, (TDT{1969, 7, 21, 0, 17}));
    EXPECT_EQ(ret->ADJUST, 0.0);
}

TEST(Returns, LunarReturnAgainstReference)
{
    const auto rows = rowsOf("lunar");
    ASSERT_FALSE(rows.empty());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        auto natal = computedChart(int(r["year"]), int(r["month"]), int(r["day"]), int(r["hour"]), int(r["minute"]),
                                   0.0);
        auto ret = makeFixtureChart();
        // The lunar return is searched from the start moment set in the return chart, in that
        // chart's zone, which MoonReturn must keep.
        ret->DT = TDT::fromFields(int(r["start_year"]), int(r["start_month"]), int(r["start_day"]),
                                  int(r["start_hour"]), int(r["start_minute"]));
        ret->ADJUST = r["zone"];
        Compute.MoonReturn(*natal, *ret);
        EXPECT_EQ(ret->ADJUST, r["zone"]);
        // The chart's local date and time in its zone is the reference moment.
        EXPECT_NEAR(ret->JULIANDAY, r["jd_ut"], 10 * kMinute);
        EXPECT_NEAR(julianDayOf(ret->DT, r["zone"]), r["jd_ut"], 10 * kMinute);
    }
}

TEST(MoonPhases, NinePhasesAgainstReference)
{
    const auto rows = rowsOf("phase");
    // Each chart contributes nine consecutive rows with k = 0 to 8, so the count must divide by 9.
    ASSERT_EQ(rows.size() % 9, 0u);
    for (size_t first = 0; first < rows.size(); first += 9) {
        const auto& c = rows[first];
        SCOPED_TRACE(c.label);
        auto chart = computedChart(int(c["year"]), int(c["month"]), int(c["day"]), int(c["hour"]), int(c["minute"]),
                                   c["zone"]);
        TMOONPHASE mp;
        Compute.MoonPhase(*chart, mp);
        for (int k = 0; k <= 8; ++k) {
            SCOPED_TRACE("phase " + std::to_string(k));
            const auto& r = rows[first + static_cast<size_t>(k)];
            ASSERT_EQ(int(r["k"]), k);
            // mp.TIME holds Julian centuries from J2000.0; times 36525 plus 2451545 gives the
            // Julian Day.
            EXPECT_NEAR(mp.TIME[k] * 36525.0 + 2451545.0, r["jd_ut"], 10 * kMinute);
            // mp.DT is local time in the chart's zone, so it is turned back into a Julian Day with
            // that zone.
            EXPECT_NEAR(julianDayOf(mp.DT[k], c["zone"]), r["jd_ut"], 10 * kMinute);
        }
    }
}

// Every phase moment has the Moon at its angle from the Sun at that same
// moment. The charts lie 70 days apart over 46 years, so their phases are
// some 2000 different moments: a search that stops on a Sun left from an
// earlier moment (about one in a hundred) shows.
TEST(MoonPhases, EveryMomentAtItsPhaseAngle)
{
    // One chart is reused to place the Sun and Moon at each phase moment.
    auto bodies = makeFixtureChart(false);
    for (int i = 0; i < 240; ++i) {
        TDT dt{1990, 1, 1, 0, 0};
        // The step is 70 days and one minute, so the time of day drifts too; 240 steps span about
        // 46 years.
        dt.addMinutes(int64_t{i} * (70 * 1440 + 1));
        SCOPED_TRACE(std::to_string(dt.YEAR) + "-" + std::to_string(dt.MONTH) + "-" + std::to_string(dt.DAY));
        auto chart = computedChart(dt.YEAR, dt.MONTH, dt.DAY, dt.HOUR, dt.MIN, 0.0);
        TMOONPHASE mp;
        Compute.MoonPhase(*chart, mp);
        for (int k = 0; k <= 8; ++k) {
            Compute.Position_Planets(*bodies, mp.TIME[k], OBJ_SUN);
            Compute.Position_Planets(*bodies, mp.TIME[k], OBJ_MOON);
            const double moon = bodies->GetPlanetLG(OBJ_MOON);
            // Phase k has the Moon 90·k degrees ahead of the Sun, reduced modulo 360 by angleDiff,
            // so k = 0, 4 and 8 are new moons.
            EXPECT_NEAR(angleDiff(moon - bodies->GetPlanetLG(OBJ_SUN), 90.0 * k), 0.0, 0.05) << "phase " << k;
            EXPECT_NEAR(angleDiff(mp.POS[k], moon), 0.0, 1e-9);
            if (k > 0) {
                const double gapDays = (mp.TIME[k] - mp.TIME[k - 1]) * 36525.0;
                // Consecutive quarter phases must lie between 5.5 and 9 days apart.
                EXPECT_TRUE(gapDays > 5.5 && gapDays < 9.0) << "phase " << k << " after " << gapDays << " days";
            }
        }
        // chart->TIME is also in centuries; phase 0 must fall 12 to 44 days before the chart's
        // moment.
        const double before = (chart->TIME - mp.TIME[0]) * 36525.0;
        EXPECT_TRUE(before > 12.0 && before < 44.0) << "first new moon " << before << " days before";
    }
}
