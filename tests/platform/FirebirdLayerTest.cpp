/*
 * Tests the thin layer over Firebird: FbDatabase, FbTransaction and FbStatement on charts.adb and
 * language.adb under a TestDocRoot. The tests cover named parameters and UTF-8 text, the length
 * limit on text and the range limit on integers, rows addressed by RDB$DB_KEY, RETURNING, and what
 * commit, rollback and disconnect do to cursors and data. They also cover text blobs and the way
 * engine errors become DatabaseError.
 */
#include "model/Error.h"
#include "platform/FbDatabase.h"
#include "platform/FbStatement.h"
#include "platform/FbTransaction.h"
#include "storage/DatabaseSettings.h"
#include "support/TestDocRoot.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

using namespace selvanta;
using namespace selvanta::fb;

namespace {

class FirebirdLayer : public ::testing::Test {
protected:
    void SetUp() override { open(db); }
    // Only sets the file and connection parameters of d. Nothing here connects.
    void open(FbDatabase& d, const QString& file = QStringLiteral("charts.adb"))
    {
        d.setDatabaseName(root.dbFile(file));
        d.setParams({QStringLiteral("lc_ctype=UTF-8"), QStringLiteral("user_name=sysdba"),
                     QStringLiteral("password=") + databasePassword()});
    }
    QVariant scalar(FbTransaction& tr, const QString& sql)
    {
        FbStatement s(tr);
        s.setSql(sql);
        s.execute();
        // Gives the first column of the first row, or a null QVariant when the query returns no
        // rows.
        return s.fetch() ? s.value(0) : QVariant();
    }
    void insertChart(FbTransaction& tr, const QString& name)
    {
        FbStatement s(tr);
        s.setSql(QStringLiteral("insert into CHARTS (NAME, DT, TM) values (:name, :dt, :tm)"));
        s.setNamedParam(QStringLiteral("name"), name);
        s.setNamedParam(QStringLiteral("dt"), QDate(1968, 3, 14));
        s.setNamedParam(QStringLiteral("tm"), QTime(14, 37));
        s.execute();
    }

    test::TestDocRoot root;
    FbDatabase db{QStringLiteral("charts")};
};

TEST_F(FirebirdLayer, NamedParametersAndAccentedTextRoundTrip)
{
    FbTransaction tr(db);
    insertChart(tr, QStringLiteral("Zoë Ångström"));
    FbStatement s(tr);
    // The name :n is used twice, and the single named value fills both places.
    s.setSql(QStringLiteral("select NAME, DT, TM, IDX from CHARTS where NAME = :n and :n is not null"));
    s.setNamedParam(QStringLiteral("n"), QStringLiteral("Zoë Ångström"));
    s.execute();
    ASSERT_TRUE(s.fetch());
    // The column named NAME is found under the lower-case "name".
    EXPECT_EQ(s.valueOf(QStringLiteral("name")).toString(), QStringLiteral("Zoë Ångström"));
    EXPECT_EQ(s.value(1).toDate(), QDate(1968, 3, 14));
    EXPECT_EQ(s.value(2).toTime(), QTime(14, 37));
    EXPECT_EQ(s.field(0).type, FieldType::String);
    EXPECT_EQ(s.field(0).size, 160);  // 40 characters, four bytes each
    EXPECT_TRUE(s.field(3).required);
    // The second fetch finds no more rows and sets eof.
    EXPECT_FALSE(s.fetch());
    EXPECT_TRUE(s.eof());
}

TEST_F(FirebirdLayer, TooLongTextIsAnErrorNotACut)
{
    FbTransaction tr(db);
    // NAME holds 40 characters, so 41 characters is refused outright.
    EXPECT_THROW(insertChart(tr, QString(41, QLatin1Char('x'))), DatabaseError);
    // The limit is counted in characters, not bytes: 120 bytes fit within 160 bytes, but 60
    // characters are still too many.
    EXPECT_THROW(insertChart(tr, QString(60, QChar(0x00E9))), DatabaseError);  // 120 bytes, 60 characters
}

TEST_F(FirebirdLayer, IntegerBeyondItsParameterIsAnErrorNotAWrap)
{
    FbTransaction tr(db);
    struct Row { const char* name; QVariant value; };
    const Row rows[] = {
        {"64-bit value", QVariant(qlonglong(4294967297))},  // would wrap to 1
        {"text", QVariant(QStringLiteral("4294967297"))},
        {"real", QVariant(4294967297.0)},
        {"real beyond 64 bits", QVariant(1e300)},
        {"below the range", QVariant(qlonglong(-2147483649LL))},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        FbStatement s(tr);
        s.setSql(QStringLiteral("select count(*) from RDB$DATABASE where 1 = :n"));
        s.setNamedParam(QStringLiteral("n"), r.value);
        // Each value is refused with RangeError when the statement executes, whatever its type.
        EXPECT_THROW(s.execute(), RangeError);
    }
}

TEST_F(FirebirdLayer, DbKeyAddressesExactlyOneRow)
{
    FbTransaction tr(db);
    insertChart(tr, QStringLiteral("A"));
    insertChart(tr, QStringLiteral("B"));
    QByteArray key;
    {
        FbStatement s(tr);
        s.setSql(QStringLiteral("select RDB$DB_KEY, NAME from CHARTS where NAME = 'B'"));
        s.execute();
        ASSERT_TRUE(s.fetch());
        EXPECT_EQ(s.field(0).type, FieldType::Bytes);
        key = s.value(0).toByteArray();
        // A key is 8 bytes and is read as a Bytes field.
        ASSERT_EQ(key.size(), 8);
    }
    FbStatement upd(tr);
    upd.setSql(QStringLiteral("update CHARTS set NAME = ? where RDB$DB_KEY = ?"));
    upd.setParam(0, QStringLiteral("B2"));
    upd.setParam(1, key);
    upd.execute();
    EXPECT_EQ(upd.affectedRows(), 1u);
    EXPECT_EQ(scalar(tr, QStringLiteral("select count(*) from CHARTS where NAME = 'B2'")).toInt(), 1);

    QByteArray missing = key;
    // Shifting the last byte by 100 gives a key that matches no row.
    missing[7] = char(missing[7] + 100);
    upd.setParam(1, missing);
    upd.execute();
    EXPECT_EQ(upd.affectedRows(), 0u);  // the caller must treat this as an error
}

TEST_F(FirebirdLayer, ReturningGivesTheTriggerKey)
{
    FbTransaction tr(db);
    FbStatement s(tr);
    s.setSql(QStringLiteral("insert into CHARTS (NAME, IDX) values ('R', 999) returning IDX"));
    s.execute();
    const int first = s.value(0).toInt();
    // The trigger replaces the IDX given in the insert, and each re-execution inserts another row
    // with the next key.
    EXPECT_NE(first, 999);  // the trigger overrides whatever IDX the row carried
    s.execute();
    EXPECT_EQ(s.value(0).toInt(), first + 1);
}

TEST_F(FirebirdLayer, CommitClosesOpenCursorsButKeepsTheRow)
{
    FbTransaction tr(db);
    insertChart(tr, QStringLiteral("A"));
    insertChart(tr, QStringLiteral("B"));
    FbStatement s(tr);
    s.setSql(QStringLiteral("select NAME from CHARTS order by NAME"));
    s.execute();
    ASSERT_TRUE(s.fetch());
    tr.commit();
    // Commit closes the open cursor. The last fetched values stay readable, but no more rows come.
    EXPECT_FALSE(s.cursorOpen());
    EXPECT_TRUE(s.eof());
    EXPECT_EQ(s.value(0).toString(), QStringLiteral("A"));
    EXPECT_FALSE(s.fetch());
    s.execute();  // a new cursor in a new transaction
    EXPECT_TRUE(s.fetch());
}

TEST_F(FirebirdLayer, RollbackDiscardsAndDisconnectCommitsWhatIsOpen)
{
    {
        FbTransaction tr(db);
        insertChart(tr, QStringLiteral("rolled back"));
        // The rollback discards the first insert, and the same FbTransaction can then be used for
        // the next one.
        tr.rollback();
        insertChart(tr, QStringLiteral("kept"));
        FbTransaction second(db);  // a second transaction on the same attachment
        // The second transaction cannot see the uncommitted "kept" row.
        EXPECT_EQ(scalar(second, QStringLiteral("select count(*) from CHARTS")).toInt(), 0);
        // Disconnecting ends tr. The fresh connection below finds "kept", so the open work was
        // committed.
        db.disconnect();
        EXPECT_FALSE(tr.inTransaction());
    }
    FbDatabase again;
    open(again);
    FbTransaction tr(again);
    // list(NAME) joins every remaining name, so "kept" alone shows that the rolled-back row is
    // gone.
    EXPECT_EQ(scalar(tr, QStringLiteral("select list(NAME) from CHARTS")).toString(), QStringLiteral("kept"));
}

TEST_F(FirebirdLayer, TextBlobRoundTrip)
{
    FbDatabase lang;
    open(lang, QStringLiteral("language.adb"));
    FbTransaction tr(lang);
    // 3000 repeats make the text long enough to span several blob segments on both the write and
    // the read.
    const QString page = QStringLiteral("<p>Hilfe für Anfänger</p>").repeated(3000);  // several segments
    FbStatement ins(tr);
    ins.setSql(QStringLiteral("insert into HELP (IDX, LANGUAGE, TEXT) values (?, ?, ?)"));
    ins.setParam(0, 7);
    ins.setParam(1, 49);
    ins.setParam(2, page);
    ins.execute();
    FbStatement s(tr);
    s.setSql(QStringLiteral("select * from HELP where IDX = 7"));
    s.execute();
    ASSERT_TRUE(s.fetch());
    EXPECT_EQ(s.field(2).type, FieldType::TextBlob);
    EXPECT_EQ(s.value(2).toString(), page);
}

TEST_F(FirebirdLayer, EngineErrorsBecomeTheProjectError)
{
    FbTransaction tr(db);
    FbStatement s(tr);
    s.setSql(QStringLiteral("select * from NO_SUCH_TABLE"));
    try {
        s.execute();
        FAIL() << "expected an error";
    } catch (const DatabaseError& e) {
        // The engine's message, including the missing table's name, is carried in the
        // DatabaseError.
        EXPECT_NE(std::string(e.what()).find("NO_SUCH_TABLE"), std::string::npos) << e.what();
    }
    FbDatabase nowhere;
    nowhere.setDatabaseName(root.path() + QStringLiteral("missing.adb"));
    // Connecting to a file that does not exist raises DatabaseError.
    EXPECT_THROW(nowhere.connect(), DatabaseError);
}

}  // namespace
