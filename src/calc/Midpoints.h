#pragma once

namespace selvanta {

class tChart;

// Midpoint of the shorter arc between two longitudes, in [0, 360).
double MidpointLongitude(double aDeg, double bDeg);

// Turns composite (a copy of second) into the midpoint chart of first and
// second: each object takes the midpoint of its longitude in the two charts,
// objects paired by number, not by list position. An object first lacks
// keeps second's longitude. No object is retrograde. Chart type 4; nothing
// is recomputed.
void MakeComposite(const tChart& first, const tChart& second, tChart& composite);

}  // namespace selvanta
