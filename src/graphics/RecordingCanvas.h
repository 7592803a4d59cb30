#pragma once

#include "graphics/Canvas.h"

#include <QString>
#include <QStringList>

namespace selvanta {

// A canvas that draws nothing and logs every call in device coordinates with
// the state it would use, one line per call. Text is measured with fixed
// metrics: charWidth pixels per character, lineHeight pixels per line.
class RecordingCanvas : public Canvas {
public:
    RecordingCanvas(int charWidth = 10, int lineHeight = 20)
        : charWidth_(charWidth), lineHeight_(lineHeight)
    {
    }

    const QStringList& log() const { return log_; }
    // Forgets the log and the state, for the next replay.
    void clear()
    {
        log_.clear();
        state() = ReplayState{};
    }

    void arc(const DeviceBox& box, int32_t startAngle16, int32_t extent16) override;
    void ellipse(const DeviceBox& box) override;
    void line(IntPoint from, IntPoint to) override;
    void pie(const DeviceBox& box, IntPoint radial1, IntPoint radial2) override;
    void rectangle(const DeviceBox& box) override;
    void floodFill(IntPoint seed, StoredColor color, FillStyle mode) override;
    DeviceBox measureText(IntPoint at, TextFlags flags, const QString& text) override;
    void drawText(const DeviceBox& box, TextFlags flags, const QString& text) override;

    // The pieces of a log line, for tests that build expected lines.
    static QString colorText(StoredColor color);
    QString penText() const;
    QString brushText() const;
    QString fontText() const;

private:
    int charWidth_;
    int lineHeight_;
    QStringList log_;
};

}  // namespace selvanta
