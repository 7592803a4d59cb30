#pragma once

#include "windows/DerivedChartWindow.h"
#include "windows/WindowKind.h"

namespace selvanta {

// The solar return of an age. Given the pair (natal, the chart that
// receives the return at the chosen place), CHART becomes the return chart
// (type 1), CHART2 the natal copy.
class TSunReturnWindow : public TDerivedChartWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::SunReturn;

    TSunReturnWindow(WindowOwner* owner, const TChartParm& ChartParm, int32_t AnAge)
        : TDerivedChartWindow(owner, ChartParm), AGE(AnAge)
    {
    }

    int32_t AGE;

    void build() override;
    void Compare2() override;

protected:
    QString Reading() override;
    int32_t KindText() const override { return 83; }
};

}  // namespace selvanta
