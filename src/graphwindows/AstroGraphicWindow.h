#pragma once

#include "graphwindows/GraphicWindow.h"

class QAbstractButton;
class QFrame;
class QMenu;
class QSpinBox;
class QToolButton;

namespace Ui {
class GraphicPanel;
}

namespace selvanta {

// The graphic window for chart pages. Its side panel (the graphic bar)
// switches single chart points, the house cusps and four aspect classes on
// and off and sets the orb percentage and the zoom; every change goes into
// the window's own charts and the page is rebuilt from them at once.
class TAstroGraphicWindow : public TGraphicWindow {
    Q_OBJECT
public:
    TAstroGraphicWindow(WindowOwner* owner, const TChartParm& ChartParm);
    ~TAstroGraphicWindow() override;

    void build() override;
    void Setup() override;
    void SetLanguage() override;
    void SetGraphicBar() override;
    void UpdateMenuItems() override;
    // The preferences; on OK the window takes the options' background colour
    // and rebuilds its page.
    void SetPreferences() override;

    virtual bool GetShowPlanet(int32_t I);
    virtual void SetShowPlanet(int32_t I, bool B);
    // A right press on the button of point I flips that point of the
    // second chart; nothing without one.
    virtual void RightButton(int32_t I);

    // Rebuilds the page from the charts and repaints.
    void Redraw();

    QFrame* GraphicPanel() const;
    QMenu* ClockMenu() const { return clockMenu_; }
    QMenu* TwoChartPopup() const { return twoChartPopup_; }

protected:
    // The kind's page for CP: recorded, with the caption of the chart's
    // name, the help context, and the proportions kept.
    void SetPage(std::shared_ptr<tDrawing> page, int32_t helpContext);
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void pointClick(int32_t P, QAbstractButton* button);
    void housesClick();
    void housesRightPress();
    void aspectClick(int32_t bit, QAbstractButton* button);
    void orbChange(int value);
    void zoomChange(int value);
    void setPanelShown(bool shown);
    void bindPanel();
    void buildMenus();

    std::unique_ptr<Ui::GraphicPanel> panel_;
    QFrame* panelFrame_;
    QMenu* clockMenu_ = nullptr;
    QMenu* twoChartPopup_ = nullptr;
};

}  // namespace selvanta
