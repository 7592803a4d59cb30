#pragma once

#include "windows/DerivedCompareWindow.h"
#include "windows/WindowKind.h"

namespace selvanta {

// A solar or lunar return chart compared with the natal chart; the return
// chart's type tells which.
class TRevCompareWindow : public TDerivedCompareWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::ReturnCompared;

    using TDerivedCompareWindow::TDerivedCompareWindow;

    void build() override;
    void DisplayAnalysis() override;

private:
    bool solar() const;
};

}  // namespace selvanta
