#pragma once

#include "windows/DerivedChartWindow.h"
#include "windows/WindowKind.h"

namespace selvanta {

// The lunar return nearest to a chosen date. Given the pair (natal, a copy
// carrying the chosen date and place), CHART becomes the return chart
// (type 2), CHART2 the natal copy.
class TMoonReturnWindow : public TDerivedChartWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::MoonReturn;

    using TDerivedChartWindow::TDerivedChartWindow;

    int32_t AGE = 0;  // year of the chosen date minus the birth year

    void build() override;
    void Compare2() override;

protected:
    QString Reading() override;
    int32_t KindText() const override { return 82; }
};

}  // namespace selvanta
