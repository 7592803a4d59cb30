#pragma once

#include "model/ChartType.h"

#include <cstdint>

namespace selvanta {

// Kinds of interpretation rows (TYP of ANALYSIS and VAL). The row
// (t, 0, 0, 0) of kind t is that kind's heading; (0, 0, 0, 0) the section title.
enum : int32_t {
    TYP_TITLE = 0,      // title of the whole text
    TYP_SIGN = 1,       // object PLANET1 in sign PLANET2
    TYP_HOUSE = 2,      // object PLANET1 in house PLANET2
    TYP_ASPECT = 3,     // aspect ASPECT between objects PLANET1 and PLANET2
    TYP_CUSPSIGN = 4,   // cusp of house PLANET1 in sign PLANET2
    TYP_SUNRISING = 5,  // Sun in sign PLANET1 with the Ascendant in sign PLANET2
    TYP_OBJECT = 6,     // description of object PLANET1
};

// The general favourable (1) or unfavourable (5) aspect row of a pair of
// objects, used when the aspect itself has no row.
constexpr int32_t FallbackAspect(double worth) { return worth > 0.0 ? 1 : 5; }

// Analysis modules: each kind of interpretation takes its texts (and values)
// from the section the options keep for its module.
enum AnalysisModule : int32_t {
    AM_NATAL = 0,           // ChartAll, OnePlanet, AspectsOnly
    AM_TRANSITS = 1,        // Transits
    AM_COMPAREDAY = 2,      // CompareDay
    AM_SYNASTRY = 3,        // Compare2
    AM_PREVISIONS = 4,      // values only
    AM_PROGRESSION = 5,     // ChartAll on the progressed chart
    AM_COMPAREPROG = 6,     // CompareProg
    AM_SOLARRETURN = 7,     // ChartAll on the return chart
    AM_COMPARESUNRET = 8,   // CompareSunRet
    AM_LUNARRETURN = 9,     // ChartAll on the return chart
    AM_COMPAREMOONRET = 10, // CompareMoonRet
    AM_MIDPOINTS = 11,      // values only
};

// The module whose section scores a chart of this CHARTTYPE (value tables
// and graphics): solar return, lunar return, progression, midpoints,
// previsions; every other type the natal module.
constexpr AnalysisModule ValuesModule(ChartType chartType)
{
    switch (chartType) {
    case ChartType::SolarReturn: return AM_SOLARRETURN;
    case ChartType::LunarReturn: return AM_LUNARRETURN;
    case ChartType::Progression: return AM_PROGRESSION;
    case ChartType::Composite: return AM_MIDPOINTS;
    case ChartType::Previsions: return AM_PREVISIONS;
    default: return AM_NATAL;
    }
}

// Jupiter to Pluto, Lilith and the node move so little by progression that
// each keeps its birth sign and its birth aspects for decades: no event.
constexpr bool SlowInProgression(int32_t object)
{
    return object >= 6 && object <= 12;
}

}  // namespace selvanta
