/*
 * Replays a drawing into an image at device resolution and draws that image back onto a painter.
 */
#include "graphics/BackingImage.h"

#include "graphics/Element.h"
#include "graphics/QtCanvas.h"
#include "graphics/ReplayImage.h"

#include <QPainter>

#include <cmath>

namespace selvanta {

void BackingImage::replay(tElement& root, const Viewport& vp, QSize size, qreal devicePixelRatio,
                          const QColor& background)
{
    // Rounding up covers fractional ratios: 101 wide at 1.5 gives 151.5, so 152 pixels.
    const QSize pixels(int(std::ceil(size.width() * devicePixelRatio)),
                       int(std::ceil(size.height() * devicePixelRatio)));
    // The image is rebuilt only when its pixel size or ratio changes; otherwise it is reused and
    // just refilled.
    if (image_.size() != pixels || image_.devicePixelRatio() != devicePixelRatio) {
        image_ = makeReplayImage(pixels);
        image_.setDevicePixelRatio(devicePixelRatio);
    }
    image_.fill(background);
    QtCanvas canvas(image_);
    root.Play(canvas, vp, -1);
}

void BackingImage::paint(QPainter& painter) const
{
    painter.drawImage(QPoint(0, 0), image_);
}

}  // namespace selvanta
