#pragma once

#include "chartgraphics/ChartElement.h"
#include "calc/PrevisionRec.h"
#include "model/ChartParm.h"

namespace selvanta {

class tChart;

// A previsions series as three curves (positive, negative and summed
// worths) over a grid of thousands, one dated column per moment.
class tPrevGrid : public tChartElement {
public:
    // The series is kept by reference and must outlive the element.
    tPrevGrid(tElement* AOwner, const TChartParm& CP, const tPrevCollection& APrev);

    tChart* CHART;  // not owned
    const tPrevCollection& PREV;

    void RecordGraph() override;
};

}  // namespace selvanta
