#pragma once

#include "calc/PrevisionRec.h"
#include "model/AspectRec.h"

namespace selvanta {

struct AspectOrbs;
class ChartOptions;
class tChart;
class tcalc2;

// One moment of a previsions series: the day chart computed, its aspects
// to the chart found into aspects (emptied first) and weighed, and their
// positive and non-positive worths summed, dated at the day chart.
tPrevisionRec PrevisionStep(const tcalc2& calc, const tChart& chart, tChart& day, tAspectsCollection& aspects,
                            const AspectOrbs& orbs, const ChartOptions& options);

}  // namespace selvanta
