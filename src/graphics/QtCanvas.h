#pragma once

#include "graphics/Canvas.h"

#include <QImage>
#include <QPainter>

#include <memory>
#include <optional>

class QPaintDevice;

namespace selvanta {

// The canvas on Qt's painter. Pen, brush, font and font colour live in the
// replay state and are applied to the painter before each call; antialiasing
// stays off wherever pixels may be flood-filled.
class QtCanvas : public Canvas {
public:
    // Replays onto an image (see makeReplayImage); flood fills work on its pixels.
    explicit QtCanvas(QImage& image);
    // Replays onto another device, such as a printer. With mirrorForFills a
    // shadow image of the device's pixel size and resolution repeats every
    // call, flood fills are computed on it and the filled runs painted on the
    // device; without it flood fills do nothing.
    QtCanvas(QPaintDevice& device, bool mirrorForFills);
    ~QtCanvas() override;

    void arc(const DeviceBox& box, int32_t startAngle16, int32_t extent16) override;
    void ellipse(const DeviceBox& box) override;
    void line(IntPoint from, IntPoint to) override;
    void pie(const DeviceBox& box, IntPoint radial1, IntPoint radial2) override;
    void rectangle(const DeviceBox& box) override;
    void floodFill(IntPoint seed, StoredColor color, FillStyle mode) override;
    DeviceBox measureText(IntPoint at, TextFlags flags, const QString& text) override;
    void drawText(const DeviceBox& box, TextFlags flags, const QString& text) override;

private:
    template <class F> void onEach(F&& paint);
    void apply(QPainter& painter);
    void begin(QPainter& painter, QPaintDevice* device, bool raster);

    QPainter target_;
    std::optional<QImage> shadowImage_;
    std::unique_ptr<QPainter> shadow_;
    QImage* raster_ = nullptr;   // the pixels flood fills work on
    bool targetIsRaster_ = false;
    ReplayState applied_;
    bool stale_ = true;
};

}  // namespace selvanta
