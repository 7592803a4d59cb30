#pragma once

#include "graphics/Viewport.h"

#include <QSize>

namespace selvanta {

// How a page is laid on its surface: the whole square, or the top 7500
// units of it on a 4:3 landscape sheet, or the left 7500 on a 3:4 portrait one.
enum class PageFormat { Square, Landscape, Portrait };

// The viewport of a page in a window of W by H pixels. iso keeps the page's
// proportions (the wheel windows always do); at zoom 1 the page fills 90 %
// of the surface with a margin, centred across the surplus.
Viewport ScreenViewport(PageFormat format, int32_t W, int32_t H, bool iso, double zoom);
// How many times larger a page is drawn on a surface of `now` than on one of
// `opened` pixels at the same zoom, on the side that bounds it: iso keeps the
// format's proportions (1 by 1, 4 by 3, 3 by 4), else each side fills its
// own. 0 when `opened` is empty.
double PageGrowth(PageFormat format, bool iso, QSize now, QSize opened);
// The viewport on a printer page of PW by PH pixels.
Viewport SheetViewport(PageFormat format, int32_t PW, int32_t PH, bool iso, double zoom);

// The copied picture: 2000 by 2000, 2000 by 1500 or 1500 by 2000 pixels,
// the page as exported at 2000 (CopyViewport).
QSize CopySize(PageFormat format);
Viewport CopyViewport(PageFormat format);
// The exported picture for a size S: S by S, S by round(0.75 S) or
// round(0.75 S) by S. The page unzoomed at nine tenths (its texts too),
// centred with a twentieth of each side as its margin, as on the printed
// sheet (not from the corner, where the name and the date would touch the
// picture's edges).
QSize ExportSize(PageFormat format, int32_t S);
Viewport ExportViewport(PageFormat format, int32_t S);

}  // namespace selvanta
