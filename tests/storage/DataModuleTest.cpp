/*
 * Tests the data module itself: opening all tables and their connection parameters, the errors for
 * a missing table or a damaged file, commit and rollback of CITY rows, the locality search, labels
 * and formats that follow the language, the VAL lookup by keys, and the list of language names.
 * Tests that change files on disk drop the module first and make a new one afterwards, so the
 * files are not held open while they are changed.
 */
#include "DataModuleFixture.h"

#include "model/Error.h"
#include "model/Formats.h"
#include "platform/FbDatabase.h"
#include "storage/DatabaseSettings.h"
#include "storage/TextSource.h"

#include <QDate>
#include <QFile>

#include <array>

using namespace selvanta;
using namespace selvanta::test;

namespace {

// Texts carry a prefix so a label shows which language set produced it: prefix "en" and number 261
// give "en261".
class NumberedTexts : public tTextSource {
public:
    explicit NumberedTexts(QString prefix) : m_prefix(std::move(prefix)) {}
    QString GetString(int n) const override { return m_prefix + QString::number(n); }

private:
    QString m_prefix;
};

// Case and accents folded, as unicode_ci_ai compares.
QString folded(const QString& s)
{
    QString out;
    // Decomposition splits an accented letter into its base and a combining mark; dropping
    // nonspacing marks and lowering case turns "Qüx" into "qux".
    for (QChar c : s.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toLower();
    return out;
}

TEST_F(DataModuleTest, ActivateTablesOpensAllThirteen)
{
    data->ActivateTables();
    for (TIBTable2* t : data->Tables()) {
        SCOPED_TRACE(t->name().toStdString());
        EXPECT_TRUE(t->active());
    }
    // The list holds thirteen tables, and every one is expected active.
    EXPECT_EQ(data->Tables().size(), 13u);
    // Help has a transaction of its own beside the language texts' on the same attachment.
    data->LangTrans.commit();
    EXPECT_FALSE(data->LangTable.active());
    EXPECT_TRUE(data->HelpTable.active());
    EXPECT_TRUE(data->HelpTrans.inTransaction());
    // The parameter lists differ in order between the two databases, and the comparison is exact,
    // so order counts.
    EXPECT_EQ(data->AstroDatabase.params(),
              QStringList({"user_name=sysdba", "lc_ctype=UTF-8", "password=" + databasePassword()}));
    EXPECT_EQ(data->AnaDatabase.params(),
              QStringList({"user_name=sysdba", "password=" + databasePassword(), "sql_role_name=0", "lc_ctype=UTF-8"}));
}

TEST_F(DataModuleTest, AMissingTableIsNamedInTheError)
{
    // The module is dropped so its attachment does not hold the file while STARS is removed.
    dropData();
    {
        fb::FbDatabase db;
        db.setDatabaseName(root.dbFile(QStringLiteral("astro.adb")));
        db.setParams({QStringLiteral("user_name=sysdba"), QStringLiteral("password=") + databasePassword()});
        fb::FbTransaction tr(db);
        fb::FbStatement s(tr);
        s.setSql(QStringLiteral("drop table STARS"));
        s.execute();
        tr.commit();
    }
    makeData();
    try {
        data->ActivateTables();
        FAIL() << "opened without STARS";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("STARS"))) << e.what();
    }
    EXPECT_TRUE(data->PlanetTable.active());  // opened before it
    // Activation stops at the missing table: tables opened before it stay open, it and the rest
    // are not.
    EXPECT_FALSE(data->StarTable.active());
}

// A data file the engine cannot read is named, with what to do about it.
TEST_F(DataModuleTest, ADamagedFileIsNamedWithTheWayToRecreateIt)
{
    dropData();
    const QString file = root.dbFile(QStringLiteral("astro.adb"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(0));
        // The first 1024 bytes are overwritten with a filler byte so the engine cannot read the
        // file.
        f.write(QByteArray(1024, '\x5a'));  // the header page
    }
    makeData();
    try {
        data->ActivateTables();
        FAIL() << "opened a damaged file";
    } catch (const DatabaseError& e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.contains(file)) << e.what();
        // The message names the file and the command that recreates missing files.
        EXPECT_TRUE(text.contains(QStringLiteral("selvanta-datagen --if-missing"))) << e.what();
    }
}

TEST_F(DataModuleTest, AccentedRowsSurviveCommitAndReopen)
{
    TIBTable2& t = data->CityTable;
    t.open();
    // A non-ASCII name round-trips through insert, commit, locate, update and delete.
    t.append();
    t.fieldByName(QStringLiteral("CITY")).setValue(QStringLiteral("Ærøskøbing"));
    t.fieldByName(QStringLiteral("COUNTRY")).setValue(208);
    t.fieldByName(QStringLiteral("LATITUDE")).setValue(54.53);
    t.post();
    data->AstroTrans.commit();
    EXPECT_FALSE(t.active());  // the commit closed it

    t.open();
    // The table was closed by the commit, so it is opened again before each locate.
    ASSERT_TRUE(t.locate(QStringLiteral("CITY"), QStringLiteral("Ærøskøbing")));
    EXPECT_EQ(t.fieldByName(QStringLiteral("LATITUDE")).asFloat(), 54.53);
    t.edit();
    t.fieldByName(QStringLiteral("CITY")).setValue(QStringLiteral("Åbenrå"));
    t.post();
    data->AstroTrans.commit();

    t.open();
    EXPECT_FALSE(t.locate(QStringLiteral("CITY"), QStringLiteral("Ærøskøbing")));
    ASSERT_TRUE(t.locate(QStringLiteral("CITY"), QStringLiteral("Åbenrå")));
    t.deleteRecord();
    data->AstroTrans.commit();
    t.open();
    EXPECT_FALSE(t.locate(QStringLiteral("CITY"), QStringLiteral("Åbenrå")));
}

TEST_F(DataModuleTest, RolledBackRowsAreGoneAndUncommittedOnesOutliveTheModule)
{
    TIBTable2& t = data->CityTable;
    t.open();
    t.append();
    t.fieldByName(QStringLiteral("CITY")).setValue(QStringLiteral("Rückgängig"));
    t.post();
    // Rollback discards the posted but uncommitted row.
    data->AstroTrans.rollback();
    t.open();
    EXPECT_FALSE(t.locate(QStringLiteral("CITY"), QStringLiteral("Rückgängig")));

    t.append();
    t.fieldByName(QStringLiteral("CITY")).setValue(QStringLiteral("Behalten"));
    t.post();  // posted, never committed
    // Destroying the module with a posted row still pending, then making a new one, is expected to
    // keep that row.
    dropData();
    makeData();
    data->CityTable.open();
    EXPECT_TRUE(data->CityTable.locate(QStringLiteral("CITY"), QStringLiteral("Behalten")));
}

TEST_F(DataModuleTest, LocalitySearchReturnsAtMost201RowsFoldedInOrder)
{
    exec(data->AstroTrans, QStringLiteral("insert into COUNTRY (COUNTRY, CODE, LANGUAGE) values ('Testland', 9991, 1)"));
    exec(data->AstroTrans, QStringLiteral("insert into STATE (CODE, COUNTRY, STATE) values (1, 9991, 'Oberland')"));
    // "Qüx" and "qux" both fold to "qux", so the search QUX matches all 300 filler rows.
    insertFillerCities(QStringLiteral("Qüx"), 150);
    insertFillerCities(QStringLiteral("qux"), 150);
    insertCity(QStringLiteral("Zürich"), 9991, 1, 47.22, -8.33);
    insertCity(QStringLiteral("Zuoz Testort"), 9991, 1, 46.36, -9.57);

    fb::FbDataSet& q = data->CitySelQuery;
    q.setParam(QStringLiteral("city"), QStringLiteral("QUX"));
    q.open();
    // Moving to the last row fetches all result rows, so fetchedCount is the full result: 201, not
    // 300.
    q.last();
    EXPECT_EQ(q.fetchedCount(), 201);
    for (int i = 1; i < q.fetchedCount(); ++i)
        EXPECT_LE(folded(q.valueAt(i - 1, 0).toString()), folded(q.valueAt(i, 0).toString())) << i;
    q.close();

    q.setParam(QStringLiteral("city"), QStringLiteral("zu"));
    q.open();
    EXPECT_TRUE(q.locate(QStringLiteral("NCITY"), QStringLiteral("Zürich")));
    ASSERT_TRUE(q.locate(QStringLiteral("NCITY"), QStringLiteral("Zuoz Testort")));
    EXPECT_EQ(q.fieldByName(QStringLiteral("NCOUNTRY")).asString(), QStringLiteral("Testland"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("NSTATE")).asString(), QStringLiteral("Oberland"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("NLAT")).asFloat(), 46.36);
    // The search query is read-only, and CitySource is expected not to start edits.
    EXPECT_FALSE(q.canModify());
    EXPECT_FALSE(data->CitySource.autoEdit());
}

TEST_F(DataModuleTest, LabelsAndDateFormatsFollowTheLanguage)
{
    data->SetLanguage(NumberedTexts(QStringLiteral("en")));
    data->DateFormat(QStringLiteral("dd/mm/yyyy"));
    data->ChartTable.open();
    data->Time1Table.open();
    struct Case {
        // A pointer to a TData member lets one case list span several tables.
        TIBTable2 TData::*table;
        const char* field;
        QString label;
    };
    const Case cases[] = {
        {&TData::ChartTable, "NAME", "en261"},   {&TData::ChartTable, "SIDERAL_T", "en57"},
        {&TData::ChartTable, "IDX", "IDX"},      {&TData::CityTable, "COUNTRY", "en241"},
        {&TData::Time2Table, "ASK", "en354"},    {&TData::Time1Table, "TAB", "en353"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ((data.get()->*c.table).fieldByName(QString::fromLatin1(c.field)).displayLabel(), c.label);
    }
    data->CitySelQuery.setParam(QStringLiteral("city"), QStringLiteral("zu"));
    data->CitySelQuery.open();
    EXPECT_EQ(data->CitySelQuery.fieldByName(QStringLiteral("NCITY")).displayLabel(), QStringLiteral("en242"));
    EXPECT_EQ(data->CitySelQuery.fieldByName(QStringLiteral("NCOUNTRY")).displayLabel(), QStringLiteral("en241"));
    // Changing the language relabels datasets that are already open, the query included.
    data->SetLanguage(NumberedTexts(QStringLiteral("fr")));
    EXPECT_EQ(data->ChartTable.fieldByName(QStringLiteral("NAME")).displayLabel(), QStringLiteral("fr261"));
    EXPECT_EQ(data->CitySelQuery.fieldByName(QStringLiteral("NSTATE")).displayLabel(), QStringLiteral("fr249"));

    Formats f;
    f.dateSeparator = QLatin1Char('.');
    // Pinned formats fix the date separator as '.', so the dd/mm/yyyy pattern renders 9 April 1931
    // as "09.04.1931".
    ScopedFormats pinned(f);
    const fb::DataField& dt = data->Time1Table.fieldByName(QStringLiteral("DT"));
    EXPECT_EQ(dt.formatValue(QDate(1931, 4, 9)), QStringLiteral("09.04.1931"));
    // P3 is shown with two decimals: 2.125 is expected as "2.12".
    EXPECT_EQ(data->ChartTable.fieldByName(QStringLiteral("P3")).formatValue(2.125), QStringLiteral("2.12"));
}

TEST_F(DataModuleTest, ValuesAreFoundByBoundKeys)
{
    // The last eight values of the row are what ValuesFill is expected to copy out.
    exec(data->SettingsTrans,
         QStringLiteral("insert into VAL values (1, 0, 1, 2, 3, 10, 11, 12, 13, 14, 15, 16, 17)"));
    // The log starts after the insert, so its first text is the locate's select, with named
    // parameters and "rows 1".
    StatementLog log;
    EXPECT_TRUE(data->ValuesLocate(0, 1, 1, 2, 3));
    EXPECT_EQ(log.texts().value(0),
              QStringLiteral("select * from VAL where section=:section and typ=:typ and planet1=:planet1 "
                             "and planet2=:planet2 and aspect=:aspect rows 1"));
    std::array<int32_t, 8> v{};
    data->ValuesFill(v);
    EXPECT_EQ(v, (std::array<int32_t, 8>{10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_FALSE(data->ValuesLocate(0, 1, 1, 2, 4));
    std::array<int32_t, 7> small{};
    // A destination of seven slots is refused with a RangeError instead of being filled partly.
    EXPECT_THROW(data->ValuesFill(small), RangeError);
}

TEST_F(DataModuleTest, LanguageNamesInNumberOrder)
{
    // With no rows, LanguageNames leaves the list as it was.
    exec(data->LangTrans, QStringLiteral("delete from LANGUAGE where LANGUAGE=0"));
    QStringList names{QStringLiteral("kept")};
    data->LanguageNames(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("kept")});
    exec(data->LangTrans, QStringLiteral("insert into LANGUAGE values (0, 0, 31, 'Nederlands')"));
    exec(data->LangTrans, QStringLiteral("insert into LANGUAGE values (0, 0, 1, 'English')"));
    exec(data->LangTrans, QStringLiteral("insert into LANGUAGE values (0, 0, 0, 'none')"));
    exec(data->LangTrans, QStringLiteral("insert into LANGUAGE values (1, 0, 2, 'other')"));
    data->LanguageNames(names);
    // Names are appended after the existing entry in number order (1 then 31); the row numbered 0
    // and the row whose first value is 1 are left out.
    EXPECT_EQ(names, QStringList({"kept", "English", "Nederlands"}));
}

}  // namespace
