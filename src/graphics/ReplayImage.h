#pragma once

#include <QImage>
#include <QSize>

namespace selvanta {

// A white RGB32 image at 96 dpi for copies, exports and backing stores, so
// text point sizes come out the same whatever the screen.
QImage makeReplayImage(QSize pixels);

}  // namespace selvanta
