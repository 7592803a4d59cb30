#pragma once

#include "windows/DerivedCompareWindow.h"
#include "windows/WindowKind.h"

namespace selvanta {

// The progressed chart compared with the natal chart.
class TProgCompareWindow : public TDerivedCompareWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::ProgressionCompared;

    using TDerivedCompareWindow::TDerivedCompareWindow;

    void build() override;
    void DisplayAnalysis() override;
};

}  // namespace selvanta
