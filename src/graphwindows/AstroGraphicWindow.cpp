/*
 * Hosts the graphic bar inside its own frame and ties every control to a handler that changes the
 * window's charts. Each handler runs through runGuarded and ends in Redraw, which has the page
 * re-record itself before the repaint. SetLanguage refreshes the texts and also brings the button
 * checks back in line with the charts. Right presses on point buttons go through eventFilter and
 * act on the second chart. The clock and two-chart menus are built here, but some of their actions
 * get no handler.
 */
#include "graphwindows/AstroGraphicWindow.h"

#include "graphics/Drawing.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/Numeric.h"
#include "model/Planet.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/StoredColor.h"
#include "storage/Globals.h"
#include "storage/OptionItem.h"
#include "storage/Options.h"
#include "windows/WindowServices.h"

#include "ui_GraphicPanel.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace selvanta {

namespace {

// The point buttons and the point each stands for.
struct PointButton {
    const char* name;
    int32_t point;
};
// Both left clicks and right presses find buttons through this table by object name. SpeedButton13
// has no entry and is hidden in the constructor.
constexpr PointButton kPointButtons[] = {
    {"SpeedButton1", 1},  {"SpeedButton2", 2},   {"SpeedButton3", 3},   {"SpeedButton4", 4},
    {"SpeedButton5", 5},  {"SpeedButton6", 6},   {"SpeedButton7", 7},   {"SpeedButton8", 8},
    {"SpeedButton9", 9},  {"SpeedButton10", 10}, {"SpeedButton11", 11}, {"SpeedButton12", 12},
    {"AscSB", 13},        {"MidHSB", 22},
};

// The aspect-class buttons and their bits of the aspect-type mask.
struct AspectButton {
    const char* name;
    int32_t bit;
};
// Each bit is a distinct power of two, so aspectClick can toggle one by adding or subtracting it
// once it knows whether the bit is set.
constexpr AspectButton kAspectButtons[] = {{"AAPlusSB", 1}, {"AAMinusSB", 2}, {"APlusSB", 4}, {"AMinusSB", 8}};

// The other house cusps: 14 to 24 without the Midheaven.
constexpr int32_t kCusps[] = {14, 15, 16, 17, 18, 19, 20, 21, 23, 24};

// The houses button shows and toggles by the flag of point 14 alone, even though housesClick sets
// all ten cusps.
constexpr int32_t kHousesPoint = 14;

// A hint "short|long": the tool tip and the status text.
void setHint(QAbstractButton* button, const QString& hint)
{
    // Only the first bar splits the hint: "Zoom|Sets the zoom" gives tool tip "Zoom" and status
    // text "Sets the zoom". Without a bar, the whole hint serves as both.
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    button->setToolTip(bar < 0 ? hint : hint.left(bar));
    button->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

}  // namespace

TAstroGraphicWindow::TAstroGraphicWindow(WindowOwner* owner, const TChartParm& ChartParm)
    : TGraphicWindow(owner, ChartParm), panel_(std::make_unique<Ui::GraphicPanel>()), panelFrame_(new QFrame(this))
{
    // The buttons become children of panelFrame_ here. The frame joins MiddleLayout only if a
    // layout of that name exists; otherwise it is left in no layout.
    panel_->setupUi(panelFrame_);
    panel_->SpeedButton13->hide();
    QPalette pal = panelFrame_->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    panelFrame_->setPalette(pal);
    if (auto* middle = findChild<QHBoxLayout*>(QStringLiteral("MiddleLayout")))
        middle->addWidget(panelFrame_);
    // bindPanel looks buttons up by object name inside panelFrame_, so it must come after setupUi.
    bindPanel();
    buildMenus();
}

TAstroGraphicWindow::~TAstroGraphicWindow() = default;

QFrame* TAstroGraphicWindow::GraphicPanel() const
{
    return panelFrame_;
}

void TAstroGraphicWindow::bindPanel()
{
    // guarded turns a handler into a slot that runs it through runGuarded with this window.
    auto guarded = [this](auto f) { return [this, f] { runGuarded(this, f); }; };
    for (const PointButton& b : kPointButtons) {
        auto* button = panelFrame_->findChild<QToolButton*>(QLatin1String(b.name));
        const int32_t P = b.point;
        // P and button are captured by value, so each slot keeps its own point. The event filter
        // is needed because clicked reports only left-button clicks; right presses reach
        // eventFilter instead.
        connect(button, &QToolButton::clicked, this, guarded([this, P, button] { pointClick(P, button); }));
        button->installEventFilter(this);
    }
    connect(panel_->HousesSB, &QToolButton::clicked, this, guarded([this] { housesClick(); }));
    panel_->HousesSB->installEventFilter(this);
    // The aspect buttons get no event filter, so right presses on them have no handling here.
    for (const AspectButton& b : kAspectButtons) {
        auto* button = panelFrame_->findChild<QToolButton*>(QLatin1String(b.name));
        const int32_t bit = b.bit;
        connect(button, &QToolButton::clicked, this, guarded([this, bit, button] { aspectClick(bit, button); }));
    }
    // valueChanged fires on every step of the spin box, and each step rebuilds the page.
    connect(panel_->OrbSE, &QSpinBox::valueChanged, this,
            [this](int v) { runGuarded(this, [this, v] { orbChange(v); }); });
    connect(panel_->ZoomSE, &QSpinBox::valueChanged, this,
            [this](int v) { runGuarded(this, [this, v] { zoomChange(v); }); });
}

void TAstroGraphicWindow::buildMenus()
{
    // When handler is null, the action is created and named but left unconnected here. SetLanguage
    // still finds it by name to set its caption.
    auto add = [this](QMenu* menu, const char* name, const QString& caption, void (TBaseForm::*handler)()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        if (handler)
            connect(a, &QAction::triggered, this,
                    [this, handler] { runGuarded(this, [this, handler] { (this->*handler)(); }); });
        return a;
    };
    clockMenu_ = new QMenu(this);
    clockMenu_->setObjectName(QStringLiteral("ClockMenu"));
    add(clockMenu_, "PauseItem", QStringLiteral("Pause"), nullptr);
    add(clockMenu_, "SlowerItem", QStringLiteral("Slower"), nullptr);
    add(clockMenu_, "FasterItem", QStringLiteral("Faster"), nullptr);
    add(clockMenu_, "ReverseItem", QStringLiteral("Reverse"), nullptr);
    // Separators also get names but are not in SetLanguage's caption table, so they keep an empty
    // text.
    add(clockMenu_, "N11", QString(), nullptr)->setSeparator(true);
    add(clockMenu_, "Copy2", QStringLiteral("Copy"), &TBaseForm::CopyAll);
    add(clockMenu_, "ShowchartItem", QStringLiteral("Show chart"), nullptr);
    add(clockMenu_, "N12", QString(), nullptr)->setSeparator(true);
    add(clockMenu_, "Preferences2", QStringLiteral("Preferences"), &TBaseForm::SetPreferences);
    twoChartPopup_ = new QMenu(this);
    twoChartPopup_->setObjectName(QStringLiteral("TwoChartPopup"));
    add(twoChartPopup_, "CopyItem3", QStringLiteral("Copy"), &TBaseForm::CopyAll);
    add(twoChartPopup_, "N13", QString(), nullptr)->setSeparator(true);
    add(twoChartPopup_, "BirthOptions", QStringLiteral("Birth chart"), nullptr);
    add(twoChartPopup_, "OtherChartOptions", QStringLiteral("Other chart"), nullptr);
}

void TAstroGraphicWindow::build()
{
    TGraphicWindow::build();
    // ZOOM is the options' zoom passed through BoundedZoom. The spin box shows it as a percentage
    // rounded half to even: 1.25 shows as 125. The blocker stops setValue from calling zoomChange
    // and redrawing during build.
    ZOOM = BoundedZoom(MainOptions->ZOOM);
    const QSignalBlocker blocker(panel_->ZoomSE);
    panel_->ZoomSE->setValue(roundEven(ZOOM * 100));
    setHelpContext(3011);
}

void TAstroGraphicWindow::Setup()
{
    // The first stored background colour is used, or white when storedToColor yields no colour.
    setBackground(storedToColor(MainOptions->Background().COLOR[0]).value_or(Qt::white));
    SetLanguage();
    setPanelShown(MainOptions->GRAPHICBAR);
}

void TAstroGraphicWindow::setPanelShown(bool shown)
{
    panelFrame_->setVisible(shown);
}

void TAstroGraphicWindow::SetLanguage()
{
    TGraphicWindow::SetLanguage();
    WindowTexts& texts = WindowTexts::current();
    panel_->Label1->setText(texts.GetString(TEXT_ZOOM));
    panel_->Label2->setText(texts.GetString(TEXT_ORB));
    for (QToolButton* b : {panel_->AAPlusSB, panel_->AAMinusSB})
        setHint(b, texts.GetString(TEXT_HINT_MAJOR_ASPECTS));
    for (QToolButton* b : {panel_->APlusSB, panel_->AMinusSB})
        setHint(b, texts.GetString(TEXT_HINT_MINOR_ASPECTS));
    const QString pointHint = texts.GetString(TEXT_HINT_SHOW_POINT);
    for (const PointButton& b : kPointButtons)
        setHint(panelFrame_->findChild<QToolButton*>(QLatin1String(b.name)), pointHint);
    setHint(panel_->HousesSB, pointHint);
    setHint(panel_->SpeedButton13, pointHint);

    // The checks are synced only when there is a chart. A button whose point the chart lacks ends
    // up unchecked, because GetShowPlanet returns false for it.
    if (CHART) {
        for (const PointButton& b : kPointButtons)
            panelFrame_->findChild<QToolButton*>(QLatin1String(b.name))->setChecked(GetShowPlanet(b.point));
        panel_->HousesSB->setChecked(GetShowPlanet(kHousesPoint));
        // Each aspect button is checked when its bit is set in the mask; for example, mask 5
        // checks AAPlusSB and APlusSB.
        const int32_t M = CHART->GetAspectTypes(ChartOptions::current());
        for (const AspectButton& b : kAspectButtons)
            panelFrame_->findChild<QToolButton*>(QLatin1String(b.name))->setChecked((M & b.bit) != 0);
    }

    const std::pair<const char*, int32_t> captions[] = {
        {"PauseItem", 134}, {"SlowerItem", 135}, {"FasterItem", 136}, {"ReverseItem", 137},
        {"Copy2", 47},      {"Preferences2", 189}, {"CopyItem3", 47},  {"BirthOptions", 90},
        {"OtherChartOptions", 139}, {"ShowchartItem", 138},
    };
    // findChild searches all descendants, so it finds the actions of both menus; a name with no
    // action is skipped.
    for (const auto& [name, text] : captions)
        if (auto* a = findChild<QAction*>(QLatin1String(name)))
            a->setText(texts.GetString(text));
}

void TAstroGraphicWindow::UpdateMenuItems()
{
    TGraphicWindow::UpdateMenuItems();
    // Another window may have switched the graphic bar meanwhile; the paint
    // lays the page out for the surface that leaves.
    setPanelShown(MainOptions->GRAPHICBAR);
    // This repaints without calling Redraw, so the page is not re-recorded here.
    Repaint();
}

void TAstroGraphicWindow::SetGraphicBar()
{
    // The global option is flipped first; then this window and every owned astro window take the
    // new value. Other windows pick it up in UpdateMenuItems.
    MainOptions->GRAPHICBAR = !MainOptions->GRAPHICBAR;
    const bool shown = MainOptions->GRAPHICBAR;
    item("Graphicbar1")->setChecked(shown);
    setPanelShown(shown);
    for (TBaseForm* w : ownedWindows())
        if (auto* astro = dynamic_cast<TAstroGraphicWindow*>(w))
            astro->setPanelShown(shown);
}

bool TAstroGraphicWindow::GetShowPlanet(int32_t I)
{
    // A point the chart lacks counts as hidden. CHART must exist before this is called.
    const tPlanet* p = CHART->GetPlanet(I);
    return p && p->SHOWPLANET;
}

void TAstroGraphicWindow::SetShowPlanet(int32_t I, bool B)
{
    // A point the chart lacks has no flag to set.
    if (tPlanet* p = CHART->GetPlanet(I))
        p->SHOWPLANET = B;
    // Each call rebuilds the page. pointClick therefore rebuilds twice, and housesClick eleven
    // times: once per cusp, then once at its end.
    Redraw();
}

void TAstroGraphicWindow::pointClick(int32_t P, QAbstractButton* button)
{
    // The new state is the inverse of the chart's flag, not of the button's check, so a button
    // that was out of step is brought back in line with the chart.
    const bool V = GetShowPlanet(P);
    SetShowPlanet(P, !V);
    button->setChecked(!V);
    Redraw();
}

void TAstroGraphicWindow::housesClick()
{
    // Every cusp gets the inverse of point 14's flag, so cusps that were mixed all end up the
    // same.
    const bool V = GetShowPlanet(kHousesPoint);
    for (const int32_t P : kCusps)
        SetShowPlanet(P, !V);
    panel_->HousesSB->setChecked(!V);
    Redraw();
}

void TAstroGraphicWindow::RightButton(int32_t I)
{
    // Without a second chart nothing changes and nothing is redrawn.
    if (!CHART2)
        return;
    if (tPlanet* p = CHART2->GetPlanet(I))
        p->SHOWPLANET = !p->SHOWPLANET;
    Redraw();
}

void TAstroGraphicWindow::housesRightPress()
{
    if (!CHART2)
        return;
    // Unlike housesClick, each cusp of the second chart is flipped on its own, so mixed cusps stay
    // mixed.
    for (const int32_t P : kCusps)
        if (tPlanet* p = CHART2->GetPlanet(P))
            p->SHOWPLANET = !p->SHOWPLANET;
    Redraw();
}

bool TAstroGraphicWindow::eventFilter(QObject* watched, QEvent* e)
{
    // A right press on the houses button (matched by pointer) or on a point button (matched by
    // object name) is consumed, so the button never sees it. Every other event goes to the base
    // filter.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        if (watched == panel_->HousesSB) {
            runGuarded(this, [this] { housesRightPress(); });
            return true;
        }
        for (const PointButton& b : kPointButtons) {
            if (watched->objectName() == QLatin1String(b.name)) {
                const int32_t P = b.point;
                runGuarded(this, [this, P] { RightButton(P); });
                return true;
            }
        }
    }
    return TGraphicWindow::eventFilter(watched, e);
}

void TAstroGraphicWindow::aspectClick(int32_t bit, QAbstractButton* button)
{
    // The bit is tested before it is changed, so adding or subtracting it is exact: with mask 6,
    // bit 2 gives 4 and bit 1 gives 7. The second chart is toggled from its own mask, so the two
    // charts may end up different.
    const int32_t M = CHART->GetAspectTypes(ChartOptions::current());
    const bool had = (M & bit) != 0;
    CHART->FASPECTTYPES = had ? M - bit : M + bit;
    button->setChecked(!had);
    if (CHART2) {
        const int32_t M2 = CHART2->GetAspectTypes(ChartOptions::current());
        CHART2->FASPECTTYPES = (M2 & bit) ? M2 - bit : M2 + bit;
    }
    Redraw();
}

void TAstroGraphicWindow::orbChange(int value)
{
    // The orb value is stored as the spin box gives it; only the spin box's range limits it.
    CHART->ASPECTCOEF = value;
    Redraw();
}

void TAstroGraphicWindow::zoomChange(int value)
{
    // The percentage becomes a factor before BoundedZoom: 150 gives 1.5.
    ZOOM = BoundedZoom(value / 100.0);
    Redraw();
}

void TAstroGraphicWindow::SetPage(std::shared_ptr<tDrawing> page, int32_t helpContext)
{
    // The caption is the graphic text, ": ", the chart's name, a space and the first name, so
    // CHART must exist.
    setWindowTitle(WindowTexts::current().GetString(TEXT_GRAPHIC) + QStringLiteral(": ") + CHART->NAME + QLatin1Char(' ')
                   + CHART->FIRSTNAME);
    // The page is set up and recorded before the help context and ISO are set, so a display list
    // exists for the next paint.
    GRAPHPROC = std::move(page);
    GRAPHPROC->Setup();
    GRAPHPROC->RecordGraph();
    setHelpContext(helpContext);
    ISO = true;
}

void TAstroGraphicWindow::SetPreferences()
{
    // Cancelling leaves both the background and the page unchanged.
    if (ShowPreferences() != QDialog::Accepted)
        return;
    setBackground(storedToColor(MainOptions->Background().COLOR[0]).value_or(Qt::white));
    Redraw();
}

void TAstroGraphicWindow::Redraw()
{
    // Without a page, the window only repaints.
    if (GRAPHPROC)
        GRAPHPROC->Redraw();
    Repaint();
}

}  // namespace selvanta
