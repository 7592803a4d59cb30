#include "calc/Asteroids.h"

#include "calc/CalcMath.h"
#include "model/Error.h"

#include <cmath>
#include <string>

namespace selvanta {

namespace {

constexpr double kKeplerSettled = 1e-13;  // radians

}  // namespace

void tAstroids::Calc(double TIME, TCOORD& EARTH, double& DDPOS)
{
    T = TIME;
    Params();
    AdjustParams();
    Equ_De_Kepler();
    HelioCenter(EARTH);
    DDPOS = Recenter_0_360(radToDeg(Helio_Geo()));
}

void tAstroids::AdjustParams()
{
    ASC_NODE = degToRad(ASC_NODE);
    INCLINATION = degToRad(INCLINATION);
    MEAN_ANOMALY = degToRad(MEAN_ANOMALY);
    ARG_PERI = degToRad(ARG_PERI) + ASC_NODE;  // longitude of perihelion
}

void tAstroids::Equ_De_Kepler()
{
    const double e = ECCENTRICITY;
    // Twelve fixed-point steps at most, as always; stop once a step no longer
    // moves E (what the remaining steps would add stays below 1e-11 degrees).
    double E = MEAN_ANOMALY;
    for (int i = 0; i < 12; ++i) {
        const double next = e * std::sin(E) + MEAN_ANOMALY;
        const bool settled = std::fabs(next - E) < kKeplerSettled;
        E = next;
        if (settled)
            break;
    }
    TRUE_ANOMALY = 2.0 * std::atan(std::tan(E / 2.0) * std::sqrt((1.0 + e) / (1.0 - e)));
    VECTOR_RADIUS = ASTRONOMIC_UNITS - ASTRONOMIC_UNITS * e * std::cos(E);
}

void tAstroids::HelioCenter(const TCOORD& EARTH)
{
    const double u = TRUE_ANOMALY + ARG_PERI - ASC_NODE;
    const double sinU = std::sin(u);
    const double cosU = std::cos(u);
    double l = ASC_NODE + std::atan(sinU / cosU * std::cos(INCLINATION));
    if (cosU < 0.0)
        l += kPi;
    if (l < 0.0)
        l += kTwoPi;
    const double b = std::asin(sinU * std::sin(INCLINATION));
    const double rCosB = VECTOR_RADIUS * std::cos(b);
    POS.X = rCosB * std::cos(l) + EARTH.X;
    POS.Y = rCosB * std::sin(l) + EARTH.Y;
    POS.Z = VECTOR_RADIUS * std::sin(b);
}

double tAstroids::Helio_Geo() const
{
    double lon = std::atan(POS.Y / POS.X);
    if (POS.X < 0.0)
        lon += kPi;
    return lon;
}

void tChiron::Params()
{
    MEAN_ANOMALY = 34.6127752 + 713.5756219 * T;
    ECCENTRICITY = 0.382270369 - 0.004694073 * T;
    ASTRONOMIC_UNITS = 13.66975144;
    ARG_PERI = 337.407213 + 2.163306646 * T;
    ASC_NODE = 208.1482658 + 1.247724355 * T;
    INCLINATION = 6.911179715 + 0.11236955 * T;
}

void tCeres::Params()
{
    MEAN_ANOMALY = 108.2925 + 7820.36556 * T;
    ECCENTRICITY = 0.0794314;
    ASTRONOMIC_UNITS = 2.7672273;
    ARG_PERI = 71.0794444;
    ASC_NODE = 80.23555556 + 1.3960111 * T;
    INCLINATION = 10.59694444;
}

void tPallas::Params()
{
    MEAN_ANOMALY = 106.6641667 + 7806.531667 * T;
    ECCENTRICITY = 0.2347096;
    ASTRONOMIC_UNITS = 2.7704955;
    ARG_PERI = 310.166111;
    ASC_NODE = 172.497222 + 1.39601111 * T;
    INCLINATION = 34.81416667;
}

void tJuno::Params()
{
    MEAN_ANOMALY = 267.685 + 8256.081111 * T;
    ECCENTRICITY = 0.2562318;
    ASTRONOMIC_UNITS = 2.6689897;
    ARG_PERI = 245.3752778;
    ASC_NODE = 170.137777 + 1.396011111 * T + 0.0003083333 * T * T;
    INCLINATION = 13.01694444;
}

void tVesta::Params()
{
    MEAN_ANOMALY = 138.7733333 + 9924.931111 * T;
    ECCENTRICITY = 0.0902807;
    ASTRONOMIC_UNITS = 2.360723;
    ARG_PERI = 149.6386111;
    ASC_NODE = 103.2197222 + 1.396011111 * T + 0.000308333 * T * T;
    INCLINATION = 7.139444444;
}

void tEarth::Calc(double TIME, TCOORD& EARTH, double& DDPOS)
{
    T = TIME + 1.0;
    ASTRONOMIC_UNITS = 1.00000102;
    ASC_NODE = 0.0;
    INCLINATION = 0.0;
    ECCENTRICITY = 0.016708617 - 0.000042 * T;
    ARG_PERI = 4.93818827 + 0.028855642 * T;
    MEAN_ANOMALY = 6.24006001 + 628.303111 * T;
    Equ_De_Kepler();
    EARTH.X = VECTOR_RADIUS * std::cos(TRUE_ANOMALY + ARG_PERI);
    EARTH.Y = VECTOR_RADIUS * std::sin(TRUE_ANOMALY + ARG_PERI);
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

double asteroidLongitude(int num, double TIME, const TCOORD& EARTH)
{
    tChiron chiron;
    tCeres ceres;
    tPallas pallas;
    tJuno juno;
    tVesta vesta;
    tAstroids* const bodies[] = {&chiron, &ceres, &pallas, &juno, &vesta};
    if (num < 25 || num > 29)
        throw RangeError("No asteroid for object " + std::to_string(num));
    TCOORD earth = EARTH;
    double lon = 0.0;
    bodies[num - 25]->Calc(TIME, earth, lon);
    return lon;
}

}  // namespace selvanta
