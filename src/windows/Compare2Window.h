#pragma once

#include "windows/TwoChartWindow.h"

namespace selvanta {

// The synastry of two charts: the aspects between the objects of the first
// chart and those of the second, weighed for two persons, with both names
// and the synastry interpretation.
class TCompare2Window : public TTwoChartWindow {
    Q_OBJECT
public:
    using TTwoChartWindow::TTwoChartWindow;

    void build() override;
    void UpdateMenuItems() override;
    void DisplayName() override;
    void DisplayAnalysis() override;
    void DisplayGraph31() override;
    void DisplayGraph32() override;

    static const TwoChartMenus& Menus();
};

}  // namespace selvanta
