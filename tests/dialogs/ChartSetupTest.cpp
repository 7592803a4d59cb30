#include "dialogs/ChartSetup.h"

#include "dialogs/PlanetDlg.h"
#include "dialogs/StarFileDlg.h"
#include "dialogs/StarsFixture.h"
#include "model/Chart.h"
#include "model/Planet.h"
#include "platform/DbGrid.h"
#include "storage/Options.h"

#include <QCheckBox>
#include <QPointer>

namespace selvanta {
namespace {

class ChartSetupTest : public test::StarsFixture {
protected:
    TChartSetup* open() { return showDialog(new TChartSetup(nullptr, nullptr)); }
    static TIBTable2& planets() { return Data->PlanetTable; }
    static int planetRows()
    {
        planets().fetchAll();
        return planets().fetchedCount();
    }
    // Finds the catalogue row by name as a person would, then adds it.
    static void add(TChartSetup* d, const char* name)
    {
        type(d, "FindEd", QString::fromUtf8(name));
        click(d, "AddBtn");
    }
    QString committedText(const char* column, int num) const
    {
        return committed(QStringLiteral("select %1 from PLANETS where NUM = ?").arg(QLatin1String(column)), {num})
            .toString();
    }
};

// The new chart object takes the language's planet name, else its short
// name, else the catalogue name; the short name is the first three letters
// of the language's short name or of the name. Charts made after the
// dialog closes contain it, and its settings come from the new row.
TEST_F(ChartSetupTest, AddNamesTheNewBodyAndLaterChartsContainIt)
{
    addStars({{"Catalogue one", 300, 2}, {"Catalogue two", 301, 2}, {"Catalogue three", 302, 2},
              {"Catalogue four", 303, 2}});
    addText(2, 300, QStringLiteral("Language planet"));
    addText(3, 301, QStringLiteral("Shrtn"));
    addText(2, 303, QStringLiteral("A planet name far longer than thirty characters"));
    struct Row {
        const char* caseName;
        const char* catalogue;
        int num;
        const char* name;
        const char* shortName;
    };
    const Row rows[] = {
        {"planet name", "Catalogue one", 300, "Language planet", "Lan"},
        {"only a short name", "Catalogue two", 301, "Shrtn", "Shr"},
        {"neither: the catalogue name", "Catalogue three", 302, "Catalogue three", "Cat"},
        {"a name over 30 characters", "Catalogue four", 303, "A planet name far longer than ", "A p"},
    };
    TChartSetup* d = open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caseName);
        if (row.num == 303) {  // by a double-click on the catalogue row
            type(d, "FindEd", QString::fromLatin1(row.catalogue));
            auto* grid = child<fb::DbGrid>(d, "DBGrid1");
            const QPoint at = grid->visualRect(grid->currentIndex()).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        } else {
            add(d, row.catalogue);
        }
        EXPECT_TRUE(env.messages.shown.isEmpty());
        EXPECT_EQ(intOf(planets(), "NUM"), row.num);
        EXPECT_EQ(textOf(planets(), "NAME"), QString::fromLatin1(row.name));
        EXPECT_EQ(textOf(planets(), "SHORTNAME"), QString::fromLatin1(row.shortName));
    }
    shot(*d, "chart-setup.png");
    click(d, "OkBtn");

    for (const Row& row : rows) {
        SCOPED_TRACE(row.caseName);
        EXPECT_EQ(committedText("NAME", row.num), QString::fromLatin1(row.name));
        EXPECT_EQ(committedPlanet("VISIBLE", row.num), 1);
        EXPECT_EQ(committedPlanet("ASPECTS", row.num), 0);
        EXPECT_EQ(committedPlanet("TYP", row.num), 2);
        EXPECT_EQ(committedText("LONGITUDE", row.num).toDouble(), 12.5);
        EXPECT_EQ(MainOptions->GetPlanet(row.num).NAME, QString::fromLatin1(row.name));
    }
    tChart chart;
    for (const Row& row : rows) {
        tPlanet* p = chart.GetPlanet(row.num);
        ASSERT_NE(p, nullptr) << row.num;
        EXPECT_TRUE(p->SHOWPLANET);
        EXPECT_FALSE(p->FSHOWASPECT);
    }
}

// Rows that would break every later chart, could never be removed, or are
// in the charts already are refused with a message; nothing is stored.
TEST_F(ChartSetupTest, AddRefusesRowsThatWouldBreakOrClogCharts)
{
    addStars({{"Ruler of nothing", 310, 4}, {"Part of the void", 311, 1, 13, 77, 1}, {"Low number", 50, 2}});
    TChartSetup* d = open();
    add(d, "Deneb Kaitos");
    ASSERT_TRUE(env.messages.shown.isEmpty());
    const int before = planetRows();
    struct Row {
        const char* name;
        const char* says;
    };
    const Row rows[] = {
        {"Ruler of nothing", "cannot be computed"},
        {"Part of the void", "cannot be computed"},
        {"Low number", "above 99"},
        {"Deneb Kaitos", "already contain chart object 100"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        env.messages.shown.clear();
        add(d, row.name);
        ASSERT_EQ(env.messages.shown.size(), 1);
        EXPECT_TRUE(env.messages.shown.first().text.contains(QLatin1String(row.says)))
            << env.messages.shown.first().text.toStdString();
        EXPECT_EQ(planetRows(), before);
        EXPECT_EQ(planets().state(), fb::DataSetState::Browse);
    }
    click(d, "OkBtn");
    EXPECT_EQ(committedCount(QStringLiteral("PLANETS where NUM in (310, 311, 50)")), 0);
    EXPECT_EQ(committedCount(QStringLiteral("PLANETS where NUM = 100")), 1);
    // Every object of a chart made now has a position.
    tChart chart;
    for (const auto& p : chart.LIST)
        EXPECT_NO_THROW(p->GetLong()) << p->NUM;
}

// Remove takes out added bodies only; the check boxes store "1" and "0";
// OK stores a pending check-box change, Cancel drops it.
TEST_F(ChartSetupTest, RemoveOnlyAddedBodiesAndFlagsPostedByOkOnly)
{
    TChartSetup* d = open();
    add(d, "Deneb Kaitos");
    add(d, "Alpheratz");
    ASSERT_EQ(intOf(planets(), "NUM"), 101);
    click(d, "RemoveBtn");
    EXPECT_FALSE(planets().locate(QStringLiteral("NUM"), 101));
    ASSERT_TRUE(planets().locate(QStringLiteral("NUM"), 49));
    click(d, "RemoveBtn");
    EXPECT_TRUE(planets().locate(QStringLiteral("NUM"), 49));

    ASSERT_TRUE(planets().locate(QStringLiteral("NUM"), 100));
    click(d, "VisibleCB");
    click(d, "AspectCB");
    click(d, "OkBtn");
    EXPECT_EQ(committedText("VISIBLE", 100), QLatin1String("0"));
    EXPECT_EQ(committedText("ASPECTS", 100), QLatin1String("1"));
    EXPECT_EQ(committedCount(QStringLiteral("PLANETS where NUM = 101")), 0);
    EXPECT_EQ(committedCount(QStringLiteral("PLANETS where NUM = 49")), 1);

    d = open();
    ASSERT_TRUE(planets().locate(QStringLiteral("NUM"), 100));
    click(d, "AspectCB");
    click(d, "CancelBtn");
    EXPECT_EQ(committedText("ASPECTS", 100), QLatin1String("1"));
    EXPECT_FALSE(planets().active());
}

// Setup (button or double-click) edits the current row in the chart-object
// settings; afterwards the grid is open again on that row.
TEST_F(ChartSetupTest, SetupEditsTheCurrentRowAndComesBackToIt)
{
    TChartSetup* d = open();
    add(d, "Hamal");
    int shown = 0;
    env.dialogs.onExec = [&](QDialog& p) {
        EXPECT_NE(qobject_cast<TPlanetDlg*>(&p), nullptr);
        shown = intOf(planets(), "NUM");
        p.show();
        type(&p, "OrbDBE", QStringLiteral("3"));
        click(&p, "OkBtn");
        return p.result();
    };
    click(d, "SetupBtn");
    EXPECT_EQ(shown, 103);
    ASSERT_TRUE(planets().active());
    EXPECT_EQ(intOf(planets(), "NUM"), 103);
    EXPECT_EQ(intOf(planets(), "ORB"), 3);
    auto* grid = child<fb::DbGrid>(d, "DBGrid2");
    EXPECT_EQ(grid->currentIndex().row(), planets().currentRow());

    ASSERT_TRUE(planets().locate(QStringLiteral("NUM"), 7));
    grid->scrollTo(grid->currentIndex());  // as a person scrolls to the row
    const QPoint at = grid->visualRect(grid->currentIndex()).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(env.dialogs.execs, 2);
    EXPECT_EQ(shown, 7);
    EXPECT_EQ(intOf(planets(), "NUM"), 7);
    click(d, "CancelBtn");
    EXPECT_EQ(committedPlanet("ORB", 103), 3);
    EXPECT_TRUE(env.messages.shown.isEmpty());
}

// The chart setup reads the catalogue on its own: an open stars editor
// keeps its filter, its row and the change it has not posted yet.
TEST_F(ChartSetupTest, LeavesAnOpenStarsEditorAlone)
{
    auto* editor = showDialog(new TStarFileDlg(nullptr, EditorUse::DatabaseMenu));
    pick(editor, "TypeRG", 1);
    type(editor, "FindEd", QStringLiteral("Part of Love"));
    TIBTable2& stars = Data->StarTable;
    stars.edit();
    stars.fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("Part of Love, renamed"));

    TChartSetup* d = open();
    pick(d, "TypeRG", 2);
    add(d, "Hamal");
    click(d, "OkBtn");
    EXPECT_EQ(committedCount(QStringLiteral("PLANETS where NUM = 103")), 1);

    ASSERT_TRUE(stars.active());
    EXPECT_TRUE(stars.Filtered());
    EXPECT_EQ(stars.Filter(), QLatin1String("TYP=1"));
    EXPECT_EQ(stars.state(), fb::DataSetState::Edit);
    EXPECT_EQ(textOf(stars, "NAME"), QLatin1String("Part of Love, renamed"));
    shot(*editor, "stars-editor.png");
    click(editor, "OkBtn");
    EXPECT_EQ(committedCount(QStringLiteral("STARS where NAME = 'Part of Love, renamed'")), 1);
}

}  // namespace
}  // namespace selvanta
