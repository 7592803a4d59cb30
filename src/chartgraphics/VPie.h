#pragma once

#include "chartgraphics/ChartElement.h"
#include "interpretation/ValueRec.h"

#include <array>
#include <cstdint>

namespace selvanta {

// The net total of each life area: positive plus negative sums.
tValueRec NetTotals(const tValueRec& plus, const tValueRec& minus);

// The areas 1..8 in ascending order of their totals, equal totals by area
// number; an entry no pass could fill stays 0 (totals of 20000 and more).
std::array<uint8_t, 8> RankAreas(const tValueRec& total);

// The eight life areas as a fan of slices, smallest net total first, each
// slice as large as its total's size and labelled with the signed total and
// the area's name.
class tVPie : public tChartElement {
public:
    // The records are kept by reference and must outlive the element.
    tVPie(tElement* AOwner, const tValueRec& APlus, const tValueRec& AMinus);

    const tValueRec& PLUS;
    const tValueRec& MINUS;
    tValueRec TOTAL;
    std::array<uint8_t, 8> RANK{};  // RANK[k - 1]: the area of rank k (k from 1), smallest total first

    void RecordGraph() override;
};

}  // namespace selvanta
