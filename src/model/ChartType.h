#pragma once

#include <cstdint>

namespace selvanta {

// What a chart is. The chart table stores the code (the enumerator's
// value); a code read back that names no type is kept as it is.
enum class ChartType : int32_t {
    Natal = 0,
    SolarReturn = 1,
    LunarReturn = 2,
    Progression = 3,
    Composite = 4,       // of midpoints
    TransitMoment = 5,   // the moment of a chosen transit
    Day = 6,             // a chosen day: day comparison or previsions
    Previsions = 7,      // no chart is made as one; scores with the previsions values
};

// One row per type, in code order, with the language text that names it
// (0: the type has no name of its own).
struct ChartTypeName {
    ChartType type;
    int32_t nameText;
};

inline constexpr ChartTypeName kChartTypeNames[] = {
    {ChartType::Natal, 90},          // "Birth chart"
    {ChartType::SolarReturn, 83},    // "Solar return"
    {ChartType::LunarReturn, 82},    // "Lunar return"
    {ChartType::Progression, 80},    // "Progression"
    {ChartType::Composite, 85},      // "Mid-points"
    {ChartType::TransitMoment, 0},
    {ChartType::Day, 0},
    {ChartType::Previsions, 0},
};

constexpr int32_t chartTypeCode(ChartType type)
{
    return static_cast<int32_t>(type);
}

constexpr ChartType chartTypeFromCode(int32_t code)
{
    return static_cast<ChartType>(code);
}

// The language text naming the type; 0 for a type without one or a code
// that names no type.
constexpr int32_t chartTypeNameText(ChartType type)
{
    for (const ChartTypeName& row : kChartTypeNames)
        if (row.type == type)
            return row.nameText;
    return 0;
}

}  // namespace selvanta
