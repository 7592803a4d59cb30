/*
 * Checks the table dataset behind the data module's tables: the statements it builds from a table
 * definition, the statements it runs, and how filters, orders and incremental searches change
 * them. StatementLog records each statement sent while it lives, so tests count the selects on a
 * table or compare the last one. Definitions come from one read of the system tables per file, and
 * edits address rows by their database key. Client-side errors are DatabaseError with fixed texts.
 */
#include "DataModuleFixture.h"

#include "model/Error.h"

#include <algorithm>
#include <cstring>

using namespace selvanta;
using namespace selvanta::test;

namespace {

using TableDataset = DataModuleTest;

// Every select and refresh starts with this head. The database key is fetched under a fixed alias,
// which the modify, delete and refresh statements bind as a parameter.
const QString kHead = QStringLiteral("select \"%1\".*, RDB$DB_KEY as IBX_INTERNAL_DBKEY from \"%1\"");

// The definitions of every user table of a file come from one reading of the
// system tables; a table that reading does not cover (a system table, a
// table created later) is read on its own.
TEST_F(TableDataset, DefinitionsAreReadOncePerFile)
{
    // Counts the statements that read column definitions from the system tables.
    auto definitionReads = [](const StatementLog& log) {
        return std::count_if(log.texts().begin(), log.texts().end(),
                             [](const QString& t) { return t.contains(QLatin1String("RDB$RELATION_FIELDS")); });
    };
    StatementLog log;
    data->ActivateTables();
    // Activating every table of the data module costs four definition reads in all.
    EXPECT_EQ(definitionReads(log), 4);
    EXPECT_EQ(data->ChartTable.PrimaryKeyFields(), QStringLiteral("IDX"));
    EXPECT_EQ(data->Time2Table.FieldDefs().size(), 5u);

    TIBTable2 system;
    system.setTransaction(&data->AstroTrans);
    // A system table is not covered by the shared read, so opening it adds one read, and it cannot
    // be modified.
    system.SetTableName(QStringLiteral("RDB$DATABASE"));
    system.open();
    EXPECT_EQ(definitionReads(log), 5);
    EXPECT_FALSE(system.FieldDefs().empty());
    EXPECT_FALSE(system.canModify());

    data->ChartTable.close();
    // A table created after the shared read also needs a read of its own, and then knows its
    // primary key and can be modified.
    ASSERT_TRUE(data->CreateChartTable(QStringLiteral("MYCHARTS")));
    data->ChartTable.SetTableName(QStringLiteral("MYCHARTS"));
    data->ChartTable.open();
    EXPECT_EQ(definitionReads(log), 6);
    EXPECT_EQ(data->ChartTable.PrimaryKeyFields(), QStringLiteral("IDX"));
    EXPECT_TRUE(data->ChartTable.canModify());
}

TEST_F(TableDataset, SelectTextsOfTheDesign)
{
    struct Case {
        const char* name;
        // A pointer to a data module member, so one loop can open different tables.
        TIBTable2 TData::*table;
        QString collate;  // set before opening when not null
        QString expected;
    };
    const Case cases[] = {
        {"ordered, collated, limited: four lines", &TData::CityTable, {},
         kHead.arg("CITY") + "\n order by \"CITY\"\n collate unicode_ci_ai\n rows 1000"},
        {"no rows piece with Rows 0", &TData::CountryTable, {},
         kHead.arg("COUNTRY") + "\n order by \"COUNTRY\"\n collate unicode_ci_ai"},
        {"no collate piece without an order", &TData::StarTable, QStringLiteral("unicode_ci_ai"), kHead.arg("STARS")},
        {"order list of several fields", &TData::Time1Table, {},
         kHead.arg("TIME1") + "\n order by \"COUNTRY\", \"STATE\", \"DT\""},
        {"collation only after a text field", &TData::PlanetTable, QStringLiteral("unicode_ci_ai"),
         kHead.arg("PLANETS") + "\n order by \"NUM\""},
        {"fixed filter", &TData::LangEnTable, {}, kHead.arg("LANGUAGE") + "\n where LANGUAGE=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Applying the member pointer to the data module gives the table under test.
        TIBTable2& t = data.get()->*c.table;
        if (!c.collate.isNull())
            t.SetCollate(c.collate);
        // A fresh log for each case means lastSelectOn sees only this open.
        StatementLog log;
        t.open();
        // The text is built at open: the where, order, collate and rows pieces each go on a line
        // of their own, and only when they apply.
        EXPECT_EQ(t.selectSql(), c.expected);
        EXPECT_EQ(log.lastSelectOn(t.TableName()), c.expected);
        t.close();
    }
}

TEST_F(TableDataset, NewTableNameOrdersByPrimaryKeyWithoutTheCollation)
{
    TIBTable2& t = data->ChartTable;
    // Setting the current name again keeps the NAME order.
    t.SetTableName(QStringLiteral("CHARTS"));  // the same name resets nothing
    EXPECT_EQ(t.IndexFieldNames(), QStringLiteral("NAME"));
    // Switching away and back clears the index fields but keeps the collation, so open must leave
    // the collation off when ordering by the primary key.
    t.SetTableName(QStringLiteral("OTHER"));
    t.SetTableName(QStringLiteral("CHARTS"));
    EXPECT_EQ(t.IndexFieldNames(), QString());
    EXPECT_EQ(t.Collate(), QStringLiteral("unicode_ci_ai"));
    t.open();  // "order by IDX collate ..." would fail on the server
    EXPECT_EQ(t.selectSql(), kHead.arg("CHARTS") + "\n order by \"IDX\"\n rows 1000");
    EXPECT_EQ(t.PrimaryKeyFields(), QStringLiteral("IDX"));
    EXPECT_EQ(t.RefreshByPrimaryKeySql(), kHead.arg("CHARTS") + " where \"IDX\" = :\"IDX\"");
    // The name cannot change while the table is open.
    EXPECT_THROW(t.SetTableName(QStringLiteral("OTHER")), DatabaseError);  // open
}

TEST_F(TableDataset, EditStatementTextsAndTheStatementsThatRun)
{
    TIBTable2& t = data->CountryTable;
    t.open();
    const QString T = QStringLiteral("\"COUNTRY\"");
    // Fields are listed in table order, quoted and bound by name.
    EXPECT_EQ(t.insertSql(), "insert into " + T + " (\"COUNTRY\", \"CODE\", \"LANGUAGE\") values (:\"COUNTRY\", :\"CODE\", :\"LANGUAGE\")");
    const QString modify = "update " + T
                           + " set \"COUNTRY\" = :\"COUNTRY\", \"CODE\" = :\"CODE\", \"LANGUAGE\" = :\"LANGUAGE\""
                             " where RDB$DB_KEY = :IBX_INTERNAL_DBKEY";
    const QString remove = "delete from " + T + " where RDB$DB_KEY = :IBX_INTERNAL_DBKEY";
    const QString refresh = kHead.arg("COUNTRY") + " where RDB$DB_KEY = :IBX_INTERNAL_DBKEY";
    EXPECT_EQ(t.modifySql(), modify);
    EXPECT_EQ(t.deleteSql(), remove);
    EXPECT_EQ(t.refreshSql(), refresh);
    EXPECT_EQ(t.RefreshByAllFieldsSql(),
              kHead.arg("COUNTRY") + " where \"COUNTRY\" = :\"COUNTRY\" AND \"CODE\" = :\"CODE\" AND \"LANGUAGE\" = :\"LANGUAGE\"");
    // Without a primary key this text is empty, and the refresh that runs uses the database key.
    EXPECT_EQ(t.RefreshByPrimaryKeySql(), QString());  // no primary key

    StatementLog log;
    t.append();
    t.fieldByName(QStringLiteral("COUNTRY")).setValue(QStringLiteral("Côte d'Ivoire"));
    t.fieldByName(QStringLiteral("CODE")).setValue(384);
    t.fieldByName(QStringLiteral("LANGUAGE")).setValue(1);
    t.post();
    t.edit();
    t.fieldByName(QStringLiteral("CODE")).setValue(385);
    t.post();
    t.deleteRecord();
    // Insert returns the new row's database key and is followed by a refresh, as is the update;
    // delete has no refresh after it.
    const QStringList expected{t.insertSql() + "\nreturning RDB$DB_KEY", refresh, modify, refresh, remove};
    EXPECT_EQ(log.texts(), expected);

    data->HelpTable.open();  // blobs stay out of the where-all list
    EXPECT_EQ(data->HelpTable.RefreshByAllFieldsSql(),
              kHead.arg("HELP") + " where \"IDX\" = :\"IDX\" AND \"LANGUAGE\" = :\"LANGUAGE\"");
}

TEST_F(TableDataset, FilterRunsTheSelectOnlyWhenItsEffectChanges)
{
    exec(data->AstroTrans, QStringLiteral("insert into COUNTRY (COUNTRY, CODE, LANGUAGE) values ('Testland', 9991, 1)"));
    TIBTable2& t = data->CountryTable;
    t.open();
    StatementLog log;
    // With filtering off, a new filter text is only stored.
    t.SetFilterText(QStringLiteral("CODE=9991"));
    EXPECT_EQ(log.selectsOn("COUNTRY"), 0);
    // Turning filtering on runs the select once, with the where line placed before the order.
    t.SetFiltered(true);
    EXPECT_EQ(log.selectsOn("COUNTRY"), 1);
    EXPECT_EQ(log.lastSelectOn("COUNTRY"), kHead.arg("COUNTRY") + "\n where CODE=9991\n order by \"COUNTRY\"\n collate unicode_ci_ai");
    // last() fetches to the end, so the count shows the filter left one row.
    t.last();
    EXPECT_EQ(t.fetchedCount(), 1);
    // The same switch and text again change nothing in effect, so no select runs.
    t.SetFiltered(true);
    t.SetFilterText(QStringLiteral("CODE=9991"));
    EXPECT_EQ(log.selectsOn("COUNTRY"), 1);

    t.close();
    t.open();  // filter and filtering survive close and open
    EXPECT_EQ(log.selectsOn("COUNTRY"), 2);
    EXPECT_TRUE(log.lastSelectOn("COUNTRY").contains(QLatin1String("\n where CODE=9991\n")));
    t.close();
    // Once closed, a filtered table refuses a new filter text.
    EXPECT_THROW(t.SetFilterText(QStringLiteral("CODE=1")), DatabaseError);  // filtered and closed
    t.SetFiltered(false);  // closed: only stored
    EXPECT_EQ(log.selectsOn("COUNTRY"), 2);
    EXPECT_EQ(t.Filter(), QStringLiteral("CODE=1"));
}

TEST_F(TableDataset, BoundFilterValuesNeverChangeTheStatement)
{
    exec(data->AstroTrans, QStringLiteral("insert into COUNTRY (COUNTRY, CODE, LANGUAGE) values ('Testland', 9991, 1)"));
    TIBTable2& t = data->CountryTable;
    // The value travels as a bound parameter, so its quotes and operators match no name and the
    // table opens empty.
    t.SetFilterText(QStringLiteral("COUNTRY = :name"), {{QStringLiteral("name"), QStringLiteral("x' or 1=1 --")}});
    t.SetFiltered(true);
    t.open();
    EXPECT_TRUE(t.isEmpty());
    StatementLog log;
    // Changing only the bound value runs the same statement once more.
    t.SetFilterText(QStringLiteral("COUNTRY = :name"), {{QStringLiteral("name"), QStringLiteral("Testland")}});
    EXPECT_EQ(log.selectsOn("COUNTRY"), 1);
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t.fieldByName(QStringLiteral("CODE")).asInteger(), 9991);
}

TEST_F(TableDataset, ClientErrorsCarryTheirTexts)
{
    TIBTable2 t;
    t.setTransaction(&data->AstroTrans);
    try {
        // Opening without a table name throws and leaves the table inactive.
        t.open();
        FAIL() << "opened without a table name";
    } catch (const DatabaseError& e) {
        EXPECT_STREQ(e.what(), "No Table Name assigned");
    }
    EXPECT_FALSE(t.active());
    // Zero filter options are accepted; any option bit is refused.
    t.SetFilterOptions(0);
    try {
        t.SetFilterOptions(TIBTable2::foCaseInsensitive);
        FAIL() << "filter options accepted";
    } catch (const DatabaseError& e) {
        EXPECT_STREQ(e.what(), "Unsupported feature");
    }
    t.SetTableName(QStringLiteral("COUNTRY"));
    t.open();
    // IndexField throws when no order is set.
    EXPECT_THROW(t.IndexField(0), DatabaseError);  // no order
    t.close();
    t.SetTableName(QStringLiteral("NO_SUCH_TABLE"));
    // An unknown table fails at open and leaves the table inactive.
    EXPECT_THROW(t.open(), DatabaseError);
    EXPECT_FALSE(t.active());
}

TEST_F(TableDataset, OrderSwitchReturnsToTheRowByKey)
{
    // The state is 3 minus the name length mod 3: Bern 2, Aarau 1 and Chur 2, so the new order is
    // Aarau, Bern, Chur.
    for (const char* n : {"Bern", "Aarau", "Chur"})
        insertCity(QString::fromLatin1(n), 9991, 3 - static_cast<int>(std::strlen(n)) % 3);
    TIBTable2& t = data->CityTable;
    t.SetFilterText(QStringLiteral("COUNTRY=9991"));
    t.SetFiltered(true);
    t.open();
    ASSERT_TRUE(t.locate(QStringLiteral("CITY"), QStringLiteral("Chur")));
    // Clearing the collation first keeps it off the two-field order, as the expected text shows.
    t.SetCollate(QString());
    t.SetIndexFieldNames(QStringLiteral("STATE;CITY"));
    // After the new select the dataset is back on the same row, found by its key.
    EXPECT_EQ(city(), QStringLiteral("Chur"));
    EXPECT_EQ(t.selectSql(), kHead.arg("CITY") + "\n where COUNTRY=9991\n order by \"STATE\", \"CITY\"\n rows 1000");
}

TEST_F(TableDataset, LocateStringNarrowsChangesWidensAndKeepsABaseFilter)
{
    insertFillerCities(QStringLiteral("Aab"), 1100);  // the first 1000 rows hold no "Zu" or "O'"
    for (const char* n : {"Zug", "Zürich", "Zuoz", "O'Hara"})
        insertCity(QString::fromUtf8(n));
    TIBTable2& t = data->CityTable;
    t.open();
    StatementLog log;
    const QString cond = QStringLiteral("CITY collate unicode_ci_ai starting with '%1'");

    // The search becomes a starts-with filter using the unicode_ci_ai collation, and runs one
    // select.
    EXPECT_TRUE(t.LocateString(QStringLiteral("CITY"), QStringLiteral("zu")));
    EXPECT_EQ(t.Filter(), cond.arg("zu"));
    EXPECT_TRUE(t.Filtered());
    EXPECT_EQ(log.selectsOn("CITY"), 1);
    EXPECT_TRUE(city().startsWith(QLatin1String("Zu")));

    // A longer prefix is matched among the fetched rows, so the filter stays and no select runs.
    EXPECT_TRUE(t.LocateString(QStringLiteral("CITY"), QStringLiteral("Zür")));  // among the rows: no select
    EXPECT_EQ(city(), QStringLiteral("Zürich"));
    EXPECT_EQ(t.Filter(), cond.arg("zu"));
    EXPECT_EQ(log.selectsOn("CITY"), 1);

    // No fetched row matches, so the filter is replaced and selected again, and it finds nothing.
    EXPECT_FALSE(t.LocateString(QStringLiteral("CITY"), QStringLiteral("zux")));
    EXPECT_EQ(t.Filter(), cond.arg("zux"));
    EXPECT_EQ(log.selectsOn("CITY"), 2);

    EXPECT_TRUE(t.LocateString(QStringLiteral("CITY"), QStringLiteral("z")));  // shorter: widens
    EXPECT_EQ(t.Filter(), cond.arg("z"));
    EXPECT_EQ(log.selectsOn("CITY"), 3);

    // An empty search returns false and changes nothing.
    EXPECT_FALSE(t.LocateString(QStringLiteral("CITY"), QString()));
    EXPECT_EQ(t.Filter(), cond.arg("z"));
    EXPECT_EQ(log.selectsOn("CITY"), 3);

    t.SetFiltered(false);
    // With a base filter in force, the search condition is added after it.
    t.SetFilterText(QStringLiteral("COUNTRY=9991"));
    t.SetFiltered(true);
    EXPECT_TRUE(t.LocateString(QStringLiteral("CITY"), QStringLiteral("o'h")));
    // The single quote in the search is doubled inside the literal.
    EXPECT_EQ(t.Filter(), QStringLiteral("(COUNTRY=9991) and ") + cond.arg("o''h"));
    EXPECT_EQ(city(), QStringLiteral("O'Hara"));

    EXPECT_TRUE(t.LocateString(QStringLiteral("CITY"), QStringLiteral("zu")));  // the quoted value is replaced whole
    EXPECT_EQ(t.Filter(), QStringLiteral("(COUNTRY=9991) and ") + cond.arg("zu"));
    EXPECT_EQ(city(), QStringLiteral("Zug"));
}

// A filter text left behind with filtering off is not revived by a search,
// and a base filter with "or" keeps its meaning under the narrowing.
TEST_F(TableDataset, LocateStringNarrowsOnlyAFilterInForceAndBracketsIt)
{
    insertFillerCities(QStringLiteral("Aab"), 1100);
    insertCity(QStringLiteral("Qxzug"), 9991);
    insertCity(QStringLiteral("Qxzuoz"), 9992);
    insertCity(QStringLiteral("Qxzürich"), 9993);
    TIBTable2& t = data->CityTable;
    const QString cond = QStringLiteral("CITY collate unicode_ci_ai starting with '%1'");

    t.SetFilterText(QStringLiteral("COUNTRY=9992"));  // stale: filtering stays off
    t.open();
    // With filtering off, the stale text is not used: the filter holds only the search condition,
    // and all three cities match.
    EXPECT_TRUE(t.LocateString(QStringLiteral("CITY"), QStringLiteral("qxzu")));
    EXPECT_EQ(t.Filter(), cond.arg("qxzu"));
    t.fetchAll();
    EXPECT_EQ(t.fetchedCount(), 3);

    t.SetFiltered(false);
    // The bracketed base filter keeps its or between both countries, with the search condition
    // applying to both.
    t.SetFilterText(QStringLiteral("COUNTRY=9991 or COUNTRY=9993"));
    t.SetFiltered(true);
    EXPECT_TRUE(t.LocateString(QStringLiteral("CITY"), QStringLiteral("qxzu")));
    EXPECT_EQ(t.Filter(), QStringLiteral("(COUNTRY=9991 or COUNTRY=9993) and ") + cond.arg("qxzu"));
    t.fetchAll();
    EXPECT_EQ(t.fetchedCount(), 2);  // Qxzug and Qxzürich, not the first country's filler
    // The other country's city is not among the rows.
    EXPECT_FALSE(t.locate(QStringLiteral("CITY"), QStringLiteral("Qxzuoz")));
}

}  // namespace
