#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace selvanta {

// Eight life-area scores, numbered 1..8 in field order; all 0 when new.
struct tValueRec {
    int32_t INTELLECT = 0;
    int32_t ACTION = 0;
    int32_t SENSIBILITY = 0;
    int32_t LOVE = 0;
    int32_t HEALTH = 0;
    int32_t SOCIAL = 0;
    int32_t WORK = 0;
    int32_t MONEY = 0;

    // Score I (1..8); 0 for any other I.
    int32_t GetVals(int32_t I) const;
    // Sets score I (1..8); any other I is ignored.
    void SetVals(int32_t I, int32_t V);

    friend bool operator==(const tValueRec&, const tValueRec&) = default;
};

using tValueCollection = std::vector<tValueRec>;

}  // namespace selvanta
