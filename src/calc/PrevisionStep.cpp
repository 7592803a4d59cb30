/*
 * Turns one day chart into a prevision step: the day chart is computed, then its aspects to the
 * base chart are collected, weighed and summed by sign.
 */
#include "calc/PrevisionStep.h"

#include "calc/Calc2.h"
#include "model/Chart.h"

namespace selvanta {

tPrevisionRec PrevisionStep(const tcalc2& calc, const tChart& chart, tChart& day, tAspectsCollection& aspects,
                            const AspectOrbs& orbs, const ChartOptions& options)
{
    calc.Calc_Chart(day);
    aspects.clear();
    calc.CompareDay(chart, day, aspects, orbs, options);
    calc.CompareDayWorth(aspects, orbs);
    tPrevisionRec rec;
    // A worth of exactly 0 goes into NEG, so POS holds only strictly positive worths.
    for (const tAspectrec& a : aspects)
        (a.WORTH > 0.0 ? rec.POS : rec.NEG) += a.WORTH;
    rec.SUM = rec.POS + rec.NEG;
    rec.DT = day.DT;
    return rec;
}

}  // namespace selvanta
