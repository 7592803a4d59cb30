#pragma once

#include "calc/MoonPhases.h"
#include "chartgraphics/ChartElement.h"
#include "chartgraphics/WheelRoom.h"
#include "model/ChartParm.h"

namespace selvanta {

class tChart;
class tPlanet;
class tRecordElement;

// Nine successive moon phases as glyphs on a wave above a time line, with
// a mark at the second chart's moment.
class tMoonGrid : public tChartElement {
public:
    tMoonGrid(tElement* AOwner, const TChartParm& CP, const TMoonPhase& AMP);

    tChart* CHART;   // not owned
    tChart* CHART2;  // not owned
    TMoonPhase MP;

    // The mark's x: -4000 at the first phase, 4000 at the last, linear in time.
    int32_t MarkX() const;

    void Setup() override;
    void RecordGraph() override;
};

// One phase of the strip: its glyph (new, first quarter, full, last
// quarter) and its date below.
class tMoon : public tChartElement {
public:
    // RangeError for a phase outside 0..8.
    tMoon(tElement* AOwner, tPlanet* AMoon, int32_t APhase, const TMoonPhase& AMP);

    tPlanet* MOON;  // not owned
    TMoonPhase MP;
    int32_t PHASE;

    virtual void DrawMoon(tRecordElement& REC);
    // What its glyph and its date below it take, relative to CENTER.
    TextRoom Room() const;
    void RecordGraph() override;
    QString InfoWindow(QString& Title) override;
    QString ExInfoWindow(QString& Title) override;
};

// The glyph of phase index i (by i mod 4) as text.
QString MoonGlyph(int32_t phase);

}  // namespace selvanta
