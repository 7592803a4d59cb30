// Costs of the chart computation and of its parts, one core.
#include "calc/Asteroids.h"
#include "calc/Calc2.h"
#include "calc/Houses.h"
#include "calc/Moon.h"
#include "calc/PlanetSeries.h"
#include "model/Chart.h"

#include "ChartFixture.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace selvanta;

namespace {

// A chart with all objects, houses, rulers, the Part of Fortune and a star.
void BM_CalcChart(benchmark::State& state)
{
    auto chart = makeFixtureChart();
    chart->DT = TDT::fromFields(1987, 11, 23, 3, 45);
    chart->LG = -151.13;
    chart->LT = -33.52;
    // The first argument picks the house system; the second is a flag: nonzero sets ZODIAC to 1.0,
    // zero leaves it at 0.0.
    chart->HOUSETYPE = static_cast<int32_t>(state.range(0));
    chart->ZODIAC = state.range(1) ? 1.0 : 0.0;
    for (auto _ : state) {
        Compute.Calc_Chart(*chart);
        benchmark::DoNotOptimize(chart->GetPlanetLG(1));
    }
}
// Two runs, both with house system 0: the tropical case {0, 0} and the sidereal case {0, 1}.
BENCHMARK(BM_CalcChart)->ArgNames({"houses", "sidereal"})->Args({0, 0})->Args({0, 1});

// The same over 10,000 random charts (births 1800-2100, latitudes -60..66,
// any longitude), as a chart file holds them: one chart computed again and
// again keeps what it needs in the caches. Time per chart as a counter.
void BM_CalcChartRandomMix(benchmark::State& state)
{
    auto chart = makeFixtureChart();
    chart->HOUSETYPE = 0;
    // The fixed seed 7 draws the same 10,000 births on every run, so timings compare from one run
    // to the next.
    std::mt19937 random(7);
    // Days stop at 28 so that every month, February included, gives a valid date.
    std::uniform_int_distribution<int> year(1800, 2100), month(1, 12), day(1, 28), hour(0, 23), minute(0, 59);
    std::uniform_real_distribution<double> latitude(-60.0, 66.0), longitude(-180.0, 180.0);
    struct Birth {
        TDT dt;
        double lg, lt;
    };
    // All births are drawn before the timed loop, so the random generator adds nothing to the
    // timing.
    std::vector<Birth> births(10000);
    for (Birth& b : births)
        b = {TDT::fromFields(year(random), month(random), day(random), hour(random), minute(random)),
             longitude(random), latitude(random)};
    for (auto _ : state) {
        for (const Birth& b : births) {
            chart->DT = b.dt;
            chart->LG = b.lg;
            chart->LT = b.lt;
            Compute.Calc_Chart(*chart);
            benchmark::DoNotOptimize(chart->GetPlanetLG(1));
        }
    }
    // Items count charts, not iterations: three iterations over 10,000 births report 30,000 items.
    state.SetItemsProcessed(state.iterations() * int64_t(births.size()));
    // The value births times 1e-6 is multiplied by the iterations and divided by the elapsed time,
    // then inverted; for example 10,000 charts taking 2 s per iteration give 0.01 / 2 = 0.005,
    // inverted to 200 microseconds per chart.
    state.counters["per_chart_us"] = benchmark::Counter(double(births.size()) * 1e-6,
                                                        benchmark::Counter::kIsIterationInvariantRate
                                                            | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CalcChartRandomMix)->Unit(benchmark::kMillisecond);

void BM_Houses(benchmark::State& state)
{
    const auto system = static_cast<int32_t>(state.range(0));
    // The first input grows by 0.001 on each pass so no two calls repeat it; the other two inputs
    // stay fixed.
    double st = 0.3;
    for (auto _ : state) {
        st += 0.001;
        benchmark::DoNotOptimize(computeHouses(system, st, 48.51, -0.12).cusp[10]);
    }
}
// One run for each house system from 0 to 8.
BENCHMARK(BM_Houses)->ArgName("system")->DenseRange(0, 8);

void BM_BodySeries(benchmark::State& state)
{
    const int body = static_cast<int>(state.range(0));
    // The starting value grows by 0.01 on each pass so every call gets a new input.
    double jd = 2447122.65625;
    for (auto _ : state) {
        jd += 0.01;
        benchmark::DoNotOptimize(seriesOfBody(body, jd).LONG);
    }
}
// One run for each body from 1 to 10.
BENCHMARK(BM_BodySeries)->ArgName("body")->DenseRange(1, 10);

void BM_AllPlanets(benchmark::State& state)
{
    double jd = 2447122.65625;
    for (auto _ : state) {
        // Both arrays are declared inside the loop and zero-initialised, so every call fills them
        // from a clean start.
        TPLARRAY lon{}, lat{};
        jd += 0.01;
        PrPositionPlanets(lon, lat, jd, 0);
        benchmark::DoNotOptimize(lon[10]);
    }
}
BENCHMARK(BM_AllPlanets);

void BM_LunarTheory(benchmark::State& state)
{
    double T = -0.12;
    for (auto _ : state) {
        double moon = 0, apogee = 0, node = 0;
        // Steps by 1e-6 on each pass; a new tMoon is built for every call, so its construction is
        // part of the timing.
        T += 1e-6;
        tMoon().Calc(T, moon, apogee, node);
        benchmark::DoNotOptimize(moon);
    }
}
BENCHMARK(BM_LunarTheory);

void BM_Asteroid(benchmark::State& state)
{
    const int num = static_cast<int>(state.range(0));
    // Computed once before the loop and passed unchanged, so only the asteroid's own computation
    // is timed.
    const TCOORD earth = earthVector(-0.12);
    double T = 0.88;
    for (auto _ : state) {
        T += 1e-6;
        benchmark::DoNotOptimize(asteroidLongitude(num, T, earth));
    }
}
// One run for each object from 25 to 29.
BENCHMARK(BM_Asteroid)->ArgName("object")->DenseRange(25, 29);

}  // namespace

BENCHMARK_MAIN();
