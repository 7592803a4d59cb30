#pragma once

#include "windows/AstroBaseWindow.h"

namespace selvanta {

// The class every text-window kind derives from; it adds nothing to the base.
class TAstroWindow : public TAstroBaseWindow {
    Q_OBJECT
public:
    using TAstroBaseWindow::TAstroBaseWindow;
};

}  // namespace selvanta
