#pragma once

namespace selvanta {

// Geocentric rectangular position, AU.
struct TCOORD {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

// One asteroid from fixed Keplerian elements; one object per body and per
// computation. T counts Julian centuries from one century before J2000.0.
// Elements of an orbit at one moment; angles in radians.
struct OrbitElements {
    double meanAnomaly = 0;
    double eccentricity = 0;
    double semiMajorAxis = 0;   // AU
    double perihelionLon = 0;   // longitude of perihelion
    double ascendingNode = 0;
    double inclination = 0;
};

class tAstroids {
public:
    virtual ~tAstroids() = default;

    // The elements Calc works from at TIME.
    OrbitElements ElementsAt(double TIME);

    // Geocentric longitude (degrees, [0, 360)) at TIME, given the Sun's
    // geocentric vector EARTH.
    virtual void Calc(double TIME, TCOORD& EARTH, double& DDPOS);

protected:
    virtual void AdjustParams();
    virtual void Params() {}
    void Equ_De_Kepler();
    void HelioCenter(const TCOORD& EARTH);
    double Helio_Geo() const;

    double T = 0;
    double ASC_NODE = 0;
    double ASTRONOMIC_UNITS = 0;
    double ARG_PERI = 0;
    double INCLINATION = 0;
    double ECCENTRICITY = 0;
    double MEAN_ANOMALY = 0;
    double TRUE_ANOMALY = 0;
    double VECTOR_RADIUS = 0;
    TCOORD POS;
};

class tChiron : public tAstroids { protected: void Params() override; };
class tCeres : public tAstroids { protected: void Params() override; };
class tPallas : public tAstroids { protected: void Params() override; };
class tJuno : public tAstroids { protected: void Params() override; };
class tVesta : public tAstroids { protected: void Params() override; };

// The Sun's apparent orbit about the Earth: TIME is the chart's TIME (the
// class adds the century itself); EARTH receives the Sun's geocentric vector.
class tEarth : public tAstroids {
public:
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
