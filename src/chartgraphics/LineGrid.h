#pragma once

#include "chartgraphics/ChartElement.h"
#include "model/ChartParm.h"

#include <array>

namespace selvanta {

class tChart;

// The motion of the chart's bodies as curves over 21 columns CLSTEP minutes
// apart, one row band of YLGSTEP per sign, 0 degrees Aries at the top edge.
// Creating a grid hides the bodies too fast for the step in the chart.
class tLineGrid : public tChartElement {
public:
    tLineGrid(tElement* AOwner, const TChartParm& CP, int32_t AClStep);

    tChart* CHART;  // the moving chart; not owned
    int32_t CLSTEP;
    // Column 1 stands at XLGLEFT, the others XLGSTEP apart: left of it the
    // glyphs and, between them and the grid, their pointers' lanes.
    int32_t XLGLEFT = 1700;
    int32_t XLGSTEP = 392;
    int32_t YLGSTEP = 714;
    int32_t ColumnX(int32_t k) const { return XLGLEFT + XLGSTEP * (k - 1); }
    std::array<QString, 21> DATES;  // column labels "day/month"

    QString InfoWindow(QString& Title) override;
    QString ExInfoWindow(QString& Title) override;
    void Setup() override;
    void RecordGraph() override;

protected:
    // The shown glyphs left of the first column pushed apart along that
    // edge, each with a pointer to its curve's start: across to a lane,
    // along it to its true value, then across to the grid. Of the glyphs
    // moved up whose lanes' stretches overlap, the upper takes the lane
    // nearer the grid (of those moved down, the lower), so no two pointers
    // cross.
    void SpreadGlyphs();
};

// The moving chart against each point of the fixed chart as a line.
class tTransAllGrid : public tLineGrid {
public:
    // The fixed chart is CP.CHART, the moving one CP.CHART2.
    tTransAllGrid(tElement* AOwner, const TChartParm& CP, int32_t AClStep);

    tChart* CHART2;  // the fixed chart; not owned

    void Setup() override;
};

// The moving chart against the aspect lines of the shown fixed points.
class tTransOneGrid : public tLineGrid {
public:
    // AChosen: the number of the point followed, kept shown whatever its
    // number (0: none); house cusps other than it are hidden.
    tTransOneGrid(tElement* AOwner, const TChartParm& CP, int32_t AClStep, int32_t AChosen = 0);

    tChart* CHART2;  // the fixed chart; not owned
    int32_t CHOSEN;

    void Setup() override;
};

}  // namespace selvanta
