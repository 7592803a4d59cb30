#pragma once

#include "windows/NatalWindow.h"
#include "windows/WindowKind.h"

namespace selvanta {

// The list window: the natal window showing the full list of chart objects.
class TListWindow : public TNatalWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::List;

    using TNatalWindow::TNatalWindow;

    void build() override;
    void Display() override;
};

}  // namespace selvanta
