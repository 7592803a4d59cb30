#pragma once

#include "interpretation/LanguageNames.h"
#include "model/TDT.h"

#include <QString>

#include <cstdint>

namespace selvanta {

// The animal (1 rat .. 12 pig) and element (1 metal, 2 water, 3 wood, 4 fire,
// 5 earth) of the Chinese year a date falls in, from a table of new-year days
// 1920 to 2100. Dates before the first new year get the first row, dates
// after the last one the last row.
class tChinese {
public:
    explicit tChinese(const LanguageNames& names) : names_(names) {}

    // Hour and minute play no part.
    static void Sign(const TDT& DT, int32_t& Animal, int32_t& Typ);

    // Animal name, a blank, element name (empty names for numbers out of range).
    QString SignName(int32_t Animal, int32_t Typ) const;

private:
    const LanguageNames& names_;
};

}  // namespace selvanta
