#pragma once

#include "model/AspectRec.h"

namespace selvanta {

class tChart;

// The aspects within one chart, found and weighed by the calculator
// (Calc_Aspects, then AspectsWorth); tests give fixed lists.
class ChartAspects {
public:
    virtual ~ChartAspects() = default;
    virtual tAspectsCollection Aspects(const tChart& chart) const = 0;
};

}  // namespace selvanta
