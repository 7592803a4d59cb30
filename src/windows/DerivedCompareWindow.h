#pragma once

#include "windows/TwoChartWindow.h"

namespace selvanta {

// The base of the windows that compare a derived chart with the natal
// chart: given a derived window's pair (natal, derived), CHART is the
// derived copy and CHART2 the natal copy, CP the pair (CHART, CHART2); the
// aspects between them are weighed as a day comparison, once.
class TDerivedCompareWindow : public TTwoChartWindow {
    Q_OBJECT
public:
    using TTwoChartWindow::TTwoChartWindow;

    void build() override;
    void DisplayGraph31() override;
    void DisplayGraph32() override;

protected:
    // "Progressed to 8 Apr 2030" (or the return and its date) and "Natal":
    // both charts carry the person's name.
    std::pair<QString, QString> AspectColumnHeadings() const override;
    // Help context, content kind and the page, once the kind set its caption.
    void ShowPage();
};

}  // namespace selvanta
