/*
 * Computes the geocentric longitudes of the five asteroid bodies and the Sun's geocentric vector
 * from Keplerian elements. Each subclass supplies its elements at a time. tAstroids::Calc then
 * solves Kepler's equation, builds a heliocentric position, adds the Sun's geocentric vector and
 * reads off the longitude. These steps pass values through the object's members, so they must run
 * in that order on one object. asteroidLongitudes repeats the same steps for the Earth and up to
 * five asteroids side by side, using the vector functions for the sines and arc tangents.
 */
#include "calc/Asteroids.h"

#include "calc/CalcMath.h"
#include "calc/VectorMath.h"
#include "model/Error.h"

#include <cmath>
#include <string>

namespace selvanta {

namespace {

constexpr double kKeplerSettled = 1e-13;  // radians

}  // namespace

// EARTH, the Sun's geocentric vector, shifts the heliocentric position to a geocentric one; this
// path only reads it.
void tAstroids::Calc(double TIME, TCOORD& EARTH, double& DDPOS)
{
    EL = ElementsAt(TIME);
    Equ_De_Kepler();
    HelioCenter(EARTH);
    DDPOS = Recenter_0_360(radToDeg(Helio_Geo()));
}

OrbitElements PublishedElements::toOrbitElements() const
{
    const double nodeRad = degToRad(ascendingNodeDeg);
    return {
        .meanAnomalyRad = degToRad(meanAnomalyDeg),
        .eccentricity = eccentricity,
        .semiMajorAxisAu = semiMajorAxisAu,
        .perihelionLonRad = degToRad(argPerihelionDeg) + nodeRad,
        .ascendingNodeRad = nodeRad,
        .inclinationRad = degToRad(inclinationDeg),
    };
}

void tAstroids::Equ_De_Kepler()
{
    // Kepler's equation E = M + e sin E is solved by substitution. For e = 0.1 and M = 1 rad, E
    // runs 1.0841, 1.0884, 1.0886.
    const double e = EL.eccentricity;
    // Twelve fixed-point steps at most, as always; stop once a step no longer
    // moves E (what the remaining steps would add stays below 1e-11 degrees).
    double E = EL.meanAnomalyRad;
    for (int i = 0; i < 12; ++i) {
        const double next = e * std::sin(E) + EL.meanAnomalyRad;
        const bool settled = std::fabs(next - E) < kKeplerSettled;
        E = next;
        if (settled)
            break;
    }
    // tan(ν/2) = sqrt((1 + e) / (1 - e)) tan(E/2). The radius is a(1 - e cos E): at E = 0, a =
    // 2.767 and e = 0.079 give about 2.547 AU.
    TRUE_ANOMALY = 2.0 * std::atan(std::tan(E / 2.0) * std::sqrt((1.0 + e) / (1.0 - e)));
    VECTOR_RADIUS = EL.semiMajorAxisAu - EL.semiMajorAxisAu * e * std::cos(E);
}

void tAstroids::HelioCenter(const TCOORD& EARTH)
{
    // This is the argument of latitude: the true anomaly plus the argument of perihelion.
    const double u = TRUE_ANOMALY + EL.perihelionLonRad - EL.ascendingNodeRad;
    const double sinU = std::sin(u);
    const double cosU = std::cos(u);
    // tan(l - node) = tan u cos i. Because atan covers only half a turn, π is added when cos u <
    // 0, and negative results are wrapped.
    double l = EL.ascendingNodeRad + std::atan(sinU / cosU * std::cos(EL.inclinationRad));
    if (cosU < 0.0)
        l += kPi;
    if (l < 0.0)
        l += kTwoPi;
    // Latitude from sin b = sin u sin i. X and Y gain the EARTH offset to become geocentric, while
    // Z stays the body's own height.
    const double b = std::asin(sinU * std::sin(EL.inclinationRad));
    const double rCosB = VECTOR_RADIUS * std::cos(b);
    POS.X = rCosB * std::cos(l) + EARTH.X;
    POS.Y = rCosB * std::sin(l) + EARTH.Y;
    POS.Z = VECTOR_RADIUS * std::sin(b);
}

double tAstroids::Helio_Geo() const
{
    // Same quadrant fix as above, giving a result in (-π/2, 3π/2) that callers bring to [0, 360)
    // degrees.
    double lon = std::atan(POS.Y / POS.X);
    if (POS.X < 0.0)
        lon += kPi;
    return lon;
}

OrbitElements tChiron::ElementsAt(double T) const
{
    return PublishedElements{
        .meanAnomalyDeg = 34.6127752 + 713.5756219 * T,
        .eccentricity = 0.382270369 - 0.004694073 * T,
        .semiMajorAxisAu = 13.66975144,
        .argPerihelionDeg = 337.407213 + 2.163306646 * T,
        .ascendingNodeDeg = 208.1482658 + 1.247724355 * T,
        .inclinationDeg = 6.911179715 + 0.11236955 * T,
    }.toOrbitElements();
}

OrbitElements tCeres::ElementsAt(double T) const
{
    return PublishedElements{
        .meanAnomalyDeg = 108.2925 + 7820.36556 * T,
        .eccentricity = 0.0794314,
        .semiMajorAxisAu = 2.7672273,
        .argPerihelionDeg = 71.0794444,
        .ascendingNodeDeg = 80.23555556 + 1.3960111 * T,
        .inclinationDeg = 10.59694444,
    }.toOrbitElements();
}

OrbitElements tPallas::ElementsAt(double T) const
{
    return PublishedElements{
        .meanAnomalyDeg = 106.6641667 + 7806.531667 * T,
        .eccentricity = 0.2347096,
        .semiMajorAxisAu = 2.7704955,
        .argPerihelionDeg = 310.166111,
        .ascendingNodeDeg = 172.497222 + 1.39601111 * T,
        .inclinationDeg = 34.81416667,
    }.toOrbitElements();
}

OrbitElements tJuno::ElementsAt(double T) const
{
    return PublishedElements{
        .meanAnomalyDeg = 267.685 + 8256.081111 * T,
        .eccentricity = 0.2562318,
        .semiMajorAxisAu = 2.6689897,
        .argPerihelionDeg = 245.3752778,
        .ascendingNodeDeg = 170.137777 + 1.396011111 * T + 0.0003083333 * T * T,
        .inclinationDeg = 13.01694444,
    }.toOrbitElements();
}

OrbitElements tVesta::ElementsAt(double T) const
{
    return PublishedElements{
        .meanAnomalyDeg = 138.7733333 + 9924.931111 * T,
        .eccentricity = 0.0902807,
        .semiMajorAxisAu = 2.360723,
        .argPerihelionDeg = 149.6386111,
        .ascendingNodeDeg = 103.2197222 + 1.396011111 * T + 0.000308333 * T * T,
        .inclinationDeg = 7.139444444,
    }.toOrbitElements();
}

OrbitElements tEarth::ElementsAt(double TIME) const
{
    // Time counts from one century before J2000.0, the asteroids' origin; the values are already
    // radians, with node and inclination 0.
    const double T = TIME + 1.0;
    return {
        .meanAnomalyRad = 6.24006001 + 628.303111 * T,
        .eccentricity = 0.016708617 - 0.000042 * T,
        .semiMajorAxisAu = 1.00000102,
        .perihelionLonRad = 4.93818827 + 0.028855642 * T,
        .ascendingNodeRad = 0.0,
        .inclinationRad = 0.0,
    };
}

void tEarth::Calc(double TIME, TCOORD& EARTH, double& DDPOS)
{
    EL = ElementsAt(TIME);
    Equ_De_Kepler();
    // HelioCenter with a zero offset just stores this same vector in POS, so Helio_Geo yields the
    // Sun's longitude.
    EARTH.X = VECTOR_RADIUS * std::cos(TRUE_ANOMALY + EL.perihelionLonRad);
    EARTH.Y = VECTOR_RADIUS * std::sin(TRUE_ANOMALY + EL.perihelionLonRad);
    EARTH.Z = 0.0;
    HelioCenter(TCOORD{});
    DDPOS = Recenter_0_360(radToDeg(Helio_Geo()));
}

TCOORD earthVector(double TIME)
{
    TCOORD earth;
    double sun = 0.0;
    tEarth().Calc(TIME, earth, sun);
    return earth;
}

namespace {

// Runs use(body) on a fresh object for asteroid object 25..29.
template <typename Use>
auto withAsteroid(int num, Use use)
{
    // All five bodies are built on every call, and num - 25 picks one, so each call works on a
    // fresh object.
    tChiron chiron;
    tCeres ceres;
    tPallas pallas;
    tJuno juno;
    tVesta vesta;
    tAstroids* const bodies[] = {&chiron, &ceres, &pallas, &juno, &vesta};
    if (num < 25 || num > 29)
        throw RangeError("No asteroid for object " + std::to_string(num));
    return use(*bodies[num - 25]);
}

}  // namespace

double asteroidLongitude(int num, double TIME, const TCOORD& EARTH)
{
    return withAsteroid(num, [&](tAstroids& body) {
        // Calc takes EARTH by non-const reference, so it is given a copy.
        TCOORD earth = EARTH;
        double lon = 0.0;
        body.Calc(TIME, earth, lon);
        return lon;
    });
}

void asteroidLongitudes(double TIME, const int* NUMS, int count, double* LONGITUDES, TCOORD& EARTH)
{
    // Lane 0 is the Earth, lanes 1..count the asteroids; each lane takes the
    // steps of the one-body computation (Equ_De_Kepler, HelioCenter,
    // Helio_Geo) with the sines and arc tangents of all lanes at once.
    constexpr int kLanes = wholeVectors(6);  // unused lanes hold zeros
    // count runs 0..5: the Earth and five asteroids fill the six lanes.
    if (count < 0 || count > 5)
        throw RangeError("Too many asteroids in one pass: " + std::to_string(count));
    OrbitElements el[kLanes];
    el[0] = tEarth().ElementsAt(TIME);
    for (int i = 0; i < count; ++i)
        el[i + 1] = withAsteroid(NUMS[i], [TIME](tAstroids& body) { return body.ElementsAt(TIME + 1.0); });
    const int n = count + 1;

    double E[kLanes] = {}, s[kLanes] = {}, c[kLanes] = {};
    bool settled[kLanes] = {};
    for (int i = 0; i < n; ++i)
        E[i] = el[i].meanAnomalyRad;
    // Each lane is substituted as in Equ_De_Kepler. A settled lane keeps its E while the others
    // continue, so each lane stops where the one-body solve would. The loop ends once every live
    // lane has settled, or after 12 steps.
    for (int step = 0; step < 12; ++step) {
        applyToEach(VectorFunction::Sin, E, s, kLanes);
        bool all = true;
        for (int i = 0; i < n; ++i) {
            if (settled[i])
                continue;
            const double next = el[i].eccentricity * s[i] + el[i].meanAnomalyRad;
            settled[i] = std::fabs(next - E[i]) < kKeplerSettled;
            E[i] = next;
            all = all && settled[i];
        }
        if (all)
            break;
    }

    // True anomaly and radius vector.
    double half[kLanes] = {}, nu[kLanes] = {}, r[kLanes] = {};
    for (int i = 0; i < n; ++i)
        half[i] = E[i] / 2.0;
    applyToEach(VectorFunction::Tan, half, s, kLanes);
    // Unused lanes have e = 0 and E = 0, so their values stay 0.
    for (int i = 0; i < n; ++i) {
        const double e = el[i].eccentricity;
        s[i] *= std::sqrt((1.0 + e) / (1.0 - e));
    }
    applyToEach(VectorFunction::Atan, s, nu, kLanes);
    applyToEach(VectorFunction::Cos, E, c, kLanes);
    for (int i = 0; i < n; ++i) {
        nu[i] *= 2.0;
        const double a = el[i].semiMajorAxisAu;
        r[i] = a - a * el[i].eccentricity * c[i];
    }

    // Argument of latitude; for the Earth (node 0) its heliocentric angle.
    double u[kLanes] = {}, sinU[kLanes] = {}, cosU[kLanes] = {};
    for (int i = 0; i < n; ++i)
        u[i] = nu[i] + el[i].perihelionLonRad - el[i].ascendingNodeRad;
    sinCosOfEach(u, sinU, cosU, kLanes);
    // With node and inclination 0 the Earth lane's vector is r at angle u, as tEarth::Calc gives.
    // With no asteroids, only EARTH is set.
    EARTH = {r[0] * cosU[0], r[0] * sinU[0], 0.0};
    if (count == 0)
        return;

    // The asteroids from here: lanes 1..count moved down to 0..count-1.
    double incl[kLanes] = {}, sinI[kLanes] = {}, cosI[kLanes] = {}, q[kLanes] = {}, l[kLanes] = {}, b[kLanes] = {};
    // Index i of each array below now matches LONGITUDES[i].
    for (int i = 0; i < count; ++i)
        incl[i] = el[i + 1].inclinationRad;
    sinCosOfEach(incl, sinI, cosI, kLanes);
    for (int i = 0; i < count; ++i) {
        q[i] = sinU[i + 1] / cosU[i + 1] * cosI[i];
        b[i] = sinU[i + 1] * sinI[i];
    }
    applyToEach(VectorFunction::Atan, q, l, kLanes);
    applyToEach(VectorFunction::Asin, b, b, kLanes);
    for (int i = 0; i < count; ++i) {
        l[i] += el[i + 1].ascendingNodeRad;
        if (cosU[i + 1] < 0.0)
            l[i] += kPi;
        if (l[i] < 0.0)
            l[i] += kTwoPi;
    }
    double cosB[kLanes] = {}, sinL[kLanes] = {}, cosL[kLanes] = {};
    applyToEach(VectorFunction::Cos, b, cosB, kLanes);
    sinCosOfEach(l, sinL, cosL, kLanes);
    double x[kLanes] = {}, lon[kLanes] = {};
    for (int i = 0; i < count; ++i) {
        const double rCosB = r[i + 1] * cosB[i];
        // The heliocentric vector plus the Sun's geocentric vector; q becomes Y / X for the
        // longitude's arc tangent.
        x[i] = rCosB * cosL[i] + EARTH.X;
        q[i] = (rCosB * sinL[i] + EARTH.Y) / x[i];
    }
    applyToEach(VectorFunction::Atan, q, lon, kLanes);
    for (int i = 0; i < count; ++i) {
        // Same quadrant fix as Helio_Geo, then conversion to degrees in [0, 360).
        if (x[i] < 0.0)
            lon[i] += kPi;
        LONGITUDES[i] = Recenter_0_360(radToDeg(lon[i]));
    }
}

}  // namespace selvanta
