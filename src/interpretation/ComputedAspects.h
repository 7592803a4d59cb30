#pragma once

#include "interpretation/ChartAspects.h"

namespace selvanta {

// The chart's own aspects as the program finds them: Compute.Calc_Aspects,
// then weighed by Compute.AspectsWorth.
class ComputedAspects final : public ChartAspects {
public:
    tAspectsCollection Aspects(const tChart& chart) const override;
};

}  // namespace selvanta
