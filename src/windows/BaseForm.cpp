/*
 * Provides the frame every chart window shares: the designed toolbar, side menu, help panel and
 * menus, their texts and commands, and the window's own chart copies. The constructor applies the
 * design and binds each named button or menu item to its command, the built-in frame table first
 * and then any installed command table. build must run afterwards, before CHART is used, because
 * it copies and calculates the caller's charts and sets CHART, CHART2 and CP. Activation, show,
 * close and middle-click events reach the virtual handlers through runGuarded. Menu ticks and bar
 * visibility follow WindowOptions, and commands without an installed handler throw
 * NotAvailableError.
 */
#include "windows/BaseForm.h"

#include "calc/Calc2.h"
#include "dialogs/HelpDlg.h"
#include "dialogs/HtmlPanel.h"
#include "dialogs/InfoDlg.h"
#include "dialogs/OptionsDlg.h"
#include "model/Chart.h"
#include "platform/CommandGuard.h"
#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "windows/CommandTable.h"
#include "windows/FrameTexts.h"
#include "windows/KindMenus.h"
#include "windows/WindowKind.h"
#include "windows/WindowServices.h"

#include "ui_BaseWindow.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

namespace selvanta {

namespace {

// A tool glyph with a second state that reads as disabled: the style's own
// disabled pixmap of a grey glyph hardly differs from the enabled one, so
// the disabled glyph is the enabled one faded.
QIcon twoStateIcon(const QIcon& glyph, QSize size)
{
    // Adds the glyph at the button's size and at double that size, each with a faded copy for the
    // disabled state.
    QIcon icon;
    for (const QSize s : {size, size * 2}) {
        const QPixmap normal = glyph.pixmap(s);
        icon.addPixmap(normal, QIcon::Normal);
        // The faded copy keeps the normal pixmap's device pixel ratio and starts transparent,
        // since a new pixmap's content is undefined, so only the glyph shows, at 30 percent
        // opacity.
        QPixmap faded(normal.size());
        faded.setDevicePixelRatio(normal.devicePixelRatio());
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.3);
        painter.drawPixmap(0, 0, normal);
        painter.end();
        icon.addPixmap(faded, QIcon::Disabled);
    }
    return icon;
}

}  // namespace

TBaseForm::TBaseForm(WindowOwner* owner, const TChartParm& ChartParm)
    : ui(std::make_unique<Ui::BaseWindow>()), owner_(owner), given_(ChartParm)
{
    // The window is deleted once a close is accepted; ui is set up first because the design and
    // the command binding below look widgets up by name.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    setDesignState();
    bindCommands();
}

TBaseForm::~TBaseForm()
{
    // Owned windows may refer to this window's charts: they go first.
    destroyOwnedWindows();
}

void TBaseForm::build()
{
    if (MainFormAccess* mainForm = MainFormAccess::current()) {
        const int left = mainForm->GetNewLeft();
        move(left, mainForm->GetNewTop());
    } else {
        move(0, 0);
    }
    // The caller's charts are copied and calculated here, so the window owns chart_ and, when a
    // second chart was given, chart2_; given_.CHART must be set.
    chart_ = std::make_unique<tChart>();
    chart_->Assign(*given_.CHART);
    Compute.Calc_Chart(*chart_);
    if (given_.CHART2) {
        chart2_ = std::make_unique<tChart>();
        chart2_->Assign(*given_.CHART2);
        Compute.Calc_Chart(*chart2_);
    }
    CHART = chart_.get();
    CHART2 = chart2_.get();
    CP = TChartParm{CHART, CHART2};
    given_ = TChartParm{};  // the caller's charts are not referred to again
    // The frame caption names the chart table; SetLanguage then applies the texts of the current
    // language.
    setWindowTitle(FrameCaption(WindowOptions::current().GetDBCharts()));
    SetLanguage();
}

// One hook shared by every window, empty until set; FormActivate runs it while no birth place is
// stored.
std::function<void(TBaseForm&)>& TBaseForm::FirstRunFlow()
{
    static std::function<void(TBaseForm&)> flow;
    return flow;
}

tChart& TBaseForm::CopyChartToChart2()
{
    // A window whose CHART is its second copy (a derived chart) hands the
    // copies round, so CHART is never overwritten.
    if (chart2_ && chart2_.get() == CHART)
        std::swap(chart_, chart2_);
    // Example: a derived window whose CHART is chart2_ swaps first, so chart_ then holds CHART and
    // the former natal copy in chart2_ is the one overwritten.
    if (!chart2_)
        chart2_ = std::make_unique<tChart>();
    chart2_->Assign(*CHART);
    // The copy has no row of its own: INDEX -1 makes a later save append instead of overwriting
    // the original's row.
    chart2_->INDEX = -1;
    CHART2 = chart2_.get();
    // The command works on this window's chart: a derived window's pair
    // still named the natal copy, which was just overwritten.
    CP = TChartParm{CHART, CHART2};
    return *chart2_;
}

// The window stops owning a first chart and uses one kept alive elsewhere, which must outlive it;
// CHART2 and CP.CHART2 are left unchanged.
void TBaseForm::ShareFirstChart(tChart* chart)
{
    chart_.reset();
    CHART = chart;
    CP.CHART = chart;
}

tHtmlPanel* TBaseForm::HelpHtml() const
{
    return ui->HelpHtml;
}

QWidget* TBaseForm::ClientArea() const
{
    return ui->ClientArea;
}

void TBaseForm::notAvailable()
{
    throw NotAvailableError();
}

// A submenu found by the name is returned as its menu action, so menus can be hidden or renamed
// like items; the search covers all descendants.
QAction* TBaseForm::item(const char* name) const
{
    if (auto* menu = findChild<QMenu*>(QLatin1String(name)))
        return menu->menuAction();
    return findChild<QAction*>(QLatin1String(name));
}

void TBaseForm::setItemShown(const char* name, bool shown)
{
    if (QAction* a = item(name))
        a->setVisible(shown);
}

void TBaseForm::setDesignState()
{
    setFont([] {
        QFont f(QStringLiteral("Sans"));
        f.setPixelSize(13);
        return f;
    }());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(171, 171, 171));
    setPalette(pal);
    auto paint = [](QWidget* w, QColor c) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c);
        w->setPalette(p);
    };
    paint(ui->ToolbarSP, QColor(180, 180, 180));
    paint(ui->SideMenu, QColor(192, 192, 192));
    ui->HelpPanel->hide();

    // These named actions become separators, and the listed menus start hidden.
    for (const char* sep : {"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N9", "N15"})
        item(sep)->setSeparator(true);
    for (const char* hidden : {"Edit1", "Display1", "Chart1", "Chart21", "Chart31", "Graphics1"})
        setItemShown(hidden, false);

    // The hidden help item keeps F1: Qt ignores shortcuts of invisible actions.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { runGuarded(this, [this] { HelpBtnClick(); }); });

    struct Glyph {
        QToolButton* button;
        QStyle::StandardPixmap pixmap;
    };
    const Glyph glyphs[] = {
        {ui->OpenBtn, QStyle::SP_DialogOpenButton},      {ui->SaveBtn, QStyle::SP_DialogSaveButton},
        {ui->NewBtn, QStyle::SP_FileIcon},               {ui->PrintBtn, QStyle::SP_FileDialogDetailedView},
        {ui->CopyBtn, QStyle::SP_FileDialogContentsView}, {ui->ListBtn, QStyle::SP_FileDialogListView},
        {ui->AspectsBtn, QStyle::SP_DialogApplyButton},  {ui->AnalysisBtn, QStyle::SP_FileDialogInfoView},
        {ui->GraphicBtn, QStyle::SP_DesktopIcon},        {ui->LinegraphBtn, QStyle::SP_ArrowUp},
        {ui->HelpBtn, QStyle::SP_DialogHelpButton},
    };
    // Each tool button gets a standard glyph with a faded disabled state, sized to its own icon
    // size.
    for (const Glyph& g : glyphs)
        g.button->setIcon(twoStateIcon(style()->standardIcon(g.pixmap), g.button->iconSize()));

    connect(ui->HelpHtml, &tHtmlPanel::hotClick, this,
            [this](const QUrl& link) { runGuarded(this, [this, link] { HelpHtmlHotClick(link); }); });
}

namespace {

bool isAutoCheck(const QString& name)
{
    return name == QLatin1String("Toolbar1") || name == QLatin1String("SideMenu1")
        || name == QLatin1String("Graphicbar1");
}

}  // namespace

void TBaseForm::bindCommands()
{
    // Binds each named item of a command: a button through its clicked signal, otherwise a menu
    // item or submenu through triggered. The name list ends at the first null, and names with no
    // widget are skipped.
    auto bind = [this](const FrameCommand& c) {
        auto run = [this, handler = c.handler] { runGuarded(this, [this, handler] { handler(*this); }); };
        for (const char* name : c.items) {
            if (!name)
                break;
            if (auto* button = findChild<QAbstractButton*>(QLatin1String(name)))
                connect(button, &QAbstractButton::clicked, this, run);
            else if (QAction* a = item(name))
                connect(a, &QAction::triggered, this, [a, run] {
                    // Only the Display items tick themselves; the wheel
                    // handlers set their tick mark once the window is open.
                    if (a->isCheckable() && !isAutoCheck(a->objectName())) {
                        const QSignalBlocker blocker(a);
                        a->setChecked(!a->isChecked());
                    }
                    run();
                });
        }
    };
    // Frame commands are connected before the installed table, so an item named in both runs both
    // handlers, the frame's first.
    for (const FrameCommand& c : frameCommands())
        bind(c);
    if (const CommandTable* installed = InstalledCommandTable()) {
        for (const FrameCommand& c : installed->items)
            bind(c);
    }
}

// Each text goes to the first match by name: a tool button gets it as its tool tip, with a second
// text, if any, as its status tip; another button or a label shows it as text; otherwise a menu
// item or submenu takes it.
void TBaseForm::SetLanguage()
{
    WindowTexts& texts = WindowTexts::current();
    for (const FrameText& t : frameTexts()) {
        QString text = texts.GetString(t.text);
        const QString name = QLatin1String(t.name);
        if (auto* button = findChild<QToolButton*>(name)) {
            // A two-part hint "short|long": tool tip and status text.
            const QString longHint = t.text2 ? texts.GetString(t.text2) : text;
            button->setToolTip(text);
            button->setStatusTip(longHint);
        } else if (auto* button = findChild<QAbstractButton*>(name)) {
            button->setText(text);
        } else if (auto* label = findChild<QLabel*>(name)) {
            label->setText(text);
        } else if (QAction* a = item(t.name)) {
            a->setText(text);
        }
    }
    // The window-list menu is captioned with the application's display name in every language.
    item("SelvantaWindows")->setText(QGuiApplication::applicationDisplayName());
}

void TBaseForm::UpdateMenuItems()
{
    WindowOptions& options = WindowOptions::current();
    tickDaisywheel(graphicCode(DefaultWheel(options.DefaultGraphic()).kind));

    const int32_t language = options.GetLanguage();
    // Texts are reapplied only when the language has changed since this window last applied them,
    // as tracked in FLANGUAGE.
    if (language != FLANGUAGE) {
        SetLanguage();
        FLANGUAGE = language;
    }
    const bool toolbar = options.Toolbar();
    item("Toolbar1")->setChecked(toolbar);
    ui->ToolbarSP->setVisible(toolbar);
    const bool sideMenu = options.SideMenu();
    item("SideMenu1")->setChecked(sideMenu);
    ui->SideMenu->setVisible(sideMenu);
    item("Graphicbar1")->setChecked(options.GraphicBar());
}

void TBaseForm::FormActivate()
{
    // The first-run hook runs on each activation for as long as the birth place stays empty.
    if (WindowOptions::current().GetBirthPlace().isEmpty() && FirstRunFlow())
        FirstRunFlow()(*this);
    UpdateMenuItems();
    applyKindMenus();
}

void TBaseForm::FormShow()
{
    // A window need not become active when it opens (no window manager, or
    // one that keeps the focus where it was): it still opens with its own
    // menus, not the frame's bare ones.
    UpdateMenuItems();
    applyKindMenus();
}

std::span<const WindowKindRow> TBaseForm::KindTable() const
{
    return TextWindowKinds();
}

void TBaseForm::applyKindMenus()
{
    // Windows without a kind, or whose kind row has no menu set, keep the frame's menus.
    if (!kind_)
        return;
    const WindowKindRow* row = FindWindowKind(KindTable(), *kind_);
    if (row && row->menus)
        ApplyKindMenus(*this, *row->menus);
}

bool TBaseForm::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        runGuarded(this, [this] { FormActivate(); });
    else if (e->type() == QEvent::Show)
        runGuarded(this, [this] { FormShow(); });
    return QMainWindow::event(e);
}

void TBaseForm::closeEvent(QCloseEvent* e)
{
    bool canClose = true;
    // When runGuarded reports false, the close is refused as if the handler had said no.
    if (!runGuarded(this, [this, &canClose] { DoFormCloseQuery(canClose); }))
        canClose = false;
    e->setAccepted(canClose);
}

void TBaseForm::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::MiddleButton) {
        // A middle click opens the info box at the click point; the press still goes on to
        // QMainWindow.
        const QPoint p = e->position().toPoint();
        runGuarded(this, [this, p] { MButtonDown(p.x(), p.y()); });
    }
    QMainWindow::mousePressEvent(e);
}

void TBaseForm::DoFormCloseQuery(bool& CanClose)
{
    CanClose = true;
}

void TBaseForm::MButtonDown(int32_t X, int32_t Y)
{
    // The box opens where the user clicked.
    const QPoint p = mapToGlobal(QPoint(X, Y));
    InfoWindow(p.x(), p.y());
}

void TBaseForm::InfoWindow(int32_t X, int32_t Y)
{
    // The base box has no text and uses the window title; TAstroBaseWindow gives the chart's place
    // and moment instead.
    new TInfoDlg(this, X, Y, ElementRef(), TExtInfo(), windowTitle(), QString());
}

QString TBaseForm::Header()
{
    // Example: FIRSTNAME Ann and NAME Doe give Ann Doe; an empty FIRSTNAME gives Doe alone; with
    // headers off in the options the header is empty.
    if (!WindowOptions::current().Header())
        return {};
    if (CHART->FIRSTNAME.isEmpty())
        return CHART->NAME;
    return CHART->FIRSTNAME + QLatin1Char(' ') + CHART->NAME;
}

QString TBaseForm::Footer()
{
    WindowOptions& options = WindowOptions::current();
    return options.Header() ? options.Footer() : QString();
}

void TBaseForm::HelpBtnClick()
{
    // The help page for this window's context is loaded only when the panel is about to open; when
    // no page is found, the panel still opens, with whatever it showed before.
    if (ui->HelpPanel->isHidden()) {
        WindowOptions& options = WindowOptions::current();
        if (const std::optional<QString> text = ChartStore::current().HelpPage(options.GetLanguage(), helpContext_)) {
            const WindowFont font = options.GetFont();
            ShowHelpText(*ui->HelpHtml, *text, options.GetDocumentRoot(), font.name, font.size);
        }
    }
    ui->HelpPanel->setVisible(ui->HelpPanel->isHidden());
}

QString TBaseForm::FrameCaption(const QString& chartTable)
{
    // Only the file name of the table path is shown, so /data/charts.fdb gives a caption ending in
    // charts.fdb.
    return QStringLiteral("Selvanta 9.0 - ") + QFileInfo(chartTable).fileName();
}

void TBaseForm::FileSaveItemClick()
{
    SaveChart();
    MessageService::current().beep();
    MessageService::current().beep();
}

void TBaseForm::FileCloseItemClick()
{
    close();
}

void TBaseForm::ExitBtnClick()
{
    if (MainFormAccess* mainForm = MainFormAccess::current())
        mainForm->Close();
}

void TBaseForm::Toolbar1Click()
{
    // Shown means the bar was hidden: the bar, its tick and the stored option flip together, and
    // other windows pick the option up in UpdateMenuItems when they are activated.
    const bool shown = ui->ToolbarSP->isHidden();
    ui->ToolbarSP->setVisible(shown);
    item("Toolbar1")->setChecked(shown);
    WindowOptions::current().SetToolbar(shown);
}

void TBaseForm::SideMenu1Click()
{
    const bool shown = ui->SideMenu->isHidden();
    ui->SideMenu->setVisible(shown);
    item("SideMenu1")->setChecked(shown);
    WindowOptions::current().SetSideMenu(shown);
}

void TBaseForm::DaisywheelClick(int32_t code)
{
    DisplayGraph(code);
    tickDaisywheel(code);
    WindowOptions::current().SetDefaultGraphic(code);
}

void TBaseForm::tickDaisywheel(int32_t code)
{
    // The twelve single-wheel items are radio items: one tick at a time.
    for (const WheelRow& wheel : kWheels)
        item(wheel.item)->setChecked(graphicCode(wheel.kind) == code);
}

void TBaseForm::GraphicBtnClick()
{
    DaisywheelClick(graphicCode(DefaultWheel(WindowOptions::current().DefaultGraphic()).kind));
}

void TBaseForm::DisplayGraph(int32_t code)
{
    // The code is cast straight to a window kind, and the new window gets this window's owner and
    // its chart pair CP.
    const WindowKindRow& wheel = InstalledWindowKind(static_cast<WindowKind>(code));
    ShowWindowKind(wheel, WindowRequest{.owner = owner_, .pair = CP});
}

int TBaseForm::ShowPreferences()
{
    // Hidden on close and kept with the window, as the chart-object settings it opens.
    auto* dialog = new TOptionsDlg(this);
    return DialogService::current().exec(*dialog);
}

void TBaseForm::HelpHtmlHotClick(const QUrl& link)
{
    Thelpdlg::ShowModal(this, HelpLinkContext(link));
}

namespace {

// An operation's installed default; not available without one.
void runInstalled(TBaseForm& window, FrameHandler CommandTable::*operation)
{
    // Throws NotAvailableError when no command table is installed or the table leaves this
    // operation empty; every command below goes through here.
    const CommandTable* table = InstalledCommandTable();
    if (!table || !(table->*operation))
        throw NotAvailableError();
    (table->*operation)(window);
}

}  // namespace

void TBaseForm::NewChart()
{
    runInstalled(*this, &CommandTable::newChart);
}

void TBaseForm::NewList()
{
    runInstalled(*this, &CommandTable::newList);
}

void TBaseForm::NewAspects()
{
    runInstalled(*this, &CommandTable::newAspects);
}

void TBaseForm::NewAnalysis()
{
    runInstalled(*this, &CommandTable::newAnalysis);
}

void TBaseForm::Compare2()
{
    runInstalled(*this, &CommandTable::compare2);
}

void TBaseForm::SetPreferences()
{
    runInstalled(*this, &CommandTable::setPreferences);
}

void TBaseForm::ValuePieGraph()
{
    runInstalled(*this, &CommandTable::valuePieGraph);
}

void TBaseForm::ValueBarGraph()
{
    runInstalled(*this, &CommandTable::valueBarGraph);
}

void TBaseForm::Clock()
{
    runInstalled(*this, &CommandTable::clock);
}

void TBaseForm::LineGraph()
{
    runInstalled(*this, &CommandTable::lineGraph);
}

void TBaseForm::PrevGraph()
{
    runInstalled(*this, &CommandTable::prevGraph);
}

void TBaseForm::MoonGraph()
{
    runInstalled(*this, &CommandTable::moonGraph);
}

}  // namespace selvanta
