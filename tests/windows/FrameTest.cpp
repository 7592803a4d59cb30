#include "WindowFixture.h"

#include "dialogs/HtmlPanel.h"
#include "windows/NatalWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace selvanta::test {
namespace {

TBaseForm* openFrame(WindowEnv& env, tChart& chart)
{
    return makeWindow<TBaseForm>(&env.owner, TChartParm{&chart, nullptr});
}

TNatalWindow* openNatal(WindowEnv& env, tChart& chart, bool modified = false)
{
    return CreateNatalWindow(env.owner, TChartParm{&chart, nullptr}, modified);
}

// What a component shows: the text of an item, button or label, or the
// hint of a tool button.
QString shownText(TBaseForm& w, const char* name)
{
    if (auto* b = w.findChild<QToolButton*>(QLatin1String(name)))
        return b->toolTip();
    if (auto* b = w.findChild<QAbstractButton*>(QLatin1String(name)))
        return b->text();
    if (auto* l = w.findChild<QLabel*>(QLatin1String(name)))
        return l->text();
    QAction* a = w.item(name);
    return a ? a->text() : QStringLiteral("<missing>");
}

bool shown(TBaseForm& w, const char* name)
{
    if (auto* widget = w.findChild<QWidget*>(QLatin1String(name)); widget && !w.item(name))
        return !widget->isHidden();
    return w.item(name)->isVisible();
}

// Every menu item, tool button and side-menu button of the frame: the text
// put on it (the empty language table gives "*" and the number, items
// without a number keep their design caption) and its design visibility.
TEST(Frame, EveryComponentCarriesItsTextAndDesignVisibility)
{
    struct Row {
        const char* name;
        const char* text;      // "separator" for a separator, "APP" for the application title
        const char* longHint;  // tool buttons: the status text
        bool shown;
    };
    const Row rows[] = {
        {"OpenBtn", "*163", "*163", true},
        {"SaveBtn", "*164", "*164", true},
        {"NewBtn", "*162", "*260", true},
        {"PrintBtn", "*171", "*171", true},
        {"CopyBtn", "*47", "*50", true},
        {"ListBtn", "*219", "*219", true},
        {"AspectsBtn", "*74", "*74", true},
        {"AnalysisBtn", "*73", "*73", true},
        {"GraphicBtn", "*178", "*178", true},
        {"LinegraphBtn", "*99", "*99", true},
        {"HelpBtn", "*45", "*45", true},
        {"SMLabel1", "*469", nullptr, true},
        {"SMNewChart", "*162", nullptr, true},
        {"SMOpen", "*163", nullptr, true},
        {"SMLabel2", "*90", nullptr, true},
        {"SMAspects", "*74", nullptr, true},
        {"SMAnalysis", "*73", nullptr, true},
        // The day-comparison, synastry, return and first two graphic buttons show
        // the text of the menu item with the same command: their own numbers
        // name Chinese animals.
        {"SMCompday", "*76", nullptr, true},
        {"SMCompare2", "*78", nullptr, true},
        {"SMTransits", "*75", nullptr, true},
        {"SMPrevisions", "*77", nullptr, true},
        {"SMSunReturn", "*83", nullptr, true},
        {"SMMoonReturn", "*82", nullptr, true},
        {"SMProgression", "*80", nullptr, true},
        {"SMLabel3", "*122", nullptr, true},
        {"SMGraphic11", "*178", nullptr, true},
        {"SMGraphic12", "*179", nullptr, true},
        {"SMGraphic13", "*394", nullptr, true},
        {"SMGraphic14", "*395", nullptr, true},
        {"File1", "*120", nullptr, true},
        {"Edit1", "*133", nullptr, false},
        {"Display1", "*121", nullptr, false},
        {"Chart1", "*216", nullptr, false},
        {"Chart21", "*217", nullptr, false},
        {"Chart31", "Chart 3", nullptr, false},
        {"Graphics1", "*122", nullptr, false},
        {"Database1", "*123", nullptr, true},
        {"Options1", "*124", nullptr, true},
        {"N8", "&?", nullptr, true},
        {"FileNewItem", "*162", nullptr, true},
        {"FileOpenItem", "*163", nullptr, true},
        {"FileSaveItem", "*164", nullptr, false},
        {"FileModifyItem", "*165", nullptr, false},
        {"FileClose", "*166", nullptr, true},
        {"N4", "separator", nullptr, true},
        {"FileSelectChartfile", "*167", nullptr, true},
        {"FileExportFile", "*169", nullptr, true},
        {"N3", "separator", nullptr, true},
        {"Pagesetup", "*170", nullptr, true},
        {"Print1", "*171", nullptr, true},
        {"Printersetup1", "*172", nullptr, true},
        {"N1", "separator", nullptr, true},
        {"Quit1", "*173", nullptr, true},
        {"PrintWindowItem", "*125", nullptr, true},
        {"N2", "separator", nullptr, false},
        {"PrintChartAspects", "*174", nullptr, false},
        {"PrintAnalysisItem", "*73", nullptr, false},
        {"PrintGraphic", "*175", nullptr, false},
        {"PrintAllItem", "*92", nullptr, false},
        {"Copy1", "*47", nullptr, true},
        {"CopyallItem", "*205", nullptr, true},
        {"N15", "separator", nullptr, false},
        {"SelectallItem", "*210", nullptr, false},
        {"Toolbar1", "*176", nullptr, true},
        {"SideMenu1", "*350", nullptr, true},
        {"Graphicbar1", "*327", nullptr, false},
        {"N6", "separator", nullptr, false},
        {"ZoomInItem", "*58", nullptr, true},
        {"ZoomOutItem", "*59", nullptr, true},
        {"Configuredisplay1", "*424", nullptr, true},
        {"Natal1", "*90", nullptr, true},
        {"TransitsSetup", "*75", nullptr, true},
        {"Comparetoday1", "*76", nullptr, true},
        {"Synastry1", "*78", nullptr, true},
        {"Return1", "*425", nullptr, true},
        {"Progression1", "*80", nullptr, true},
        {"Midpoints1", "*85", nullptr, true},
        {"N5", "separator", nullptr, true},
        {"NewAspectsItem", "*74", nullptr, true},
        {"NewListItem", "*219", nullptr, true},
        {"NewAnalysisItem", "*73", nullptr, true},
        {"NewChartItem", "*216", nullptr, true},
        {"TransitsItem", "*75", nullptr, true},
        {"CompareDayItem", "*76", nullptr, true},
        {"PrevisionsItem", "*77", nullptr, true},
        {"Compare2Item", "*78", nullptr, true},
        {"CompareFileItem", "*79", nullptr, false},
        {"MoonreturnItem", "*82", nullptr, true},
        {"SunreturnItem", "*83", nullptr, true},
        {"ProgressionItem", "*80", nullptr, true},
        {"List3", "List", nullptr, false},
        {"Analysis3", "Analysis", nullptr, true},
        {"SecondChart3", "*94", nullptr, true},
        {"Compare2charts", "*428", nullptr, true},
        {"MidPointsItem", "Mid-points", nullptr, true},
        {"DaisywheelM0", "*391", nullptr, true},
        {"Daisywheel01", "*178", nullptr, true},
        {"Daisywheel02", "*179", nullptr, true},
        {"Daisywheel03", "*394", nullptr, true},
        {"Daisywheel04", "*395", nullptr, true},
        {"DaisywheelM1", "*392", nullptr, true},
        {"Daisywheel11", "*178", nullptr, true},
        {"Daisywheel12", "*179", nullptr, true},
        {"Daisywheel13", "*394", nullptr, true},
        {"Daisywheel14", "*395", nullptr, true},
        {"DaisywheelM2", "*393", nullptr, true},
        {"Daisywheel21", "*178", nullptr, true},
        {"Daisywheel22", "*179", nullptr, true},
        {"Daisywheel23", "*394", nullptr, true},
        {"Daisywheel24", "*395", nullptr, true},
        {"DaisyWheel31", "*178", nullptr, false},
        {"DaisyWheel32", "*179", nullptr, false},
        {"Aspectgrid1", "*358", nullptr, true},
        {"Valuespie", "*347", nullptr, true},
        {"Valuesbars", "*348", nullptr, true},
        {"PrevisionsGraphItem", "&Previsions", nullptr, true},
        {"SidebysideItem", "*180", nullptr, false},
        {"Sidebyside2Item", "*181", nullptr, false},
        {"Clock1", "*98", nullptr, true},
        {"Linegraph1", "*99", nullptr, true},
        {"Transitslinegraph", "*101", nullptr, false},
        {"Mooncycle1", "*100", nullptr, true},
        {"DBSelectchartfile", "*167", nullptr, true},
        {"DBEditchartfile", "*182", nullptr, true},
        {"N9", "separator", nullptr, true},
        {"DBCity", "*184", nullptr, true},
        {"DBCountries", "*185", nullptr, true},
        {"DBStates", "*186", nullptr, true},
        {"DBTimefiles", "*187", nullptr, true},
        {"DBPlanets", "*188", nullptr, true},
        {"Analysisfiles1", "*168", nullptr, true},
        {"HelpItem", "Help file", nullptr, true},
        {"Options2", "*189", nullptr, true},
        {"ChartSetupItem", "*190", nullptr, true},
        {"Language1", "*191", nullptr, true},
        {"FontItem", "*192", nullptr, true},
        {"N7", "separator", nullptr, true},
        {"ResetOptions", "*198", nullptr, true},
        {"SelvantaWindows", "APP", nullptr, true},
        {"HelpWinItem", "Help Window", nullptr, false},
        {"Help1", "*45", nullptr, true},
    };
    WindowEnv env;
    QApplication::setApplicationDisplayName(QStringLiteral("Selvanta test"));
    tChart chart;
    WindowEnv::fillChart(chart);
    TBaseForm* w = openFrame(env, chart);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString expected = QString::fromUtf8(row.text);
        if (expected == QLatin1String("separator")) {
            ASSERT_NE(w->item(row.name), nullptr);
            EXPECT_TRUE(w->item(row.name)->isSeparator());
        } else if (expected == QLatin1String("APP")) {
            EXPECT_EQ(shownText(*w, row.name), QStringLiteral("Selvanta test"));
        } else {
            EXPECT_EQ(shownText(*w, row.name), expected);
        }
        if (row.longHint) {
            EXPECT_EQ(w->findChild<QToolButton*>(QLatin1String(row.name))->statusTip(), QString::fromUtf8(row.longHint));
        }
        EXPECT_EQ(shown(*w, row.name), row.shown);
    }
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("HelpPanel"))->isHidden());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Selvanta 9.0 - CHARTS"));
}

TEST(Frame, NatalWindowShowsItsMenusAtActivation)
{
    WindowEnv env;
    tChart chart;
    WindowEnv::fillChart(chart);
    TNatalWindow* w = openNatal(env, chart);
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
    EXPECT_EQ(w->windowTitle(), QStringLiteral("CHARTS, Natal chart : Doe Jane"));
}

TEST(Frame, UpdateMenuItemsFollowsTheOptions)
{
    struct Row {
        const char* name;
        int32_t defaultGraphic;
        const char* ticked;
        bool toolbar;
        bool sideMenu;
        bool graphicBar;
    };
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
        for (const char* code : {"01", "02", "03", "04", "11", "12", "13", "14", "21", "22", "23", "24"}) {
            const QByteArray name = QByteArray("Daisywheel") + code;
            EXPECT_EQ(w->item(name.constData())->isChecked(), name == row.ticked) << name.constData();
        }
        EXPECT_EQ(w->item("Toolbar1")->isChecked(), row.toolbar);
        EXPECT_EQ(!w->findChild<QWidget*>(QStringLiteral("ToolbarSP"))->isHidden(), row.toolbar);
        EXPECT_EQ(w->item("SideMenu1")->isChecked(), row.sideMenu);
        EXPECT_EQ(!w->findChild<QWidget*>(QStringLiteral("SideMenu"))->isHidden(), row.sideMenu);
        EXPECT_EQ(w->item("Graphicbar1")->isChecked(), row.graphicBar);
    }
}

TEST(Frame, LanguageAndToolbarChangesReachOtherWindowsAtTheirNextActivation)
{
    WindowEnv env;
    tChart chart;
    WindowEnv::fillChart(chart);
    TNatalWindow* first = openNatal(env, chart);
    TNatalWindow* second = openNatal(env, chart);
    activate(first);
    activate(second);
    ASSERT_EQ(first->item("File1")->text(), QStringLiteral("*120"));

    // The language dialog of the first window stores a new language.
    env.options.language = 49;
    env.texts.prefix = QStringLiteral("#");
    activate(first);
    first->Toolbar1Click();
    EXPECT_EQ(first->item("File1")->text(), QStringLiteral("#120"));
    EXPECT_TRUE(first->findChild<QWidget*>(QStringLiteral("ToolbarSP"))->isHidden());
    EXPECT_FALSE(env.options.toolbar);

    EXPECT_EQ(second->item("File1")->text(), QStringLiteral("*120"));
    EXPECT_FALSE(second->findChild<QWidget*>(QStringLiteral("ToolbarSP"))->isHidden());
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
    TBaseForm* first = openFrame(env, chart);  // no main form yet: the start-up window
    EXPECT_EQ(first->pos(), QPoint(0, 0));

    FixtureMainForm mainForm;
    MainFormAccess::install(&mainForm);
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
    EXPECT_NE(single->CHART, &chart);
    EXPECT_EQ(single->CHART->NAME, QStringLiteral("Doe"));
    EXPECT_TRUE(single->CHART->COMPUTED);
    EXPECT_EQ(single->CHART2, nullptr);
    EXPECT_EQ(single->CP.CHART, single->CHART);
    EXPECT_EQ(single->CP.CHART2, nullptr);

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
        EXPECT_EQ(w->Header(), QString::fromUtf8(row.expectedHeader));
        EXPECT_EQ(w->Footer(), QString::fromUtf8(row.expectedFooter));
    }
}

}  // namespace
}  // namespace selvanta::test
