// Costs of the aspect searches with their weights, the returns, the moon
// phases and the transit search; one core, default orbs.
#include "calc/AspectOptions.h"
#include "calc/Calc2.h"
#include "calc/MoonPhases.h"
#include "calc/TransitSearch.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"

#include "AspectFixture.h"
#include "ChartFixture.h"

#include <benchmark/benchmark.h>

using namespace selvanta;

namespace {

// The options' defaults.
const AspectOrbs orbs = AspectOrbs::defaults();
// Default-constructed and shared, unchanged, by the aspect search and the two-chart comparison.
const FixedChartOptions options;

// Builds a fixture chart for the given date and time at longitude -151.13 and latitude -33.52,
// computes it once and calls showAll on it, so each benchmark starts from a finished chart and
// times only its own search.
std::unique_ptr<tChart> computed(int y, int m, int d, int h, int min)
{
    auto c = makeFixtureChart();
    c->DT = TDT::fromFields(y, m, d, h, min);
    c->LG = -151.13;
    c->LT = -33.52;
    Compute.Calc_Chart(*c);
    showAll(*c);
    return c;
}

void BM_ChartAspects(benchmark::State& state)
{
    auto chart = computed(1987, 11, 23, 3, 45);
    // The same list goes to every iteration and is not cleared here; its size after the last pass
    // becomes the aspects counter.
    tAspectsCollection list;
    for (auto _ : state) {
        Compute.Calc_Aspects(*chart, list, orbs, options);
        // The weights are worked out over the list just found, so both steps sit inside the timed
        // loop.
        Compute.AspectsWorth(*chart, list, orbs);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["aspects"] = double(list.size());
}
BENCHMARK(BM_ChartAspects);

void BM_CompareTwoCharts(benchmark::State& state)
{
    auto a = computed(1987, 11, 23, 3, 45);
    auto b = computed(1969, 7, 20, 20, 17);
    tAspectsCollection list;
    for (auto _ : state) {
        // Cleared on each pass, so every iteration times one comparison from an empty list and the
        // counter gives the count of one comparison.
        list.clear();
        Compute.Compare2(*a, *b, list, orbs, options);
        Compute.Compare2Worth(list, orbs);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["aspects"] = double(list.size());
}
BENCHMARK(BM_CompareTwoCharts);

void BM_SolarReturn(benchmark::State& state)
{
    auto natal = computed(1987, 11, 23, 3, 45);
    auto ret = makeFixtureChart();
    // The return chart is written in place on every pass; reading TIME keeps the call from being
    // optimised away.
    for (auto _ : state) {
        Compute.SunReturn(*natal, *ret, 30);
        benchmark::DoNotOptimize(ret->TIME);
    }
}
BENCHMARK(BM_SolarReturn);

void BM_LunarReturn(benchmark::State& state)
{
    auto natal = computed(1987, 11, 23, 3, 45);
    auto ret = makeFixtureChart();
    for (auto _ : state) {
        // Date and ADJUST are set again before each call, so every iteration starts from the same
        // input whatever MoonReturn leaves in the chart.
        ret->DT = TDT::fromFields(2024, 3, 10, 0, 0);
        ret->ADJUST = 5.30;
        Compute.MoonReturn(*natal, *ret);
        benchmark::DoNotOptimize(ret->TIME);
    }
}
BENCHMARK(BM_LunarReturn);

void BM_MoonPhases(benchmark::State& state)
{
    auto chart = computed(2024, 4, 8, 18, 21);
    TMOONPHASE mp;
    for (auto _ : state) {
        Compute.MoonPhase(*chart, mp);
        benchmark::DoNotOptimize(mp.TIME[8]);
    }
}
BENCHMARK(BM_MoonPhases);

// Every moving body against a full chart; the argument is the period in months.
void BM_TransitSearch(benchmark::State& state)
{
    auto natal = computed(1987, 11, 23, 3, 45);
    tTransitParms parms;
    parms.DT = TDT::fromFields(2025, 1, 1, 0, 0);
    parms.PERIOD = static_cast<int32_t>(state.range(0));
    // Bodies 1 to 10 are switched on; any other entries of YESNO keep whatever the
    // default-constructed parameters hold.
    for (int32_t b = 1; b <= 10; ++b)
        parms.YESNO[b] = true;
    int64_t evaluations = 0;
    int32_t transits = 0;
    for (auto _ : state) {
        // Search and list are built afresh inside the loop, so each pass starts empty and their
        // construction is timed too.
        tTransits search;
        tTransitsCollection list;
        search.Calc(*natal, list, parms, orbs);
        Compute.TransitsWorth(list, orbs);
        // Only the last iteration's figures survive the loop and feed the counters.
        evaluations = search.EVALUATIONS();
        transits = list.Count();
    }
    state.counters["evaluations"] = double(evaluations);
    state.counters["transits"] = double(transits);
}
// Three runs with periods of 1, 12 and 120 months, reported in milliseconds because a long period
// takes far longer than one aspect search.
BENCHMARK(BM_TransitSearch)->ArgName("months")->Arg(1)->Arg(12)->Arg(120)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
