/*
 * Builds the replay target: RGB32, 3780 dots per metre on both axes, filled white.
 */
#include "graphics/ReplayImage.h"

namespace selvanta {

QImage makeReplayImage(QSize pixels)
{
    QImage image(pixels, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);  // 96 dpi
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

}  // namespace selvanta
