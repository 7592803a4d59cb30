#pragma once

namespace selvanta {

// Geocentric rectangular position, AU.
struct TCOORD {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

// Elements of an orbit at one moment, in the units the orbit computation
// works in.
struct OrbitElements {
    double meanAnomalyRad = 0;
    double eccentricity = 0;
    double semiMajorAxisAu = 0;
    double perihelionLonRad = 0;  // longitude of perihelion
    double ascendingNodeRad = 0;
    double inclinationRad = 0;
};

// Elements as the asteroid tables give them: degrees, and the argument of
// perihelion (measured from the node) rather than its longitude.
struct PublishedElements {
    double meanAnomalyDeg = 0;
    double eccentricity = 0;
    double semiMajorAxisAu = 0;
    double argPerihelionDeg = 0;
    double ascendingNodeDeg = 0;
    double inclinationDeg = 0;

    OrbitElements toOrbitElements() const;
};

// One body on a fixed Keplerian ellipse; one object per body and per
// computation. For the asteroids T counts Julian centuries from one century
// before J2000.0.
class tAstroids {
public:
    virtual ~tAstroids() = default;

    // The elements Calc works from at TIME.
    virtual OrbitElements ElementsAt(double TIME) const = 0;

    // Geocentric longitude (degrees, [0, 360)) at TIME, given the Sun's
    // geocentric vector EARTH.
    virtual void Calc(double TIME, TCOORD& EARTH, double& DDPOS);

protected:
    void Equ_De_Kepler();
    void HelioCenter(const TCOORD& EARTH);
    double Helio_Geo() const;

    OrbitElements EL;
    double TRUE_ANOMALY = 0;   // radians
    double VECTOR_RADIUS = 0;  // AU
    TCOORD POS;
};

class tChiron : public tAstroids { public: OrbitElements ElementsAt(double T) const override; };
class tCeres : public tAstroids { public: OrbitElements ElementsAt(double T) const override; };
class tPallas : public tAstroids { public: OrbitElements ElementsAt(double T) const override; };
class tJuno : public tAstroids { public: OrbitElements ElementsAt(double T) const override; };
class tVesta : public tAstroids { public: OrbitElements ElementsAt(double T) const override; };

// The Sun's apparent orbit about the Earth: TIME is the chart's TIME (the
// class adds the century itself); EARTH receives the Sun's geocentric vector.
class tEarth : public tAstroids {
public:
    OrbitElements ElementsAt(double TIME) const override;
    void Calc(double TIME, TCOORD& EARTH, double& DDPOS) override;
};

// Longitude of asteroid object 25..29 at TIME + 1 centuries given EARTH.
double asteroidLongitude(int num, double TIME, const TCOORD& EARTH);
TCOORD earthVector(double TIME);

// The Sun's vector at TIME (as earthVector) and the longitudes of the
// asteroids NUMS[0..count) (objects 25..29) at TIME + 1 centuries, all
// computed side by side; the same values as the functions above to 1e-12
// degrees.
void asteroidLongitudes(double TIME, const int* NUMS, int count, double* LONGITUDES, TCOORD& EARTH);

}  // namespace selvanta
