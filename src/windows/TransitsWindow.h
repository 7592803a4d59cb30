#pragma once

// moc cannot read the standard library's <compare>, which these bring in.
#ifndef Q_MOC_RUN
#include "calc/TransitRec.h"
#include "model/Parms.h"
#endif
#include "windows/TwoChartWindow.h"
#include "windows/WindowKind.h"

namespace selvanta {

// The transits of the moving planets to a chart over a period: one search
// when the window is made, weighed, shown by the section list of the
// transits display type. Its Chart 3 commands open the interpretation of
// the list, or, after one transit is chosen, a chart of that moment.
class TTransitsWindow : public TTwoChartWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Transits;

    TTransitsWindow(WindowOwner* owner, const TChartParm& ChartParm, const tTransitParms& AParms);
    ~TTransitsWindow() override;

    tTransitParms PARMS;   // date, place, period and planets (not PLANET)
    tTransitsCollection TRANS;

    void build() override;
    // The Chart 3 menu captioned with the transits text.
    void UpdateMenuItems() override;
    void Display() override;
    void DisplayTableAspects() override;
    void DisplayTableList() override;
    void DisplayAnalysis() override;
    void NewAnalysis() override;
    void TransitsGraph() override;
    void LineGraph() override;
    void DisplayGraph31() override;
    void DisplayGraph32() override;
    void SideBySide() override;
    void SideBySideUS() override;
    void Compare2() override;
    void SecondChart() override;

private:
    // The chart of a chosen transit's moment as CHART2 (type 5 with
    // transitType); false when no transit was chosen.
    bool ChooseMoment(bool transitType);
};

}  // namespace selvanta
