#pragma once

#include "chartgraphics/ChartElement.h"
#include "chartgraphics/WheelRoom.h"
#include "model/ChartParm.h"

namespace selvanta {

class tChart;

// The framed position table of the twelve grid objects: glyph, name, sign
// glyph and degrees in the sign. Neither the grid nor its glyphs move.
class tDataGrid : public tChartElement {
public:
    // AFontRatio scales the texts (the pages pass 100 or 80).
    tDataGrid(tElement* AOwner, const TChartParm& CP, int32_t AFontRatio);

    tChart* CHART;  // not owned
    int32_t XSTEP = 500;  // column unit; a page may set its own before Setup
    int32_t YSTEP = 500;  // row height
    int32_t FONTRATIO;

    QString InfoWindow(QString& Title) override;
    void Setup() override;
    void RecordGraph() override;
    // Its frame with all in it, in its own coordinates: what a wheel beside
    // it keeps its glyphs and lines off.
    TextRoom FrameRoom() const;
};

}  // namespace selvanta
