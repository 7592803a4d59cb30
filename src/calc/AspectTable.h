#pragma once

#include <array>

namespace selvanta {

// Angles of aspects 1..21 in degrees, by aspect number (index 0 unused).
inline constexpr std::array<double, 22> ASPECT_ANGLE = {
    0.0,   0.0,   60.0,  90.0, 120.0, 180.0, 30.0,         45.0,         72.0,          135.0, 150.0,
    144.0, 360.0 / 7.0, 720.0 / 7.0, 1080.0 / 7.0, 40.0, 80.0, 160.0, 108.0, 36.0, 22.5, 18.0,
};

// ASMA[1..42]: entry 2a - 1 is -angle and 2a is +angle of aspect a, except
// aspect 1 whose entries are 0 and 360 (index 0 unused).
inline constexpr std::array<double, 43> ASMA = [] {
    std::array<double, 43> t{};
    for (int a = 1; a <= 21; ++a) {
        t[2 * a - 1] = -ASPECT_ANGLE[a];
        t[2 * a] = ASPECT_ANGLE[a];
    }
    t[1] = 0.0;
    t[2] = 360.0;
    return t;
}();

// The searches try entries 1..24, that is aspects 1 to 12.
inline constexpr int ASMA_SEARCHED = 24;

// Aspect number of an ASMA entry: (k + 1) div 2.
constexpr int aspectOfEntry(int k) { return (k + 1) / 2; }

// Whether the aspect-type mask allows aspect a: bit 1 aspects 1, 2, 4;
// bit 2 aspects 3, 5; bit 4 aspects 6, 8, 10, 12; bit 8 aspects 7, 9, 11.
bool aspectAllowed(int mask, int a);

}  // namespace selvanta
