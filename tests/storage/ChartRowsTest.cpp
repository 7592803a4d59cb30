/*
 * Exercises chart rows through the data module: saving and loading charts, creating chart tables,
 * the row limit and lazy fetching of ChartTable, refused filters, and RecalcAll's rewrite of every
 * row. The ChartRows fixture installs the data module as the PlanetSource and opens CHARTS, and it
 * puts the earlier source back afterwards. A save goes append or edit, then UnloadChart, then
 * PostChart, which returns the row's key. scalar reads one value by plain SQL in ChartTrans, apart
 * from the table dataset. StatementLog is used to check which statements reach the engine, or that
 * none do.
 */
#include "DataModuleFixture.h"

#include "platform/FbApi.h"
#include "platform/FbTransaction.h"
#include "storage/ChartTableSql.h"

#include "calc/Calc2.h"
#include "model/Chart.h"
#include "model/Error.h"
#include "model/Planet.h"

#include <QDate>
#include <QSet>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <vector>

namespace selvanta::test {
namespace {

class ChartRows : public DataModuleTest {
protected:
    // The base set-up runs first. The data module then becomes the planet source, and the one it
    // replaces is kept for TearDown.
    void SetUp() override
    {
        DataModuleTest::SetUp();
        previous = PlanetSource::install(data.get());
        data->ChartTable.SetTableName(QStringLiteral("CHARTS"));
        data->ChartTable.open();
    }
    // Puts the earlier planet source back before the base tear-down, so the installed source no
    // longer points at this test's data module.
    void TearDown() override
    {
        PlanetSource::install(previous);
        DataModuleTest::TearDown();
    }
    // Writes c as a new row. UnloadChart copies the chart's fields into the appended record, and
    // PostChart posts it and returns the row's key (the tests check that c.INDEX gets the same
    // key).
    int32_t save(tChart& c)
    {
        data->ChartTable.append();
        data->UnloadChart(c);
        return data->PostChart(c);
    }
    // Returns the first column of the first row, or a null QVariant when the query yields no row.
    QVariant scalar(const QString& sql)
    {
        fb::FbStatement s(data->ChartTrans);
        s.setSql(sql);
        s.execute();
        return s.fetch() ? s.value(0) : QVariant();
    }
    PlanetSource* previous = nullptr;
};

// Each row saves a computed chart, reads it back and saves it over itself. The sidereal row stores
// ZODIAC as the code 1, not 23.85, and the loaded chart carries that code.
TEST_F(ChartRows, SaveLoadSaveKeepsEveryField)
{
    struct Row {
        const char* name;
        const char* person;
        double zodiac;
        bool julian;
        int32_t housetype;
        int32_t storedZodiac;
    };
    const Row rows[] = {
        {"tropical", "Ada Lovelace", 0.0, false, 0, 0},
        {"sidereal ayanamsa stores 1", "Zoë Ångström", 23.85, false, 2, 1},
        {"julian calendar, no houses", "Kepler", 0.0, true, 255, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        tChart c;
        c.NAME = QString::fromUtf8(r.person);
        c.FIRSTNAME = QStringLiteral("F");
        c.COMMENT = QStringLiteral("<b>&</b>");
        c.REF = QStringLiteral("ref");
        c.BIRTHPLACE = QStringLiteral("Zürich");
        c.ZODIAC = r.zodiac;
        c.JULIAN = r.julian;
        c.HOUSETYPE = r.housetype;
        c.SEX = true;
        c.COUNTRY = 756;
        c.STATE = 3;
        c.DT = TDT::fromFields(1968, 3, 14, 14, 37);
        c.ADJUST = -1.0;
        c.LG = -8.32;
        c.LT = 47.22;
        // Computes the derived fields such as JULIANDAY before the save, so the loaded JULIANDAY
        // has a value to compare against.
        Compute.Calc_Chart(c);
        const int32_t key = save(c);
        EXPECT_EQ(c.INDEX, key);
        // Reads the stored column directly, so the code is checked apart from what LoadChart makes
        // of it.
        EXPECT_EQ(scalar(QStringLiteral("select ZODIAC from CHARTS where IDX = %1").arg(key)).toInt(), r.storedZodiac);

        // LoadChart reads the table's current row, so the table is first moved to the saved key.
        ASSERT_TRUE(data->ChartTable.locate(QStringLiteral("IDX"), key));
        tChart back;
        data->LoadChart(back);
        EXPECT_EQ(back.INDEX, key);
        EXPECT_EQ(back.NAME, c.NAME);
        EXPECT_EQ(back.COMMENT, c.COMMENT);
        EXPECT_EQ(back.BIRTHPLACE, c.BIRTHPLACE);
        EXPECT_EQ(back.ZODIAC, r.storedZodiac);
        EXPECT_EQ(back.JULIAN, r.julian);
        EXPECT_EQ(back.HOUSETYPE, c.HOUSETYPE);
        EXPECT_TRUE(back.SEX);
        EXPECT_EQ(back.COUNTRY, 756);
        EXPECT_EQ(back.STATE, 3);
        EXPECT_EQ(back.DT, c.DT);
        EXPECT_DOUBLE_EQ(back.LG, -8.32);
        EXPECT_DOUBLE_EQ(back.JULIANDAY, c.JULIANDAY);

        // Saving the loaded chart over its row changes nothing but what changed.
        back.ZODIAC = 0;
        // Uses edit, not append, so PostChart rewrites the same row and must return the same key.
        // The direct read then shows ZODIAC back at 0.
        data->ChartTable.edit();
        data->UnloadChart(back);
        EXPECT_EQ(data->PostChart(back), key);
        EXPECT_EQ(scalar(QStringLiteral("select ZODIAC from CHARTS where IDX = %1").arg(key)).toInt(), 0);
    }
}

// Stored times keep their seconds, but loading drops them: 14:37:45 reads back as 14:37. A chart
// without planet number 2 stores -1 in P2, while P1 still gets a position.
TEST_F(ChartRows, SecondsAreDroppedAndMissingObjectsStoreMinusOne)
{
    fb::FbStatement ins(data->ChartTrans);
    ins.setSql(QStringLiteral("insert into CHARTS (NAME, DT, TM) values ('s', '2001-02-03', '14:37:45') returning IDX"));
    ins.execute();
    const int key = ins.value(0).toInt();
    // The row was inserted by a separate statement, so the table is refreshed before it can find
    // it.
    data->ChartTable.refresh();
    ASSERT_TRUE(data->ChartTable.locate(QStringLiteral("IDX"), key));
    tChart c;
    data->LoadChart(c);
    EXPECT_EQ(c.DT, TDT::fromFields(2001, 2, 3, 14, 37));

    tChart noMoon;
    // Removes planet number 2 from the chart's list, so GetPlanet(2) finds nothing and the save
    // has no value for P2.
    std::erase_if(noMoon.LIST, [](const auto& p) { return p->NUM == 2; });
    ASSERT_EQ(noMoon.GetPlanet(2), nullptr);
    Compute.Calc_Chart(noMoon);
    const int32_t k2 = save(noMoon);
    EXPECT_EQ(scalar(QStringLiteral("select P2 from CHARTS where IDX = %1").arg(k2)).toDouble(), -1.0);
    // P1 at 0 or more shows the other objects still store real values.
    EXPECT_GE(scalar(QStringLiteral("select P1 from CHARTS where IDX = %1").arg(k2)).toDouble(), 0.0);
}

// The birthplace holds any atlas place (50 characters); a longer one is
// refused before the row is written, with the column and its limit named.
TEST_F(ChartRows, BirthplaceHoldsAnAtlasPlaceAndALongerOneIsRefusedClearly)
{
    struct Row {
        const char* name;
        QString place;
        bool fits;
    };
    const Row rows[] = {
        {"46 characters", QStringLiteral("Kloten / Freienberg (Chanzler-Chlini Chaseren)"), true},
        {"50 accented characters", QString(50, QChar(0x00E9)), true},
        {"51 characters", QString(51, QLatin1Char('x')), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tChart c;
        c.NAME = QString::fromLatin1(row.name);
        c.DT = TDT{1990, 1, 2, 3, 4};
        c.BIRTHPLACE = row.place;
        data->ChartTable.append();
        // A fitting place is posted and read back unchanged. Fifty accented characters fit, so the
        // limit counts characters, not bytes.
        if (row.fits) {
            data->UnloadChart(c);
            const int32_t key = data->PostChart(c);
            EXPECT_EQ(scalar(QStringLiteral("select BIRTHPLACE from CHARTS where IDX = %1").arg(key)).toString(),
                      row.place);
            continue;
        }
        // The 51-character place must make UnloadChart itself throw a SelvantaError whose text
        // names BIRTHPLACE and the limit. A DatabaseError counts as a failure, because it means
        // the engine, not the program, saw the row.
        try {
            data->UnloadChart(c);
            ADD_FAILURE() << "a place of 51 characters was taken";
        } catch (const DatabaseError& e) {
            ADD_FAILURE() << "the engine refused it: " << e.what();
        } catch (const SelvantaError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("BIRTHPLACE"))) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("at most 50 characters"))) << e.what();
        }
        // Cancel drops the pending append, and the count of 0 shows nothing with this name was
        // written.
        data->ChartTable.cancel();
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from CHARTS where NAME = '%1'").arg(row.name)).toInt(), 0);
    }
}

// PostChart takes the key the insert returns. Say the first save gets k: gen_id with 5 moves
// SEQCHARTS to k + 5, so the next insert draws k + 6 rather than k + 1, and exactly one row has
// that key.
TEST_F(ChartRows, NewRowTakesItsKeyFromTheInsertEvenWhenTheGeneratorMoved)
{
    tChart a;
    const int32_t first = save(a);
    // Someone else draws from the generator between two saves.
    scalar(QStringLiteral("select gen_id(SEQCHARTS, 5) from RDB$DATABASE"));
    tChart b;
    const int32_t second = save(b);
    EXPECT_EQ(second, first + 6);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from CHARTS where IDX = %1").arg(second)).toInt(), 1);
}

// What a creation killed (kill -9) while its commit built the table leaves:
// the deferred work of that commit (which the first phase of a two-phase
// commit runs) registered the new table's pages, its primary key in their
// index root, under the table number the engine hands out next, and the
// transaction then died. Nothing of the table shows; the next creation,
// whatever its name, failed with "cannot create index RDB$PRIMARY3".
void leaveAKilledCreation(TData& data, const QString& table)
{
    // Uses a transaction of its own on the chart database, separate from ChartTrans.
    fb::FbTransaction killed(data.ChartDatabase);
    for (const QString& sql : chartTableStatements(table)) {
        fb::FbStatement s(killed);
        s.setSql(sql);
        s.execute();
    }
    // Calls prepare with no message through fb::call and a throwing status wrapper; this is the
    // first phase of a two-phase commit.
    fb::call([&](Firebird::ThrowStatusWrapper& st) { killed.handle()->prepare(&st, 0, nullptr); });
    // The rollback after the prepare leaves what that phase registered, which the test below
    // counts.
    killed.rollback();
}

// stalePages counts page records whose relation id is at or above RDB$DATABASE's RDB$RELATION_ID,
// the next id to be handed out, so they belong to no existing table. Both rows expect the next
// creation to succeed and clear those records, with the killed name and with another.
TEST_F(ChartRows, CreateChartTableAfterAKilledCreation)
{
    const QString stalePages = QStringLiteral(
        "select count(*) from RDB$PAGES p cross join RDB$DATABASE d where p.RDB$RELATION_ID >= d.RDB$RELATION_ID");
    struct Row {
        const char* name;
        const char* killed;
        const char* created;
    };
    const Row rows[] = {
        {"the name of the killed creation", "MINE", "MINE"},
        {"another name", "MINE2", "OTHER"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The kill ends that process: the next one attaches afresh.
        PlanetSource::install(nullptr);
        dropData();
        {
            // A second data module in its own scope works on the same database folder and is
            // destroyed before the fresh one is made.
            TData killed;
            killed.SetDatabaseFolder(root.dbDir());
            leaveAKilledCreation(killed, QLatin1String(row.killed));
        }
        makeData();
        PlanetSource::install(data.get());
        // Exactly two stray page records must exist before the creation, or the rest of the row
        // proves nothing.
        ASSERT_EQ(scalar(stalePages).toInt(), 2);  // a pointer page and an index root
        EXPECT_FALSE(data->ChartTableNames().contains(QLatin1String(row.killed)));

        QString why;
        // On failure, why receives the reason, which is printed with the failure.
        EXPECT_TRUE(data->CreateChartTable(QLatin1String(row.created), &why)) << why.toStdString();
        EXPECT_EQ(scalar(stalePages).toInt(), 0);
        EXPECT_EQ(data->ChartTableNames(), (QStringList{"CHARTS", QLatin1String(row.created)}));
        data->ChartTable.close();
        data->ChartTable.SetTableName(QLatin1String(row.created));
        data->ChartTable.open();
        tChart c;
        c.NAME = QStringLiteral("After the kill");
        // The table's own generator starts fresh, so its first row gets key 1.
        EXPECT_EQ(save(c), 1);
        data->ChartTable.close();
        data->ChartTable.SetTableName(QStringLiteral("CHARTS"));
        // Dropping the created table leaves only CHARTS for the next row, so the exact
        // ChartTableNames check holds again.
        data->DropChartTable(QLatin1String(row.created));
    }
    // Reopens CHARTS, which the last row left closed.
    data->ChartTable.open();
}

// Only a refusal of the name itself advises another name.
TEST(ChartTableSql, CreateFailureAdvisesAnotherNameOnlyWhenTheNameIsTheCause)
{
    // The engine text is kept as it is and followed by "Choose another name." only for a clash
    // with an existing sequence or trigger. A token error on the name is replaced by a plain
    // reason that also advises another name. Any other failure gets no advice.
    struct Row {
        const char* name;
        const char* engine;
        const char* says;
    };
    const Row rows[] = {
        {"a word of the database language", "Dynamic SQL Error\n-SQL error code = -104\n-Token unknown - line 1, column 14\n-SELECT",
         "The chart table X could not be created: X is a word of the database language. Choose another name."},
        {"a generator of that name", "unsuccessful metadata update\n-CREATE SEQUENCE SEQX failed\n-Sequence SEQX already exists",
         "The chart table X could not be created: unsuccessful metadata update\n-CREATE SEQUENCE SEQX failed\n-Sequence "
         "SEQX already exists\nChoose another name."},
        {"a trigger of that name", "violation of PRIMARY or UNIQUE KEY constraint \"RDB$INDEX_8\" on table \"RDB$TRIGGERS\"",
         "The chart table X could not be created: violation of PRIMARY or UNIQUE KEY constraint \"RDB$INDEX_8\" on table "
         "\"RDB$TRIGGERS\"\nChoose another name."},
        {"anything else", "unsuccessful metadata update\n-cannot create index RDB$PRIMARY3",
         "The chart table X could not be created: unsuccessful metadata update\n-cannot create index RDB$PRIMARY3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(chartTableCreateFailure(QStringLiteral("X"), QLatin1String(row.engine)), QLatin1String(row.says));
    }
}

TEST_F(ChartRows, CreateChartTableIsAllOrNothing)
{
    // " mycharts " is trimmed and upper-cased to MYCHARTS, with generator SEQMYCHARTS and trigger
    // TRIGMYCHARTS. Creating the same name again fails.
    ASSERT_TRUE(data->CreateChartTable(QStringLiteral(" mycharts ")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'MYCHARTS'")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RDB$GENERATORS where RDB$GENERATOR_NAME = 'SEQMYCHARTS'")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RDB$TRIGGERS where RDB$TRIGGER_NAME = 'TRIGMYCHARTS'")).toInt(), 1);
    EXPECT_FALSE(data->CreateChartTable(QStringLiteral("MYCHARTS")));

    {
        // Each bad name is refused before any statement reaches the engine: an empty name, a
        // leading digit, punctuation, a non-ASCII letter, and a name of 28 letters.
        StatementLog log;
        for (const char* bad : {"", "1ABC", "A;DROP TABLE CHARTS", "ÄBC", "ABCDEFGHIJKLMNOPQRSTUVWXYZAB"}) {
            SCOPED_TRACE(bad);
            EXPECT_FALSE(data->CreateChartTable(QString::fromUtf8(bad)));
        }
        EXPECT_TRUE(log.texts().isEmpty()) << log.texts().join(QLatin1Char('\n')).toStdString();
    }

    // A trigger that cannot be created leaves neither table nor generator behind.
    fb::FbStatement t(data->ChartTrans);
    // A trigger named TRIGLATE already exists on CHARTS, so creating LATE clashes when it makes
    // its trigger.
    t.setSql(QStringLiteral("create trigger TRIGLATE for CHARTS active before insert position 5 as begin end"));
    t.execute();
    t.free();
    // Committing makes the trigger part of the database before CreateChartTable runs.
    data->ChartTrans.commit();
    EXPECT_FALSE(data->CreateChartTable(QStringLiteral("LATE")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'LATE'")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RDB$GENERATORS where RDB$GENERATOR_NAME = 'SEQLATE'")).toInt(), 0);
}

// A chart table opens in name order (accents and case aside) with a row
// limit. Only an index on that very expression lets the engine read the first
// rows along it; without one it sorts every row of the table first.
TEST_F(ChartRows, EveryChartTableReadsItsNameOrderAlongAnIndex)
{
    // The index name is NAME followed by the table name. Dropping NAMEOLDER makes OLDER look like
    // a table from before the index.
    ASSERT_TRUE(data->CreateChartTable(QStringLiteral("MINE")));
    ASSERT_TRUE(data->CreateChartTable(QStringLiteral("OLDER")));
    {
        // As a file made before the index has it.
        fb::FbStatement drop(data->ChartTrans);
        drop.setSql(QStringLiteral("drop index NAMEOLDER"));
        drop.execute();
        drop.free();
        data->ChartTrans.commit();
    }
    // Building the index takes seconds on a long table: whoever shows that
    // the program is busy is told before and after, and only then.
    // A std::vector: comparing two empty QList<bool> hands memcmp a null pointer.
    std::vector<bool> told;
    // Records each busy state the data module reports, in order.
    data->LongWork = [&](bool busy) { told.push_back(busy); };
    struct Row {
        const char* name;
        const char* table;
        std::vector<bool> told;
    };
    const Row rows[] = {
        {"the set-up's table", "CHARTS", {}},
        {"a table the program created", "MINE", {}},
        {"a table without the index is given it when opened", "OLDER", {true, false}},
        {"that table again", "OLDER", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        told.clear();
        data->ChartTable.close();
        data->ChartTable.SetTableName(QLatin1String(r.table));
        data->ChartTable.SetIndexFieldNames(QStringLiteral("NAME"));  // as the chart dialogs order it
        data->ChartTable.open();
        fb::FbStatement select(data->ChartTrans);
        select.setSql(data->ChartTable.selectSql());
        // plan() asks the engine for its plan without reading rows. A read along the name index
        // appears as ORDER NAME<table>, and a full sort appears as SORT.
        const QString plan = select.plan();
        EXPECT_TRUE(plan.contains(QStringLiteral("ORDER NAME") + QLatin1String(r.table))) << plan.toStdString();
        EXPECT_FALSE(plan.contains(QLatin1String("SORT"))) << plan.toStdString();
        EXPECT_EQ(told, r.told);
    }
}

TEST_F(ChartRows, ARowPastTheRowLimitIsFoundAndSavedInPlace)
{
    {
        fb::FbStatement ins(data->ChartTrans);
        ins.setSql(QStringLiteral("insert into CHARTS (NAME, DT, TM) values (?, '2000-01-01', '12:00')"));
        for (int i = 0; i < 1005; ++i) {
            // Zero-padded names a0000 to a1004 all come before Zoe in name order, so Zoe is not
            // among the first 1000 rows the table holds.
            ins.setParam(0, QStringLiteral("a%1").arg(i, 4, 10, QLatin1Char('0')));
            ins.execute();
        }
    }
    fb::FbStatement last(data->ChartTrans);
    last.setSql(QStringLiteral("insert into CHARTS (NAME, DT, TM) values ('Zoe', '1990-05-05', '05:05') returning IDX"));
    last.execute();
    const int32_t key = last.value(0).toInt();
    data->ChartTrans.commit();
    // The table still shows only its row limit of 1000, so LocateChartRow must reach Zoe another
    // way.
    ASSERT_EQ(data->ChartTable.Rows(), 1000);

    ASSERT_TRUE(data->LocateChartRow(key));
    tChart c;
    data->LoadChart(c);
    EXPECT_EQ(c.NAME, QStringLiteral("Zoe"));
    c.COMMENT = QStringLiteral("saved again");
    data->ChartTable.edit();
    data->UnloadChart(c);
    EXPECT_EQ(data->PostChart(c), key);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from CHARTS where NAME = 'Zoe'")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select \"COMMENT\" from CHARTS where IDX = %1").arg(key)).toString(), QStringLiteral("saved again"));
    // The update rewrote Zoe in place: one row still has the name, and the table still shows 1000
    // rows.
    EXPECT_EQ(data->ChartTable.Rows(), 1000);
    // No row has key + 1000, so the lookup must say so and not stop on some other row.
    EXPECT_FALSE(data->LocateChartRow(key + 1000));
}

// Saving reads no more of the table than it shows: the row of a key is
// fetched alone, a new row goes after the rows read so far, and browsing on
// shows every row once.
TEST_F(ChartRows, SavingReadsOnlyTheRowItWrites)
{
    const int n = 300;
    {
        fb::FbStatement ins(data->ChartTrans);
        ins.setSql(QStringLiteral("insert into CHARTS (NAME, DT, TM) values (?, '2000-01-01', '12:00')"));
        for (int i = 0; i < n; ++i) {
            ins.setParam(0, QStringLiteral("a%1").arg(i, 4, 10, QLatin1Char('0')));
            ins.execute();
        }
    }
    data->ChartTrans.commit();
    const int32_t last = scalar(QStringLiteral("select IDX from CHARTS where NAME = 'a0299'")).toInt();
    TIBTable2& t = data->ChartTable;
    // Rows 0 lifts the row limit, so all 300 rows can be browsed later, while the open still
    // fetches only some of them.
    t.SetRows(0);
    t.open();
    const int shown = t.fetchedCount();
    // Fewer than half of the rows read at open shows the table fetches lazily, which the later
    // bounds depend on.
    ASSERT_LT(shown, n / 2);

    ASSERT_TRUE(data->LocateChartRow(last));
    // Finding the last row fetches at most that one row, not every row before it.
    EXPECT_LE(t.fetchedCount(), shown + 1);
    tChart c;
    data->LoadChart(c);
    EXPECT_EQ(c.NAME, QStringLiteral("a0299"));
    c.COMMENT = QStringLiteral("in place");
    t.edit();
    data->UnloadChart(c);
    EXPECT_EQ(data->PostChart(c), last);

    tChart fresh;
    fresh.NAME = QStringLiteral("new");
    fresh.DT = TDT{1990, 1, 2, 3, 4};
    t.append();
    data->UnloadChart(fresh);
    const int32_t added = data->PostChart(fresh);
    // The new row adds at most one more fetched row.
    EXPECT_LE(t.fetchedCount(), shown + 2);
    EXPECT_FALSE(data->LocateChartRow(added + 1000));
    ASSERT_TRUE(data->LocateChartRow(added));
    EXPECT_EQ(t.fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("new"));
    EXPECT_EQ(scalar(QStringLiteral("select \"COMMENT\" from CHARTS where IDX = %1").arg(last)).toString(),
              QStringLiteral("in place"));

    QSet<int> seen;
    int rows = 0;
    // Browsing on fetches the rest. The 301 rows, 300 inserted plus the new one, must each appear
    // once, with no key twice.
    for (t.first(); !t.eof(); t.next()) {
        ++rows;
        seen.insert(t.fieldByName(QStringLiteral("IDX")).asInteger());
    }
    EXPECT_EQ(rows, n + 1);
    EXPECT_EQ(seen.size(), n + 1);
}

// "LastChart" 0 or -1 (no saved chart) is answered at once: no row is read,
// however long the table is.
TEST_F(ChartRows, AKeyBelowOneIsNotLookedFor)
{
    for (int i = 0; i < 5; ++i)
        exec(data->ChartTrans, QStringLiteral("insert into CHARTS (NAME, DT, TM) values (?, '2000-01-01', '12:00')"),
             {QStringLiteral("n%1").arg(i)});
    data->ChartTrans.commit();
    // A limit of two rows keeps the table from having fetched everything, so a lookup that read
    // rows would change fetchedCount.
    data->ChartTable.SetRows(2);
    data->ChartTable.open();
    ASSERT_FALSE(data->ChartTable.allFetched());
    const int fetched = data->ChartTable.fetchedCount();
    for (const int32_t key : {0, -1, -77}) {
        SCOPED_TRACE(key);
        StatementLog log;
        EXPECT_FALSE(data->LocateChartRow(key));
        EXPECT_TRUE(log.texts().isEmpty()) << log.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(data->ChartTable.fetchedCount(), fetched);
        EXPECT_EQ(data->ChartTable.Rows(), 2);
    }
}

// A filter the engine refuses is switched off with a message that says why;
// the chart table is open unfiltered and usable, whether the filter was
// switched on while the table was open or the table was opened with it.
TEST_F(ChartRows, ARefusedFilterIsSwitchedOffAndTheTableReopensUnfiltered)
{
    exec(data->ChartTrans, QStringLiteral("insert into CHARTS (NAME, DT, TM) values ('kept', '2000-01-01', '12:00')"));
    data->ChartTrans.commit();
    const int32_t key = scalar(QStringLiteral("select IDX from CHARTS where NAME = 'kept'")).toInt();
    struct Row {
        const char* name;
        const char* filter;
        bool openFirst;
    };
    const Row rows[] = {
        {"unknown column, switched on while open", "NO_SUCH_COLUMN = 1", true},
        {"broken condition, switched on while open", "NAME = ", true},
        {"unknown column, opened with it", "NO_SUCH_COLUMN = 1", false},
    };
    TIBTable2& t = data->ChartTable;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        t.close();
        // Filtering is switched off before the bad text is set, so the text alone is never
        // applied.
        t.SetFiltered(false);
        t.SetFilterText(QString::fromLatin1(row.filter));
        // The first two rows switch the filter on while the table is open. The third sets it while
        // closed and fails at open.
        if (row.openFirst)
            t.open();
        try {
            if (row.openFirst)
                t.SetFiltered(true);
            else {
                t.SetFiltered(true);
                t.open();
            }
            ADD_FAILURE() << "the filter was taken";
        } catch (const SelvantaError& e) {
            const QString text = QString::fromUtf8(e.what());
            // The message must quote the refused filter, name the table and say the filter was
            // switched off.
            EXPECT_TRUE(text.contains(QString::fromLatin1(row.filter))) << e.what();
            EXPECT_TRUE(text.contains(QStringLiteral("CHARTS"))) << e.what();
            EXPECT_TRUE(text.contains(QStringLiteral("switched off"))) << e.what();
        }
        EXPECT_TRUE(t.active());
        EXPECT_FALSE(t.Filtered());
        // The unfiltered table must still find the row saved before the filter was tried.
        EXPECT_TRUE(data->LocateChartRow(key));
        EXPECT_EQ(t.fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("kept"));
    }
}

// RecalcAll computes all 1105 rows although the table is filtered to one name and limited to 1000
// rows. Afterwards the table is closed, with its filter and limit as they were.
TEST_F(ChartRows, RecalcAllRewritesEveryRowWhateverTheFilter)
{
    const int n = 1105;
    {
        fb::FbStatement ins(data->ChartTrans);
        ins.setSql(QStringLiteral("insert into CHARTS (NAME, DT, TM, HOUSETYPE, LONGITUDE, LATITUDE, ADJUST, JULIANDAY) "
                                  "values (?, ?, '12:00', 0, -8.32, 47.22, -1, 0)"));
        for (int i = 0; i < n; ++i) {
            ins.setParam(0, QStringLiteral("c%1").arg(i));
            // Dates run 17 days apart from 1950. A JULIANDAY above 2400000 therefore only appears
            // on a computed row, since every date here lies after 1858.
            ins.setParam(1, QDate(1950, 1, 1).addDays(i * 17));
            ins.execute();
        }
        // A row that cannot be computed is left as it is; the rest go on.
        exec(data->ChartTrans, QStringLiteral("insert into CHARTS (NAME, DT, TM, LATITUDE, ADJUST, JULIANDAY) "
                                              "values ('absurd', '1990-01-01', '12:00', 0, 1e10, 0)"), {});
    }
    data->ChartTrans.commit();
    data->ChartTable.SetFilterText(QStringLiteral("NAME = 'c1'"));
    data->ChartTable.SetFiltered(true);
    ASSERT_EQ(data->ChartTable.Rows(), 1000);

    data->RecalcAll();
    EXPECT_FALSE(data->ChartTable.active());
    EXPECT_TRUE(data->ChartTable.Filtered());
    EXPECT_EQ(data->ChartTable.Filter(), QStringLiteral("NAME = 'c1'"));
    EXPECT_EQ(data->ChartTable.Rows(), 1000);
    // P1 and P13 at 0 or more on n rows shows every row but 'absurd' was rewritten.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from CHARTS where JULIANDAY > 2400000 and P1 >= 0 and P13 >= 0")).toInt(), n);
    // The row with ADJUST 1e10 cannot be computed and keeps its JULIANDAY of 0.
    EXPECT_EQ(scalar(QStringLiteral("select JULIANDAY from CHARTS where NAME = 'absurd'")).toDouble(), 0.0);
}

// The walk writes only what changes; every stored value must come out as the
// table dataset's walk (edit, UnloadChart, post of the whole row) leaves it:
// rows as saved, rows with empty columns, seconds and fractions in the time,
// -0.0, a sidereal code other than 1, a year below 100, a chart that cannot
// be computed, and many different sets of empty columns.
TEST_F(ChartRows, RecalcAllStoresWhatPostingWholeRowsStores)
{
    ASSERT_TRUE(data->CreateChartTable(QStringLiteral("WHOLEROWS")));
    // Starts ChartTrans for the inserts that follow.
    data->ChartTrans.start();
    struct Row {
        const char* name;
        QVariantList values;  // NAME .. SIDERAL_T as below, then P1, P13, R3
    };
    const QString columns = QStringLiteral(
        "NAME, FIRSTNAME, \"COMMENT\", REFERENCE, BIRTHPLACE, ZODIAC, CHARTTYPE, HOUSETYPE, SEX, JULIANCAL, JULIANDAY, "
        "COUNTRY, STATE, DT, TM, ADJUST, LONGITUDE, LATITUDE, SIDERAL_T, P1, P13, R3");
    // A null QVariant binds as an empty column.
    const QVariant null;
    std::vector<Row> rows = {
        {"as saved", {"Zoë Ångström", "F", "<b>&</b>", "ref", "Zürich", 0, 0, 0, 1, 0, 2440000.5, 756, 3,
                      QDate(1968, 3, 14), QTime(14, 37), -1.0, -8.32, 47.22, 1.25, 12.5, 100.0, 1}},
        {"empty columns", {"bench", null, null, null, null, null, null, 0, null, null, null, 756, null,
                           QDate(1920, 1, 1), QTime(12, 0), -1.0, -8.32, 47.22, null, null, null, null}},
        {"time with seconds and fraction", {"secs", "", "", "", "", 0, 0, 0, 0, 0, 0.0, 0, 0, QDate(1999, 12, 31),
                                            QTime(23, 59, 59), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0}},
        {"negative zeros", {"zeros", "", "", "", "", 0, 0, 0, 0, 0, -0.0, 0, 0, QDate(2001, 6, 1), QTime(0, 0),
                            -0.0, -0.0, -0.0, -0.0, -0.0, -0.0, 0}},
        {"sidereal code 5, polar Placidus", {"sidereal", "a", "b", "c", "d", 5, 2, 0, 0, 0, 1.0, 578, 0,
                                             QDate(1950, 6, 21), QTime(3, 5), 1.0, 18.57, 78.22, 0.0, 1.0, 2.0, 1}},
        {"year below 100, julian", {"early", "", "", "", "", 0, 0, 1, 0, 1, 0.0, 0, 0, QDate(50, 3, 1), QTime(6, 0),
                                    2.0, 12.5, 41.54, 0.0, 0.0, 0.0, 0}},
        {"cannot be computed", {"absurd", "", "", "", "", 0, 0, 0, 0, 0, 0.0, 0, 0, QDate(1990, 1, 1), QTime(12, 0),
                                1e10, 0.0, 0.0, 7.0, 8.0, 9.0, 1}},
        // Places no post takes: such a row stays as it is.
        {"latitude of 60 minutes", {"minutes", "", "", "", "", 0, 0, 0, 0, 0, 0.0, 0, 0, QDate(1990, 1, 1),
                                    QTime(12, 0), -1.0, -8.32, -6.5999, 7.0, 8.0, 9.0, 1}},
        {"latitude 95", {"pole", "", "", "", "", 0, 0, 0, 0, 0, 0.0, 0, 0, QDate(1990, 1, 1), QTime(12, 0), -1.0,
                         -8.32, 95.0, 7.0, 8.0, 9.0, 1}},
        {"zone of 75 minutes", {"zone", "", "", "", "", 0, 0, 0, 0, 0, 0.0, 0, 0, QDate(1990, 1, 1), QTime(12, 0),
                                5.75, -8.32, 47.22, 7.0, 8.0, 9.0, 1}},
    };
    // Rows whose empty columns differ: more sets than the walk keeps statements for.
    // Their places are possible ones (minutes up to 59): a post refuses others.
    const auto longitude = [](int i) {  // -179.59 .. 179.59 in degrees.minutes
        // Worked values: i = 61 gives -118 and 0.01, so -118.01; i = 359 gives -179 and 0.59, so
        // -179.59. The largest degree value is 358 - 179 = 179.
        const double degrees = (i % 359) - 179.0, minutes = (i % 60) / 100.0;
        return degrees < 0 ? degrees - minutes : degrees + minutes;
    };
    // Bits 0 to 4 of i empty FIRSTNAME, COMMENT, REFERENCE, BIRTHPLACE and ZODIAC, which makes 32
    // patterns. For example, i = 5 empties FIRSTNAME and REFERENCE.
    for (int i = 0; i < 300; ++i) {
        QVariantList v{QStringLiteral("n%1").arg(i), QStringLiteral("f"), QStringLiteral("c"), QStringLiteral("r"),
                       QStringLiteral("b"), i % 3 == 0 ? 1 : 0, 0, i % 7, 1, 0, 0.0, 756, 2,
                       QDate(1900, 1, 1).addDays(i * 97), QTime(i % 24, (i * 7) % 60), (i % 25) - 12.0,
                       longitude(i), (i % 170) - 85.0, 0.0, 0.0, 0.0, 0};
        for (int k = 0; k < 5; ++k)
            if (i & (1 << k))
                v[1 + k] = QVariant();
        rows.push_back({"generated", v});
    }
    // Twenty-two markers, one for each column in columns.
    QStringList marks;
    for (int i = 0; i < 22; ++i)
        marks << QStringLiteral("?");
    // Both tables get identical rows, so each row's result can be compared column by column.
    for (const QString& table : {QStringLiteral("CHARTS"), QStringLiteral("WHOLEROWS")}) {
        for (const Row& r : rows)
            exec(data->ChartTrans, QStringLiteral("insert into %1 (%2) values (%3)").arg(table, columns, marks.join(", ")),
                 r.values);
        // Gives the 'secs' row seconds and a fraction in both tables.
        exec(data->ChartTrans, QStringLiteral("update %1 set TM = '23:59:59.1234' where NAME = 'secs'").arg(table));
    }
    data->ChartTrans.commit();

    // RecalcAll walks CHARTS, the table ChartTable was opened on. WHOLEROWS is then walked through
    // the table dataset.
    data->RecalcAll();

    // The same rows of the second table through the table dataset, row by row.
    TIBTable2& t = data->ChartTable;
    t.SetTableName(QStringLiteral("WHOLEROWS"));
    t.SetRows(0);
    t.open();
    tChart chart;
    for (t.first(); !t.eof(); t.next()) {
        // A row whose load or computation throws is skipped and left as it is.
        try {
            data->LoadChart(chart);
            Compute.Calc_Chart(chart);
        } catch (const std::exception&) {
            continue;
        }
        t.edit();
        data->UnloadChart(chart);
        try {
            // A post refused with a RangeError, as for the impossible places, is cancelled.
            t.post();
        } catch (const RangeError&) {
            t.cancel();  // a refused post stores nothing
        }
    }
    t.close();

    const auto read = [&](const QString& table) {
        fb::FbStatement s(data->ChartTrans);
        // The added column gives TM as text of up to 13 characters, such as 23:59:59.1234, so
        // fractions of a second are compared too.
        s.setSql(QStringLiteral("select t.*, cast(t.TM as varchar(13)) from %1 t order by IDX").arg(table));
        s.execute();
        std::vector<QVariantList> out;
        while (s.fetch())
            out.push_back(s.row());
        return out;
    };
    const auto walked = read(QStringLiteral("CHARTS"));
    const auto posted = read(QStringLiteral("WHOLEROWS"));
    ASSERT_EQ(walked.size(), rows.size());
    ASSERT_EQ(posted.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        SCOPED_TRACE(i);
        for (qsizetype c = 0; c < walked[i].size(); ++c) {
            const QVariant& a = walked[i][c];
            const QVariant& b = posted[i][c];
            EXPECT_EQ(a.isNull(), b.isNull()) << "column " << c;
            // Doubles are also compared by sign, because -0.0 equals 0.0.
            if (a.metaType().id() == QMetaType::Double && b.metaType().id() == QMetaType::Double) {
                EXPECT_EQ(std::signbit(a.toDouble()), std::signbit(b.toDouble())) << "column " << c;
                EXPECT_EQ(a.toDouble(), b.toDouble()) << "column " << c;
            } else {
                EXPECT_EQ(a, b) << "column " << c << ": " << a.toString().toStdString() << " / "
                                << b.toString().toStdString();
            }
        }
    }
    // The walk did change rows, and left the one it cannot compute alone.
    EXPECT_GT(scalar(QStringLiteral("select count(*) from CHARTS where P2 is not null")).toInt(), 250);
    // The 'absurd' row keeps the P13 it was inserted with.
    EXPECT_EQ(scalar(QStringLiteral("select P13 from CHARTS where NAME = 'absurd'")).toDouble(), 9.0);
    // The three rows with impossible places also keep their inserted P13.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from CHARTS where P13 = 9 and NAME in ('minutes', 'pole', 'zone')"))
                  .toInt(),
              3);
}

// The walk writes each row once and reads none back (the table closes after
// it); an edit afterwards reads its row back again.
TEST_F(ChartRows, RecalcAllWritesEachRowWithoutReadingItBack)
{
    for (int i = 0; i < 3; ++i)
        exec(data->ChartTrans,
             QStringLiteral("insert into CHARTS (NAME, DT, TM, HOUSETYPE, LONGITUDE, LATITUDE, ADJUST) "
                            "values ('r%1', '1971-05-0%1', '08:30', 0, -8.32, 47.22, -1)").arg(i + 1), {});
    data->ChartTrans.commit();
    StatementLog log;
    data->RecalcAll();
    const auto count = [&](const QString& start, const QString& part) {
        return std::count_if(log.texts().begin(), log.texts().end(),
                             [&](const QString& t) { return t.startsWith(start) && t.contains(part); });
    };
    // The walk sends one update for each of the three rows and no select by RDB$DB_KEY to read a
    // row back.
    EXPECT_EQ(count(QStringLiteral("update"), QStringLiteral("CHARTS")), 3);
    EXPECT_EQ(count(QStringLiteral("select"), QStringLiteral("RDB$DB_KEY =")), 0);
    // P1 above 0 shows each row was computed.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from CHARTS where P1 > 0 and R1 = 0")).toInt(), 3);

    data->ChartTable.open();
    log.clear();
    data->ChartTable.edit();
    data->ChartTable.fieldByName(QStringLiteral("COMMENT")).setValue(QStringLiteral("seen"));
    data->ChartTable.post();
    // A single edit and post through the open table reads its row back once by RDB$DB_KEY.
    EXPECT_EQ(count(QStringLiteral("select"), QStringLiteral("RDB$DB_KEY =")), 1);
}

}  // namespace
}  // namespace selvanta::test
