#pragma once

#include "windows/DerivedCompareWindow.h"

namespace selvanta {

// The progressed chart compared with the natal chart.
class TProgCompareWindow : public TDerivedCompareWindow {
    Q_OBJECT
public:
    using TDerivedCompareWindow::TDerivedCompareWindow;

    void build() override;
    void DisplayAnalysis() override;
};

}  // namespace selvanta
