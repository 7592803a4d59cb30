/*
 * Converts between QColor and the stored form; storedToColor refuses values whose high byte is
 * set.
 */
#include "StoredColor.h"

namespace selvanta {

std::optional<QColor> storedToColor(StoredColor stored)
{
    if (!isStoredRgb(stored))
        return std::nullopt;
    return QColor(int(stored & 0xFF), int((stored >> 8) & 0xFF), int((stored >> 16) & 0xFF));
}

StoredColor colorToStored(const QColor& color)
{
    const QRgb rgb = color.rgb();
    // Red 0x12, green 0x34 and blue 0x56 pack to 0x563412.
    return StoredColor(qRed(rgb)) | (StoredColor(qGreen(rgb)) << 8) | (StoredColor(qBlue(rgb)) << 16);
}

}  // namespace selvanta
