/*
 * Drives the country and state editors against the atlas tables and checks them with
 * committedCount queries. The language combo filters the country table, and a typed search moves
 * within that filter without widening it. OK posts an added or deleted row, but only
 * Data->EndAtlasTransaction(true) commits it, and whether Cancel keeps an added row depends on the
 * EditorUse the dialog was made with. Further cases show the state editor taking its country code
 * from the lookup list and keeping its row when the atlas transaction is committed or rolled back.
 */
#include "AtlasFixture.h"

#include "dialogs/CountryDlg.h"
#include "dialogs/StateFileDlg.h"
#include "platform/DbGrid.h"
#include "platform/DbNavigator.h"
#include "platform/LookupList.h"
#include "storage/Data.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace selvanta {
namespace {

using test::AtlasFixture;

class CountriesAndStates : public AtlasFixture {
protected:
    // Rows the open country table holds, all fetched.
    int countryRows()
    {
        // fetchAll first, so fetchedCount is the whole filtered table and not just the rows
        // fetched so far.
        Data->CountryTable.fetchAll();
        return Data->CountryTable.fetchedCount();
    }
    static void choose(QComboBox* combo, const QString& text)
    {
        // As a person picks an item, the same one again included.
        combo->setCurrentIndex(combo->findText(text));
        emit combo->activated(combo->currentIndex());
    }
};

TEST_F(CountriesAndStates, LanguageFilterListsTheChosenNames)
{
    auto* dlg = new TCountryDlg(nullptr, 49);
    dlg->show();
    auto* combo = child<QComboBox>(dlg, "LanguageCB");
    EXPECT_EQ(combo->currentText(), QStringLiteral("German"));
    // Opened with 49, the table shows languages 1 and 49, while choosing German afterwards gives 0
    // and 49.
    EXPECT_EQ(countryRows(), committedCount(QStringLiteral("COUNTRY where LANGUAGE in (1, 49)")));

    struct Row {
        const char* item;
        const char* where;
    };
    const Row rows[] = {
        {"German", "COUNTRY where LANGUAGE in (0, 49)"},
        {"Français", "COUNTRY where LANGUAGE in (0, 33)"},
        {"All Languages", "COUNTRY"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        choose(combo, QString::fromUtf8(r.item));
        EXPECT_EQ(countryRows(), committedCount(QString::fromLatin1(r.where)));
        // A non-zero count keeps the comparison from passing with both sides empty.
        EXPECT_GT(countryRows(), 0);
    }
    click(dlg, "OkBtn");
}

// The search narrows on top of an "or" filter without widening it.
TEST_F(CountriesAndStates, SearchKeepsTheLanguageFilter)
{
    auto* dlg = new TCountryDlg(nullptr, 49);
    dlg->show();
    QTest::keyClicks(child<QLineEdit>(dlg, "FindEd"), QStringLiteral("deu"));
    EXPECT_EQ(Data->CountryTable.fieldByName(QStringLiteral("COUNTRY")).value().toString(), QStringLiteral("Deutschland"));
    Data->CountryTable.first();
    // Every row left after the search still has language 1 or 49.
    while (!Data->CountryTable.eof()) {
        EXPECT_TRUE(QList<int>({1, 49}).contains(Data->CountryTable.fieldByName(QStringLiteral("LANGUAGE")).asInteger()));
        Data->CountryTable.next();
    }
    click(dlg, "CancelBtn");
}

TEST_F(CountriesAndStates, AddedCountryIsPostedByOkAndCommittedOnlyWithTheAtlas)
{
    // QPointer lets the test see that OK deleted the dialog once deferred deletes are flushed.
    QPointer<TCountryDlg> dlg = new TCountryDlg(nullptr, 0);
    dlg->show();
    click(dlg, "AddBtn");
    type(dlg, "CodeDBEd", QStringLiteral("901"));
    type(dlg, "CountryDBEd", QStringLiteral("Atlantis"));
    QTest::mouseClick(child<QListWidget>(dlg, "LanguageDBLB")->viewport(), Qt::LeftButton, {},
                      child<QListWidget>(dlg, "LanguageDBLB")->visualItemRect(
                          child<QListWidget>(dlg, "LanguageDBLB")->item(1)).center());  // English
    click(dlg, "OkBtn");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dlg.isNull());
    const QString atlantis = QStringLiteral("COUNTRY where CODE = 901 and COUNTRY = 'Atlantis' and LANGUAGE = 1");
    EXPECT_EQ(committedCount(atlantis), 0);  // OK does not commit
    Data->EndAtlasTransaction(true);
    EXPECT_EQ(committedCount(atlantis), 1);
}

TEST_F(CountriesAndStates, CancelLeavesNothingBehindExceptFromTheDatabaseMenu)
{
    struct Row {
        const char* name;
        EditorUse use;
        int kept;
    };
    const Row rows[] = {{"modal", EditorUse::Modal, 0}, {"database menu", EditorUse::DatabaseMenu, 1}};
    // Incremented before use, so the two cases add codes 911 and 912 and do not collide.
    int code = 910;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto* dlg = new TCountryDlg(nullptr, 0, r.use);
        dlg->show();
        click(dlg, "AddBtn");
        type(dlg, "CodeDBEd", QString::number(++code));
        type(dlg, "CountryDBEd", QStringLiteral("Lemuria"));
        click(dlg, "CancelBtn");
        Data->EndAtlasTransaction(true);
        EXPECT_EQ(committedCount(QStringLiteral("COUNTRY where CODE = ?"), {code}), r.kept);
    }
}

TEST_F(CountriesAndStates, NavigatorDeletesTheCurrentCountry)
{
    auto* dlg = new TCountryDlg(nullptr, 1);
    dlg->show();
    QTest::keyClicks(child<QLineEdit>(dlg, "FindEd"), QStringLiteral("Germany"));
    // The answer given to the message box the delete raises.
    env.messages.answers = {mbOK};
    auto* del = child<fb::DbNavigator>(dlg, "DBNavigator1")->button(fb::DbNavigator::Delete);
    QTest::mouseClick(del, Qt::LeftButton);
    click(dlg, "OkBtn");
    Data->EndAtlasTransaction(true);
    EXPECT_EQ(committedCount(QStringLiteral("COUNTRY where COUNTRY = 'Germany'")), 0);
    // Only the row named "Germany" goes; "Deutschland" is a separate row and stays.
    EXPECT_EQ(committedCount(QStringLiteral("COUNTRY where COUNTRY = 'Deutschland'")), 1);
}

TEST_F(CountriesAndStates, StateTakesItsCountryFromTheLookupList)
{
    // The country table is filtered before the state dialog opens; "Germany" must appear exactly
    // once in the lookup list.
    Data->CountryTable.SetFilterText(QStringLiteral("Language=1"));
    Data->CountryTable.SetFiltered(true);
    auto* dlg = new TStateFileDlg(nullptr);
    dlg->show();
    click(dlg, "AddBtn");
    type(dlg, "CodeDBEd", QStringLiteral("77"));
    type(dlg, "CountryDBEd", QStringLiteral("Nordmark"));
    auto* list = child<fb::LookupList>(dlg, "DBLookupListBox1");
    const auto found = list->findItems(QStringLiteral("Germany"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    list->scrollToItem(found[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    // Picking the country writes its code, 276, into LanguageDBEd, and that value is committed as
    // the state's COUNTRY.
    EXPECT_EQ(child<QLineEdit>(dlg, "LanguageDBEd")->text(), QStringLiteral("276"));
    click(dlg, "OkBtn");
    Data->EndAtlasTransaction(true);
    EXPECT_EQ(committedCount(QStringLiteral("STATE where CODE = 77 and COUNTRY = 276 and STATE = 'Nordmark'")), 1);
}

TEST_F(CountriesAndStates, StateSearchFindsTheNameInAnyCase)
{
    auto* dlg = new TStateFileDlg(nullptr);
    dlg->show();
    // The lower-case "baden" still lands on "Baden-Wurttemberg".
    QTest::keyClicks(child<QLineEdit>(dlg, "FindEd"), QStringLiteral("baden"));
    EXPECT_EQ(Data->StateTable.fieldByName(QStringLiteral("STATE")).value().toString(),
              QStringLiteral("Baden-Wurttemberg"));
    click(dlg, "CancelBtn");
}

}  // namespace
}  // namespace selvanta

namespace selvanta {
namespace {

// A commit or rollback by one atlas editor leaves another open editor on its
// row, and that editor's next post goes through.
TEST_F(CountriesAndStates, AnotherEditorsCommitKeepsThisEditorsRows)
{
    auto* states = new TStateFileDlg(nullptr, EditorUse::DatabaseMenu);
    states->show();
    QTest::keyClicks(child<QLineEdit>(states, "FindEd"), QStringLiteral("baden"));
    // The row's key and grid row are recorded before the atlas transaction ends, so both can be
    // compared after commit and after rollback.
    const QByteArray row = Data->StateTable.dbKey();
    auto* grid = child<fb::DbGrid>(states, "DBGrid1");
    const int shownRow = grid->currentIndex().row();

    for (bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        Data->EndAtlasTransaction(commit);
        ASSERT_TRUE(Data->StateTable.active());
        EXPECT_EQ(Data->StateTable.dbKey(), row);
        EXPECT_EQ(grid->currentIndex().row(), shownRow);
        // CountryDBEd shows the state's name here, the STATE column.
        EXPECT_EQ(child<QLineEdit>(states, "CountryDBEd")->text(), QStringLiteral("Baden-Wurttemberg"));
    }
    // A new row posted after both transaction ends still commits.
    click(states, "AddBtn");
    type(states, "CodeDBEd", QStringLiteral("78"));
    type(states, "LanguageDBEd", QStringLiteral("276"));
    type(states, "CountryDBEd", QStringLiteral("Suedmark"));
    click(states, "OkBtn");
    Data->EndAtlasTransaction(true);
    EXPECT_EQ(committedCount(QStringLiteral("STATE where CODE = 78 and STATE = 'Suedmark'")), 1);
}

}  // namespace
}  // namespace selvanta
