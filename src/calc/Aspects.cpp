/*
 * Finds aspects between the items of one chart, or between two charts, and appends tAspectrec
 * records whose WORTH is left 0 for the weighting functions. Each search caches item longitudes,
 * numbers and show flags in Items. It builds a Search from the first chart's aspect-type mask and
 * orb coefficient, then hands every candidate pair to Determine_Aspect, which tries the allowed
 * ASMA entries with orbs chosen by OrbKind. Calc_Aspects clears its collection first; Compare2 and
 * CompareDay only append.
 */
#include "calc/AspectOptions.h"
#include "calc/AspectTable.h"
#include "calc/Calc2.h"
#include "model/Chart.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace selvanta {

// Aspect numbers outside the four groups, 13 and up or 0, are never allowed.
bool aspectAllowed(int mask, int a)
{
    switch (a) {
    case 1: case 2: case 4: return (mask & 1) != 0;
    case 3: case 5: return (mask & 2) != 0;
    case 6: case 8: case 10: case 12: return (mask & 4) != 0;
    case 7: case 9: case 11: return (mask & 8) != 0;
    default: return false;
    }
}

namespace {

enum class OrbKind { Natal, Compare, Day };

// Node and cusps: positions 12 to 24 of a chart's list.
bool nodeOrCusp(int32_t p) { return p >= 12 && p <= 24; }

// Natal and compare orbs take the wider of the two objects' orbs when both are 1..13, else object
// 13's orb. Day orbs depend on the second chart's item alone, using object 12's orb for positions
// above 13.
int32_t orbOf(const AspectOrbs& o, OrbKind kind, int32_t p1, int32_t p2, int32_t a)
{
    switch (kind) {
    case OrbKind::Natal:
        return p1 <= 13 && p2 <= 13 ? std::max(o.GetOrb(p1, a), o.GetOrb(p2, a)) : o.GetOrb(13, a);
    case OrbKind::Compare:
        return p1 <= 13 && p2 <= 13 ? std::max(o.GetCompareOrb(p1, a), o.GetCompareOrb(p2, a))
                                    : o.GetCompareOrb(13, a);
    case OrbKind::Day:
        return o.GetTransitOrb(p2 <= 13 ? p2 : 12, a);
    }
    return 0;
}

// The items of a chart by list position (index 0 unused), read once.
struct Items {
    std::vector<double> lon;
    std::vector<int32_t> num;
    std::vector<bool> shown;

    explicit Items(const tChart& chart)
    {
        const int32_t count = chart.GetCount();
        lon.assign(static_cast<size_t>(count) + 1, 0.0);
        num.assign(static_cast<size_t>(count) + 1, 0);
        shown.assign(static_cast<size_t>(count) + 1, false);
        for (int32_t p = 1; p <= count; ++p) {
            const tPlanet& item = chart.GetItems(p);
            lon[static_cast<size_t>(p)] = item.GetLong();
            num[static_cast<size_t>(p)] = item.NUM;
            shown[static_cast<size_t>(p)] = item.GetShowAspect();
        }
    }
    bool show(int32_t p) const { return shown[static_cast<size_t>(p)]; }
};

// The ASMA entries the first chart's aspect-type mask allows, its orb factor
// and the orbs.
struct Search {
    // Kept in rising order. An aspect's two entries are always added together with the odd one
    // first, which Determine_Aspect relies on to set the orb.
    std::vector<int> entries;
    // ASPECTCOEF is a percentage: 100 keeps the orbs as given, 50 halves them.
    double factor;
    // Held by reference, so a Search must not outlive the orbs passed to it.
    const AspectOrbs& orbs;

    Search(const tChart& chart1, const AspectOrbs& orbs, const ChartOptions& options)
        : factor(chart1.ASPECTCOEF / 100.0), orbs(orbs)
    {
        const int32_t mask = chart1.GetAspectTypes(options);
        for (int k = 1; k <= ASMA_SEARCHED; ++k)
            if (aspectAllowed(mask, aspectOfEntry(k)))
                entries.push_back(k);
    }
};

// Tests one pair of list positions.
void Determine_Aspect(const Search& search, const Items& items1, int32_t p1, const Items& items2, int32_t p2,
                      OrbKind kind, tAspectsCollection& aspects)
{
    // The difference is folded into [-180, 180]. From 300 to 10 gives 290, mirrored to 70; from 10
    // to 300 gives -290, shifted to 70; from 40 to 100 stays -60 and matches entry 3.
    double d = items1.lon[static_cast<size_t>(p1)] - items2.lon[static_cast<size_t>(p2)];
    if (d > 180.0)
        d = 360.0 - d;
    else if (d < -180.0)
        d += 360.0;
    double orb = 0.0;
    for (const int k : search.entries) {
        const int a = aspectOfEntry(k);
        if (k % 2 == 1)  // both entries of an aspect share its orb
            orb = orbOf(search.orbs, kind, p1, p2, a) * search.factor;
        const double angle = ASMA[static_cast<size_t>(k)];
        // The bounds are strict, so a separation exactly at the orb is no aspect. Overlapping orbs
        // give one record per matching entry, so one pair can carry several aspects.
        if (angle - orb < d && d < angle + orb)
            aspects.push_back(tAspectrec{items1.num[static_cast<size_t>(p1)], items2.num[static_cast<size_t>(p2)], a,
                                         std::fabs(d - angle), 0.0});
    }
}

}  // namespace

void tcalc2::Calc_Aspects(const tChart& CHART, tAspectsCollection& ASPECTS, const AspectOrbs& ORBS,
                          const ChartOptions& OPTIONS) const
{
    ASPECTS.clear();
    const Items items(CHART);
    const Search search(CHART, ORBS, OPTIONS);
    const int32_t count = CHART.GetCount();
    // Without houses only the Sun to the apogee (positions 1..11) take part.
    const int32_t last = CHART.HOUSETYPE == NO_HOUSES ? std::min(count, 11) : count;
    // Each unordered pair is tried once, with p1 < p2.
    for (int32_t p1 = 1; p1 < last; ++p1) {
        for (int32_t p2 = p1 + 1; p2 <= last; ++p2) {
            if (!items.show(p1) || !items.show(p2) || (nodeOrCusp(p1) && nodeOrCusp(p2)))
                continue;
            Determine_Aspect(search, items, p1, items, p2, OrbKind::Natal, ASPECTS);
        }
    }
}

void tcalc2::Compare2(const tChart& CHART, const tChart& CHART2, tAspectsCollection& ASPECTS, const AspectOrbs& ORBS,
                      const ChartOptions& OPTIONS) const
{
    // Every shown item of the first chart is tried against every shown item of the second, nodes
    // and cusps included; the mask and factor come from the first chart only.
    const Items items1(CHART), items2(CHART2);
    const Search search(CHART, ORBS, OPTIONS);
    for (int32_t p1 = 1; p1 <= CHART.GetCount(); ++p1) {
        if (!items1.show(p1))
            continue;
        for (int32_t p2 = 1; p2 <= CHART2.GetCount(); ++p2)
            if (items2.show(p2))
                Determine_Aspect(search, items1, p1, items2, p2, OrbKind::Compare, ASPECTS);
    }
}

void tcalc2::CompareDay(const tChart& CHART, const tChart& CHART2, tAspectsCollection& ASPECTS, const AspectOrbs& ORBS,
                        const ChartOptions& OPTIONS) const
{
    const Items items1(CHART), items2(CHART2);
    const Search search(CHART, ORBS, OPTIONS);
    // The outer loop runs over the second chart, so records come grouped by its items; its node
    // and cusps never take part.
    for (int32_t p2 = 1; p2 <= CHART2.GetCount(); ++p2) {
        if (nodeOrCusp(p2) || !items2.show(p2))
            continue;
        for (int32_t p1 = 1; p1 <= CHART.GetCount(); ++p1)
            if (items1.show(p1))
                Determine_Aspect(search, items1, p1, items2, p2, OrbKind::Day, ASPECTS);
    }
}

}  // namespace selvanta
