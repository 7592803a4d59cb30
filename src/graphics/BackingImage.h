#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;

namespace selvanta {

class tElement;
struct Viewport;

// The screen replays into an image and blits it: flood fills need pixels a
// widget does not give. Sizes are in device-independent pixels; the image
// carries the screen's device pixel ratio.
class BackingImage {
public:
    // Clears to the window colour at the given size and replays the drawing onto it.
    void replay(tElement& root, const Viewport& vp, QSize size, qreal devicePixelRatio,
                const QColor& background = Qt::white);
    // Draws the last replay at the painter's origin.
    void paint(QPainter& painter) const;

    const QImage& image() const { return image_; }

private:
    QImage image_;
};

}  // namespace selvanta
