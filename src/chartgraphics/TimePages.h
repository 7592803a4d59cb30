#pragma once

#include "chartgraphics/ChartGraph.h"

namespace selvanta {

// The pages of the time-driven graphics: the clock's wheel with its moment
// at the top left, and the line grids of one chart or of a moving chart
// against a fixed one.

class tClockGraph : public tChartGraph {
public:
    tClockGraph(const TChartParm& ACP, int32_t ACLSTEP);

    int32_t CLSTEP;  // kept for the window; nothing drawn depends on it
    std::shared_ptr<tTextElement> TEXT;

    QString InfoWindow(QString& Title) override;
    void Setup() override;
    // The moment text follows the chart's present moment.
    void RecordGraph() override;
};

class tLineGraph : public tChartGraph {
public:
    tLineGraph(const TChartParm& ACP, int32_t ACLSTEP);

    int32_t CLSTEP;

    QString InfoWindow(QString& Title) override;
    void Setup() override;
};

// CP.CHART is the fixed chart, CP.CHART2 the moving one.
class tTransLineGraph : public tChartGraph {
public:
    tTransLineGraph(const TChartParm& ACP, int32_t ACLSTEP, int32_t APL);

    int32_t CLSTEP;
    int32_t PL;  // 0: every fixed point as a line; else the number of the point followed

    QString InfoWindow(QString& Title) override;
    // With one point, its show flag alone among objects 1 to 12 of the
    // fixed chart, written again at every rebuild.
    void Setup() override;
};

}  // namespace selvanta
