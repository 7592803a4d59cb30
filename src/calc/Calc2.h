#pragma once

#include "calc/Calc.h"

namespace selvanta {

// The calculator the program uses: the chart computation plus the aspect,
// weight, return and moon-phase operations. Stateless.
class tcalc2 : public tCalc {
};

// The one calculator of the program; it holds no state, so any number of
// computations may use it one after another.
extern tcalc2 Compute;

}  // namespace selvanta
