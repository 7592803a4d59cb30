/*
 * Checks the database files on a test document root through the Firebird wrapper: each file's user
 * tables, the chart table's trigger and column defaults, the data generator's refusal to
 * overwrite, and accent-insensitive prefix search over cities.
 */
#include "DataGenerator.h"
#include "model/Error.h"
#include "platform/FbDatabase.h"
#include "platform/FbStatement.h"
#include "platform/FbTransaction.h"
#include "storage/DatabaseSettings.h"
#include "support/TestDocRoot.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace selvanta;
using namespace selvanta::fb;

namespace {

// Every test connects as sysdba with a UTF-8 character set, so names beyond ASCII arrive as the
// same letters.
void openDb(FbDatabase& d, const QString& path)
{
    d.setDatabaseName(path);
    d.setParams({QStringLiteral("user_name=sysdba"), QStringLiteral("password=") + databasePassword(),
                 QStringLiteral("lc_ctype=UTF-8")});
}

QStringList userTables(FbTransaction& tr)
{
    FbStatement s(tr);
    // A null or zero system flag marks a user table. Relation names are padded, hence trim, and
    // ordering by name makes the result comparable with the alphabetical lists below.
    s.setSql(QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATIONS "
                            "where coalesce(RDB$SYSTEM_FLAG, 0) = 0 order by 1"));
    s.execute();
    QStringList out;
    while (s.fetch()) out << s.value(0).toString();
    return out;
}

TEST(DataFiles, EveryFileOpensWithItsTables)
{
    test::TestDocRoot root;
    const struct { const char* file; QStringList tables; } rows[] = {
        {"astro.adb", {"CITY", "COUNTRY", "PLANETS", "STARS", "STATE", "TIME1", "TIME2", "VAL"}},
        {"charts.adb", {"CHARTS"}},
        {"analysis.adb", {"ANALYSIS"}},
        {"language.adb", {"HELP", "LANGUAGE"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.file);
        FbDatabase db;
        openDb(db, root.dbFile(QString::fromLatin1(r.file)));
        FbTransaction tr(db);
        EXPECT_EQ(userTables(tr), r.tables);
        for (const QString& t : r.tables) {
            FbStatement s(tr);
            s.setSql(QStringLiteral("select count(*) from \"%1\"").arg(t));
            s.execute();
            ASSERT_TRUE(s.fetch()) << t.toStdString();
            // The count may be zero; this loop checks that each listed table can be selected from.
            EXPECT_GE(s.value(0).toLongLong(), 0);
        }
    }
}

TEST(DataFiles, ChartTableTriggerNumbersRowsFromItsGenerator)
{
    test::TestDocRoot root;
    FbDatabase db;
    openDb(db, root.dbFile(QStringLiteral("charts.adb")));
    FbTransaction tr(db);
    FbStatement gen(tr);
    // gen_id advances SEQCHARTS by 41. The expected IDX of 42 means the trigger replaces the given
    // 0 with the generator's next value.
    gen.setSql(QStringLiteral("select gen_id(SEQCHARTS, 41) from RDB$DATABASE"));
    gen.execute();
    ASSERT_TRUE(gen.fetch());
    FbStatement ins(tr);
    ins.setSql(QStringLiteral("insert into CHARTS (NAME, IDX) values ('x', 0)"));
    ins.execute();
    FbStatement s(tr);
    s.setSql(QStringLiteral("select IDX, DT, TM from CHARTS"));
    s.execute();
    ASSERT_TRUE(s.fetch());
    EXPECT_EQ(s.value(0).toInt(), 42);
    EXPECT_EQ(s.value(1).toDate(), QDate(2002, 1, 1));  // column defaults of the chart table
}

TEST(DataFiles, GeneratorNeverOverwrites)
{
    QTemporaryDir dir;
    DataGeneratorOptions o;
    o.targetDir = dir.path() + QStringLiteral("/dbfiles-2.5");
    o.fixture = true;
    // A fixture run creates four files; the second run must throw, and after one file is removed,
    // ifMissing recreates only that one.
    EXPECT_EQ(DataGenerator(o).run().size(), 4);
    try {
        DataGenerator(o).run();
        FAIL() << "a second run must refuse";
    } catch (const SelvantaError& e) {
        EXPECT_NE(std::string(e.what()).find("not overwriting"), std::string::npos) << e.what();
    }
    QFile::remove(o.targetDir + QStringLiteral("/analysis.adb"));
    o.ifMissing = true;
    const QStringList created = DataGenerator(o).run();
    ASSERT_EQ(created.size(), 1);
    EXPECT_TRUE(created.first().endsWith(QStringLiteral("analysis.adb")));
}

TEST(DataFiles, AccentInsensitiveLocalitySearchWorksOnTheFiles)
{
    test::TestDocRoot root;
    FbDatabase db;
    openDb(db, root.dbFile(QStringLiteral("astro.adb")));
    FbTransaction tr(db);
    FbStatement ins(tr);
    // Country 9999 keeps these rows apart from the atlas's own cities. Under unicode_ci_ai, "zu"
    // matches Zug and Zürich but not Århus or Aachen, and Zug sorts first because "zug" precedes
    // "zurich".
    ins.setSql(QStringLiteral("insert into CITY (CITY, COUNTRY, STATE, LATITUDE, LONGITUDE) values (?, 9999, 0, 47.22, -8.32)"));
    for (const char* name : {"Zürich", "Zug", "Århus", "Aachen"}) {
        ins.setParam(0, QString::fromUtf8(name));
        ins.execute();
    }
    FbStatement s(tr);
    s.setSql(QStringLiteral("select CITY from CITY where CITY collate unicode_ci_ai starting with :c "
                            "and COUNTRY = 9999 order by CITY collate unicode_ci_ai"));
    s.setNamedParam(QStringLiteral("c"), QStringLiteral("zu"));
    s.execute();
    QStringList found;
    while (s.fetch()) found << s.value(0).toString();
    EXPECT_EQ(found, (QStringList{QStringLiteral("Zug"), QStringLiteral("Zürich")}));
}

}  // namespace
