#pragma once

#include "model/TDT.h"

#include <vector>

namespace selvanta {

// One step of a prevision curve: the weights of a day comparison summed.
struct tPrevisionRec {
    double POS = 0.0;  // sum of the positive weights
    double NEG = 0.0;  // sum of the weights of 0 or less
    double SUM = 0.0;  // their total
    TDT DT;            // the moment
};

// Steps in the order computed.
using tPrevCollection = std::vector<tPrevisionRec>;

}  // namespace selvanta
