#include "dialogs/StarFileDlg.h"

#include "dialogs/StarsFixture.h"
#include "dialogs/TimeFileDlg.h"

#include <QPointer>

namespace selvanta {
namespace {

class StarFileDlgTest : public test::StarsFixture {
protected:
    // As the Database menu opens it: modeless, Cancel acting as OK.
    TStarFileDlg* open() { return showDialog(new TStarFileDlg(nullptr, EditorUse::DatabaseMenu)); }
    static TIBTable2& stars() { return Data->StarTable; }
    int committedStar(const char* column, const char* name) const
    {
        return committed(QStringLiteral("select %1 from STARS where NAME = ?").arg(QLatin1String(column)),
                         {QString::fromLatin1(name)})
            .toInt();
    }
};

// Each letter typed moves to the first name beginning with what was typed,
// in any case; a beginning no name has leaves the row where it is.
TEST_F(StarFileDlgTest, SearchFollowsTheTypedBeginningOfTheName)
{
    TStarFileDlg* d = open();
    struct Row {
        const char* typed;
        const char* shown;
    };
    const Row rows[] = {
        {"a", "Alpheratz"}, {"al", "Alpheratz"}, {"ald", "Aldebaran"}, {"aldz", "Aldebaran"},
        {"POL", "Polaris"}, {"poll", "Pollux"},  {"pART OF s", "Part of Spirit"},
    };
    auto* find = child<QLineEdit>(d, "FindEd");
    QString previous;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        const QString typed = QString::fromLatin1(row.typed);
        if (!typed.startsWith(previous, Qt::CaseInsensitive) || previous.isEmpty()) {
            find->clear();
            find->setFocus();
            keys(find, typed);
        } else {
            keys(find, typed.mid(previous.size()));
        }
        previous = typed;
        EXPECT_EQ(textOf(stars(), "NAME"), QLatin1String(row.shown));
    }
    click(d, "OkBtn");
}

TEST_F(StarFileDlgTest, TypeFiltersShowTheirKindsOnly)
{
    addStars({{"Midpoint Sun and Moon", 300, 3, 1, 2}, {"House ruler", 301, 4}, {"Kind seven", 302, 7}});
    TStarFileDlg* d = open();
    struct Row {
        int item;
        int rows;
        int typ;  // 0: any
    };
    const Row rows[] = {{1, 11, 1}, {2, 48, 2}, {3, 1, 3}, {4, 1, 4}, {5, 1, 7}, {0, 62, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        pick(d, "TypeRG", row.item);
        stars().fetchAll();
        EXPECT_EQ(stars().fetchedCount(), row.rows);
        for (stars().first(); row.typ != 0 && !stars().eof(); stars().next())
            EXPECT_EQ(intOf(stars(), "TYP"), row.typ) << textOf(stars(), "NAME").toStdString();
    }
    click(d, "OkBtn");
}

// The lists show the formula of the current row; 0 and numbers beyond
// the 24 entries select nothing. A double-click stores the entry at once,
// and Cancel (from the menu) commits it as OK does.
TEST_F(StarFileDlgTest, FormulaListsFollowTheRowAndADoubleClickStoresAtOnce)
{
    addStars({{"Far formula", 303, 3, 30, 0, 24}});
    TStarFileDlg* d = open();
    struct Row {
        const char* name;
        int list1, list2, list3;
    };
    const Row rows[] = {
        {"Part of Fortune (day)", 12, 1, 0},
        {"Deneb Kaitos", -1, -1, -1},
        {"Far formula", -1, -1, 23},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        type(d, "FindEd", QString::fromLatin1(row.name));
        ASSERT_EQ(textOf(stars(), "NAME"), QLatin1String(row.name));
        EXPECT_EQ(selected(d, "ListBox1"), row.list1);
        EXPECT_EQ(selected(d, "ListBox2"), row.list2);
        EXPECT_EQ(selected(d, "ListBox3"), row.list3);
    }
    EXPECT_EQ(child<QListWidget>(d, "ListBox1")->item(0)->text(), QLatin1String("Sun"));
    EXPECT_EQ(child<QListWidget>(d, "ListBox2")->count(), 24);

    type(d, "FindEd", QStringLiteral("Hamal"));
    doubleClickEntry(d, "ListBox2", 1);
    EXPECT_EQ(stars().state(), fb::DataSetState::Browse);
    EXPECT_EQ(intOf(stars(), "PLUS2"), 2);
    EXPECT_EQ(selected(d, "ListBox2"), 1);
    EXPECT_EQ(committedStar("PLUS2", "Hamal"), 0);

    QPointer<TStarFileDlg> guard(d);
    click(d, "CancelBtn");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(committedStar("PLUS2", "Hamal"), 2);
}

// The catalogue is a setting, not part of the atlas: the time-zone
// editor's Cancel keeps a posted star, and the stars editor's OK commits
// no locality still being edited.
TEST_F(StarFileDlgTest, StarsAreCommittedApartFromTheAtlas)
{
    TStarFileDlg* d = open();
    type(d, "FindEd", QStringLiteral("Hamal"));
    doubleClickEntry(d, "ListBox1", 4);

    auto* zones = showDialog(new TTimeFileDlg(nullptr));
    click(zones, "CancelBtn");
    EXPECT_EQ(intOf(stars(), "PLUS1"), 5);

    TIBTable2& cities = Data->CityTable;
    if (!cities.active())
        cities.open();
    cities.append();
    cities.fieldByName(QStringLiteral("CITY")).setValue(QStringLiteral("Unfinished"));
    cities.fieldByName(QStringLiteral("COUNTRY")).setValue(250);
    cities.post();

    click(d, "OkBtn");
    EXPECT_EQ(committedStar("PLUS1", "Hamal"), 5);
    EXPECT_EQ(committedCount(QStringLiteral("CITY where CITY = 'Unfinished'")), 0);
    Data->EndAtlasTransaction(false);  // the locality's own Cancel
    EXPECT_EQ(committedCount(QStringLiteral("CITY where CITY = 'Unfinished'")), 0);
    EXPECT_EQ(committedStar("PLUS1", "Hamal"), 5);
}

}  // namespace
}  // namespace selvanta
