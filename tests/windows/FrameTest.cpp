/*
 * Tests the chart window frame (TBaseForm) and the natal window against a fixture environment
 * (WindowEnv) that stands in for dialogs, options, message boxes and the text table. Small helpers
 * open windows and read what a named component shows and whether it is visible. ProbeWindow
 * overrides the frame's operations so they only record their names. reachedBy triggers one
 * component and folds every effect it can observe into a single comparable string: operations,
 * dialogs, option toggles, main-form closes and the help panel. The tests cover the design table
 * of components, menus shown at activation, ticks that follow the options, option changes reaching
 * other windows, cascade positions, each window's own chart copies, and print headers and footers.
 */
#include "WindowFixture.h"

#include "ProgramData.h"

#include "dialogs/HtmlPanel.h"
#include "windows/NatalWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace selvanta::test {
namespace {

// Opens a bare frame owned by env.owner for a single chart; the second chart of the pair is null.
TBaseForm* openFrame(WindowEnv& env, tChart& chart)
{
    return makeWindow<TBaseForm>(&env.owner, TChartParm{&chart, nullptr});
}

// Goes through the natal window factory rather than makeWindow, passing the modified flag on
// unchanged; it defaults to an unmodified chart.
TNatalWindow* openNatal(WindowEnv& env, tChart& chart, bool modified = false)
{
    return CreateNatalWindow(env.owner, TChartParm{&chart, nullptr}, modified);
}

// What a component shows: the text of an item, button or label, or the
// hint of a tool button.
QString shownText(TBaseForm& w, const char* name)
{
    // Tool buttons are tested first because they are also QAbstractButtons: for them the hint is
    // compared, not the button text. Then come other buttons, then labels, and last the frame's
    // menu items.
    if (auto* b = w.findChild<QToolButton*>(QLatin1String(name)))
        return b->toolTip();
    if (auto* b = w.findChild<QAbstractButton*>(QLatin1String(name)))
        return b->text();
    if (auto* l = w.findChild<QLabel*>(QLatin1String(name)))
        return l->text();
    QAction* a = w.item(name);
    // An absent name yields "<missing>", so a wrong name fails as a text mismatch instead of
    // dereferencing null.
    return a ? a->text() : QStringLiteral("<missing>");
}

bool shown(TBaseForm& w, const char* name)
{
    // A widget counts only when no menu item shares its name. isHidden reads the widget's own hide
    // flag, which is meaningful before the window is shown, whereas isVisible would be false for
    // every child of an unshown window.
    if (auto* widget = w.findChild<QWidget*>(QLatin1String(name)); widget && !w.item(name))
        return !widget->isHidden();
    return w.item(name)->isVisible();
}

// A window kind that records every operation it receives and carries none out.
class ProbeWindow : public TBaseForm {
public:
    using TBaseForm::TBaseForm;
    // Operation names in the order received; reachedBy clears it before each trigger, and the
    // shortcut check clears it by hand.
    QStringList reached;

    void DoFormCloseQuery(bool& CanClose) override
    {
        reached << QStringLiteral("DoFormCloseQuery");
        // Refusing the close keeps the probe alive when the FileClose row is triggered, since
        // every later row still uses the same window.
        CanClose = false;
    }
    void SetPreferences() override { reached << QStringLiteral("SetPreferences"); }
    void SaveChart() override { reached << QStringLiteral("SaveChart"); }
    void ModifyChart() override { reached << QStringLiteral("ModifyChart"); }
    void ExportFile() override { reached << QStringLiteral("ExportFile"); }
    void PrintWindow() override { reached << QStringLiteral("PrintWindow"); }
    void PrintChart() override { reached << QStringLiteral("PrintChart"); }
    void PrintGraph() override { reached << QStringLiteral("PrintGraph"); }
    void PrintAnalysis() override { reached << QStringLiteral("PrintAnalysis"); }
    void PrintAll() override { reached << QStringLiteral("PrintAll"); }
    void FontChange() override { reached << QStringLiteral("FontChange"); }
    void CopyToCB() override { reached << QStringLiteral("CopyToCB"); }
    void CopyAll() override { reached << QStringLiteral("CopyAll"); }
    void SetGraphicBar() override { reached << QStringLiteral("SetGraphicBar"); }
    void SelectAll() override { reached << QStringLiteral("SelectAll"); }
    void ZoomIn() override { reached << QStringLiteral("ZoomIn"); }
    void ZoomOut() override { reached << QStringLiteral("ZoomOut"); }
    void NewAnalysis() override { reached << QStringLiteral("NewAnalysis"); }
    void NewList() override { reached << QStringLiteral("NewList"); }
    void NewAspects() override { reached << QStringLiteral("NewAspects"); }
    void NewChart() override { reached << QStringLiteral("NewChart"); }
    void Compare2() override { reached << QStringLiteral("Compare2"); }
    void Midpoints() override { reached << QStringLiteral("Midpoints"); }
    void SecondChart() override { reached << QStringLiteral("SecondChart"); }
    void DisplayGraph(int32_t code) override
    {
        // The code is padded to two digits so it matches the item names: code 1 gives
        // "DisplayGraph01" and code 11 gives "DisplayGraph11".
        reached << QStringLiteral("DisplayGraph%1").arg(code, 2, 10, QLatin1Char('0'));
    }
    void DisplayGraph31() override { reached << QStringLiteral("DisplayGraph31"); }
    void DisplayGraph32() override { reached << QStringLiteral("DisplayGraph32"); }
    void SideBySide() override { reached << QStringLiteral("SideBySide"); }
    void SideBySideUS() override { reached << QStringLiteral("SideBySideUS"); }
    void TransitsGraph() override { reached << QStringLiteral("TransitsGraph"); }
    void ValuePieGraph() override { reached << QStringLiteral("ValuePieGraph"); }
    void ValueBarGraph() override { reached << QStringLiteral("ValueBarGraph"); }
    void Clock() override { reached << QStringLiteral("Clock"); }
    void LineGraph() override { reached << QStringLiteral("LineGraph"); }
    void PrevGraph() override { reached << QStringLiteral("PrevGraph"); }
    void MoonGraph() override { reached << QStringLiteral("MoonGraph"); }
};

QString className(const QObject& o)
{
    // Drops the namespace so expectations read plainly: "selvanta::TAboutBox" becomes "TAboutBox".
    return QString::fromLatin1(o.metaObject()->className()).remove(QStringLiteral("selvanta::"));
}

// What triggering a component of the probe reached: the operations it
// received, the modal dialogs shown (rejected), the modeless ones opened
// (closed with their Cancel button, which accepts or rejects), the printer
// set-up, the "not available yet" box and the frame's own handlers.
QString reachedBy(ProbeWindow& w, WindowEnv& env, FixtureMainForm& mainForm, const char* name)
{
    // Modal dialogs run through the env.dialogs.onExec hook instead of a real event loop. The hook
    // records the class name and returns 0, the value of QDialog::Rejected, so each modal dialog
    // ends as cancelled.
    QStringList modal;
    env.dialogs.onExec = [&modal](QDialog& d) {
        modal << className(d);
        return 0;
    };
    // Snapshots of each counter and flag a trigger may change. Afterwards every difference adds
    // one entry, so a toggle is detected whichever state it starts from.
    const int choosers = env.dialogs.choosers;
    const bool toolbar = env.options.toolbar;
    const bool sideMenu = env.options.sideMenu;
    const int resets = env.options.resets;
    const int closes = mainForm.closes;
    const bool help = w.findChild<QWidget*>(QStringLiteral("HelpPanel"))->isHidden();
    // The top-level widgets that exist before the trigger, so closeNew only looks at dialogs this
    // trigger created.
    const QWidgetList before = QApplication::topLevelWidgets();
    env.messages.shown.clear();
    w.reached.clear();

    // Buttons are clicked with the mouse so their own click path runs; every other name must be a
    // menu item of the frame and is triggered as an action.
    auto trigger = [&w, name] {
        if (auto* button = w.findChild<QAbstractButton*>(QLatin1String(name)))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            w.item(name)->trigger();
    };
    // A dialog the trigger left open, closed with one of its buttons: its result.
    auto closeNew = [&before](const char* button, QString* kind = nullptr, bool* modal = nullptr) {
        // Stays -1 when the clicked button does not finish the dialog. -2 is returned only when no
        // new visible dialog exists. Otherwise the result is the value the dialog finished with.
        int result = -1;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QDialog*>(top);
            if (!d || before.contains(top) || !d->isVisible())
                continue;
            if (kind)
                *kind = className(*d);
            if (modal)
                *modal = d->isModal();
            QObject::connect(d, &QDialog::finished, [&result](int r) { result = r; });
            // A direct child is preferred so that a nested widget's button with the same name does
            // not win; the search falls back to any depth.
            auto* b = d->findChild<QPushButton*>(QLatin1String(button), Qt::FindDirectChildrenOnly);
            if (!b)
                b = d->findChild<QPushButton*>(QLatin1String(button));
            if (b)
                QTest::mouseClick(b, Qt::LeftButton);
            // Runs pending deleteLater deletions so a dialog that deletes itself on close is gone
            // before the next search.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return result;
        }
        return -2;  // none
    };
    trigger();
    // The hook is removed after the first trigger, so dialogs shown later, including during the
    // second trigger below, are not listed as modal.
    env.dialogs.onExec = nullptr;

    // Operations come first, then modal dialogs, which fixes the order of entries in the expected
    // strings.
    QStringList what = w.reached + modal;
    QString kind;
    bool modalEditor = false;
    // A modeless dialog left open is closed with its Cancel button, and its class and modality are
    // captured for the summary.
    const int cancelled = closeNew("CancelBtn", &kind, &modalEditor);
    if (cancelled != -2) {
        // Opened again and closed with OK: Cancel acts as OK when both end alike.
        trigger();
        const int confirmed = closeNew("OkBtn");
        what << QStringLiteral("modeless %1, Cancel %2")
                    .arg(kind, modalEditor           ? QStringLiteral("modal")
                               : cancelled == -1     ? QStringLiteral("does not close")
                               : cancelled == confirmed ? QStringLiteral("as OK")
                                                        : QStringLiteral("not as OK"));
    }
    // The fixture counts printer choosers, so any increase means the printer set-up was opened.
    if (env.dialogs.choosers != choosers)
        what << QStringLiteral("printer set-up");
    for (const auto& box : env.messages.shown)
        what << (box.text == QLatin1String("This command is not available yet.") ? QStringLiteral("not available")
                                                                                  : box.text);
    if (env.options.toolbar != toolbar)
        what << QStringLiteral("Toolbar1Click");
    if (env.options.sideMenu != sideMenu)
        what << QStringLiteral("SideMenu1Click");
    if (env.options.resets != resets)
        what << QStringLiteral("ResetOptionsClick");
    if (mainForm.closes != closes)
        what << QStringLiteral("ExitBtnClick");
    if (w.findChild<QWidget*>(QStringLiteral("HelpPanel"))->isHidden() != help)
        what << QStringLiteral("HelpBtnClick");
    // "nothing" is what a row expects when the trigger has no observable effect, as for
    // CompareFileItem.
    return what.isEmpty() ? QStringLiteral("nothing") : what.join(QStringLiteral(", "));
}

// Every menu item, tool button and side-menu button of the frame: the text
// put on it (the empty language table gives "*" and the number, items
// without a number keep their design caption), its design visibility, and
// what triggering it reaches on a probe window kind: the operation or frame
// handler that carries it out, the dialog it opens, or "not available" for
// a command whose dialog or window kind is not built yet.
TEST(Frame, EveryComponentCarriesItsTextAndDesignVisibility)
{
    struct Row {
        const char* name;
        const char* text;      // "separator" for a separator, "APP" for the application title
        const char* longHint;  // tool buttons: the status text
        bool shown;
        // What triggering it reaches (see reachedBy); nothing to trigger for
        // menus, separators and labels.
        const char* reaches;
    };
    // All rows run against one probe window in this order. Toggles such as Toolbar1, SideMenu1 or
    // HelpBtn leave state that later rows inherit, which reachedBy tolerates by comparing before
    // and after.
    const Row rows[] = {
        {"OpenBtn", "*163", "*163", true, "TOpenChartDlg"},
        {"SaveBtn", "*164", "*164", true, "SaveChart"},
        {"NewBtn", "*162", "*260", true, "TNewChartDlg"},
        {"PrintBtn", "*171", "*171", true, "PrintWindow"},
        {"CopyBtn", "*47", "*50", true, "CopyAll"},
        {"ListBtn", "*219", "*219", true, "NewList"},
        {"AspectsBtn", "*74", "*74", true, "NewAspects"},
        {"AnalysisBtn", "*73", "*73", true, "NewAnalysis"},
        {"GraphicBtn", "*178", "*178", true, "DisplayGraph11"},
        {"LinegraphBtn", "*99", "*99", true, "LineGraph"},
        {"HelpBtn", "*45", "*45", true, "HelpBtnClick"},
        {"SMLabel1", "*469", nullptr, true, nullptr},
        {"SMNewChart", "*162", nullptr, true, "TNewChartDlg"},
        {"SMOpen", "*163", nullptr, true, "TOpenChartDlg"},
        {"SMLabel2", "*90", nullptr, true, nullptr},
        {"SMAspects", "*74", nullptr, true, "NewAspects"},
        {"SMAnalysis", "*73", nullptr, true, "NewAnalysis"},
        // The day-comparison, synastry, return and first two graphic buttons show
        // the text of the menu item with the same command: their own numbers
        // name Chinese animals.
        {"SMCompday", "*76", nullptr, true, "TDateTimeDlg"},
        {"SMCompare2", "*78", nullptr, true, "Compare2"},
        {"SMTransits", "*75", nullptr, true, "TTransitsDlg"},
        {"SMPrevisions", "*77", nullptr, true, "TPrevisionsDlg"},
        {"SMSunReturn", "*83", nullptr, true, "TSunReturnDlg"},
        {"SMMoonReturn", "*82", nullptr, true, "TDateTimeDlg"},
        {"SMProgression", "*80", nullptr, true, "TDateTimeDlg"},
        {"SMLabel3", "*122", nullptr, true, nullptr},
        {"SMGraphic11", "*178", nullptr, true, "DisplayGraph11"},
        {"SMGraphic12", "*179", nullptr, true, "DisplayGraph12"},
        {"SMGraphic13", "*394", nullptr, true, "DisplayGraph13"},
        {"SMGraphic14", "*395", nullptr, true, "DisplayGraph14"},
        {"File1", "*120", nullptr, true, nullptr},
        {"Edit1", "*133", nullptr, false, nullptr},
        {"Display1", "*121", nullptr, false, nullptr},
        {"Chart1", "*216", nullptr, false, nullptr},
        {"Chart21", "*217", nullptr, false, nullptr},
        {"Chart31", "Chart 3", nullptr, false, nullptr},
        {"Graphics1", "*122", nullptr, false, nullptr},
        {"Database1", "*123", nullptr, true, nullptr},
        {"Options1", "*124", nullptr, true, nullptr},
        {"N8", "&?", nullptr, true, nullptr},
        {"FileNewItem", "*162", nullptr, true, "TNewChartDlg"},
        {"FileOpenItem", "*163", nullptr, true, "TOpenChartDlg"},
        {"FileSaveItem", "*164", nullptr, false, "SaveChart"},
        {"FileModifyItem", "*165", nullptr, false, "ModifyChart"},
        {"FileClose", "*166", nullptr, true, "DoFormCloseQuery"},
        {"N4", "separator", nullptr, true, nullptr},
        {"FileSelectChartfile", "*167", nullptr, true, "TChartTableDlg"},
        {"FileExportFile", "*169", nullptr, true, "ExportFile"},
        {"N3", "separator", nullptr, true, nullptr},
        {"Pagesetup", "*170", nullptr, true, "TPageSetupDlg"},
        {"Print1", "*171", nullptr, true, nullptr},
        {"Printersetup1", "*172", nullptr, true, "printer set-up"},
        {"N1", "separator", nullptr, true, nullptr},
        {"Quit1", "*173", nullptr, true, "ExitBtnClick"},
        {"PrintWindowItem", "*125", nullptr, true, "PrintWindow"},
        {"N2", "separator", nullptr, false, nullptr},
        {"PrintChartAspects", "*174", nullptr, false, "PrintChart"},
        {"PrintAnalysisItem", "*73", nullptr, false, "PrintAnalysis"},
        {"PrintGraphic", "*175", nullptr, false, "PrintGraph"},
        {"PrintAllItem", "*92", nullptr, false, "PrintAll"},
        {"Copy1", "*47", nullptr, true, "CopyToCB"},
        {"CopyallItem", "*205", nullptr, true, "CopyAll"},
        {"N15", "separator", nullptr, false, nullptr},
        {"SelectallItem", "*210", nullptr, false, "SelectAll"},
        {"Toolbar1", "*176", nullptr, true, "Toolbar1Click"},
        {"SideMenu1", "*350", nullptr, true, "SideMenu1Click"},
        {"Graphicbar1", "*327", nullptr, false, "SetGraphicBar"},
        {"N6", "separator", nullptr, false, nullptr},
        {"ZoomInItem", "*58", nullptr, true, "ZoomIn"},
        {"ZoomOutItem", "*59", nullptr, true, "ZoomOut"},
        {"Configuredisplay1", "*424", nullptr, true, nullptr},
        {"Natal1", "*90", nullptr, true, "TDisplayDlg"},
        {"TransitsSetup", "*75", nullptr, true, "TDisplayDlg"},
        {"Comparetoday1", "*76", nullptr, true, "TDisplayDlg"},
        {"Synastry1", "*78", nullptr, true, "TDisplayDlg"},
        {"Return1", "*425", nullptr, true, "TDisplayDlg"},
        {"Progression1", "*80", nullptr, true, "TDisplayDlg"},
        {"Midpoints1", "*85", nullptr, true, "TDisplayDlg"},
        {"N5", "separator", nullptr, true, nullptr},
        {"NewAspectsItem", "*74", nullptr, true, "NewAspects"},
        {"NewListItem", "*219", nullptr, true, "NewList"},
        {"NewAnalysisItem", "*73", nullptr, true, "NewAnalysis"},
        {"NewChartItem", "*216", nullptr, true, "NewChart"},
        {"TransitsItem", "*75", nullptr, true, "TTransitsDlg"},
        {"CompareDayItem", "*76", nullptr, true, "TDateTimeDlg"},
        {"PrevisionsItem", "*77", nullptr, true, "TPrevisionsDlg"},
        {"Compare2Item", "*78", nullptr, true, "Compare2"},
        {"CompareFileItem", "*79", nullptr, false, "nothing"},
        {"MoonreturnItem", "*82", nullptr, true, "TDateTimeDlg"},
        {"SunreturnItem", "*83", nullptr, true, "TSunReturnDlg"},
        {"ProgressionItem", "*80", nullptr, true, "TDateTimeDlg"},
        {"List3", "List", nullptr, false, "NewList"},
        {"Analysis3", "Analysis", nullptr, true, "NewAnalysis"},
        {"SecondChart3", "*94", nullptr, true, "SecondChart"},
        {"Compare2charts", "*428", nullptr, true, "Compare2"},
        {"MidPointsItem", "Mid-points", nullptr, true, "Midpoints"},
        {"DaisywheelM0", "*391", nullptr, true, nullptr},
        {"Daisywheel01", "*178", nullptr, true, "DisplayGraph01"},
        {"Daisywheel02", "*179", nullptr, true, "DisplayGraph02"},
        {"Daisywheel03", "*394", nullptr, true, "DisplayGraph03"},
        {"Daisywheel04", "*395", nullptr, true, "DisplayGraph04"},
        {"DaisywheelM1", "*392", nullptr, true, nullptr},
        {"Daisywheel11", "*178", nullptr, true, "DisplayGraph11"},
        {"Daisywheel12", "*179", nullptr, true, "DisplayGraph12"},
        {"Daisywheel13", "*394", nullptr, true, "DisplayGraph13"},
        {"Daisywheel14", "*395", nullptr, true, "DisplayGraph14"},
        {"DaisywheelM2", "*393", nullptr, true, nullptr},
        {"Daisywheel21", "*178", nullptr, true, "DisplayGraph21"},
        {"Daisywheel22", "*179", nullptr, true, "DisplayGraph22"},
        {"Daisywheel23", "*394", nullptr, true, "DisplayGraph23"},
        {"Daisywheel24", "*395", nullptr, true, "DisplayGraph24"},
        {"DaisyWheel31", "*178", nullptr, false, "DisplayGraph31"},
        {"DaisyWheel32", "*179", nullptr, false, "DisplayGraph32"},
        {"Aspectgrid1", "*358", nullptr, true, "not available"},
        {"Valuespie", "*347", nullptr, true, "ValuePieGraph"},
        {"Valuesbars", "*348", nullptr, true, "ValueBarGraph"},
        {"PrevisionsGraphItem", "&Previsions", nullptr, true, "PrevGraph"},
        {"SidebysideItem", "*180", nullptr, false, "SideBySide"},
        {"Sidebyside2Item", "*181", nullptr, false, "SideBySideUS"},
        {"Clock1", "*98", nullptr, true, "Clock"},
        {"Linegraph1", "*99", nullptr, true, "LineGraph"},
        {"Transitslinegraph", "*101", nullptr, false, "TransitsGraph"},
        {"Mooncycle1", "*100", nullptr, true, "MoonGraph"},
        {"DBSelectchartfile", "*167", nullptr, true, "TChartTableDlg"},
        {"DBEditchartfile", "*182", nullptr, true, "modeless TChartDBDlg, Cancel as OK"},
        {"N9", "separator", nullptr, true, nullptr},
        {"DBCity", "*184", nullptr, true, "modeless TCityFileDlg, Cancel as OK"},
        {"DBCountries", "*185", nullptr, true, "modeless TCountryDlg, Cancel as OK"},
        {"DBStates", "*186", nullptr, true, "modeless TStateFileDlg, Cancel as OK"},
        {"DBTimefiles", "*187", nullptr, true, "modeless TTimeFileDlg, Cancel not as OK"},
        {"DBPlanets", "*188", nullptr, true, "modeless TStarFileDlg, Cancel as OK"},
        {"Analysisfiles1", "*168", nullptr, true, "TAnalyseDlg"},
        {"HelpItem", "Help file", nullptr, true, "THelpEdit"},
        {"Options2", "*189", nullptr, true, "SetPreferences"},
        {"ChartSetupItem", "*190", nullptr, true, "TChartSetup"},
        {"Language1", "*191", nullptr, true, "TLanguageDlg"},
        {"FontItem", "*192", nullptr, true, "FontChange"},
        {"N7", "separator", nullptr, true, nullptr},
        {"ResetOptions", "*198", nullptr, true, "ResetOptionsClick"},
        {"SelvantaWindows", "APP", nullptr, true, "TAboutBox"},
        {"HelpWinItem", "Help Window", nullptr, false, "HelpBtnClick"},
        {"Help1", "*45", nullptr, true, "Thelpdlg"},
    };
    // The fixture objects must outlive the probe window built from them below.
    ProgramData program;
    WindowEnv env;
    FixtureMainForm mainForm;
    // Installing a main form lets Quit1 register as a close on mainForm; it is uninstalled at the
    // end so later tests start without one.
    MainFormAccess::install(&mainForm);
    // The display name is what the "APP" row expects as the caption of the application item.
    QApplication::setApplicationDisplayName(QStringLiteral("Selvanta test"));
    tChart chart;
    WindowEnv::fillChart(chart);
    ProbeWindow* w = makeWindow<ProbeWindow>(&env.owner, TChartParm{&chart, nullptr});
    // Texts and visibility are checked in a first pass, before any trigger can toggle toolbars,
    // menus or the help panel.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString expected = QString::fromUtf8(row.text);
        if (expected == QLatin1String("separator")) {
            ASSERT_NE(w->item(row.name), nullptr);
            // A separator row only checks that the item exists and is a separator; its shown flag
            // is still compared below.
            EXPECT_TRUE(w->item(row.name)->isSeparator());
        } else if (expected == QLatin1String("APP")) {
            EXPECT_EQ(shownText(*w, row.name), QStringLiteral("Selvanta test"));
        } else {
            EXPECT_EQ(shownText(*w, row.name), expected);
        }
        if (row.longHint) {
            // Only tool button rows carry a long hint, which is compared with the button's status
            // tip.
            EXPECT_EQ(w->findChild<QToolButton*>(QLatin1String(row.name))->statusTip(), QString::fromUtf8(row.longHint));
        }
        EXPECT_EQ(shown(*w, row.name), row.shown);
    }
    // The help panel starts hidden on a fresh frame.
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("HelpPanel"))->isHidden());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Selvanta 9.0 - CHARTS"));

    // Second pass: rows with nothing to trigger (menus, separators, labels) are skipped.
    for (const Row& row : rows) {
        if (!row.reaches)
            continue;
        SCOPED_TRACE(row.name);
        EXPECT_EQ(reachedBy(*w, env, mainForm, row.name).toStdString(), row.reaches);
    }

    // F1 toggles the help panel although its item is hidden; the shortcut of
    // a hidden item (Save, Ctrl+S, on the bare frame) does nothing.
    w->show();
    // The window is shown and activated first, because window-level shortcuts such as F1 and
    // Ctrl+S only fire in the active window.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QWidget* help = w->findChild<QWidget*>(QStringLiteral("HelpPanel"));
    // The check is relative to the panel's current state because earlier rows may have toggled it;
    // two presses of F1 must return it to where it was.
    const bool helpHidden = help->isHidden();
    QTest::keyClick(w, Qt::Key_F1);
    EXPECT_NE(help->isHidden(), helpHidden);
    QTest::keyClick(w, Qt::Key_F1);
    EXPECT_EQ(help->isHidden(), helpHidden);
    // Clears operations recorded by the previous loop so the Ctrl+S check sees only its own
    // effect.
    w->reached.clear();
    // Precondition: Save is hidden on a bare frame, so its Ctrl+S shortcut must be ignored.
    ASSERT_FALSE(w->item("FileSaveItem")->isVisible());
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(w->reached.isEmpty());
    // Once the item is shown, the same key reaches SaveChart exactly once.
    w->setItemShown("FileSaveItem", true);
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(w->reached, QStringList{QStringLiteral("SaveChart")});
    // Uninstalls the main form so later tests start without one.
    MainFormAccess::install(nullptr);
}

// A natal window shows, at activation, the menus and items that the bare frame keeps hidden, while
// the items listed second stay hidden.
TEST(Frame, NatalWindowShowsItsMenusAtActivation)
{
    WindowEnv env;
    tChart chart;
    WindowEnv::fillChart(chart);
    TNatalWindow* w = openNatal(env, chart);
    // activate is the fixture's activation helper; the visibility below is set by activation, not
    // by construction.
    activate(w);
    for (const char* name : {"Edit1", "Chart1", "Chart21", "Display1", "Graphics1", "FileSaveItem", "FileModifyItem",
                             "N2", "PrintChartAspects", "PrintAnalysisItem", "PrintGraphic", "PrintAllItem"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(w->item(name)->isVisible());
    }
    for (const char* name : {"Chart31", "CompareFileItem", "Graphicbar1", "SelectallItem"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(w->item(name)->isVisible());
    }
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->HelpContext(), 404);
    // The title joins the frame title with the chart kind and the chart's names as filled by
    // fillChart.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("CHARTS, Natal chart : Doe Jane"));
}

TEST(Frame, UpdateMenuItemsFollowsTheOptions)
{
    // Each row gives option values and the one Daisywheel item the default graphic code should
    // tick.
    struct Row {
        const char* name;
        int32_t defaultGraphic;
        const char* ticked;
        bool toolbar;
        bool sideMenu;
        bool graphicBar;
    };
    // Codes 0 and 5 both fall back to Daisywheel11. The other codes tick the item whose suffix
    // equals the code, for example 14 ticks Daisywheel14.
    const Row rows[] = {
        {"code 0 ticks the first landscape wheel", 0, "Daisywheel11", true, true, false},
        {"code 5 ticks the first landscape wheel", 5, "Daisywheel11", false, true, true},
        {"single wheel", 3, "Daisywheel03", true, false, false},
        {"landscape wheel", 14, "Daisywheel14", false, false, true},
        {"portrait wheel", 22, "Daisywheel22", true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WindowEnv env;
        env.options.defaultGraphic = row.defaultGraphic;
        env.options.toolbar = row.toolbar;
        env.options.sideMenu = row.sideMenu;
        env.options.graphicBar = row.graphicBar;
        tChart chart;
        WindowEnv::fillChart(chart);
        TNatalWindow* w = openNatal(env, chart);
        activate(w);
        // Exactly one of the twelve wheel items may be ticked: the expected one ticked and every
        // other one unticked.
        for (const char* code : {"01", "02", "03", "04", "11", "12", "13", "14", "21", "22", "23", "24"}) {
            const QByteArray name = QByteArray("Daisywheel") + code;
            EXPECT_EQ(w->item(name.constData())->isChecked(), name == row.ticked) << name.constData();
        }
        EXPECT_EQ(w->item("Toolbar1")->isChecked(), row.toolbar);
        // The toolbar option drives both the tick on Toolbar1 and whether the ToolbarSP panel is
        // shown; SideMenu1 behaves the same with the SideMenu panel.
        EXPECT_EQ(!w->findChild<QWidget*>(QStringLiteral("ToolbarSP"))->isHidden(), row.toolbar);
        EXPECT_EQ(w->item("SideMenu1")->isChecked(), row.sideMenu);
        EXPECT_EQ(!w->findChild<QWidget*>(QStringLiteral("SideMenu"))->isHidden(), row.sideMenu);
        EXPECT_EQ(w->item("Graphicbar1")->isChecked(), row.graphicBar);
    }
}

// A change made through one window updates that window at once, while other windows pick it up
// only at their next activation.
TEST(Frame, LanguageAndToolbarChangesReachOtherWindowsAtTheirNextActivation)
{
    WindowEnv env;
    tChart chart;
    WindowEnv::fillChart(chart);
    TNatalWindow* first = openNatal(env, chart);
    TNatalWindow* second = openNatal(env, chart);
    activate(first);
    activate(second);
    // The starting text comes from the default table, which gives "*" and the number.
    ASSERT_EQ(first->item("File1")->text(), QStringLiteral("*120"));

    // The language dialog of the first window stores a new language.
    env.options.language = 49;
    // Changing the prefix makes the text table produce "#120" instead of "*120", so a refreshed
    // menu is easy to tell from a stale one.
    env.texts.prefix = QStringLiteral("#");
    activate(first);
    // Toggling the toolbar from the first window turns the shared option off and hides that
    // window's toolbar immediately.
    first->Toolbar1Click();
    EXPECT_EQ(first->item("File1")->text(), QStringLiteral("#120"));
    EXPECT_TRUE(first->findChild<QWidget*>(QStringLiteral("ToolbarSP"))->isHidden());
    EXPECT_FALSE(env.options.toolbar);

    // The second window is still stale: old texts and a visible toolbar.
    EXPECT_EQ(second->item("File1")->text(), QStringLiteral("*120"));
    EXPECT_FALSE(second->findChild<QWidget*>(QStringLiteral("ToolbarSP"))->isHidden());
    // Activating the second window refreshes menu texts, side-menu button texts and toolbar
    // visibility from the current options.
    activate(second);
    EXPECT_EQ(second->item("File1")->text(), QStringLiteral("#120"));
    EXPECT_EQ(second->findChild<QAbstractButton*>(QStringLiteral("SMAspects"))->text(), QStringLiteral("#74"));
    EXPECT_TRUE(second->findChild<QWidget*>(QStringLiteral("ToolbarSP"))->isHidden());
}

TEST(Frame, WindowsCascadeFromTheMainForm)
{
    WindowEnv env;
    tChart chart;
    WindowEnv::fillChart(chart);
    // With no main form installed, the window is treated as the start-up window and placed at the
    // origin.
    TBaseForm* first = openFrame(env, chart);  // no main form yet: the start-up window
    EXPECT_EQ(first->pos(), QPoint(0, 0));

    FixtureMainForm mainForm;
    MainFormAccess::install(&mainForm);
    // Each new window moves 30 pixels further on both axes. After 300 the sequence restarts at 15,
    // giving 15 and then 45.
    const int expected[] = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 15, 45};
    for (int e : expected) {
        SCOPED_TRACE(e);
        EXPECT_EQ(openFrame(env, chart)->pos(), QPoint(e, e));
    }
    MainFormAccess::install(nullptr);
}

TEST(Frame, WindowKeepsItsOwnComputedCopiesOfThePair)
{
    WindowEnv env;
    tChart chart;
    WindowEnv::fillChart(chart);
    tChart second;
    WindowEnv::fillChart(second);
    second.NAME = QStringLiteral("Roe");
    TBaseForm* single = openFrame(env, chart);
    // The window stores a copy of the chart, not the caller's object, and marks that copy as
    // computed.
    EXPECT_NE(single->CHART, &chart);
    EXPECT_EQ(single->CHART->NAME, QStringLiteral("Doe"));
    EXPECT_TRUE(single->CHART->COMPUTED);
    EXPECT_EQ(single->CHART2, nullptr);
    // CP points at the window's own copies, so later work through CP never touches the caller's
    // charts.
    EXPECT_EQ(single->CP.CHART, single->CHART);
    EXPECT_EQ(single->CP.CHART2, nullptr);

    // With a pair, the second chart is copied in the same way, keeping its own name.
    TBaseForm* pair = makeWindow<TBaseForm>(&env.owner, TChartParm{&chart, &second});
    ASSERT_NE(pair->CHART2, nullptr);
    EXPECT_NE(pair->CHART2, &second);
    EXPECT_EQ(pair->CHART2->NAME, QStringLiteral("Roe"));
    EXPECT_EQ(pair->CP.CHART2, pair->CHART2);
}

TEST(Frame, HeaderAndFooterOfPrintedPages)
{
    struct Row {
        const char* name;
        bool header;
        const char* firstName;
        const char* expectedHeader;
        const char* expectedFooter;
    };
    // The header is the first name followed by the name, or the name alone when the first name is
    // empty. With the header flag off, both header and footer are empty even though a footer text
    // is set.
    const Row rows[] = {
        {"flag off", false, "Jane", "", ""},
        {"name alone", true, "", "Doe", "page foot"},
        {"first name and name", true, "Jane", "Jane Doe", "page foot"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WindowEnv env;
        env.options.header = row.header;
        env.options.footer = QStringLiteral("page foot");
        tChart chart;
        WindowEnv::fillChart(chart);
        chart.FIRSTNAME = QString::fromUtf8(row.firstName);
        TBaseForm* w = openFrame(env, chart);
        // Header and Footer are read straight from the frame; no printing is needed to check them.
        EXPECT_EQ(w->Header(), QString::fromUtf8(row.expectedHeader));
        EXPECT_EQ(w->Footer(), QString::fromUtf8(row.expectedFooter));
    }
}

}  // namespace
}  // namespace selvanta::test
