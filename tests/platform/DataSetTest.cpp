/*
 * Tests FbDataSet over the CHARTS table, with the select, refresh, insert, modify and delete
 * statements written out in the fixture. Each test gets its own TestDocRoot, database and single
 * transaction, and the dataset is bound to that transaction. The tests cover lazy fetching with
 * the begin and end flags, locate, insert, edit and delete of rows addressed by RDB$DB_KEY, errors
 * when the row has gone, auto-post on a move, discard on close, the event hooks, commit and
 * rollback closing the dataset, and refresh finding its row again. The helper methods write
 * through FbStatement on the same transaction, behind the dataset's back.
 */
#include "model/Error.h"
#include "platform/FbDataSet.h"
#include "platform/FbDatabase.h"
#include "platform/FbStatement.h"
#include "platform/FbTransaction.h"
#include "storage/DatabaseSettings.h"
#include "support/TestDocRoot.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

#include <memory>

using namespace selvanta;
using namespace selvanta::fb;

namespace {

// Every column list ends with RDB$DB_KEY under the alias IBX_INTERNAL_DBKEY. The refresh, modify
// and delete statements bind :IBX_INTERNAL_DBKEY from it, so they address exactly the current row.
const QString kColumns = QStringLiteral("select NAME, DT, TM, IDX, RDB$DB_KEY as IBX_INTERNAL_DBKEY from CHARTS");

// The generic dataset over the chart table of a fresh charts.adb, with statements written by hand.
class DataSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.setDatabaseName(root.dbFile(QStringLiteral("charts.adb")));
        db.setParams({QStringLiteral("lc_ctype=UTF-8"), QStringLiteral("user_name=sysdba"),
                      QStringLiteral("password=") + databasePassword()});
        // The transaction must exist before the dataset is bound to it through tr.get().
        tr = std::make_unique<FbTransaction>(db);
        ds = std::make_unique<FbDataSet>(QStringLiteral("Charts"));
        ds->setTransaction(tr.get());
        ds->setSelectSql(kColumns + QStringLiteral(" order by NAME"));
        ds->setRefreshSql(kColumns + QStringLiteral(" where RDB$DB_KEY = :IBX_INTERNAL_DBKEY"));
        ds->setInsertSql(QStringLiteral("insert into CHARTS (NAME, DT, TM) values (:NAME, :DT, :TM)"));
        ds->setModifySql(QStringLiteral("update CHARTS set NAME = :NAME where RDB$DB_KEY = :IBX_INTERNAL_DBKEY"));
        ds->setDeleteSql(QStringLiteral("delete from CHARTS where RDB$DB_KEY = :IBX_INTERNAL_DBKEY"));
    }
    void TearDown() override
    {
        // The dataset holds the transaction's raw pointer, so it is destroyed first. Resetting in
        // the other order would leave it pointing at a destroyed transaction.
        ds.reset();
        tr.reset();
    }
    // The default name is a null QString, which means the statement runs with no parameter. Any
    // non-null name is bound to the first placeholder.
    void run(const QString& sql, const QString& name = {})
    {
        FbStatement s(*tr);
        s.setSql(sql);
        if (!name.isNull())
            s.setParam(0, name);
        s.execute();
    }
    // One prepared statement is re-run for each name, and only NAME is given.
    void insertNames(const QStringList& names)
    {
        FbStatement s(*tr);
        s.setSql(QStringLiteral("insert into CHARTS (NAME) values (?)"));
        for (const QString& n : names) {
            s.setParam(0, n);
            s.execute();
        }
    }
    // The count runs in the same transaction, so it sees rows that are not yet committed.
    int count()
    {
        FbStatement s(*tr);
        s.setSql(QStringLiteral("select count(*) from CHARTS"));
        s.execute();
        s.fetch();
        return s.value(0).toInt();
    }
    // DT and TM are NOT NULL: an insert that names them must give them.
    void setNew(const QString& n)
    {
        ds->fieldByName(QStringLiteral("NAME")).setValue(n);
        ds->fieldByName(QStringLiteral("DT")).setValue(QDate(2001, 2, 3));
        ds->fieldByName(QStringLiteral("TM")).setValue(QTime(12, 0));
    }
    QString name() const { return ds->fieldByName(QStringLiteral("NAME")).asString(); }

    test::TestDocRoot root;
    FbDatabase db{QStringLiteral("charts")};
    std::unique_ptr<FbTransaction> tr;
    std::unique_ptr<FbDataSet> ds;
};

TEST_F(DataSetTest, FetchesLazilyAndMovesWithBeginAndEndFlags)
{
    QStringList names;
    // The zero-padding to three digits makes "order by NAME" follow the insertion order. For
    // example, i = 2 gives "N002", the third row.
    for (int i = 0; i < 250; ++i)
        names << QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0'));
    insertNames(names);
    ds->open();
    EXPECT_EQ(ds->state(), DataSetState::Browse);
    // Opening fetches only the first row. Each next fetches one more, and last fetches all 250.
    EXPECT_EQ(ds->fetchedCount(), 1);
    EXPECT_TRUE(ds->bof());
    EXPECT_FALSE(ds->eof());
    ds->next();
    ds->next();
    EXPECT_EQ(ds->fetchedCount(), 3);
    EXPECT_EQ(name(), QStringLiteral("N002"));
    EXPECT_FALSE(ds->bof());
    ds->last();
    EXPECT_TRUE(ds->eof());
    EXPECT_EQ(ds->fetchedCount(), 250);
    EXPECT_EQ(name(), QStringLiteral("N249"));
    // A next past the last row keeps that row current and leaves eof set.
    ds->next();
    EXPECT_TRUE(ds->eof());
    EXPECT_EQ(name(), QStringLiteral("N249"));
    ds->prior();
    EXPECT_FALSE(ds->eof());
    EXPECT_EQ(name(), QStringLiteral("N248"));
    int seen = 0;
    for (ds->first(); !ds->eof(); ds->next())
        ++seen;
    EXPECT_EQ(seen, 250);
    ds->first();
    // A prior on the first row sets bof and stays on N000.
    ds->prior();
    EXPECT_TRUE(ds->bof());
    EXPECT_EQ(name(), QStringLiteral("N000"));

    const DataField& f = ds->fieldByName(QStringLiteral("NAME"));
    EXPECT_EQ(f.dataType(), FieldType::String);
    // The NAME size is 160 bytes for 40 characters.
    EXPECT_EQ(f.size(), 160);
    EXPECT_TRUE(ds->fieldByName(QStringLiteral("IDX")).required());
    // The four fields are NAME, DT, TM and IDX.
    EXPECT_EQ(ds->fieldCount(), 4);  // the key column is not a field
    EXPECT_EQ(ds->dbKey().size(), 8);
}

TEST_F(DataSetTest, EmptyDatasetHasBothFlags)
{
    ds->open();
    EXPECT_TRUE(ds->isEmpty());
    EXPECT_TRUE(ds->bof());
    EXPECT_TRUE(ds->eof());
    // An empty dataset has no current row (-1), so deleting one raises DatabaseError.
    EXPECT_EQ(ds->currentRow(), -1);
    EXPECT_THROW(ds->deleteRecord(), DatabaseError);
}

TEST_F(DataSetTest, LocateComparesAsciiCaseOnlyAndPrefixes)
{
    insertNames({QStringLiteral("Aarau"), QStringLiteral("O'Hara"), QStringLiteral("Zürich"), QStringLiteral("zug")});
    ds->open();
    struct Case {
        const char* name;
        QString key;
        bool caseInsensitive, partial;
        QString expected;  // empty: not found
    };
    const Case cases[] = {
        {"exact", QStringLiteral("zug"), false, false, QStringLiteral("zug")},
        {"exact wrong case", QStringLiteral("ZUG"), false, false, {}},
        {"case-insensitive", QStringLiteral("ZUG"), true, false, QStringLiteral("zug")},
        {"prefix needs the whole key", QStringLiteral("Zu"), false, false, {}},
        {"prefix", QStringLiteral("Zu"), false, true, {}},
        {"prefix any case skips the accented row", QStringLiteral("zu"), true, true, QStringLiteral("zug")},
        {"accent matches exactly", QStringLiteral("zü"), true, true, QStringLiteral("Zürich")},
        {"apostrophe", QStringLiteral("o'h"), true, true, QStringLiteral("O'Hara")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the first row, so a failed locate can be seen leaving the cursor
        // on Aarau.
        ds->first();
        const bool found = ds->locate(QStringLiteral("NAME"), c.key, LocateOptions{c.caseInsensitive, c.partial});
        EXPECT_EQ(found, !c.expected.isEmpty());
        EXPECT_EQ(name(), c.expected.isEmpty() ? QStringLiteral("Aarau") : c.expected);  // not found: stays
    }
}

TEST_F(DataSetTest, InsertTakesItsKeyAndTriggerValueSoTheRowCanBeEditedAndDeleted)
{
    ds->open();
    ds->append();
    EXPECT_EQ(ds->state(), DataSetState::Insert);
    ds->fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("Ærøskøbing"));
    ds->fieldByName(QStringLiteral("DT")).setValue(QDate(1970, 5, 1));
    ds->fieldByName(QStringLiteral("TM")).setValue(QTime(6, 30));
    ds->post();
    EXPECT_EQ(ds->state(), DataSetState::Browse);
    // After the post the dataset holds the new row's key and the trigger-set IDX, which is what
    // makes the following edit and delete possible.
    EXPECT_TRUE(FbDataSet::keyPresent(ds->dbKey()));
    EXPECT_FALSE(ds->fieldByName(QStringLiteral("IDX")).isNull());  // filled by the trigger, read back

    ds->edit();
    ds->fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("Åbenrå"));
    ds->post();
    // Reopening and finding the row by its new name shows that the modify statement stored it.
    ds->close();
    ds->open();
    ASSERT_TRUE(ds->locate(QStringLiteral("NAME"), QStringLiteral("Åbenrå")));
    ds->deleteRecord();
    EXPECT_EQ(count(), 0);
}

TEST_F(DataSetTest, UpdateOrDeleteOfAVanishedRowIsAnError)
{
    insertNames({QStringLiteral("Gone")});
    ds->open();
    // The rows are deleted outside the dataset, which still shows the row it fetched.
    run(QStringLiteral("delete from CHARTS"));
    ds->edit();
    ds->fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("Back"));
    // The update by key touches no row, which is reported as DatabaseError. The dataset stays in
    // Edit so that the change can still be cancelled.
    EXPECT_THROW(ds->post(), DatabaseError);
    EXPECT_EQ(ds->state(), DataSetState::Edit);
    ds->cancel();
    EXPECT_THROW(ds->deleteRecord(), DatabaseError);
    EXPECT_EQ(count(), 0);
}

TEST_F(DataSetTest, MovingPostsAndClosingDiscards)
{
    insertNames({QStringLiteral("A"), QStringLiteral("B")});
    ds->open();
    ds->edit();
    ds->fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("A2"));
    // Moving while in Edit posts the change first.
    ds->next();  // posts
    EXPECT_EQ(ds->state(), DataSetState::Browse);
    ds->edit();
    ds->fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("B2"));
    // Closing while in Edit drops the change without posting it, so B stays B.
    ds->close();  // discards
    ds->open();
    ds->last();
    EXPECT_EQ(name(), QStringLiteral("B"));
    ds->first();
    EXPECT_EQ(name(), QStringLiteral("A2"));
    // Fields are only writable in Edit or Insert. In Browse, setValue raises DatabaseError.
    EXPECT_THROW(ds->fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("x")), DatabaseError);  // browse
}

TEST_F(DataSetTest, EventsRunAndBeforePostCanStopThePost)
{
    insertNames({QStringLiteral("A"), QStringLiteral("B")});
    int scrolls = 0;
    bool refuse = true;
    ds->setAfterScroll([&](FbDataSet&) { ++scrolls; });
    ds->setBeforePost([&](FbDataSet&) {
        if (refuse)
            throw SelvantaError("refused");
    });
    ds->setOnNewRecord([](FbDataSet& d) { d.fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("New")); });
    ds->open();
    ds->next();
    // After-scroll runs once on open and once on the next.
    EXPECT_EQ(scrolls, 2);  // open, next
    ds->insert();
    EXPECT_EQ(name(), QStringLiteral("New"));
    // Values set by the new-record hook do not count as a user change.
    EXPECT_FALSE(ds->modified());
    ds->fieldByName(QStringLiteral("DT")).setValue(QDate(2001, 2, 3));
    ds->fieldByName(QStringLiteral("TM")).setValue(QTime(12, 0));
    // A throw from before-post stops the post. The dataset stays in Insert with its values, so a
    // second post can succeed.
    EXPECT_THROW(ds->post(), SelvantaError);
    EXPECT_EQ(ds->state(), DataSetState::Insert);
    refuse = false;
    ds->post();
    EXPECT_EQ(count(), 3);
}

TEST_F(DataSetTest, CommitAndRollbackCloseTheDataset)
{
    ds->open();
    ds->append();
    setNew(QStringLiteral("Kept"));
    ds->post();
    // Committing the transaction closes the dataset bound to it.
    tr->commit();
    EXPECT_FALSE(ds->active());
    ds->open();
    ds->append();
    setNew(QStringLiteral("Dropped"));
    ds->post();
    // The rollback drops "Dropped" and also closes the dataset. Only the committed "Kept" remains,
    // as the single fetched row shows.
    tr->rollback();
    EXPECT_FALSE(ds->active());
    ds->open();
    ds->last();
    EXPECT_EQ(ds->fetchedCount(), 1);
    EXPECT_EQ(name(), QStringLiteral("Kept"));
}

TEST_F(DataSetTest, RefreshReturnsToTheRowByItsKey)
{
    insertNames({QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    ds->open();
    // Rows are counted from 0, so row 1 of B, C, D is C.
    ds->moveTo(1);
    const QByteArray key = ds->dbKey();
    insertNames({QStringLiteral("A")});
    ds->refresh();
    // After A is inserted in front, refresh finds C by its key at its new position, row 2.
    EXPECT_EQ(ds->currentRow(), 2);
    EXPECT_EQ(ds->dbKey(), key);
    EXPECT_EQ(name(), QStringLiteral("C"));
    run(QStringLiteral("delete from CHARTS where NAME = ?"), QStringLiteral("C"));
    // When the key no longer matches any row, refresh falls back to row 0, now A.
    ds->refresh();  // gone: back to the first row
    EXPECT_EQ(ds->currentRow(), 0);
    EXPECT_EQ(name(), QStringLiteral("A"));
}

}  // namespace
