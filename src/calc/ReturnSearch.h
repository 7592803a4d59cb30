#pragma once

#include <cstdint>

namespace selvanta {

class tChart;
struct TDT;

// Helpers shared by the return and moon-phase searches.

// An angle brought into [-180, 180) by whole turns.
double wrapHalfTurn(double deg);

// Longitude of object NUM of CHART after a position step at T, lowered by
// the ayanamsa when the chart is sidereal (its ZODIAC then set to the
// ayanamsa of T), in [0, 360).
double siderealLongitude(tChart& CHART, double T, int32_t NUM);

// A working chart made while no chart objects are installed gets the Sun
// to the node, so the searches have bodies to move.
void ensureBodies(tChart& CHART);

// The moment T (universal time) as the local date and time of a zone given
// in hours.minutes (west positive: local = universal - zone).
TDT localDateOf(double T, double zoneHm);

}  // namespace selvanta
