#pragma once

#include "windows/TwoChartWindow.h"
#include "windows/WindowKind.h"

namespace selvanta {

// The composite of two charts: CHART is the copy of the pair's second chart
// with every object at the midpoint of the two charts' longitudes (chart
// type 4, never recomputed), CHART2 the copy of the first chart. Its wheel
// windows share the composite and belong to this window.
class TMidpointsWindow : public TTwoChartWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Midpoints;

    using TTwoChartWindow::TTwoChartWindow;

    void build() override;
    void DisplayName() override;
    // Both charts by name, each with its moment and place; the composite
    // has no birth data of its own. The pair of a progression or a return
    // carries one name twice: its charts are named by what they are.
    void DisplayHeader() override;
    // No reading: the interpretation texts speak of a birth, not of a relationship.
    void DisplayAnalysis() override {}
    void DisplayGraph31() override;
    void DisplayGraph32() override;

private:
    // "Progressed to 8 Apr 2030" and the like when the pair's second chart
    // is a progression or a return; empty otherwise.
    QString DERIVEDHEADING;
};

}  // namespace selvanta
