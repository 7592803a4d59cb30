#pragma once

#include <cstdint>

namespace selvanta {

// Positions of the Sun, the Moon and Mercury to Pluto from the low-precision
// series (geometric, mean equinox of date; no light time, aberration or
// nutation).

using TPLARRAY = double[13];  // indexes 1..12 used, body = chart-object number

// One body's series sums.
struct TPLREC {
    double E = 0;     // mean longitude, radians
    double LONG = 0;  // longitude terms, arc seconds
    double LAT = 0;   // latitude terms, arc seconds
    double RP = 0;    // radius vector, 0.00001 AU (0 for the Moon)
};

// Evaluates body 1..10's series at jd (days as Julian Day, no Delta-T).
TPLREC seriesOfBody(int body, double JULIANDAY);

// Fills LONGITUDE[1..10] and LATITUDE[1..10] in degrees, longitudes in
// [0, 360). NUM 0 computes all ten bodies; NUM 1..10 the Sun and body NUM.
void PrPositionPlanets(TPLARRAY& LONGITUDE, TPLARRAY& LATITUDE, double JULIANDAY, int32_t NUM);

// The same for every body but the Moon, whose series the retrograde test
// does not need.
void planetPositionsWithoutMoon(TPLARRAY& LONGITUDE, TPLARRAY& LATITUDE, double JULIANDAY);

}  // namespace selvanta
