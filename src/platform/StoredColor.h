#pragma once

#include <QColor>

#include <cstdint>
#include <optional>

namespace selvanta {

// A colour as the data files and the options keep it: 0x00BBGGRR, red in the
// lowest byte. A value with a non-zero high byte is not a colour but one of the
// old library's "none", "default" or system-colour codes.
using StoredColor = uint32_t;

// True when the value names an RGB colour (high byte zero).
constexpr bool isStoredRgb(StoredColor stored)
{
    return (stored & 0xFF000000u) == 0;
}

// The QColor of a stored value; nullopt when the value is not a colour.
std::optional<QColor> storedToColor(StoredColor stored);

// The stored value of a colour (alpha dropped).
StoredColor colorToStored(const QColor& color);

}  // namespace selvanta
