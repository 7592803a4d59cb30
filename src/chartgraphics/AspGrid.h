#pragma once

#include "chartgraphics/ChartElement.h"
#include "chartgraphics/WheelRoom.h"
#include "model/AspectRec.h"
#include "model/ChartParm.h"

#include <array>

namespace selvanta {

class tChart;

// The twelve chart objects of the grids, by number: Sun to Pluto, the
// Ascendant and the Midheaven.
inline constexpr std::array<int32_t, 12> kGridObjects{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 22};
// Index 0..11 of an object in kGridObjects, -1 when it has no row.
int32_t GridIndex(int32_t num);

// The triangular aspect table of one chart: the twelve objects' glyphs on a
// diagonal, a staircase of cells below it, one cell for each aspect between
// two of them. The grid itself is never hit; its glyphs and cells are.
class tAspectsGrid : public tChartElement {
public:
    // The aspects are found and weighed now.
    tAspectsGrid(tElement* AOwner, const TChartParm& CP, int32_t AAspSize);

    tChart* CHART;  // not owned
    tAspectsCollection ASPECTS;
    int32_t XSTEP;    // column width; a page may set its own before Setup
    int32_t YSTEP;    // row height
    int32_t ASPSIZE;  // STEP of the aspect cells
    int32_t NUMSTARS = 12;

    QString InfoWindow(QString& Title) override;
    void Setup() override;
    void RecordGraph() override;
    // The staircase's cells, in the grid's coordinates: what a wheel beside
    // it keeps its glyphs and lines off.
    std::vector<TextRoom> CellRooms() const;
};

}  // namespace selvanta
