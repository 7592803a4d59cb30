#pragma once

#include "windows/NatalWindow.h"

namespace selvanta {

// The aspects window: the natal window showing the chart's aspect table.
class TAspectsWindow : public TNatalWindow {
    Q_OBJECT
public:
    using TNatalWindow::TNatalWindow;

    void build() override;
    void Display() override;
};

}  // namespace selvanta
