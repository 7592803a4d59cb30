#pragma once

#include <cstdint>
#include <vector>

namespace selvanta {

// One found aspect between two chart objects. Shared by the calculator that
// finds and weighs aspects and by the pages, graphics and texts that use them.
struct tAspectrec {
    int32_t PLANET1 = 0;  // chart-object number (NUM)
    int32_t PLANET2 = 0;
    int32_t SORT = 0;     // aspect number 1..21
    double ORB = 0.0;     // degrees from exact, not negative
    double WORTH = 0.0;   // weight; 0 until weighed
};

// Aspects in the order they were found.
using tAspectsCollection = std::vector<tAspectrec>;

}  // namespace selvanta
