#pragma once

#ifndef Q_MOC_RUN  // moc cannot read <compare>
#include "model/TDT.h"
#endif
#include "windows/DerivedChartWindow.h"
#include "windows/WindowKind.h"

namespace selvanta {

// The secondary progression of a chart for a chosen date. Given the pair
// (natal, a copy carrying the chosen date and place), CHART becomes the
// progressed chart (type 3) at the chosen place, CHART2 the natal copy with
// the kind's name prefixed. A date before birth builds no window.
class TProgressionWindow : public TDerivedChartWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Progression;

    using TDerivedChartWindow::TDerivedChartWindow;

    TDT DT;  // the chosen moment

    void build() override;
    void Compare2() override;

protected:
    int32_t KindText() const override { return 80; }
    QString Reading() override;
    bool ProgressionLayout() const override { return true; }
};

}  // namespace selvanta
