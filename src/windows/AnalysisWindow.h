#pragma once

#include "windows/NatalWindow.h"
#include "windows/WindowKind.h"

namespace selvanta {

// The analysis window: the natal window showing the chart's interpretation.
class TAnalysisWindow : public TNatalWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Analysis;

    using TNatalWindow::TNatalWindow;

    void build() override;
    void SetCaption() override;
    void Display() override;
};

}  // namespace selvanta
