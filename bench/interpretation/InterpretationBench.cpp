/*
 * Times value totals, HTML-to-text conversion, the Chinese sign, tNumero::Numero and placeholder
 * replacement with no database behind them. FullVal answers values lookups from a map and
 * ManyAspects returns a fixed list, so BM_ValuesTotals measures tValues alone; fillChart gives it
 * and BM_PlaceholdersReplace the same planets and cusps. Most inputs are built before the loop so
 * only the call under test is timed.
 */
#include "interpretation/ChartAspects.h"
#include "interpretation/Chinese.h"
#include "interpretation/HtmlText.h"
#include "interpretation/Numero.h"
#include "interpretation/Placeholders.h"
#include "interpretation/Values.h"
#include "interpretation/ValuesLookup.h"

#include "model/Chart.h"

#include <benchmark/benchmark.h>

#include <map>
#include <tuple>

using namespace selvanta;

namespace {

using Key = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>;

// A VAL table in memory with a row for every sign, house, cusp, Sun-Ascendant
// and aspect key, so every lookup finds one: the cost here is ours alone.
class FullVal : public ValuesLookup {
public:
    // Types 1 and 2 cover planets 1 to 49 with second values 1 to 12; types 4 and 5 clamp the
    // planet to 12, so higher planets rewrite the planet-12 rows. Type 3 holds every pair a ≤ b
    // over aspects 1 to 12, 1225 × 12 = 14,700 rows; e.g. key (0, 3, 2, 5, 3) gives {3, -3, …}.
    FullVal()
    {
        for (int32_t p = 1; p <= 49; ++p)
            for (int32_t s = 1; s <= 12; ++s) {
                rows_[{0, 1, p, s, 0}] = {1, -1, 2, -2, 3, -3, 4, -4};
                rows_[{0, 2, p, s, 0}] = {1, 1, 1, 1, -1, -1, -1, -1};
                rows_[{0, 4, std::min(p, 12), s, 0}] = {0, 2, 0, 2, 0, 2, 0, 2};
                rows_[{0, 5, std::min(p, 12), s, 0}] = {5, 5, 5, 5, 5, 5, 5, 5};
            }
        for (int32_t a = 1; a <= 49; ++a)
            for (int32_t b = a; b <= 49; ++b)
                for (int32_t k = 1; k <= 12; ++k)
                    rows_[{0, 3, a, b, k}] = {k, -k, k, -k, k, -k, k, -k};
    }
    // Remembers the row found, or null; ValuesFill copies that row, so it may only follow a
    // ValuesLocate that returned true.
    bool ValuesLocate(int32_t s, int32_t t, int32_t p1, int32_t p2, int32_t a) override
    {
        ++lookups;
        auto it = rows_.find({s, t, p1, p2, a});
        found_ = it == rows_.end() ? nullptr : &it->second;
        return found_ != nullptr;
    }
    void ValuesFill(std::array<int32_t, 8>& v) override { v = *found_; }

    int64_t lookups = 0;

private:
    std::map<Key, std::array<int32_t, 8>> rows_;
    const std::array<int32_t, 8>* found_ = nullptr;
};

class ManyAspects : public ChartAspects {
public:
    // Ignores the chart. For a = 1 to 12, b runs from a + 1 in steps of 3 up to 29, 94 entries; a
    // = 1, b = 2 gives kind (1 + 2) % 12 + 1 = 4, odd a gets 5.0, even a -5.0.
    tAspectsCollection Aspects(const tChart&) const override
    {
        tAspectsCollection list;
        for (int32_t a = 1; a <= 12; ++a)
            for (int32_t b = a + 1; b <= 29; b += 3)
                list.push_back({a, b, (a + b) % 12 + 1, 1.0, (a % 2 ? 5.0 : -5.0)});
        return list;
    }
};

void fillChart(tChart& chart)
{
    // Planets 1 to 12 sit at 12.3·n·2.1 (25.83 for n = 1), 13 to 29 at 0, 37 to 49 at 7·n; house h
    // starts at 5 + 30·(h - 1): 5, 35, … 335.
    for (int32_t n = 1; n <= 29; ++n)
        chart.AddPlanet(n).SetLong(n <= 12 ? 12.3 * n * 2.1 : 0.0);
    for (int32_t h = 1; h <= 12; ++h)
        chart.SetHouseLG(h, 5.0 + 30.0 * (h - 1));
    for (int32_t n = 37; n <= 49; ++n)
        chart.AddPlanet(n).SetLong(7.0 * n);
}

void BM_ValuesTotals(benchmark::State& state)
{
    tChart chart;
    fillChart(chart);
    FullVal val;
    const ManyAspects aspects;
    for (auto _ : state) {
        tValueRec plus, minus;
        tValues(&chart, 0, val, aspects).Totals(plus, minus);
        benchmark::DoNotOptimize(plus);
    }
    state.counters["lookups/op"] = benchmark::Counter(double(val.lookups) / double(state.iterations()));
}
BENCHMARK(BM_ValuesTotals);

void BM_HtmlToText(benchmark::State& state)
{
    QString page;
    for (int i = 0; i < 2000; ++i)
        page += QStringLiteral("<tr><td class=\"x\">Sun&nbsp;trine Moon</td><td>12</td></tr><p>Some text<br>");
    for (auto _ : state)
        benchmark::DoNotOptimize(HtmlToText(page));
    // QString size counts 16-bit units, hence the factor 2 to report bytes.
    state.SetBytesProcessed(int64_t(state.iterations()) * page.size() * 2);
}
BENCHMARK(BM_HtmlToText);

void BM_ChineseSign(benchmark::State& state)
{
    TDT d{1990, 6, 15, 0, 0};
    for (auto _ : state) {
        int32_t animal = 0, element = 0;
        tChinese::Sign(d, animal, element);
        benchmark::DoNotOptimize(animal + element);
    }
}
BENCHMARK(BM_ChineseSign);

void BM_Numero(benchmark::State& state)
{
    const tNumero numero;
    for (auto _ : state) {
        // Made anew each pass, so every Numero call starts from a record with only name and birth
        // moment set.
        tNumeroRec rec;
        rec.BIRTHNAME = QStringLiteral("Jean-François Dupré");
        rec.BIRTHDT = TDT{1975, 5, 3, 0, 0};
        numero.Numero(rec);
        benchmark::DoNotOptimize(rec.NAMEVAL);
    }
}
BENCHMARK(BM_Numero);

class Names : public LanguageNames {
public:
    // Only sign names carry text, e.g. 3 gives Sign3; every other name is empty.
    QString GetSignName(int32_t s) const override { return QStringLiteral("Sign%1").arg(s); }
    QString GetAspectName(int32_t) const override { return {}; }
    QString GetChineseAnimal(int32_t) const override { return {}; }
    QString GetChineseSignType(int32_t) const override { return {}; }
    QString GetPlanetName(int32_t) const override { return {}; }
    QString GetString(int32_t) const override { return {}; }
};

// A natal page's worth of texts: 300 rows of about 400 characters, each with
// a few groups.
void BM_PlaceholdersReplace(benchmark::State& state)
{
    tChart chart;
    fillChart(chart);
    chart.NAME = QStringLiteral("Smith");
    chart.SEX = true;
    const Names names;
    QString buf;
    for (int i = 0; i < 300; ++i)
        buf += QStringLiteral("<p>[$N] has the Sun in [$PS1]; [he|she] [?PS1,3 likes talking] and feels "
                              "[deeply [$F]|gently]. ")
               + QString(300, QLatin1Char('x')) + QStringLiteral("</p>");
    // Built once over chart and names; only Replace is timed.
    const Placeholders placeholders(chart, names);
    for (auto _ : state)
        benchmark::DoNotOptimize(placeholders.Replace(buf));
    state.SetBytesProcessed(int64_t(state.iterations()) * buf.size() * 2);
}
BENCHMARK(BM_PlaceholdersReplace);

}  // namespace

BENCHMARK_MAIN();
