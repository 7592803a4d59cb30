#pragma once

#include "windows/AstroWindow.h"
#include "windows/WindowKind.h"

namespace selvanta {

class tTransitsCollection;

// The interpretation of the transits a transits window found. The list is
// the transits window's own: that window destroys this one before its list.
class TTransAnalysisWindow : public TAstroWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::TransitsAnalysis;

    TTransAnalysisWindow(WindowOwner* owner, const TChartParm& ChartParm, const tTransitsCollection& ATrans);

    const tTransitsCollection& TRANS;

    void build() override;
    // The Chart 3 menu captioned with the transits text.
    void UpdateMenuItems() override;
    void Display() override;
};

}  // namespace selvanta
