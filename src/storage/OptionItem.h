#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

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

// The PLANETS rows behind the options' display items; the data module's
// PLANETS table implements it.
class OptionRows {
public:
    virtual ~OptionRows() = default;
    // Replaces list by the settings rows 0, -1, -2, ... in that order.
    virtual void FillOptionList(std::vector<tOptionItem>& list) = 0;
    // Replaces list by the chart-object rows (NUM 1 and up) in NUM order.
    virtual void FillPlanetList(std::vector<tOptionItem>& list) = 0;
    // Writes one whole-number column (ORB, COMPAREORB, TRANSITORB, VISIBLE)
    // of row NUM and posts it at once; nothing when there is no such row.
    virtual void PostValue(int32_t NUM, const QString& column, int32_t value) = 0;
    // Opens the PLANETS table when it is closed.
    virtual void Open() = 0;
};

}  // namespace selvanta
