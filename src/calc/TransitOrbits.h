#pragma once

#include "calc/Asteroids.h"

namespace selvanta::orbits {

// The light Keplerian models of the transit search: each planet on an
// ellipse whose elements are polynomials in T (Julian centuries from
// J2000.0), the Sun from the Earth's orbit. One object per body and
// computation: construct, Calc (geocentric longitude in degrees, [0, 360),
// given the Sun's geocentric vector), read. The elements are published in
// radians, with the longitude of perihelion.
class tMercury : public tAstroids { public: OrbitElements ElementsAt(double T) const override; };
class tVenus : public tAstroids { public: OrbitElements ElementsAt(double T) const override; };
class tMars : public tAstroids { public: OrbitElements ElementsAt(double T) const override; };
class tJupiter : public tAstroids { public: OrbitElements ElementsAt(double T) const override; };
class tSaturn : public tAstroids { public: OrbitElements ElementsAt(double T) const override; };
class tUranus : public tAstroids { public: OrbitElements ElementsAt(double T) const override; };
class tNeptune : public tAstroids { public: OrbitElements ElementsAt(double T) const override; };
class tPluto : public tAstroids { public: OrbitElements ElementsAt(double T) const override; };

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
