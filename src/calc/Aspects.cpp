#include "calc/AspectOptions.h"
#include "calc/AspectTable.h"
#include "calc/Calc2.h"
#include "model/Chart.h"

#include <algorithm>
#include <cmath>

namespace selvanta {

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

int32_t orbOf(OrbKind kind, int32_t p1, int32_t p2, int32_t a)
{
    AspectOptions& o = AspectOptions::current();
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

// Tests one pair of list positions; the first chart gives the mask and the
// orb factor.
void Determine_Aspect(const tChart& chart1, int32_t p1, const tChart& chart2, int32_t p2, OrbKind kind,
                      tAspectsCollection& aspects)
{
    const tPlanet& item1 = chart1.GetItems(p1);
    const tPlanet& item2 = chart2.GetItems(p2);
    double d = item1.GetLong() - item2.GetLong();
    if (d > 180.0)
        d = 360.0 - d;
    else if (d < -180.0)
        d += 360.0;
    const int32_t mask = chart1.GetAspectTypes();
    for (int k = 1; k <= ASMA_SEARCHED; ++k) {
        const int a = aspectOfEntry(k);
        if (!aspectAllowed(mask, a))
            continue;
        const double orb = orbOf(kind, p1, p2, a) * static_cast<double>(chart1.ASPECTCOEF) / 100.0;
        const double angle = ASMA[static_cast<size_t>(k)];
        if (angle - orb < d && d < angle + orb)
            aspects.push_back(tAspectrec{item1.NUM, item2.NUM, a, std::fabs(d - angle), 0.0});
    }
}

}  // namespace

void tcalc2::Calc_Aspects(const tChart& CHART, tAspectsCollection& ASPECTS) const
{
    ASPECTS.clear();
    const int32_t count = CHART.GetCount();
    // Without houses only the Sun to the apogee (positions 1..11) take part.
    const int32_t last = CHART.HOUSETYPE == NO_HOUSES ? std::min(count, 11) : count;
    for (int32_t p1 = 1; p1 < last; ++p1) {
        for (int32_t p2 = p1 + 1; p2 <= last; ++p2) {
            if (!CHART.GetItems(p1).GetShowAspect() || !CHART.GetItems(p2).GetShowAspect())
                continue;
            if (nodeOrCusp(p1) && nodeOrCusp(p2))
                continue;
            Determine_Aspect(CHART, p1, CHART, p2, OrbKind::Natal, ASPECTS);
        }
    }
}

void tcalc2::Compare2(const tChart& CHART, const tChart& CHART2, tAspectsCollection& ASPECTS) const
{
    for (int32_t p1 = 1; p1 <= CHART.GetCount(); ++p1) {
        if (!CHART.GetItems(p1).GetShowAspect())
            continue;
        for (int32_t p2 = 1; p2 <= CHART2.GetCount(); ++p2)
            if (CHART2.GetItems(p2).GetShowAspect())
                Determine_Aspect(CHART, p1, CHART2, p2, OrbKind::Compare, ASPECTS);
    }
}

void tcalc2::CompareDay(const tChart& CHART, const tChart& CHART2, tAspectsCollection& ASPECTS) const
{
    for (int32_t p2 = 1; p2 <= CHART2.GetCount(); ++p2) {
        if (nodeOrCusp(p2) || !CHART2.GetItems(p2).GetShowAspect())
            continue;
        for (int32_t p1 = 1; p1 <= CHART.GetCount(); ++p1)
            if (CHART.GetItems(p1).GetShowAspect())
                Determine_Aspect(CHART, p1, CHART2, p2, OrbKind::Day, ASPECTS);
    }
}

}  // namespace selvanta
