#pragma once

#include <array>
#include <cstdint>

namespace selvanta {

// Counters of the sign-types table, index 1..9: 1 odd, 2 even, 3 cardinal,
// 4 fixed, 5 mutable, 6 fire, 7 earth, 8 air, 9 water (index 0 unused).
using TSIGN_ARRAY = std::array<int32_t, 10>;

// Multiplies WORTH by the dignity factor of planet PLANET1 (1..10) in SIGN
// (1..12): 1.5 domicile, 1.3 exaltation, 0.7 detriment, 0.5 fall, else 1.
void Sign_Value(int32_t PLANET1, int32_t SIGN, double& WORTH);

}  // namespace selvanta
