#pragma once

#include "chartgraphics/ChartElement.h"
#include "interpretation/ValueRec.h"

namespace selvanta {

// The eight life areas as columns on a common zero line: per area the
// positive part beyond the net, the negative part beyond it and the net,
// each in its bar colour, with the area's name below.
class tVBar : public tChartElement {
public:
    // The records are kept by reference and must outlive the element.
    tVBar(tElement* AOwner, const tValueRec& APlus, const tValueRec& AMinus);

    const tValueRec& PLUS;
    const tValueRec& MINUS;
    tValueRec TOTAL;

    void RecordGraph() override;
};

}  // namespace selvanta
