#include "interpretation/ComputedAspects.h"

#include "calc/Calc2.h"

namespace selvanta {

tAspectsCollection ComputedAspects::Aspects(const tChart& chart) const
{
    tAspectsCollection list;
    Compute.Calc_Aspects(chart, list);
    Compute.AspectsWorth(chart, list);
    return list;
}

}  // namespace selvanta
