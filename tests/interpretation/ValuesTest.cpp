/*
 * Checks how tValues turns a chart into VAL lookups and score records. FixtureVal stands in for
 * the lookup: it holds rows keyed by section, type, two numbers and an aspect, and it logs each
 * key asked. FixedAspects hands back a set aspect list. Together they let each test compare the
 * exact order of queries and the records or plus/minus totals these yield. fillChart lays out a
 * chart whose signs and houses match, since its cusps are equal from 0 Aries. Later tests cover
 * charts without houses, a missing chart, a failing lookup, the span-based adapter and the
 * numbered score fields.
 */
#include "interpretation/ChartAspects.h"
#include "interpretation/Values.h"
#include "interpretation/ValuesLookup.h"

#include "model/Chart.h"
#include "model/Error.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <tuple>
#include <vector>

using namespace selvanta;

namespace {

using Key = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>;  // section, typ, p1, p2, asp
using Scores = std::array<int32_t, 8>;

// VAL rows in memory; remembers every key asked for.
class FixtureVal : public ValuesLookup {
public:
    std::map<Key, Scores> rows;
    std::vector<Key> asked;
    bool fail = false;

    // Logs the key before searching, so misses show up in asked too; when fail is set it throws
    // before logging anything.
    bool ValuesLocate(int32_t s, int32_t t, int32_t p1, int32_t p2, int32_t a) override
    {
        if (fail)
            throw DatabaseError("lost connection");
        asked.emplace_back(s, t, p1, p2, a);
        auto it = rows.find(asked.back());
        found_ = it == rows.end() ? nullptr : &it->second;
        return found_ != nullptr;
    }
    // Valid only after a ValuesLocate that returned true, because found_ points into rows, which
    // must not change in between.
    void ValuesFill(Scores& v) override { v = *found_; }

private:
    const Scores* found_ = nullptr;
};

class FixedAspects : public ChartAspects {
public:
    tAspectsCollection list;
    // Ignores the chart and returns a copy of list.
    tAspectsCollection Aspects(const tChart&) const override { return list; }
};

// Score i (1..8) comes from s[i - 1].
tValueRec rec(const Scores& s)
{
    tValueRec r;
    for (int32_t i = 1; i <= 8; ++i)
        r.SetVals(i, s[i - 1]);
    return r;
}

constexpr int32_t kSection = 7;

// Sun 15 Gemini, Moon 20 Libra, node, equal cusps from 0 Aries, Chiron
// 10 Cancer, a house ruler and the Part of Fortune 10 Aquarius.
void fillChart(tChart& chart)
{
    // Objects 12 and 37 get longitudes but, as the expected keys show, draw no sign or house
    // queries.
    const std::pair<int32_t, double> objects[] = {{1, 75.0}, {2, 200.0}, {12, 10.0}};
    for (auto [num, lg] : objects)
        chart.AddPlanet(num).SetLong(lg);
    for (int32_t h = 1; h <= 12; ++h)
        chart.AddPlanet(12 + h).SetLong(30.0 * (h - 1));
    chart.AddPlanet(25).SetLong(100.0);
    chart.AddPlanet(37).SetLong(50.0);
    chart.AddPlanet(49).SetLong(310.0);
}

}  // namespace

TEST(Values, ApplyingRowsInOrder)
{
    tChart chart;
    fillChart(chart);
    FixedAspects aspects;
    // The first two numbers name objects in either order and the keys put the smaller first, so
    // {2, 1, 4, ...} is asked as p1 1, p2 2, asp 4; the last number picks the fallback aspect.
    aspects.list = {{2, 1, 4, 1.5, 10.0}, {25, 1, 3, 2.0, -5.0}, {49, 2, 2, 0.5, 0.0}};
    FixtureVal val;
    const Scores sunSign{1, 2, 3, 4, 5, 6, 7, 8}, sunRising{-1, 0, 1, 0, 0, 0, 0, 9};
    const Scores cusp5{0, 0, 0, 0, 4, 0, 0, 0}, trine{2, 2, 2, 2, 2, 2, 2, 2}, bad{-3, 0, 0, 0, 0, 0, 0, 0};
    // The row keyed {1, 25, 1} is never asked, because that aspect's worth is negative.
    val.rows = {
        {{kSection, 1, 1, 3, 0}, sunSign}, {{kSection, 5, 3, 1, 0}, sunRising},
        {{kSection, 4, 5, 5, 0}, cusp5}, {{kSection, 3, 1, 2, 4}, trine},
        {{kSection, 3, 1, 25, 5}, bad}, {{kSection, 3, 1, 25, 1}, trine},
        {{0, 1, 2, 7, 0}, trine},  // another section
    };

    tValueCollection col;
    tValues(&chart, kSection, val, aspects).Values(col);

    // Sign queries use p2 = floor(longitude / 30) + 1, so 75 gives 3, 200 gives 7, 100 gives 4 and
    // 310 gives 11; with cusps every 30 degrees from 0, the house queries get the same numbers.
    std::vector<Key> expected = {
        {kSection, 1, 1, 3, 0}, {kSection, 1, 2, 7, 0}, {kSection, 1, 25, 4, 0}, {kSection, 1, 49, 11, 0},
        {kSection, 5, 3, 1, 0},
        {kSection, 2, 1, 3, 0}, {kSection, 2, 2, 7, 0}, {kSection, 2, 25, 4, 0}, {kSection, 2, 49, 11, 0},
    };
    // Each cusp is asked with its house number in both p1 and p2, after the house queries and
    // before any aspect.
    for (int32_t h = 1; h <= 12; ++h)
        expected.emplace_back(kSection, 4, h, h, 0);
    const std::vector<Key> aspectKeys = {
        {kSection, 3, 1, 2, 4},
        {kSection, 3, 1, 25, 3}, {kSection, 3, 1, 25, 5},  // negative worth falls back to 5
        {kSection, 3, 2, 49, 2}, {kSection, 3, 2, 49, 5},  // so does a worth of 0
    };
    expected.insert(expected.end(), aspectKeys.begin(), aspectKeys.end());
    EXPECT_EQ(val.asked, expected);

    // Only rows that were found become records, in the order they were asked.
    const tValueCollection expectedCol = {rec(sunSign), rec(sunRising), rec(cusp5), rec(trine), rec(bad)};
    EXPECT_EQ(col, expectedCol);
}

TEST(Values, WithoutHousesOnlySignsAndAspects)
{
    tChart chart;
    fillChart(chart);
    // Without houses, no house, cusp or typ 5 queries are made.
    chart.HOUSETYPE = NO_HOUSES;
    FixedAspects aspects;
    aspects.list = {{1, 2, 4, 1.5, 10.0}};
    FixtureVal val;
    tValueCollection col;
    tValues(&chart, 0, val, aspects).Values(col);
    // With no row for aspect 4, a positive worth of 10 falls back to aspect 1.
    const std::vector<Key> expected = {
        {0, 1, 1, 3, 0}, {0, 1, 2, 7, 0}, {0, 1, 25, 4, 0}, {0, 1, 49, 11, 0},
        {0, 3, 1, 2, 4}, {0, 3, 1, 2, 1},
    };
    EXPECT_EQ(val.asked, expected);
    EXPECT_TRUE(col.empty());
}

TEST(Values, TotalsSplitBySign)
{
    tChart chart;
    chart.HOUSETYPE = NO_HOUSES;
    chart.AddPlanet(1).SetLong(75.0);
    chart.AddPlanet(2).SetLong(200.0);
    FixedAspects aspects;
    FixtureVal val;
    val.rows = {
        {{0, 1, 1, 3, 0}, {3, 0, -2, 0, 0, 0, 0, 0}},
        {{0, 1, 2, 7, 0}, {1, 5, 0, 0, 0, 0, -4, 2}},
    };
    tValues values(&chart, 0, val, aspects);

    tValueRec plus, minus;
    // Each score is summed separately: 3 + 1 = 4 goes to plus, -2 and -4 go to minus, and a score
    // of 0 adds to neither.
    values.Totals(plus, minus);
    EXPECT_EQ(plus, rec({4, 5, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(minus, rec({0, 0, -2, 0, 0, 0, -4, 0}));

    values.Totals(plus, minus);  // not cleared: a second call doubles
    EXPECT_EQ(plus, rec({8, 10, 0, 0, 0, 0, 0, 4}));
    EXPECT_EQ(minus, rec({0, 0, -4, 0, 0, 0, -8, 0}));
}

TEST(Values, NothingWithoutAChartAndErrorsReachTheCaller)
{
    FixedAspects aspects;
    FixtureVal val;
    tValueRec plus, minus;
    // A null chart makes no query and leaves the totals untouched.
    tValues(nullptr, 0, val, aspects).Totals(plus, minus);
    EXPECT_TRUE(val.asked.empty());
    EXPECT_EQ(plus, tValueRec{});

    tChart chart;
    chart.AddPlanet(1).SetLong(75.0);
    val.fail = true;
    // The lookup's exception passes through tValues to the caller.
    EXPECT_THROW(tValues(&chart, 0, val, aspects).Totals(plus, minus), DatabaseError);
}

// Shaped like the data module: the scores arrive through a span.
struct SpanData {
    bool ValuesLocate(int32_t s, int32_t t, int32_t p1, int32_t p2, int32_t a)
    {
        return s == 3 && t == 1 && p1 == 1 && p2 == 3 && a == 0;
    }
    // Writes i - 3 at index i, so the eight slots hold -3..4.
    void ValuesFill(std::span<int32_t> v)
    {
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = int32_t(i) - 3;
    }
};

TEST(Values, ThroughTheDataModuleAdapter)
{
    tChart chart;
    chart.HOUSETYPE = NO_HOUSES;
    chart.AddPlanet(1).SetLong(75.0);
    SpanData data;
    ValuesLookupOf<SpanData> lookup(data);
    const FixedAspects aspects;
    tValueRec plus, minus;
    tValues(&chart, 3, lookup, aspects).Totals(plus, minus);
    // The zero at index 3 lands in neither total.
    EXPECT_EQ(plus, rec({0, 0, 0, 0, 1, 2, 3, 4}));
    EXPECT_EQ(minus, rec({-3, -2, -1, 0, 0, 0, 0, 0}));
}

TEST(Values, ScoresByNumber)
{
    tValueRec r;
    for (int32_t i = 1; i <= 8; ++i)
        r.SetVals(i, i * 10);
    EXPECT_EQ(r.INTELLECT, 10);
    EXPECT_EQ(r.ACTION, 20);
    EXPECT_EQ(r.WORK, 70);
    EXPECT_EQ(r.MONEY, 80);
    // Numbers outside 1..8 read as 0, and writes to them are dropped.
    EXPECT_EQ(r.GetVals(0), 0);
    EXPECT_EQ(r.GetVals(9), 0);
    const tValueRec before = r;
    r.SetVals(9, 5);
    r.SetVals(0, 5);
    EXPECT_EQ(r, before);
}
