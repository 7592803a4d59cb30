/*
 * Tests the table of text window kinds, row by row. The fixture builds two computed charts plus
 * transit and prevision parameters, and its open() hands every row the same WindowRequest. The
 * first test checks each row's code, its lookup, the window's owner and kind, and its caption. The
 * second shows and activates each window and checks that keyboard focus lands on the child named
 * HtmlPanel. The last two pass open() to ExpectKnownMenuNames and ExpectKindMenus, with
 * kTextKindMenus as the expected menus for the last.
 */
#include "ProgramData.h"
#include "MenuChanges.h"
#include "WindowFixture.h"

#include "calc/Calc2.h"
#include "calc/TransitRec.h"
#include "dialogs/HtmlPanel.h"
#include "model/Parms.h"
#include "windows/WindowKind.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace selvanta::test {
namespace {

// What every text kind is opened with: two computed charts, and the transits,
// their found list, the previsions' start and a reading for the kinds that need them.
class TextWindowKindTable : public ::testing::Test {
protected:
    // Members are built in declaration order, so program and env already exist when this body
    // runs.
    TextWindowKindTable()
    {
        // Both charts start from the same filled data; the second then gets its own name and date
        // so the pair can be told apart.
        WindowEnv::fillChart(first);
        WindowEnv::fillChart(second);
        // The name and date are changed before Calc_Chart, so the second chart is computed from
        // them rather than from what fillChart wrote.
        second.NAME = QStringLiteral("Roe");
        second.DT = TDT{2001, 6, 30, 8, 15};
        // Both charts are computed before any window opens, since every request points at them.
        Compute.Calc_Chart(first);
        Compute.Calc_Chart(second);
        // The transits and the previsions both take their data from the first chart.
        first.AssignToParms(transits);
        first.AssignToParms(previsions);
        // Set after AssignToParms, so these two values stand even if that call writes these
        // fields.
        previsions.STEP = 7;
        previsions.NUM = 1;
    }

    // Builds one request for any row, filled in full; each row's open uses what its kind needs,
    // and may return null, which the tests assert against.
    TBaseForm* open(const WindowKindRow& row)
    {
        // The request holds pointers to fixture members, so each window must be gone before the
        // fixture is; both loops below delete theirs inside the loop. The designated fields must
        // follow WindowRequest's declaration order. The reading is a callable that always returns
        // the same fixed text.
        return row.open(WindowRequest{.owner = &env.owner,
                                      .pair = TChartParm{&first, &second},
                                      .start = &previsions,
                                      .age = 11,
                                      .transits = &transits,
                                      .found = &found,
                                      .reading = [] { return QStringLiteral("reading"); }});
    }

    // Declared first, so it is built before, and destroyed after, every other member.
    ProgramData program;
    // Its owner is the owner of every request and is checked in the first test.
    WindowEnv env;
    DataPlanets planets;
    // first carries fillChart's data and is the base of the transits and previsions; second
    // carries the name Roe.
    tChart first, second;
    tTransitParms transits;
    tParms previsions;
    // Default-built and const, so every window gets the same found list, which no test changes.
    const tTransitsCollection found;
};

// Every row of the text kinds' table opens a window of its kind and of the
// request's owner, captioned by the row's text and the chart's name, and
// each code stands once and is not one of the stored graphic codes.
TEST_F(TextWindowKindTable, EveryRowOpensAWindowCaptionedByItsText)
{
    // Collects each row's code; insert reports false for a code already seen, which fails the
    // check below.
    std::set<int32_t> codes;
    for (const WindowKindRow& row : TextWindowKinds()) {
        const int32_t code = graphicCode(row.kind);
        // Tags every failure inside this iteration with the row's code.
        SCOPED_TRACE(code);
        EXPECT_TRUE(codes.insert(code).second);
        // The test takes codes above 100 to lie outside the stored graphic codes.
        EXPECT_GT(code, 100);
        // Compares addresses: the lookup by kind must return this very row, not just an equal one.
        EXPECT_EQ(&InstalledWindowKind(row.kind), &row);
        TBaseForm* w = open(row);
        // On null, ASSERT ends the whole test, so rows after this one go unchecked.
        ASSERT_NE(w, nullptr);
        // The window must be among the request owner's windows.
        EXPECT_TRUE(env.owner.ownedWindows().contains(w));
        EXPECT_EQ(w->Kind(), row.kind);
        // A row whose titleText is 0 has no caption text to check and skips this part.
        if (row.titleText != 0) {
            const QString text = WindowTexts::current().GetString(row.titleText);
            // With a text of "Abc", a caption must begin "Abc: "; on failure the actual caption is
            // streamed into the message.
            EXPECT_TRUE(w->windowTitle().startsWith(text + QStringLiteral(": "))) << w->windowTitle().toStdString();
        }
        // Deleted before the next row opens, so each row's checks see only its own window.
        delete w;
    }
}

// Keys go to the page from the moment a text window opens: End and Page
// Down need no click into it first.
TEST_F(TextWindowKindTable, EveryKindOpensWithItsPageFocused)
{
    // Same rows as above, each opened with the fixture's request.
    for (const WindowKindRow& row : TextWindowKinds()) {
        SCOPED_TRACE(graphicCode(row.kind));
        TBaseForm* w = open(row);
        ASSERT_NE(w, nullptr);
        // The window is shown and activated, and the wait fails the test unless it becomes active;
        // only then does the focus widget read below belong to it.
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        // Checks first that the panel exists under that object name, so a failure below is about
        // focus, not a missing panel.
        ASSERT_NE(w->findChild<tHtmlPanel*>(QStringLiteral("HtmlPanel")), nullptr);
        const QWidget* focused = QApplication::focusWidget();
        // focusWidget may be null; the check then compares "nothing", so the message names the
        // case without touching a null pointer.
        EXPECT_EQ(focused ? focused->objectName().toStdString() : "nothing", "HtmlPanel");
        // Deleted so the next row's window is the only one to take focus.
        delete w;
    }
}

using K = WindowKind;

// The returns and the progression: the same menus, Chart 3 captioned by the
// kind's own text.
std::string derivedMenus(const std::string& chart3)
{
    // Adjacent literals merge into one; adding chart3, a std::string, turns the whole expression
    // into a std::string. With "*82", Chart31 reads shown "*82". Names stand in byte order,
    // capitals first, so DaisyWheel31 precedes Daisywheel11.
    return "Aspectgrid1: hidden disabled \"*358\"; "
           "AspectsBtn: shown disabled; "
           "Chart31: shown \"" + chart3 + "\"; "
           "Clock1: hidden disabled \"*98\"; "
           "DaisyWheel31: shown \"*178\"; "
           "DaisyWheel32: shown \"*179\"; "
           "Daisywheel11: shown ticked \"*178\"; "
           "DaisywheelM0: hidden disabled \"*391\"; "
           "DaisywheelM1: hidden disabled \"*392\"; "
           "DaisywheelM2: hidden disabled \"*393\"; "
           "Database1: hidden disabled \"*123\"; "
           "Edit1: shown \"*133\"; "
           "GraphicBtn: shown disabled; "
           "Graphics1: shown \"*122\"; "
           "Linegraph1: hidden disabled \"*99\"; "
           "LinegraphBtn: shown disabled; "
           "ListBtn: shown disabled; "
           "Mooncycle1: hidden disabled \"*100\"; "
           "PrevisionsGraphItem: hidden disabled \"&Previsions\"; "
           "PrevisionsItem: hidden disabled \"*77\"; "
           "SaveBtn: shown disabled; "
           "SecondChart3: hidden disabled \"*94\"; "
           "SideMenu: hidden; "
           "SideMenu1: shown ticked \"*350\"; "
           "Sidebyside2Item: shown \"*181\"; "
           "SidebysideItem: shown \"*180\"; "
           "Toolbar1: shown ticked \"*176\"; "
           "Valuesbars: hidden disabled \"*348\"; "
           "Valuespie: hidden disabled \"*347\"";
}

// What showing each kind's window changes in its menus, tool buttons and
// panels (hidden menu items read as disabled too); every kind listed has its
// row. Kinds with the same menus share a row.
const KindMenus kTextKindMenus[] = {
    {{K::Natal, K::List, K::Aspects, K::Analysis},
     "Chart1: shown \"*216\"; "
     "Chart21: shown \"*217\"; "
     "Daisywheel11: shown ticked \"*178\"; "
     "Display1: shown \"*121\"; "
     "Edit1: shown \"*133\"; "
     "FileModifyItem: shown \"*165\"; "
     "FileSaveItem: shown \"*164\"; "
     "Graphics1: shown \"*122\"; "
     "SideMenu1: shown ticked \"*350\"; "
     "Toolbar1: shown ticked \"*176\""},
    {{K::CompareDay},
     "Analysis3: hidden disabled \"Analysis\"; "
     "Aspectgrid1: hidden disabled \"*358\"; "
     "AspectsBtn: shown disabled; "
     "Chart31: shown \"*76\"; "
     "Clock1: hidden disabled \"*98\"; "
     "Compare2charts: hidden disabled \"*428\"; "
     "DaisyWheel31: shown \"*178\"; "
     "DaisyWheel32: shown \"*179\"; "
     "Daisywheel11: shown ticked \"*178\"; "
     "DaisywheelM0: hidden disabled \"*391\"; "
     "DaisywheelM1: hidden disabled \"*392\"; "
     "DaisywheelM2: hidden disabled \"*393\"; "
     "Database1: hidden disabled \"*123\"; "
     "Edit1: shown \"*133\"; "
     "GraphicBtn: shown disabled; "
     "Graphics1: shown \"*122\"; "
     "Linegraph1: hidden disabled \"*99\"; "
     "ListBtn: shown disabled; "
     "Mooncycle1: hidden disabled \"*100\"; "
     "PrevisionsGraphItem: hidden disabled \"&Previsions\"; "
     "PrevisionsItem: hidden disabled \"*77\"; "
     "SaveBtn: shown disabled; "
     "SideMenu: hidden; "
     "SideMenu1: shown ticked \"*350\"; "
     "Sidebyside2Item: shown \"*181\"; "
     "SidebysideItem: shown \"*180\"; "
     "Toolbar1: shown ticked \"*176\"; "
     "Valuesbars: hidden disabled \"*348\"; "
     "Valuespie: hidden disabled \"*347\""},
    {{K::Compare2},
     "Analysis3: hidden disabled \"Analysis\"; "
     "AnalysisBtn: shown disabled; "
     "Aspectgrid1: hidden disabled \"*358\"; "
     "AspectsBtn: shown disabled; "
     "Chart31: shown \"*428\"; "
     "Clock1: hidden disabled \"*98\"; "
     "Compare2charts: hidden disabled \"*428\"; "
     "DaisyWheel31: shown \"*178\"; "
     "DaisyWheel32: shown \"*179\"; "
     "Daisywheel11: shown ticked \"*178\"; "
     "DaisywheelM0: hidden disabled \"*391\"; "
     "DaisywheelM1: hidden disabled \"*392\"; "
     "DaisywheelM2: hidden disabled \"*393\"; "
     "Database1: hidden disabled \"*123\"; "
     "Edit1: shown \"*133\"; "
     "GraphicBtn: shown disabled; "
     "Graphics1: shown \"*122\"; "
     "Linegraph1: hidden disabled \"*99\"; "
     "LinegraphBtn: shown disabled; "
     "ListBtn: shown disabled; "
     "Mooncycle1: hidden disabled \"*100\"; "
     "PrevisionsGraphItem: hidden disabled \"&Previsions\"; "
     "PrevisionsItem: hidden disabled \"*77\"; "
     "SaveBtn: shown disabled; "
     "SideMenu: hidden; "
     "SideMenu1: shown ticked \"*350\"; "
     "Sidebyside2Item: shown \"*181\"; "
     "SidebysideItem: shown \"*180\"; "
     "Toolbar1: shown ticked \"*176\"; "
     "Valuesbars: hidden disabled \"*348\"; "
     "Valuespie: hidden disabled \"*347\""},
    {{K::Midpoints},
     "Analysis3: hidden disabled \"Analysis\"; "
     "AnalysisBtn: shown disabled; "
     "Aspectgrid1: hidden disabled \"*358\"; "
     "AspectsBtn: shown disabled; "
     "Chart31: hidden disabled \"*217\"; "
     "Clock1: hidden disabled \"*98\"; "
     "Compare2charts: hidden disabled \"*428\"; "
     "DaisyWheel31: shown \"*178\"; "
     "DaisyWheel32: shown \"*179\"; "
     "Daisywheel11: shown ticked \"*178\"; "
     "DaisywheelM0: hidden disabled \"*391\"; "
     "DaisywheelM1: hidden disabled \"*392\"; "
     "DaisywheelM2: hidden disabled \"*393\"; "
     "Database1: hidden disabled \"*123\"; "
     "Edit1: shown \"*133\"; "
     "GraphicBtn: shown disabled; "
     "Graphics1: shown \"*122\"; "
     "Linegraph1: hidden disabled \"*99\"; "
     "LinegraphBtn: shown disabled; "
     "ListBtn: shown disabled; "
     "Mooncycle1: hidden disabled \"*100\"; "
     "PrevisionsGraphItem: hidden disabled \"&Previsions\"; "
     "PrevisionsItem: hidden disabled \"*77\"; "
     "SaveBtn: shown disabled; "
     "SideMenu: hidden; "
     "SideMenu1: shown ticked \"*350\"; "
     "Toolbar1: shown ticked \"*176\"; "
     "Valuesbars: hidden disabled \"*348\"; "
     "Valuespie: hidden disabled \"*347\""},
    {{K::MoonReturn}, derivedMenus("*82")},
    {{K::SunReturn}, derivedMenus("*83")},
    {{K::Progression}, derivedMenus("*80")},
    {{K::ProgressionCompared, K::ReturnCompared},
     "Analysis3: hidden disabled \"Analysis\"; "
     "AnalysisBtn: shown disabled; "
     "Aspectgrid1: hidden disabled \"*358\"; "
     "AspectsBtn: shown disabled; "
     "Chart31: hidden disabled \"*217\"; "
     "Clock1: hidden disabled \"*98\"; "
     "DaisyWheel31: shown \"*178\"; "
     "DaisyWheel32: shown \"*179\"; "
     "Daisywheel11: shown ticked \"*178\"; "
     "DaisywheelM0: hidden disabled \"*391\"; "
     "DaisywheelM1: hidden disabled \"*392\"; "
     "DaisywheelM2: hidden disabled \"*393\"; "
     "Database1: hidden disabled \"*123\"; "
     "Edit1: shown \"*133\"; "
     "GraphicBtn: shown disabled; "
     "Graphics1: shown \"*122\"; "
     "Linegraph1: hidden disabled \"*99\"; "
     "LinegraphBtn: shown disabled; "
     "ListBtn: shown disabled; "
     "Mooncycle1: hidden disabled \"*100\"; "
     "PrevisionsGraphItem: hidden disabled \"&Previsions\"; "
     "PrevisionsItem: hidden disabled \"*77\"; "
     "SaveBtn: shown disabled; "
     "SideMenu: hidden; "
     "SideMenu1: shown ticked \"*350\"; "
     "Sidebyside2Item: shown \"*181\"; "
     "SidebysideItem: shown \"*180\"; "
     "Toolbar1: shown ticked \"*176\"; "
     "Valuesbars: hidden disabled \"*348\"; "
     "Valuespie: hidden disabled \"*347\""},
    {{K::Transits},
     "Aspectgrid1: hidden disabled \"*358\"; "
     "AspectsBtn: shown disabled; "
     "Chart31: shown \"*75\"; "
     "Clock1: hidden disabled \"*98\"; "
     "DaisyWheel31: shown \"*178\"; "
     "DaisyWheel32: shown \"*179\"; "
     "Daisywheel11: shown ticked \"*178\"; "
     "DaisywheelM0: hidden disabled \"*391\"; "
     "DaisywheelM1: hidden disabled \"*392\"; "
     "DaisywheelM2: hidden disabled \"*393\"; "
     "Database1: hidden disabled \"*123\"; "
     "Edit1: shown \"*133\"; "
     "GraphicBtn: shown disabled; "
     "Graphics1: shown \"*122\"; "
     "Linegraph1: hidden disabled \"*99\"; "
     "ListBtn: shown disabled; "
     "MidPointsItem: hidden disabled \"Mid-points\"; "
     "Mooncycle1: hidden disabled \"*100\"; "
     "PrevisionsGraphItem: hidden disabled \"&Previsions\"; "
     "PrevisionsItem: hidden disabled \"*77\"; "
     "SaveBtn: shown disabled; "
     "SideMenu: hidden; "
     "SideMenu1: shown ticked \"*350\"; "
     "Sidebyside2Item: shown \"*181\"; "
     "SidebysideItem: shown \"*180\"; "
     "Toolbar1: shown ticked \"*176\"; "
     "Transitslinegraph: shown \"*101\"; "
     "Valuesbars: hidden disabled \"*348\"; "
     "Valuespie: hidden disabled \"*347\""},
    {{K::TransitsAnalysis},
     "AnalysisBtn: shown disabled; "
     "AspectsBtn: shown disabled; "
     "Chart31: hidden disabled \"*75\"; "
     "Daisywheel11: shown ticked \"*178\"; "
     "Database1: hidden disabled \"*123\"; "
     "Edit1: shown \"*133\"; "
     "GraphicBtn: shown disabled; "
     "Linegraph1: hidden disabled \"*99\"; "
     "LinegraphBtn: shown disabled; "
     "ListBtn: shown disabled; "
     "SaveBtn: shown disabled; "
     "SideMenu: hidden; "
     "SideMenu1: shown ticked \"*350\"; "
     "Toolbar1: shown ticked \"*176\"; "
     "Transitslinegraph: shown \"*101\""},
    {{K::PeriodAnalysis},
     "AnalysisBtn: shown disabled; "
     "AspectsBtn: shown disabled; "
     "Daisywheel11: shown ticked \"*178\"; "
     "Database1: hidden disabled \"*123\"; "
     "Edit1: shown \"*133\"; "
     "GraphicBtn: shown disabled; "
     "Linegraph1: hidden disabled \"*99\"; "
     "LinegraphBtn: shown disabled; "
     "ListBtn: shown disabled; "
     "SaveBtn: shown disabled; "
     "SideMenu: hidden; "
     "SideMenu1: shown ticked \"*350\"; "
     "Toolbar1: shown ticked \"*176\""},
    {{K::Previsions},
     "Analysis3: hidden disabled \"Analysis\"; "
     "AnalysisBtn: shown disabled; "
     "Aspectgrid1: hidden disabled \"*358\"; "
     "AspectsBtn: shown disabled; "
     "Chart31: hidden disabled \"*217\"; "
     "Clock1: hidden disabled \"*98\"; "
     "Compare2charts: hidden disabled \"*428\"; "
     "Daisywheel11: shown ticked \"*178\"; "
     "DaisywheelM0: hidden disabled \"*391\"; "
     "DaisywheelM1: hidden disabled \"*392\"; "
     "DaisywheelM2: hidden disabled \"*393\"; "
     "Database1: hidden disabled \"*123\"; "
     "Edit1: shown \"*133\"; "
     "GraphicBtn: shown disabled; "
     "Graphics1: shown \"*122\"; "
     "Linegraph1: hidden disabled \"*99\"; "
     "LinegraphBtn: shown disabled; "
     "ListBtn: shown disabled; "
     "Mooncycle1: hidden disabled \"*100\"; "
     "PrevisionsItem: hidden disabled \"*77\"; "
     "SaveBtn: shown disabled; "
     "SideMenu: hidden; "
     "SideMenu1: shown ticked \"*350\"; "
     "Toolbar1: shown ticked \"*176\"; "
     "Valuesbars: hidden disabled \"*348\"; "
     "Valuespie: hidden disabled \"*347\""},
};

// A misspelt name in a kind's menus would be passed over without a word.
TEST_F(TextWindowKindTable, EveryKindsMenusNameItemsOfItsWindow)
{
    // The lambda captures this, so every window is opened with the fixture's request.
    ExpectKnownMenuNames(TextWindowKinds(), [this](const WindowKindRow& row) { return open(row); });
}

// Opens each kind and compares what its menus, tool buttons and panels show against its row of
// kTextKindMenus.
TEST_F(TextWindowKindTable, EveryKindOpensWithItsMenus)
{
    // Same opener as above; the rows and the expected table go in together, so a kind's menus are
    // found by the kinds its row lists.
    ExpectKindMenus(TextWindowKinds(), kTextKindMenus, [this](const WindowKindRow& row) { return open(row); });
}

}  // namespace
}  // namespace selvanta::test
