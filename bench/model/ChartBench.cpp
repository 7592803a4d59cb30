/*
 * Times three operations on one chart filled by fillComputed: copying it into a freshly built
 * chart with Assign, reading the longitude of every object, and asking each object's house under
 * fixed options. Each benchmark builds its chart from a StandardPlanets source before the timed
 * loop, so only the loop body is measured. fillComputed gives planets 1 to 29 longitudes of n *
 * 12.345, sets twelve cusps, then writes calculation recipes into points 30 to 36, some of which
 * name other derived points.
 */
#include "ChartFixture.h"
#include "model/ChartOptions.h"

#include <benchmark/benchmark.h>

using namespace selvanta;
using namespace selvanta::test;

namespace {

// A chart as a window holds it: 49 objects with positions, cusps, and the
// extra points 30..36 given recipes of every kind.
void fillComputed(tChart& c)
{
    c.NAME = "Bench";
    c.BIRTHPLACE = "Zurich";
    c.DT = TDT{1987, 6, 5, 4, 3};
    c.TIME = -0.125;
    for (int32_t n = 1; n <= 29; ++n)
        c.SetPlanetLG(n, n * 12.345);
    setCusps(c, {100, 125, 150, 185, 220, 250, 280, 305, 330, 5, 40, 70});
    // Each row's fields go one to one into the point's CALCTYPE, PLUS1, PLUS2, MINUS1, DIVIDER and
    // VALUE below; rows 35 and 36 name points that are themselves derived (31, 33, 49, 37).
    const struct { int32_t num, type, plus1, plus2, minus1, divider; double value; } recipes[] = {
        {30, 2, 0, 0, 0, 0, 0.0},     // fixed star
        {31, 1, 13, 5, 1, 0, 0.0},    // part
        {32, 5, 1, 2, 0, 2, 0.0},     // midpoint
        {33, 5, 3, 4, 5, 3, 15.0},    // combination
        {34, 5, 22, 13, 0, 2, 0.0},   // midpoint of cusps
        {35, 1, 31, 33, 2, 0, 0.0},   // part built on derived points
        {36, 5, 49, 37, 0, 2, 0.0},   // midpoint of Fortune and a ruler
    };
    for (const auto& r : recipes) {
        tPlanet& p = c.RequirePlanet(r.num);
        p.CALCTYPE = r.type;
        p.PLUS1 = r.plus1;
        p.PLUS2 = r.plus2;
        p.MINUS1 = r.minus1;
        p.DIVIDER = r.divider;
        p.VALUE = r.value;
        // Only the type 2 row (point 30) is given a stored longitude here.
        if (r.type == 2)
            p.SetLong(150.0);
    }
}

void BM_BuildAndAssignChart(benchmark::State& state)
{
    StandardPlanets source;
    tChart original(source);
    fillComputed(original);
    for (auto _ : state) {
        // Built inside the loop, so construction is timed together with Assign.
        tChart copy(source);
        copy.Assign(original);
        benchmark::DoNotOptimize(copy.LIST.data());
    }
}
BENCHMARK(BM_BuildAndAssignChart);

void BM_AllDerivedPointsOnePass(benchmark::State& state)
{
    StandardPlanets source;
    tChart chart(source);
    fillComputed(chart);
    for (auto _ : state) {
        double sum = 0.0;
        // Object numbers are one-based and run up to GetCount inclusive.
        for (int32_t i = 1; i <= chart.GetCount(); ++i)
            sum += chart.GetItems(i).GetLong();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_AllDerivedPointsOnePass);

void BM_HouseOfEveryObject(benchmark::State& state)
{
    StandardPlanets source;
    tChart chart(source);
    fillComputed(chart);
    const FixedChartOptions options;
    for (auto _ : state) {
        int32_t sum = 0;
        for (int32_t i = 1; i <= chart.GetCount(); ++i)
            sum += chart.GetItems(i).GetInHouse(options);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_HouseOfEveryObject);

}  // namespace

BENCHMARK_MAIN();
