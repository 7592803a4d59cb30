#pragma once

#include "chartgraphics/ChartGraph.h"

namespace selvanta {

// Pages with two charts: the first chart's label at the top left, the
// second's at the bottom right, then one bi-wheel or two wheels side by
// side (the first chart on the left). Both charts must be set; a pair
// without a second chart is refused at construction. The information text
// (tChartGraph's) describes the first chart only.
class tTwoChartPage : public tChartGraph {
public:
    explicit tTwoChartPage(const TChartParm& ACP);

    void Setup() override;

protected:
    // The wheels, each inserted with its offset; the labels are in place.
    virtual void AddWheels() = 0;
    // The record of the second wheel of a side-by-side page: CHART2 twice,
    // kept by the page so the wheel's record stays valid.
    TChartParm SecondChartOnly() const { return TChartParm{CP.CHART2, CP.CHART2}; }
};

// A chart's label: name and first name of a natal chart, the date alone of
// any other chart.
QString TwoChartLabel(const tChart& chart);

class tTwoGraph : public tTwoChartPage {
public:
    using tTwoChartPage::tTwoChartPage;

protected:
    void AddWheels() override;
};

class tUSTwoGraph : public tTwoChartPage {
public:
    using tTwoChartPage::tTwoChartPage;

protected:
    void AddWheels() override;
};

// Two wheels side by side, each centred in its half of the page. A wheel
// keeps the proportions of the radii below to its texts (STEP 80): the
// glyphs then leave room for their pointers. At that size the wheel, cusp
// arrows, glyphs and labels included, would overrun its half, so the whole
// wheel, radii and font sizes alike, is drawn smaller by the one factor
// that keeps both wheels within their halves (SCALE, set in Setup).
class tSideBySideGraph : public tTwoChartPage {
public:
    using tTwoChartPage::tTwoChartPage;
    static constexpr int32_t R1 = 1680, R2 = 2400, OFFSET = 2500;
    double SCALE = 1;

protected:
    void AddWheels() override;
};

class tUSSideBySideGraph : public tTwoChartPage {
public:
    using tTwoChartPage::tTwoChartPage;
    static constexpr int32_t R1 = 2300, R2 = 2900, R3 = 450, OFFSET = 2500;
    double SCALE = 1;

protected:
    void AddWheels() override;
};

}  // namespace selvanta
