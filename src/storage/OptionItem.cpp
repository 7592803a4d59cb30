#include "OptionItem.h"

namespace selvanta {

tOptionItem tOptionItem::defaultItem()
{
    tOptionItem item;
    item.SHOWPLANET = true;
    item.SHOWASPECT = false;
    item.LINEWIDTH = 1;
    item.NAME = QStringLiteral("default");
    item.SHORTNAME = QStringLiteral("def");
    item.FONTCHAR = QStringLiteral("def");
    item.FONTNAME = QStringLiteral("DejaVu Sans");  // stands in for the old glyph font
    item.FONTSIZE = 12;
    return item;
}

}  // namespace selvanta
