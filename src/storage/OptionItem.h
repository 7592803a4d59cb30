#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace selvanta {

// Display and orb settings of one PLANETS row: a chart object (NUM 1 and up)
// or a settings slot (NUM 0 and below: colours, aspects, signs).
// Colours are stored values, 0x00BBGGRR.
struct tOptionItem {
    bool SHOWPLANET = false;  // object shown; for an aspect row: used in transit searches
    bool SHOWASPECT = false;
    std::array<uint32_t, 3> COLOR{};  // natal, upper, lower
    int32_t NUM = 0;
    int32_t LINEWIDTH = 0;
    QString NAME;
    QString SHORTNAME;
    QString FONTCHAR;
    QString FONTNAME;
    int32_t FONTSIZE = 0;
    int32_t ORB = 0;
    int32_t TRANSITORB = 0;
    int32_t COMPAREORB = 0;

    // The fallback item for numbers that have no row.
    static tOptionItem defaultItem();

    bool operator==(const tOptionItem&) const = default;
};

}  // namespace selvanta
