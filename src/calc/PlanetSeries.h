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

// What a chart takes from the series: as PrPositionPlanets with NUM 0, but
// of the Moon only its latitude (its longitude comes from the lunar theory),
// and HELIOLONGITUDE[3..10] the planets' heliocentric longitudes (degrees).
void chartPlanetPositions(TPLARRAY& LONGITUDE, TPLARRAY& LATITUDE, TPLARRAY& HELIOLONGITUDE, double JULIANDAY);

// Longitudes of the bodies whose bit is set in BODIES (bit b for body b,
// never the Moon), the same values PrPositionPlanets gives; the Sun's always.
void planetLongitudes(TPLARRAY& LONGITUDE, double JULIANDAY, uint32_t BODIES);

}  // namespace selvanta
