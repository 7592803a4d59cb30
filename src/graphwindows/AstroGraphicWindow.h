#pragma once

#include "graphwindows/GraphicWindow.h"

namespace selvanta {

// The graphic window for chart pages: it starts from the options' zoom and
// window colour and rebuilds its page from its own charts on every change.
class TAstroGraphicWindow : public TGraphicWindow {
    Q_OBJECT
public:
    using TGraphicWindow::TGraphicWindow;

    void build() override;
    void Setup() override;

    // Rebuilds the page from the charts and repaints.
    void Redraw();

protected:
    // The kind's page for CP: recorded, with the caption of the chart's
    // name, the help context, and the proportions kept.
    void SetPage(std::shared_ptr<tDrawing> page, int32_t helpContext);
};

}  // namespace selvanta
