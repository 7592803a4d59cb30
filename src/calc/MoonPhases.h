#pragma once

#include "model/TDT.h"

#include <array>

namespace selvanta {

// Nine consecutive quarter phases: entry k is the moment the Moon stands
// k x 90 degrees (mod 360) ahead of the Sun; 0, 4 and 8 are new moons.
struct TMOONPHASE {
    std::array<TDT, 9> DT{};       // local date and time in the chart's zone
    std::array<double, 9> POS{};   // the Moon's tropical longitude, degrees
    std::array<double, 9> TIME{};  // Julian centuries from J2000.0, universal time
};

using TMoonPhase = TMOONPHASE;

}  // namespace selvanta
