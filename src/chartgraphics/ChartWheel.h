#pragma once

#include "chartgraphics/ChartElement.h"
#include "chartgraphics/WheelRoom.h"
#include "model/AspectRec.h"
#include "model/ChartParm.h"

#include <optional>
#include <vector>

namespace selvanta {

class tChart;

// What every kind of zodiac wheel keeps: its chart, its start angle and the
// chart's aspects. A wheel cannot be dragged; a click on it opens the wheel's
// aspects, so its own box text is empty and its longer text is the
// interpretation of the chart's aspects.
class tChartWheel : public tChartElement {
public:
    tChartWheel(tElement* AOwner, const TChartParm& CP, int32_t hitSize, QString AName = QStringLiteral("ChartElement"));

    tChart* CHART;  // not owned
    double ASPD;    // start angle, radians
    tAspectsCollection ASPECTS;

    // Empty, title unchanged.
    QString InfoWindow(QString& Title) override;
    QString ExInfoWindow(QString& Title) override;

    // What the sign glyphs (or names) take.
    virtual std::vector<TextRoom> SignRooms() const { return {}; }
    // The wheel's own lines that cross where its glyphs stand (the house
    // lines of the second style), which the glyphs keep off.
    virtual std::vector<RoomLine> GlyphRingLines() const { return {}; }
    // The aspect lines drawn among the cusp labels (the four-ring wheels'
    // labels stand inside the aspects' circle), whole: each label takes a
    // place where none of them passes between it and its own line.
    virtual std::vector<RoomLine> ChordsAmongLabels() const { return {}; }

    // What a glyph's pointer keeps off, made once the cusps' labels are
    // placed (wheel::PlaceLabels): each shown cusp's lines and the box that
    // holds its label and the nearest point of them, with the wheel angles
    // of the cusp and of its label.
    struct PointerGuard {
        double angle = 0;
        double labelAngle = 0;
        std::vector<RoomLine> lines;
        std::optional<TextRoom> between;
    };
    std::vector<PointerGuard> POINTERGUARDS;

    // What WheelTexts finds, kept while the wheel records (nothing moves
    // then): every glyph and cusp reads it.
    std::optional<std::vector<TextRoom>> RECORDINGTEXTS;
};

// Keeps the wheel's texts for one recording.
class RecordingTexts {
public:
    explicit RecordingTexts(tChartWheel& wheel) : wheel_(wheel) { wheel_.RECORDINGTEXTS = WheelTexts(wheel_); }
    ~RecordingTexts() { wheel_.RECORDINGTEXTS.reset(); }
    RecordingTexts(const RecordingTexts&) = delete;
    RecordingTexts& operator=(const RecordingTexts&) = delete;

private:
    tChartWheel& wheel_;
};

}  // namespace selvanta
