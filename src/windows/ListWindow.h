#pragma once

#include "windows/NatalWindow.h"

namespace selvanta {

// The list window: the natal window showing the full list of chart objects.
class TListWindow : public TNatalWindow {
    Q_OBJECT
public:
    using TNatalWindow::TNatalWindow;

    void build() override;
    void Display() override;
};

}  // namespace selvanta
