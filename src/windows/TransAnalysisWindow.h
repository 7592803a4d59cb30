#pragma once

#include "windows/AstroWindow.h"

namespace selvanta {

class tTransitsCollection;

// The interpretation of the transits a transits window found. The list is
// the transits window's own: that window destroys this one before its list.
class TTransAnalysisWindow : public TAstroWindow {
    Q_OBJECT
public:
    TTransAnalysisWindow(WindowOwner* owner, const TChartParm& ChartParm, const tTransitsCollection& ATrans);

    const tTransitsCollection& TRANS;

    void build() override;
    void UpdateMenuItems() override;
    void Display() override;
};

}  // namespace selvanta
