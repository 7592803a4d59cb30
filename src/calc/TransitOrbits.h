#pragma once

#include "calc/Asteroids.h"

namespace selvanta::orbits {

// The light Keplerian models of the transit search: each planet on an
// ellipse whose elements are polynomials in T (Julian centuries from
// J2000.0), the Sun from the Earth's orbit. One object per body and
// computation: construct, Calc (geocentric longitude in degrees, [0, 360),
// given the Sun's geocentric vector), read.
class tPlanets : public tAstroids {
protected:
    // The elements are set in radians already; ASC_NODE holds the longitude
    // of the ascending node, ARG_PERI the longitude of perihelion.
    void AdjustParams() override {}
};

class tMercury : public tPlanets { protected: void Params() override; };
class tVenus : public tPlanets { protected: void Params() override; };
class tMars : public tPlanets { protected: void Params() override; };
class tJupiter : public tPlanets { protected: void Params() override; };
class tSaturn : public tPlanets { protected: void Params() override; };
class tUranus : public tPlanets { protected: void Params() override; };
class tNeptune : public tPlanets { protected: void Params() override; };
class tPluto : public tPlanets { protected: void Params() override; };

// The Sun's apparent orbit, with T as passed in (no century added, unlike
// the asteroids' Earth).
class tEarth : public selvanta::tEarth {
public:
    // EARTH receives the Sun's geocentric vector, DDPOS its longitude.
    void Calc(double TIME, TCOORD& EARTH, double& DDPOS) override;
};

// Geocentric longitude of planet 3..10 (Mercury..Pluto) at TIME.
double planetLongitude(int body, double TIME, const TCOORD& EARTH);

}  // namespace selvanta::orbits
