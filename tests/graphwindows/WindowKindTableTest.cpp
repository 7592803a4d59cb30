/*
 * Checks every graphic window kind against its table row by opening each through a fixture that
 * supplies everything a kind may need: two charts from a GraphWindowEnv, empty plus and minus
 * value records, a previsions series and a start. open() packs these into one WindowRequest, so
 * every row sees the same inputs whatever its kind uses. The first test walks GraphWindowKinds()
 * and checks that each row's code is unique, that the installed lookup returns that same row, and
 * that the window's owner, kind and caption are right. The other two tests pass open() as a
 * callback to the shared menu checks, which compare each kind's menus against kGraphKindMenus.
 */
#include "GraphWindowFixture.h"
#include "../windows/MenuChanges.h"

#include "calc/PrevisionRec.h"
#include "interpretation/ValueRec.h"
#include "model/Parms.h"
#include "windows/WindowKind.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace selvanta::test {
namespace {

// What every graphic kind is opened with: two charts, the life-area values,
// a previsions series and a start for the time graphs.
class WindowKindTable : public ::testing::Test {
protected:
    // The body runs after every member below is built, so both charts and start already exist
    // here.
    WindowKindTable()
    {
        second->NAME = QStringLiteral("Roe");
        second->DT = TDT{2001, 6, 30, 8, 15};
        // Fills start from the first chart, giving the time graphs a start taken from that chart.
        first->AssignToParms(start);
    }

    // Each call builds a fresh window from the row's own open function; the caller owns the result
    // and must delete it.
    TBaseForm* open(const WindowKindRow& row)
    {
        return row.open(WindowRequest{.owner = &env.owner,
                                      .pair = TChartParm{first.get(), second.get()},
                                      .plus = &plus,
                                      .minus = &minus,
                                      .series = &series,
                                      .step = 24,
                                      .start = &start,
                                      .point = 0});
    }

    // env must stay declared above first and second, because members are built in declaration
    // order and both charts come from env.chart().
    GraphWindowEnv env;
    const std::unique_ptr<tChart> first = env.chart();
    const std::unique_ptr<tChart> second = env.chart();
    // Default-built records, shared by every kind that reads life-area values.
    const tValueRec plus{}, minus{};
    // Twenty default records, so any kind reading the series finds a non-empty one.
    const std::vector<tPrevisionRec> series = std::vector<tPrevisionRec>(20);
    tParms start;
};

// Every row of the graphic kinds' table opens a window of its own kind
// whose caption starts with the row's text, each code stands once, and the
// installed table is the one the commands reach.
TEST_F(WindowKindTable, EveryRowOpensAWindowCaptionedByItsText)
{
    // Collects each code seen so far; insert reports false on a second copy, which fails the check
    // below.
    std::set<int32_t> codes;
    for (const WindowKindRow& row : GraphWindowKinds()) {
        const int32_t code = graphicCode(row.kind);
        // Tags every failure inside this iteration with the row's code, so a failing row can be
        // found.
        SCOPED_TRACE(code);
        EXPECT_TRUE(codes.insert(code).second);
        // Compares addresses, not contents: the lookup must hand back this very row, not an equal
        // copy.
        EXPECT_EQ(&InstalledWindowKind(row.kind), &row);
        TBaseForm* w = open(row);
        // Stops this test at once on null, because every later line dereferences the window.
        ASSERT_NE(w, nullptr);
        // The new window must be registered with the fixture's owner, not just created.
        EXPECT_TRUE(env.owner.ownedWindows().contains(w));
        EXPECT_EQ(w->Kind(), row.kind);
        // The text alone, or the text and the chart's name.
        const QString text = WindowTexts::current().GetString(row.titleText);
        // An empty text would let startsWith pass for almost any caption, so it is ruled out
        // first.
        ASSERT_FALSE(text.isEmpty());
        // For a row text "T", the check accepts the captions "T" and "T: name" but rejects "Tx",
        // because the separator must follow the text directly.
        EXPECT_TRUE(w->windowTitle() == text || w->windowTitle().startsWith(text + QStringLiteral(": ")))
            << w->windowTitle().toStdString();
        // Deleted within the iteration, so windows from earlier rows never outlive their checks.
        delete w;
    }
}

using K = WindowKind;

// What showing each kind's window changes in its menus, tool buttons and
// panels (hidden menu items read as disabled too); every kind listed has its
// row. Kinds with the same menus share a row.
const KindMenus kGraphKindMenus[] = {
    {{K::Wheel01, K::Wheel02, K::Wheel03, K::Wheel04, K::Wheel11, K::Wheel12, K::Wheel13, K::Wheel14, K::Wheel21, K::Wheel22, K::Wheel23, K::Wheel24, K::MidpointWheel, K::MidpointUsWheel},
     "Chart1: shown \"Chart\"; "
     "Chart21: shown \"Chart 2\"; "
     "Configuredisplay1: hidden disabled \"Configure display\"; "
     "Copy1: hidden disabled \"Copy\"; "
     "Daisywheel11: shown ticked \"Daisy wheel\"; "
     "Display1: shown \"Display\"; "
     "Edit1: shown \"Edit\"; "
     "FontItem: hidden disabled \"Font\"; "
     "Graphicbar1: shown ticked \"Graphic bar\"; "
     "Graphics1: shown \"Graphics\"; "
     "N5: hidden disabled \"\"; "
     "SaveBtn: shown disabled; "
     "SideMenu1: hidden disabled ticked \"Side menu\"; "
     "Toolbar1: shown ticked \"Tool bar\""},
    {{K::TransitsBiWheel, K::TransitsUsBiWheel, K::CompareDayBiWheel, K::CompareDayUsBiWheel, K::Compare2BiWheel, K::Compare2UsBiWheel, K::SideBySide, K::UsSideBySide},
     "AnalysisBtn: hidden; "
     "AspectsBtn: hidden; "
     "Configuredisplay1: hidden disabled \"Configure display\"; "
     "Copy1: hidden disabled \"Copy\"; "
     "Daisywheel11: shown ticked \"Daisy wheel\"; "
     "Display1: shown \"Display\"; "
     "Edit1: shown \"Edit\"; "
     "FontItem: hidden disabled \"Font\"; "
     "GraphicBtn: hidden; "
     "Graphicbar1: shown ticked \"Graphic bar\"; "
     "LinegraphBtn: hidden; "
     "ListBtn: hidden; "
     "N5: hidden disabled \"\"; "
     "SaveBtn: shown disabled; "
     "SideMenu: hidden; "
     "SideMenu1: hidden disabled ticked \"Side menu\"; "
     "Toolbar1: shown ticked \"Tool bar\""},
    {{K::ValuePie, K::ValueBars, K::MoonPhases},
     "AnalysisBtn: hidden; "
     "AspectsBtn: hidden; "
     "Configuredisplay1: hidden disabled \"Configure display\"; "
     "Copy1: hidden disabled \"Copy\"; "
     "Daisywheel11: shown ticked \"Daisy wheel\"; "
     "Display1: shown \"Display\"; "
     "Edit1: shown \"Edit\"; "
     "FontItem: hidden disabled \"Font\"; "
     "GraphicBtn: hidden; "
     "Graphicbar1: hidden disabled ticked \"Graphic bar\"; "
     "LinegraphBtn: hidden; "
     "ListBtn: hidden; "
     "N5: hidden disabled \"\"; "
     "SaveBtn: shown disabled; "
     "SideMenu1: hidden disabled ticked \"Side menu\"; "
     "Toolbar1: shown ticked \"Tool bar\""},
    {{K::PrevisionsCurve},
     "AnalysisBtn: hidden; "
     "AspectsBtn: hidden; "
     "Configuredisplay1: hidden disabled \"Configure display\"; "
     "Copy1: hidden disabled \"Copy\"; "
     "Daisywheel11: shown ticked \"Daisy wheel\"; "
     "Display1: shown \"Display\"; "
     "Edit1: shown \"Edit\"; "
     "FontItem: hidden disabled \"Font\"; "
     "GraphicBtn: hidden; "
     "Graphicbar1: hidden disabled ticked \"Graphic bar\"; "
     "LinegraphBtn: hidden; "
     "ListBtn: hidden; "
     "N5: hidden disabled \"\"; "
     "SaveBtn: shown disabled; "
     "SideMenu: hidden; "
     "SideMenu1: hidden disabled ticked \"Side menu\"; "
     "Toolbar1: shown ticked \"Tool bar\""},
    {{K::AspectTable},
     "AMinusSB: hidden; "
     "APlusSB: hidden; "
     "AnalysisBtn: hidden; "
     "AspectsBtn: hidden; "
     "Configuredisplay1: hidden disabled \"Configure display\"; "
     "Copy1: hidden disabled \"Copy\"; "
     "Daisywheel11: shown ticked \"Daisy wheel\"; "
     "Display1: shown \"Display\"; "
     "Edit1: shown \"Edit\"; "
     "FontItem: hidden disabled \"Font\"; "
     "GraphicBtn: hidden; "
     "Graphicbar1: shown ticked \"Graphic bar\"; "
     "HousesSB: hidden; "
     "LinegraphBtn: hidden; "
     "ListBtn: hidden; "
     "N5: hidden disabled \"\"; "
     "SaveBtn: shown disabled; "
     "SideMenu1: hidden disabled ticked \"Side menu\"; "
     "SpeedButton11: hidden; "
     "SpeedButton12: hidden; "
     "Toolbar1: shown ticked \"Tool bar\""},
    {{K::Clock},
     "AnalysisBtn: hidden; "
     "AspectsBtn: hidden; "
     "Configuredisplay1: hidden disabled \"Configure display\"; "
     "Copy1: hidden disabled \"Copy\"; "
     "Daisywheel11: shown ticked \"Daisy wheel\"; "
     "Display1: shown \"Display\"; "
     "Edit1: shown \"Edit\"; "
     "FontItem: hidden disabled \"Font\"; "
     "GraphicBtn: hidden; "
     "Graphicbar1: shown ticked \"Graphic bar\"; "
     "LinegraphBtn: hidden; "
     "ListBtn: hidden; "
     "N5: hidden disabled \"\"; "
     "SaveBtn: shown disabled; "
     "SideMenu1: hidden disabled ticked \"Side menu\"; "
     "Toolbar1: shown ticked \"Tool bar\""},
    {{K::LineGraph, K::TransitLineGraph},
     "AAMinusSB: hidden; "
     "AAPlusSB: hidden; "
     "AMinusSB: hidden; "
     "APlusSB: hidden; "
     "AnalysisBtn: hidden; "
     "AscSB: hidden; "
     "AspectsBtn: hidden; "
     "Configuredisplay1: hidden disabled \"Configure display\"; "
     "Copy1: hidden disabled \"Copy\"; "
     "Daisywheel11: shown ticked \"Daisy wheel\"; "
     "Display1: shown \"Display\"; "
     "Edit1: shown \"Edit\"; "
     "FontItem: hidden disabled \"Font\"; "
     "GraphicBtn: hidden; "
     "Graphicbar1: hidden disabled ticked \"Graphic bar\"; "
     "HousesSB: hidden; "
     "Label2: hidden; "
     "LinegraphBtn: hidden; "
     "ListBtn: hidden; "
     "MidHSB: hidden; "
     "N5: hidden disabled \"\"; "
     "OrbSE: hidden; "
     "SaveBtn: shown disabled; "
     "SideMenu1: hidden disabled ticked \"Side menu\"; "
     "Toolbar1: shown ticked \"Tool bar\""},
};

// A misspelt name in a kind's menus would be passed over without a word.
TEST_F(WindowKindTable, EveryKindsMenusNameItemsOfItsWindow)
{
    // The lambda captures this so the shared check can reach the fixture's open() for each row it
    // walks.
    ExpectKnownMenuNames(GraphWindowKinds(), [this](const WindowKindRow& row) { return open(row); });
}

TEST_F(WindowKindTable, EveryKindOpensWithItsMenus)
{
    // Each kind's observed menu state is compared against the kGraphKindMenus entry listing that
    // kind, using the same open() as the caption test.
    ExpectKindMenus(GraphWindowKinds(), kGraphKindMenus, [this](const WindowKindRow& row) { return open(row); });
}

}  // namespace
}  // namespace selvanta::test
