/*
 * Tests how FindAdjust chooses a chart's clock offset from the TIME1 periods (country, state,
 * start date, base offset, changeover table) and the TIME2 changeovers (table, date, time, offset
 * added, ask flag), and whether it reports the result as certain. SetUp writes and commits a small
 * set of periods for countries 9001 to 9006; find() builds a tChart, runs the lookup and checks
 * that the Time1 and Time2 tables keep their open state, filter and current row. Other tests cover
 * special offset codes, the atlas case list, taking a place's state for a chart stored with state
 * 0, isolation from tables an editor holds open, and the country and state name lookups.
 */
#include "DataModuleFixture.h"

#include "CsvReader.h"
#include "model/Chart.h"

#include <QDate>

#include <cmath>
#include <tuple>

namespace selvanta::test {
namespace {

class FindAdjust : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        // Country 9001: one period (base 0, table 7001) and three changeovers.
        // Country 9002: state 5 has its own rows; the country rows start at state 0.
        // Country 9003: a period whose changeover table has no rows.
        // Country 9004: base 1.30 with a half-hour changeover.
        // Country 9005: the atlas's layout: every set starts on 0001-01-01, and
        // the country's own rows (state 0) end with a closing row on 9999-12-31.
        // Country 9006: a change at 02:30 whose skipped times have a row of
        // their own (uncertain, the old offset) before the new offset's row.
        const QVariantList t1[] = {
            {9001, 0, "1900-01-01", 0.00, 7001},
            {9002, 0, "1900-01-01", 3.00, 7002}, {9002, 5, "1950-01-01", 5.00, 7002},
            {9002, 5, "1990-01-01", 6.00, 7002}, {9002, 7, "1900-01-01", 9.00, 7002},
            {9003, 0, "1900-01-01", 2.00, 7003},
            {9004, 0, "1900-01-01", 1.30, 7004},
            {9005, 0, "0001-01-01", 0.00, 7005}, {9005, 0, "9999-12-31", 0.00, 7005},
            {9005, 3, "0001-01-01", 5.00, 7002},
            {9006, 0, "1900-01-01", 4.00, 7006},
        };
        // Each row is COUNTRY, STATE, DT, ADJUST, TAB.
        for (const auto& r : t1)
            exec(data->AstroTrans, QStringLiteral("insert into TIME1 (COUNTRY, STATE, DT, ADJUST, TAB) values (?, ?, ?, ?, ?)"), r);
        // Each row is TAB, DT, TM, ADJUST, ASK; an ASK of -1 marks rows that make the result
        // uncertain.
        const QVariantList t2[] = {
            {7001, "2019-10-27", 3, 0.00, 0}, {7001, "2020-03-29", 2, -1.00, 0}, {7001, "2020-10-25", 3, 0.00, 0},
            {7002, "1900-01-01", 0, 0.00, -1},
            {7004, "1900-01-01", 0, 0.30, 0},
            {7005, "0001-01-01", 0, 1.00, 0},
            {7006, "2007-12-09", 0, 0.30, 0}, {7006, "2016-05-01", 2.30, 0.30, -1}, {7006, "2016-05-01", 3, 0.00, 0},
        };
        for (const auto& r : t2)
            exec(data->AstroTrans, QStringLiteral("insert into TIME2 (TAB, DT, TM, ADJUST, ASK) values (?, ?, ?, ?, ?)"), r);
        // The rows are committed because the lookups read on statements of their own and only see
        // committed data.
        data->AstroTrans.commit();
    }
    struct Result { double adjust; bool certain; };
    // The lookup leaves the tables as it found them.
    Result find(int country, int state, TDT dt, double lg = 0.0, int housetype = 0)
    {
        tChart c;
        c.COUNTRY = country;
        c.STATE = state;
        c.DT = dt;
        c.LG = lg;
        c.HOUSETYPE = housetype;
        // The tuple of active, filtered, filter and current row captures what the lookup must
        // leave as it found it.
        auto look = [](const TIBTable2& t) { return std::tuple(t.active(), t.Filtered(), t.Filter(), t.currentRow()); };
        const auto before1 = look(data->Time1Table), before2 = look(data->Time2Table);
        // The returned flag is the certainty; the offset itself is written into c.ADJUST.
        const bool certain = data->FindAdjust(c);
        EXPECT_EQ(look(data->Time1Table), before1);
        EXPECT_EQ(look(data->Time2Table), before2);
        return {c.ADJUST, certain};
    }
};

TEST_F(FindAdjust, Cases)
{
    struct Row { const char* name; int country, state; TDT dt; double lg; int housetype; double adjust; bool certain; };
    const Row rows[] = {
        {"summer", 9001, 0, TDT::fromFields(2020, 6, 1, 12, 0), 0, 0, -1.00, true},
        {"changeover day before the hour", 9001, 0, TDT::fromFields(2020, 3, 29, 1, 0), 0, 0, 0.00, true},
        {"changeover day at the hour", 9001, 0, TDT::fromFields(2020, 3, 29, 2, 0), 0, 0, -1.00, true},
        {"back, before the hour", 9001, 0, TDT::fromFields(2020, 10, 25, 2, 0), 0, 0, -1.00, true},
        {"back, at the hour", 9001, 0, TDT::fromFields(2020, 10, 25, 3, 0), 0, 0, 0.00, true},
        {"before the first changeover takes it", 9001, 0, TDT::fromFields(2010, 1, 1, 0, 0), 0, 0, 0.00, true},
        {"a day the Gregorian calendar lacks", 9002, 5, TDT::fromFields(1900, 2, 29, 12, 0), 0, 0, 3.00, false},
        {"state period", 9002, 5, TDT::fromFields(1995, 1, 1, 0, 0), 0, 0, 6.00, false},
        {"earlier state period", 9002, 5, TDT::fromFields(1960, 1, 1, 0, 0), 0, 0, 5.00, false},
        {"before the state's first period: row before it", 9002, 5, TDT::fromFields(1940, 1, 1, 0, 0), 0, 0, 3.00, false},
        {"state without rows: country rows by date alone", 9002, 6, TDT::fromFields(1995, 1, 1, 0, 0), 0, 0, 9.00, false},
        {"no houses is always certain", 9002, 5, TDT::fromFields(1995, 1, 1, 0, 0), 0, 255, 6.00, true},
        {"empty changeover table: the base", 9003, 0, TDT::fromFields(2000, 1, 1, 0, 0), 0, 0, 2.00, true},
        {"minutes past 59 round", 9004, 0, TDT::fromFields(2000, 1, 1, 0, 0), 0, 0, 2.00, true},
        {"a state's first row on 0001-01-01 holds for any earlier birth", 9005, 3, TDT::fromFields(1850, 1, 1, 0, 0), 0, 0, 5.00, false},
        {"a state without rows stops at the closing row of the country's rows", 9005, 4, TDT::fromFields(2000, 1, 1, 0, 0), 0, 0, 1.00, true},
        {"two changeovers later that day: back over both", 9006, 0, TDT::fromFields(2016, 5, 1, 1, 0), 0, 0, 4.30, true},
        {"a minute before a change off the whole hour", 9006, 0, TDT::fromFields(2016, 5, 1, 2, 29), 0, 0, 4.30, true},
        {"its minute: skipped, the old offset", 9006, 0, TDT::fromFields(2016, 5, 1, 2, 30), 0, 0, 4.30, false},
        {"the last skipped minute", 9006, 0, TDT::fromFields(2016, 5, 1, 2, 59), 0, 0, 4.30, false},
        {"the new offset from its row on", 9006, 0, TDT::fromFields(2016, 5, 1, 3, 0), 0, 0, 4.00, true},
        {"no rows: zone of the longitude", 9999, 0, TDT::fromFields(2000, 1, 1, 0, 0), 37.30, 0, 2.00, false},
        {"no rows: 7.50 / 15 = 0.5 rounds to 0", 9999, 0, TDT::fromFields(2000, 1, 1, 0, 0), 7.50, 0, 0.00, false},
        {"no rows: 22.50 / 15 = 1.5 rounds to 2", 9999, 0, TDT::fromFields(2000, 1, 1, 0, 0), 22.50, 0, 2.00, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const Result got = find(r.country, r.state, r.dt, r.lg, r.housetype);
        // Offsets are floating-point sums, so they are compared within a tolerance.
        EXPECT_NEAR(got.adjust, r.adjust, 1e-6);
        EXPECT_EQ(got.certain, r.certain);
    }
}

TEST_F(FindAdjust, OffsetCodes)
{
    struct Row { const char* name; double code; int month; double lg; double adjust; bool certain; };
    const Row rows[] = {
        {"252: summer time all year", 252, 1, -15.00, -2.00, false},
        {"253 in January", 253, 1, -15.00, -1.00, false},
        {"253 in July", 253, 7, -15.00, -2.00, false},
        {"254: local mean time", 254, 1, 7.30, 0.30, true},
        {"254 at longitude 0", 254, 1, 0.0, 0.0, true},
        {"other code: the nominal zone", 99, 1, -30.00, -2.00, false},
        {"code beyond 32 bits: the nominal zone", 1e10, 1, -30.00, -2.00, false},
        {"negative code: the nominal zone", -1e10, 7, -30.00, -2.00, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row replaces table 7003's single changeover with the code under test and commits it
        // before the lookup.
        exec(data->AstroTrans, QStringLiteral("delete from TIME2 where TAB = 7003"));
        exec(data->AstroTrans, QStringLiteral("insert into TIME2 (TAB, DT, TM, ADJUST, ASK) values (7003, '1900-01-01', 0, ?, 0)"), {r.code});
        data->AstroTrans.commit();
        const Result got = find(9003, 0, TDT::fromFields(2000, r.month, 1, 0, 0), r.lg);
        EXPECT_NEAR(got.adjust, r.adjust, 1e-6);
        EXPECT_EQ(got.certain, r.certain);
    }
}

// Births and events from the atlas's own list, on the small atlas of the test files.
TEST_F(FindAdjust, AtlasCasesGiveTheTimeZoneDatabasesOffset)
{
    // The header row comes first; col maps a column name to its index in it.
    CsvReader csv = CsvReader::fromFile(QStringLiteral(SELVANTA_ATLAS_CASES));
    const QStringList header = *csv.next();
    auto col = [&header](const char* n) { return header.indexOf(QString::fromLatin1(n)); };
    int checked = 0;
    while (auto rec = csv.next()) {
        const QString atlas = rec->at(col("ATLAS"));
        // Only cases listed for the small atlas, or for both atlases, apply to the test files.
        if (atlas != QLatin1String("both") && atlas != QLatin1String("small"))
            continue;
        SCOPED_TRACE((rec->at(col("PLACE")) + QLatin1Char(' ') + rec->at(col("DATE")) + QLatin1Char(' ') + rec->at(col("TIME"))).toStdString());
        const QDate d = QDate::fromString(rec->at(col("DATE")), Qt::ISODate);
        const QStringList hm = rec->at(col("TIME")).split(QLatin1Char(':'));
        const Result got = find(rec->at(col("COUNTRY")).toInt(), rec->at(col("STATE")).toInt(),
                                TDT::fromFields(d.year(), d.month(), d.day(), hm[0].toInt(), hm[1].toInt()),
                                rec->at(col("LONGITUDE")).toDouble());
        EXPECT_NEAR(got.adjust, rec->at(col("ADJUST")).toDouble(), 1e-4);
        EXPECT_EQ(got.certain, rec->at(col("CERTAIN")) == QLatin1String("1"));
        ++checked;
    }
    // At least 20 cases must have been checked, so an empty or wrongly filtered list fails.
    EXPECT_GE(checked, 20);
}

// A chart stored without its state (STATE 0) at a place of the small atlas
// takes the place's state, and with it the place's zone (IANA offsets), not
// the country's own rows.
TEST_F(FindAdjust, AChartWithoutItsStateTakesThePlacesState)
{
    struct Row {
        const char* name;
        const char* place;
        int country, state;
        double lt, lg;
        int month;
        double adjust;
        int stateAfter;
    };
    const Row rows[] = {
        {"Los Angeles in winter", "Los Angeles", 840, 0, 34.03, 118.15, 1, 8.00, 1000000442},
        {"Los Angeles in summer", "Los Angeles", 840, 0, 34.03, 118.15, 7, 7.00, 1000000442},
        {"Denver", "Denver", 840, 0, 39.44, 104.59, 1, 7.00, 1000000456},
        {"Chicago", "Chicago", 840, 0, 41.51, 87.39, 7, 5.00, 1000000669},
        {"Novosibirsk", "Novosibirsk", 643, 0, 55.02, -82.56, 7, -8.00, 53},
        {"Perth", "Perth", 36, 0, -31.57, -115.52, 1, -8.00, 8},
        {"Vancouver", "Vancouver", 124, 0, 49.15, 123.07, 1, 8.00, 2},
        {"the name typed in another case", "los angeles", 840, 0, 34.03, 118.15, 1, 8.00, 1000000442},
        {"a state already given is kept", "Los Angeles", 840, 1000000456, 34.03, 118.15, 1, 7.00, 1000000456},
        {"the name far from the atlas place: the country's rows", "Los Angeles", 840, 0, 40.00, 75.00, 1, 5.00, 0},
        {"a place the atlas lacks: the country's rows", "Nowhere", 840, 0, 34.03, 118.15, 1, 5.00, 0},
        {"no place: the country's rows", "", 840, 0, 34.03, 118.15, 1, 5.00, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        tChart c;
        c.BIRTHPLACE = QString::fromUtf8(r.place);
        c.COUNTRY = r.country;
        c.STATE = r.state;
        c.LT = r.lt;
        c.LG = r.lg;
        c.DT = TDT::fromFields(1990, r.month, 1, 12, 0);
        // The lookup may change STATE as well as ADJUST; stateAfter is the state expected
        // afterwards.
        data->FindAdjust(c);
        EXPECT_NEAR(c.ADJUST, r.adjust, 1e-6);
        EXPECT_EQ(c.STATE, r.stateAfter);
    }
}

// The lookups read on statements of their own: an editor's tables keep their
// row, their filter and their pending edit; a committed change counts at once.
TEST_F(FindAdjust, LookupsLeaveAnOpenEditorsTablesAlone)
{
    TIBTable2& t1 = data->Time1Table;
    TIBTable2& t2 = data->Time2Table;
    TIBTable2& country = data->CountryTable;
    // The editor's view: Time2 filtered to table 7001 and on its last row, Time1 on country 9002
    // state 7 with an unposted ADJUST of 4.0, and an unposted new country.
    t2.SetFilterText(QStringLiteral("TAB=7001"));
    t2.SetFiltered(true);
    t1.open();
    t2.open();
    ASSERT_TRUE(t1.locate(QStringLiteral("COUNTRY;STATE"), {9002, 7}));
    t1.edit();
    t1.fieldByName(QStringLiteral("ADJUST")).setValue(4.0);
    t2.last();
    country.SetFilterText(QStringLiteral("LANGUAGE=1"));
    country.SetFiltered(true);
    country.open();
    country.append();
    country.fieldByName(QStringLiteral("COUNTRY")).setValue(QStringLiteral("Pendingland"));

    // find() also checks that Time1 and Time2 keep their state, filter and row.
    EXPECT_NEAR(find(9001, 0, TDT::fromFields(2020, 6, 1, 12, 0)).adjust, -1.0, 1e-6);
    EXPECT_FALSE(data->FindCountry(756, 1).isEmpty());

    // Every pending edit, row and filter of the editor's tables is expected untouched by the
    // lookups.
    EXPECT_EQ(t1.state(), fb::DataSetState::Edit);
    EXPECT_EQ(t1.fieldByName(QStringLiteral("STATE")).asInteger(), 7);
    EXPECT_EQ(t1.fieldByName(QStringLiteral("ADJUST")).asFloat(), 4.0);
    EXPECT_TRUE(t2.active());
    EXPECT_TRUE(t2.Filtered());
    EXPECT_EQ(t2.Filter(), QStringLiteral("TAB=7001"));
    EXPECT_EQ(t2.fieldByName(QStringLiteral("DT")).value().toDate(), QDate(2020, 10, 25));
    EXPECT_EQ(country.state(), fb::DataSetState::Insert);
    EXPECT_EQ(country.fieldByName(QStringLiteral("COUNTRY")).asString(), QStringLiteral("Pendingland"));
    EXPECT_TRUE(country.Filtered());

    // The editor posts and commits; the next lookup has the new offset.
    t1.post();
    country.cancel();
    data->AstroTrans.commit();
    // Once posted and committed, country 9002 state 7 gives 4.0 instead of its former 9.00.
    EXPECT_NEAR(find(9002, 7, TDT::fromFields(2000, 1, 1, 0, 0)).adjust, 4.0, 1e-6);
}

TEST_F(FindAdjust, CountryNameFallsBackThroughNeutralAndEnglish)
{
    exec(data->AstroTrans, QStringLiteral("insert into COUNTRY (COUNTRY, CODE, LANGUAGE) values (?, ?, ?)"), {"Neutralia", 9101, 0});
    exec(data->AstroTrans, QStringLiteral("insert into COUNTRY (COUNTRY, CODE, LANGUAGE) values (?, ?, ?)"), {"Englandia", 9101, 1});
    exec(data->AstroTrans, QStringLiteral("insert into COUNTRY (COUNTRY, CODE, LANGUAGE) values (?, ?, ?)"), {"Deutschia", 9101, 49});
    exec(data->AstroTrans, QStringLiteral("insert into COUNTRY (COUNTRY, CODE, LANGUAGE) values (?, ?, ?)"), {"Englishonly", 9102, 1});
    exec(data->AstroTrans, QStringLiteral("insert into COUNTRY (COUNTRY, CODE, LANGUAGE) values (?, ?, ?)"), {"Frenchonly", 9103, 33});
    data->AstroTrans.commit();
    struct Row { int code, language; const char* name; };
    // 9101 has its own German name; for language 31 it falls back to the neutral row (language 0);
    // 9102 has only English; 9103 has only French, used for German; 9199 has no rows and gives an
    // empty name.
    const Row rows[] = {{9101, 49, "Deutschia"}, {9101, 31, "Neutralia"}, {9102, 31, "Englishonly"},
                        {9103, 49, "Frenchonly"}, {9199, 1, ""}};
    for (const auto& r : rows) {
        // The trace combines code and language, for example 9101 and 49 give 910149.
        SCOPED_TRACE(r.code * 100 + r.language);
        EXPECT_EQ(data->FindCountry(r.code, r.language), QString::fromUtf8(r.name));
        // The country lookup never leaves CountryTable open.
        EXPECT_FALSE(data->CountryTable.active());
    }
}

TEST_F(FindAdjust, StateNameByCountryAndCode)
{
    // The same code names different states in different countries.
    exec(data->AstroTrans, QStringLiteral("insert into STATE (CODE, COUNTRY, STATE) values (?, ?, ?)"), {74, 9201, "Łódzkie"});
    exec(data->AstroTrans, QStringLiteral("insert into STATE (CODE, COUNTRY, STATE) values (?, ?, ?)"), {74, 9202, "Other"});
    data->AstroTrans.commit();
    data->StateTable.open();
    struct Row { int country, code; const char* name; };
    // An unknown code (75) or code 0 gives an empty name.
    const Row rows[] = {{9201, 74, "Łódzkie"}, {9202, 74, "Other"}, {9201, 75, ""}, {9201, 0, ""}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.country * 100 + r.code);
        EXPECT_EQ(data->FindState(r.country, r.code), QString::fromUtf8(r.name));
    }
    EXPECT_TRUE(data->StateTable.active());  // an editor's table stays where it was
}

}  // namespace
}  // namespace selvanta::test
