/*
 * Collects score records for a chart by looking up, in the values data of one section, its sign
 * placements, the sun and ascendant signs, its house placements, its cusp signs and its aspects.
 * Each successful Locate is followed by ValuesFill, which reads the entry just located, so the two
 * calls stay paired. Totals adds the scores of every record into a plus record and a minus record
 * according to their sign.
 */
#include "interpretation/Values.h"

#include "interpretation/AnalysisKinds.h"
#include "interpretation/ChartAspects.h"
#include "interpretation/ValuesLookup.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/Numeric.h"

#include <algorithm>

namespace selvanta {

namespace {

// The lunar node, the cusps and the house rulers get no sign or house scores.
bool scoredObject(int32_t num)
{
    return !(num >= 12 && num <= 24) && !(num >= 36 && num <= 48);
}

}  // namespace

tValues::tValues(const tChart* AChart, int32_t ASection, ValuesLookup& data, const ChartAspects& aspects)
    : CHART(AChart), SECTION(ASection), data_(data), aspects_(aspects)
{
}

bool tValues::Locate(int32_t TYP, int32_t P1, int32_t P2, int32_t ASP)
{
    return data_.ValuesLocate(SECTION, TYP, P1, P2, ASP);
}

void tValues::FillValue(tValueRec& Value)
{
    std::array<int32_t, 8> v{};
    data_.ValuesFill(v);
    for (int32_t i = 1; i <= 8; ++i)
        Value.SetVals(i, v[i - 1]);
}

void tValues::appendFound(tValueCollection& ValCol)
{
    tValueRec rec;
    FillValue(rec);
    ValCol.push_back(rec);
}

void tValues::addIfFound(tValueCollection& ValCol, int32_t TYP, int32_t P1, int32_t P2, int32_t ASP)
{
    if (Locate(TYP, P1, P2, ASP))
        appendFound(ValCol);
}

void tValues::Values(tValueCollection& ValCol)
{
    if (!CHART)
        return;
    const tChart& chart = *CHART;

    for (int32_t i = 1; i <= chart.GetCount(); ++i) {
        const int32_t num = chart.GetItems(i).NUM;
        const double lg = chart.GetPlanetLG(num);
        if (scoredObject(num) && lg >= 0.0)
            addIfFound(ValCol, TYP_SIGN, num, Sign_Number(lg), 0);
    }

    // Any HOUSETYPE from NO_HOUSES upward skips the sun-rising, house and cusp-sign lookups, since
    // all of them need houses.
    if (chart.HOUSETYPE < NO_HOUSES) {
        addIfFound(ValCol, TYP_SUNRISING, Sign_Number(chart.GetPlanetLG(OBJ_SUN)),
                   Sign_Number(chart.GetPlanetLG(OBJ_ASCENDANT)), 0);
        for (int32_t i = 1; i <= chart.GetCount(); ++i) {
            const tPlanet& p = chart.GetItems(i);
            if (scoredObject(p.NUM))
                addIfFound(ValCol, TYP_HOUSE, p.NUM, p.GetInHouse(ChartOptions::current()), 0);
        }
        for (int32_t h = 1; h <= 12; ++h)
            addIfFound(ValCol, TYP_CUSPSIGN, h, Sign_Number(chart.GetHouseLG(h)), 0);
    }

    for (const tAspectrec& a : aspects_.Aspects(chart)) {
        // Pairs are looked up with the lower number first, so an aspect between 7 and 3 finds the
        // entry stored as 3-7. When no entry exists for its exact aspect, the entry for
        // FallbackAspect of its worth is tried, and at most one record is added per aspect.
        const int32_t p1 = std::min(a.PLANET1, a.PLANET2);
        const int32_t p2 = std::max(a.PLANET1, a.PLANET2);
        if (Locate(TYP_ASPECT, p1, p2, a.SORT) || Locate(TYP_ASPECT, p1, p2, FallbackAspect(a.WORTH)))
            appendFound(ValCol);
    }
}

void tValues::Totals(tValueRec& Plus, tValueRec& Minus)
{
    if (!CHART)
        return;
    tValueCollection all;
    Values(all);
    for (const tValueRec& rec : all) {
        for (int32_t j = 1; j <= 8; ++j) {
            const int32_t v = rec.GetVals(j);
            // A zero score goes to Minus, where adding it changes nothing. Plus and Minus are
            // added to and never cleared, so callers start them at 0.
            tValueRec& into = v > 0 ? Plus : Minus;
            into.SetVals(j, checkedInt32(int64_t{into.GetVals(j)} + v));
        }
    }
}

}  // namespace selvanta
