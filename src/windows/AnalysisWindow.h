#pragma once

#include "windows/NatalWindow.h"

namespace selvanta {

// The analysis window: the natal window showing the chart's interpretation.
class TAnalysisWindow : public TNatalWindow {
    Q_OBJECT
public:
    using TNatalWindow::TNatalWindow;

    void build() override;
    void Display() override;
};

}  // namespace selvanta
