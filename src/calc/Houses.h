#pragma once

#include <array>
#include <cstdint>

namespace selvanta {

// House systems by HOUSETYPE code; any other code (255 included) is Placidus.
enum : int32_t {
    HS_PLACIDUS = 0,
    HS_CAMPANUS = 1,
    HS_REGIOMONTANUS = 2,
    HS_EQUAL = 3,
    HS_KOCH = 4,
    HS_MERIDIAN = 5,
    HS_MORINUS = 6,
    HS_PORPHYRY = 7,
    HS_TOPOCENTRIC = 8,
};

struct HouseFrame;  // the cusp computation's working state (Houses.cpp)

// What the program knows of a house system, one row per code in code order
// (kHouseSystems[i].code == i): the settings, the options dialog's list and
// the pages read it, so a new system is a new code, its row and its cusps.
struct HouseSystem {
    int32_t code;                 // HOUSETYPE
    int32_t nameText;             // language text of its name
    void (*cusps)(HouseFrame&);   // cusps 2..12 (and any it moves) from the Ascendant in cusp 1
};
extern const std::array<HouseSystem, 9> kHouseSystems;

// The row of a code; nullptr for a code of no system (NO_HOUSES among them).
const HouseSystem* houseSystem(int32_t code);
// Language text of the name of the system with this code; a code of no
// system keeps the number its name had before the table (16 + code).
int32_t houseSystemNameText(int32_t code);

struct HouseCusps {
    std::array<double, 13> cusp{};  // [1..12] in degrees, [0, 360)
    int32_t houseType = 0;          // HS_EQUAL when a system fell back to Equal houses
};

// Cusps for the sidereal time stRad (right ascension of the midheaven,
// radians), the latitude latDm (degrees.minutes, north positive) and T
// (Julian centuries from J2000.0). Placidus above 66 deg 33 min or where its
// iteration does not settle, and Koch where it has no solution, fall back to
// Equal houses and report HS_EQUAL.
HouseCusps computeHouses(int32_t houseType, double stRad, double latDm, double T);

// The Ascendant in radians for the latitude and right ascension of the
// midheaven (radians), with the fixed obliquity of the house formulae.
double Ascendant(double LAD, double TX);

// Mean obliquity with its main nutation term, radians.
double obliquityOfDate(double T);

}  // namespace selvanta
