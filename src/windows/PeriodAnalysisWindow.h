#pragma once

#include "windows/AstroWindow.h"
#include "windows/WindowKind.h"

#include <functional>

namespace selvanta {

// The period reading of a progression or return window in a window of its
// own. The reading is the opening window's: that window owns this one.
class TPeriodAnalysisWindow : public TAstroWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::PeriodAnalysis;

    TPeriodAnalysisWindow(WindowOwner* owner, const TChartParm& ChartParm, std::function<QString()> reading);

    void build() override;
    void Display() override;

private:
    std::function<QString()> reading_;
};

}  // namespace selvanta
