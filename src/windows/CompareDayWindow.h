#pragma once

#include "windows/TwoChartWindow.h"
#include "windows/WindowKind.h"

namespace selvanta {

// A chart compared with the sky of one chosen moment: the aspects the day
// chart's objects make to the chart's, weighed, with their sums and the
// day comparison's interpretation. CHART2 is the day chart.
class TCompareDayWindow : public TTwoChartWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::CompareDay;

    using TTwoChartWindow::TTwoChartWindow;

    void build() override;
    // The Chart 3 menu captioned with the day comparison text.
    void UpdateMenuItems() override;
    void DisplayName() override;
    void DisplayTableAspects() override;
    void DisplayAnalysis() override;
    void DisplayGraph31() override;
    void DisplayGraph32() override;
};

}  // namespace selvanta
