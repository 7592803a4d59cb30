#pragma once

#include "windows/NatalWindow.h"
#include "windows/WindowKind.h"

namespace selvanta {

// The aspects window: the natal window showing the chart's aspect table.
class TAspectsWindow : public TNatalWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Aspects;

    using TNatalWindow::TNatalWindow;

    void build() override;
    void SetCaption() override;
    void Display() override;
};

}  // namespace selvanta
