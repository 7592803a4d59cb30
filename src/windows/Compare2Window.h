#pragma once

#include "windows/TwoChartWindow.h"
#include "windows/WindowKind.h"

namespace selvanta {

// The synastry of two charts: the aspects between the objects of the first
// chart and those of the second, weighed for two persons, with both names
// and the synastry interpretation.
class TCompare2Window : public TTwoChartWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Compare2;

    using TTwoChartWindow::TTwoChartWindow;

    void build() override;
    // The Chart 3 menu captioned with the synastry text.
    void UpdateMenuItems() override;
    void DisplayName() override;
    void DisplayAnalysis() override;
    void DisplayGraph31() override;
    void DisplayGraph32() override;
};

}  // namespace selvanta
