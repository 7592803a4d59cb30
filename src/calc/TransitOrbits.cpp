/*
 * Supplies the orbital elements for the transit search's light planet models and chooses the model
 * for a body number. Each planet class only answers ElementsAt with polynomials in T. The
 * inherited Calc turns those elements into a longitude, given the Sun's geocentric vector that the
 * local tEarth produces under its own T convention. planetLongitude builds one model per call and
 * returns what Calc writes.
 */
#include "calc/TransitOrbits.h"

#include "calc/CalcMath.h"
#include "model/Error.h"

#include <cmath>
#include <string>

namespace selvanta::orbits {

// A caller's TIME of 0.25 reaches the base Calc as -0.75; EARTH and DDPOS are filled only by that
// call.
void tEarth::Calc(double TIME, TCOORD& EARTH, double& DDPOS)
{
    // The asteroids' Earth counts T from one century earlier.
    selvanta::tEarth::Calc(TIME - 1.0, EARTH, DDPOS);
}

// The elements are linear in T and are not reduced to one turn here: at T = 1 the mean anomaly is
// 3.05074484 + 2608.78771 = 2611.83845 radians.
OrbitElements tMercury::ElementsAt(double T) const
{
    return {
        .meanAnomalyRad = 3.05074484 + 2608.78771 * T,
        .eccentricity = 0.20563175 + 0.0000204 * T,
        .semiMajorAxisAu = 0.38709831,
        .perihelionLonRad = 1.351864 + 0.0269945 * T,
        .ascendingNodeRad = 0.8435332 + 0.0164896 * T,
        .inclinationRad = 0.12226 + 0.000032 * T,
    };
}

// Venus's eccentricity shrinks with time: at T = 1 it is 0.00677188 - 0.0000478 = 0.00672408.
OrbitElements tVenus::ElementsAt(double T) const
{
    return {
        .meanAnomalyRad = 0.879926837 + 1021.32814 * T,
        .eccentricity = 0.00677188 - 0.0000478 * T,
        .semiMajorAxisAu = 0.72332982,
        .perihelionLonRad = 2.29622 + 0.0248 * T,
        .ascendingNodeRad = 1.33831709 + 0.0157053 * T,
        .inclinationRad = 0.059248 + 0.000011 * T,
    };
}

OrbitElements tMars::ElementsAt(double T) const
{
    return {
        .meanAnomalyRad = 0.338123306 + 334.053496 * T,
        .eccentricity = 0.0944006 + 0.0000895254 * T,
        .semiMajorAxisAu = 1.52367934,
        .perihelionLonRad = -0.4178277 + 0.03213229 * T,
        .ascendingNodeRad = 0.86495188 + 0.0165541 * T,
        .inclinationRad = 0.0322838 - 0.000011749 * T,
    };
}

// From Jupiter on, most elements carry a T² term, so T2 is computed once and shared; the
// semi-major axis stays linear.
OrbitElements tJupiter::ElementsAt(double T) const
{
    const double T2 = T * T;
    return {
        .meanAnomalyRad = 0.349424995 + 52.9653346 * T - 0.0000141 * T2,
        .eccentricity = 0.048497994 + 0.000163218 * T - 0.00000047 * T2,
        .semiMajorAxisAu = 5.2026032 + 0.0000002 * T,
        .perihelionLonRad = 0.2501271 + 0.02814575 * T + 0.000018 * T2,
        .ascendingNodeRad = 1.75343474 + 0.0178194 * T + 0.000007 * T2,
        .inclinationRad = 0.022745323 - 0.000095932 * T + 0.00000008 * T2,
    };
}

OrbitElements tSaturn::ElementsAt(double T) const
{
    const double T2 = T * T;
    return {
        .meanAnomalyRad = 5.53303169 + 21.3200238 * T + 0.00001551 * T2,
        .eccentricity = 0.055547995 - 0.0003466241 * T - 0.000000644 * T2,
        .semiMajorAxisAu = 9.55490916 - 0.000002146 * T,
        .perihelionLonRad = 1.62415929 + 0.034273645 * T - 0.0000146 * T2,
        .ascendingNodeRad = 1.98383726 + 0.01530807 * T + 0.00000212 * T2,
        .inclinationRad = 0.04343912 - 0.0000652 * T + 0.00000026 * T2,
    };
}

OrbitElements tUranus::ElementsAt(double T) const
{
    const double T2 = T * T;
    return {
        .meanAnomalyRad = 2.461773 + 7.476601 * T + 0.00000152 * T2,
        .eccentricity = 0.046381 - 0.0000273 * T - 0.000000077 * T2,
        .semiMajorAxisAu = 19.218445 - 0.0000000238 * T,
        .perihelionLonRad = 3.019529 + 0.025943 * T + 0.00000379 * T2,
        .ascendingNodeRad = 1.29165 + 0.009095 * T + 0.0000234 * T2,
        .inclinationRad = 0.013495 + 0.00001351 * T + 0.000000654 * T2,
    };
}

OrbitElements tNeptune::ElementsAt(double T) const
{
    const double T2 = T * T;
    return {
        .meanAnomalyRad = 4.479865 + 3.830372 * T - 0.00000118 * T2,
        .eccentricity = 0.00898809 + 0.0000064 * T,
        .semiMajorAxisAu = 30.10957 - 0.000000166 * T,
        .perihelionLonRad = 0.840409 + 0.024862 * T + 0.00000657 * T2,
        .ascendingNodeRad = 2.300066 + 0.01918 * T + 0.00000454 * T2,
        .inclinationRad = 0.030889 - 0.0001625 * T + 0.00000012 * T2,
    };
}

// Pluto's model varies only its mean anomaly and node with T; eccentricity, axis, perihelion and
// inclination stay fixed.
OrbitElements tPluto::ElementsAt(double T) const
{
    return {
        .meanAnomalyRad = 0.25429447 + 2.53983607 * T,
        .eccentricity = 0.250236,
        .semiMajorAxisAu = 39.438712,
        .perihelionLonRad = 3.91762412,
        .ascendingNodeRad = 1.9157324 + 0.5824 * T,
        .inclinationRad = 0.299681,
    };
}

double planetLongitude(int body, double TIME, const TCOORD& EARTH)
{
    double lon = 0.0;
    // The Sun vector is copied because Calc takes it by non-const reference, so nothing Calc
    // writes there reaches the caller's EARTH.
    TCOORD earth = EARTH;
    switch (body) {
    case 3: tMercury().Calc(TIME, earth, lon); break;
    case 4: tVenus().Calc(TIME, earth, lon); break;
    case 5: tMars().Calc(TIME, earth, lon); break;
    case 6: tJupiter().Calc(TIME, earth, lon); break;
    case 7: tSaturn().Calc(TIME, earth, lon); break;
    case 8: tUranus().Calc(TIME, earth, lon); break;
    case 9: tNeptune().Calc(TIME, earth, lon); break;
    case 10: tPluto().Calc(TIME, earth, lon); break;
    // Bodies 1 and 2, and any number outside 3..10, have no model here and raise RangeError naming
    // the number.
    default: throw RangeError("No orbit model for body " + std::to_string(body));
    }
    return lon;
}

}  // namespace selvanta::orbits
