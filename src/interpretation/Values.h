#pragma once

#include "interpretation/ValueRec.h"

#include <cstdint>

namespace selvanta {

class ChartAspects;
class ValuesLookup;
class tChart;

// The life-area scores of the VAL rows that apply to a chart: objects in
// signs and houses, cusps in signs, Sun with Ascendant, aspects.
class tValues {
public:
    // AChart may be null (then nothing applies); nothing is owned.
    tValues(const tChart* AChart, int32_t ASection, ValuesLookup& data, const ChartAspects& aspects);
    virtual ~tValues() = default;

    bool Locate(int32_t TYP, int32_t P1, int32_t P2, int32_t ASP);
    void FillValue(tValueRec& Value);

    // Appends one record per applying row, in the order of the kinds above.
    void Values(tValueCollection& ValCol);

    // Adds every applying score above 0 into Plus and every other one into
    // Minus; neither is cleared first.
    void Totals(tValueRec& Plus, tValueRec& Minus);

    const tChart* CHART;
    int32_t SECTION;

private:
    void appendFound(tValueCollection& ValCol);
    void addIfFound(tValueCollection& ValCol, int32_t TYP, int32_t P1, int32_t P2, int32_t ASP);

    ValuesLookup& data_;
    const ChartAspects& aspects_;
};

}  // namespace selvanta
