/*
 * Finds a chart's aspects under the current options, then weighs them with the same orbs.
 */
#include "interpretation/ComputedAspects.h"

#include "calc/AspectOptions.h"
#include "calc/Calc2.h"
#include "model/ChartOptions.h"

namespace selvanta {

tAspectsCollection ComputedAspects::Aspects(const tChart& chart) const
{
    tAspectsCollection list;
    const AspectOrbs orbs = AspectOrbs::of(AspectOptions::current());
    Compute.Calc_Aspects(chart, list, orbs, ChartOptions::current());
    // This runs after Calc_Aspects because it weighs the list that call filled.
    Compute.AspectsWorth(chart, list, orbs);
    return list;
}

}  // namespace selvanta
