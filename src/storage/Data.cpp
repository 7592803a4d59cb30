#include "Data.h"

#include "model/Error.h"
#include "model/TextFunctions.h"
#include "model/TextIds.h"
#include "storage/DatabaseSettings.h"
#include "storage/TextSource.h"

#include <QtDebug>

#include <cstring>
#include <utility>

namespace selvanta {

TData* Data = nullptr;

namespace {

const QString kValueSql = QStringLiteral(
    "select * from VAL where section=:section and typ=:typ and planet1=:planet1 and planet2=:planet2 "
    "and aspect=:aspect rows 1");

struct TableDesign {
    TIBTable2 TData::*table;
    fb::FbTransaction TData::*trans;
    fb::DataSource TData::*source;
    const char* name;
    const char* order;
    const char* collate;
    int32_t rows;
};

// Design properties of the tables, in the order ActivateTables opens them.
const TableDesign kTables[] = {
    {&TData::AnaTable, &TData::AnaTrans, &TData::AnaSource, "ANALYSIS", "", "", 0},
    {&TData::ChartTable, &TData::ChartTrans, &TData::ChartSource, "CHARTS", "NAME", "unicode_ci_ai", 1000},
    {&TData::CityTable, &TData::AstroTrans, &TData::CitySource, "CITY", "CITY", "unicode_ci_ai", 1000},
    {&TData::CountryTable, &TData::AstroTrans, &TData::CountrySource, "COUNTRY", "COUNTRY", "unicode_ci_ai", 0},
    {&TData::HelpTable, &TData::HelpTrans, &TData::HelpSource, "HELP", "IDX", "", 0},
    {&TData::LangTable, &TData::LangTrans, &TData::LangSource, "LANGUAGE", "", "", 0},
    {&TData::LangEnTable, &TData::LangTrans, &TData::LangEnSource, "LANGUAGE", "", "", 0},
    {&TData::PlanetTable, &TData::SettingsTrans, &TData::PlanetSource, "PLANETS", "NUM", "", 0},
    {&TData::StarTable, &TData::SettingsTrans, &TData::StarSource, "STARS", "", "", 0},
    {&TData::StateTable, &TData::AstroTrans, &TData::StateSource, "STATE", "STATE", "unicode_ci_ai", 0},
    {&TData::Time1Table, &TData::AstroTrans, &TData::Time1Source, "TIME1", "COUNTRY;STATE;DT", "", 0},
    {&TData::Time2Table, &TData::AstroTrans, &TData::Time2Source, "TIME2", "TAB;DT;TM", "", 0},
    {&TData::ValueTable, &TData::SettingsTrans, &TData::ValueSource, "VAL", "", "", 0},
};

struct Label {
    TIBTable2 TData::*table;
    const char* field;
    int text;
};

// Left column of the label table first, then the right one.
const Label kLabels[] = {
    {&TData::ChartTable, "NAME", 261}, {&TData::ChartTable, "FIRSTNAME", 262},
    {&TData::ChartTable, "COMMENT", 263}, {&TData::ChartTable, "REFERENCE", 264},
    {&TData::ChartTable, "ZODIAC", 103}, {&TData::ChartTable, "JULIANCAL", 355},
    {&TData::ChartTable, "BIRTHPLACE", 242}, {&TData::ChartTable, "CHARTTYPE", 352},
    {&TData::ChartTable, "HOUSETYPE", 25}, {&TData::ChartTable, "SEX", 51},
    {&TData::ChartTable, "JULIANDAY", 52}, {&TData::ChartTable, "COUNTRY", 241},
    {&TData::ChartTable, "STATE", 249}, {&TData::ChartTable, "DT", 265},
    {&TData::ChartTable, "TM", 266}, {&TData::ChartTable, "ADJUST", 53},
    {&TData::ChartTable, "LONGITUDE", 55}, {&TData::ChartTable, "LATITUDE", 54},
    {&TData::ChartTable, "SIDERAL_T", 57},
    {&TData::CityTable, "CITY", 242}, {&TData::CityTable, "COUNTRY", 241},
    {&TData::CityTable, "STATE", 249}, {&TData::CityTable, "LATITUDE", 54},
    {&TData::CityTable, "LONGITUDE", 55}, {&TData::CountryTable, "COUNTRY", 241},
    {&TData::StateTable, "STATE", 249}, {&TData::Time1Table, "COUNTRY", 241},
    {&TData::Time1Table, "STATE", 249}, {&TData::Time1Table, "DT", 265},
    {&TData::Time1Table, "ADJUST", 53}, {&TData::Time1Table, "TAB", 353},
    {&TData::Time2Table, "TAB", 353}, {&TData::Time2Table, "DT", 265},
    {&TData::Time2Table, "TM", 266}, {&TData::Time2Table, "ADJUST", 53},
    {&TData::Time2Table, "ASK", 354},
};

}  // namespace

TData::TData()
{
    const QString password = QStringLiteral("password=") + databasePassword();
    const QString user = QStringLiteral("user_name=") + databaseUser();
    const QString utf8 = QStringLiteral("lc_ctype=UTF-8");
    AstroDatabase.setParams({user, utf8, password});
    AnaDatabase.setParams({user, password, QStringLiteral("sql_role_name=0"), utf8});
    ChartDatabase.setParams({utf8, user, password});
    LangDatabase.setParams({utf8, user, password});

    ChartSQL.setSql(QStringLiteral("select * from charts"));
    AnaSQL.setSql(QStringLiteral("select * from analysis row 1"));

    DesignTables();
    DesignFields();
    ChartTable.setBeforeOpen([this](fb::FbDataSet&) { AddChartNameIndex(); });
    CityTable.setBeforeOpen([this](fb::FbDataSet&) { AddCityKeyIndex(); });
}

TData::~TData()
{
    // Close everything, then commit what is still open: posted rows that no
    // dialog committed are kept, as the program has always relied on.
    for (TIBTable2* t : Tables())
        t->close();
    CitySelQuery.close();
    for (fb::FbStatement* s :
         {&ChartSQL, &ValueSQL, &AnaSQL, &HelpSQL, &AdjustPeriodSQL, &AdjustChangeSQL, &CountryNameSQL, &StateNameSQL,
          &PlaceStateSQL})
        s->close();
    for (fb::FbTransaction* t : {&AstroTrans, &SettingsTrans, &AnaTrans, &ChartTrans, &LangTrans, &HelpTrans}) {
        try {
            t->commit();
        } catch (const std::exception& e) {
            qWarning().noquote() << "Committing at shut-down failed:" << e.what();
        }
    }
}

void TData::DesignTables()
{
    for (const TableDesign& d : kTables) {
        TIBTable2& t = this->*d.table;
        t.setTransaction(&(this->*d.trans));
        t.SetTableName(QString::fromLatin1(d.name));
        t.SetIndexFieldNames(QString::fromLatin1(d.order));
        t.SetCollate(QString::fromLatin1(d.collate));
        t.SetRows(d.rows);
        (this->*d.source).setDataSet(&t);
    }
    for (TIBTable2* t : {&CityTable, &Time1Table, &Time2Table})
        t->setBeforePost([this](fb::FbDataSet& row) { CheckPlaces(row); });
    ChartTable.setBeforePost([this](fb::FbDataSet& row) {
        CheckChartTexts(row);
        CheckPlaces(row);
    });
    LangEnTable.SetFilterText(QStringLiteral("LANGUAGE=1"));
    LangEnTable.SetFiltered(true);

    CitySelQuery.setTransaction(&AstroTrans);
    CitySelQuery.setSelectSql(CitySelSql());
    CitySelSource.setDataSet(&CitySelQuery);
    CitySource.setAutoEdit(false);
}

void TData::DesignFields()
{
    const QString coordinates = QStringLiteral("0.000");
    for (TIBTable2* t : {&CityTable, &PlanetTable, &StarTable})
        for (const char* f : {"LATITUDE", "LONGITUDE"})
            t->declareField(QString::fromLatin1(f)).setDisplayFormat(coordinates);
    StarTable.declareField(QStringLiteral("MAGNITUDE")).setDisplayFormat(QStringLiteral("0.00"));
    // A changeover's clock reading, hours.minutes: 2.30 is half past two.
    Time2Table.declareField(QStringLiteral("TM")).setDisplayFormat(QStringLiteral("0.00"));
    // Offsets too: -4.30 is four and a half hours, which "-4.3" would not say.
    for (TIBTable2* t : {&Time1Table, &Time2Table})
        t->declareField(QStringLiteral("ADJUST")).setDisplayFormat(QStringLiteral("0.00"));

    QStringList chartFloats{QStringLiteral("JULIANDAY"), QStringLiteral("ADJUST"), QStringLiteral("LONGITUDE"),
                            QStringLiteral("LATITUDE"), QStringLiteral("SIDERAL_T")};
    for (int i = 1; i <= 24; ++i)
        chartFloats << QStringLiteral("P%1").arg(i);
    for (const QString& f : chartFloats)
        ChartTable.declareField(f).setDisplayFormat(QStringLiteral("0.00"));
}

QString TData::CitySearchKey(const QString& value)
{
    // A leading "St"/"Ste" with a point, blank or hyphen is read as
    // "Saint"/"Sainte"; then blanks, hyphens, apostrophes and points are
    // dropped, so "St Johns" meets "St. John's" and "Saint Johns", "Fort
    // Lamy" meets "Fort-Lamy" and "N Djamena" meets "N'Djamena". The CITY_KEY
    // index of the atlas is this expression on CITY: keep the two alike.
    QString key = QStringLiteral("case when upper(substring(%1 from 1 for 4)) in ('STE.', 'STE ', 'STE-') "
                                 "then 'Sainte' || substring(%1 from 5) "
                                 "when upper(substring(%1 from 1 for 3)) in ('ST.', 'ST ', 'ST-') "
                                 "then 'Saint' || substring(%1 from 4) else %1 end")
                      .arg(value);
    for (const char* mark : {" ", "-", "''", "\u2019", "\u2018", "`", "."})
        key = QStringLiteral("replace(%1, '%2', '')").arg(key, QString::fromUtf8(mark));
    return QStringLiteral("cast(%1 as varchar(60) character set utf8) collate unicode_ci_ai").arg(key);
}

QString TData::CityKeyIndexStatement()
{
    return QStringLiteral("CREATE INDEX CITY_KEY ON CITY COMPUTED BY (%1)").arg(CitySearchKey(QStringLiteral("CITY")));
}

void TData::AddCityKeyIndex()
{
    // Without it every keystroke of the search reads the whole atlas.
    if (!atlasesIndexed_.contains(AstroDatabase.databaseName())) {
        atlasesIndexed_.insert(AstroDatabase.databaseName());
        AddMissingIndex(AstroDatabase, QStringLiteral("CITY_KEY"), QStringLiteral("CITY"), CityKeyIndexStatement());
    }
}

QString TData::CityNameCondition(const QString& column)
{
    return CitySearchKey(column) + QStringLiteral(" starting with ")
           + CitySearchKey(QStringLiteral("cast(:city as varchar(200))"));
}

QString TData::CitySelSql()
{
    static const QStringList lines{
        QStringLiteral("SELECT "),
        QStringLiteral("p.CITY as ncity, "),
        QStringLiteral("p.COUNTRY,"),
        QStringLiteral("("),
        QStringLiteral("    SELECT b.COUNTRY"),
        QStringLiteral("    FROM COUNTRY b"),
        QStringLiteral("    where b.CODE=p.COUNTRY and b.LANGUAGE=1"),
        QStringLiteral("    rows 1"),
        QStringLiteral(") as ncountry,"),
        QStringLiteral("p.STATE,"),
        QStringLiteral("("),
        QStringLiteral("    SELECT c.STATE"),
        QStringLiteral("    FROM STATE c"),
        QStringLiteral("    where c.CODE=p.STATE and c.COUNTRY=p.COUNTRY"),
        QStringLiteral("    rows 1"),
        QStringLiteral(") as nstate,"),
        QStringLiteral("p.LATITUDE as nlat, "),
        QStringLiteral("p.LONGITUDE as nlong,"),
        QStringLiteral("p.ROWKEY"),
        // The search key's index gives the first rows in its order without reading
        // every match (a two-letter text matches up to 9,000 rows); the
        // places of a name stand together in it, so sorting its first 500
        // rows again gives the first 201 of the order below.
        QStringLiteral("FROM ("),
        // Rows whose names are equal but for accents and case ("Brunn",
        // "Brünn (Brno)") share one name to sort by: the sort alone sets
        // them apart by their accents, while equality groups them.
        QStringLiteral("  SELECT f.*, min(f.FOUND) over (partition by f.FOUND) as NAMEKEY"),
        QStringLiteral("  FROM ("),
        QStringLiteral("    SELECT a.CITY, a.COUNTRY, a.STATE, a.LATITUDE, a.LONGITUDE, a.RDB$DB_KEY as ROWKEY,"),
        // The name before the bracket that ends a row, so a place found by
        // another name ("Madras (Chennai)") is listed among the places of
        // that name.
        // Read as the search reads it, so "St. John's" and "Saint Johns" are
        // one name, listed the largest place first.
        QStringLiteral("    ") + CitySearchKey(QStringLiteral(
            "case when right(a.CITY, 1) = ')' and position(' (' in a.CITY) > 1 "
            "then left(a.CITY, char_length(a.CITY) - position('( ' in reverse(a.CITY)) - 1) else a.CITY end"))
            + QStringLiteral(" as FOUND"),
        QStringLiteral("    FROM CITY a"),
        QStringLiteral("    where ") + CityNameCondition(QStringLiteral("a.CITY")),
        // The localities editor's country filter; no country for the pickers.
        QStringLiteral("    and (cast(:country as integer) is null or a.COUNTRY = :country)"),
        QStringLiteral("    order by ") + CitySearchKey(QStringLiteral("a.CITY")),
        QStringLiteral("    rows 500"),
        QStringLiteral("  ) f"),
        QStringLiteral(") p"),
        // Rows of an equal name in the order they were loaded, the largest
        // place first: the row's record number (the key's last four bytes,
        // least significant first).
        QStringLiteral("order by p.NAMEKEY, reverse(substring(p.ROWKEY from 5 for 4))"),
        QStringLiteral("rows 201"),
    };
    return lines.join(QLatin1Char('\n'));
}

std::vector<TIBTable2*> TData::Tables()
{
    std::vector<TIBTable2*> out;
    for (const TableDesign& d : kTables)
        out.push_back(&(this->*d.table));
    return out;
}

void TData::SetDatabaseFolder(const QString& folder)
{
    QString dir = folder;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    AstroDatabase.setDatabaseName(dir + QStringLiteral("astro.adb"));
    ChartDatabase.setDatabaseName(dir + QStringLiteral("charts.adb"));
    AnaDatabase.setDatabaseName(dir + QStringLiteral("analysis.adb"));
    LangDatabase.setDatabaseName(dir + QStringLiteral("language.adb"));
}

void TData::ActivateTables()
{
    for (TIBTable2* t : Tables()) {
        try {
            t->open();
        } catch (const std::exception&) {
            // The chart table to use comes from the options, with its own
            // fallback and message when it opens at start-up.
            if (t != &ChartTable)
                throw;
        }
    }
}

void TData::EndAtlasTransaction(bool Commit)
{
    struct Reopen {
        TIBTable2* table;
        QByteArray key;
    };
    std::vector<Reopen> reopen;
    for (TIBTable2* t : {&CityTable, &CountryTable, &StateTable, &Time1Table, &Time2Table})
        if (t->active())
            reopen.push_back({t, t->dbKey()});
    if (Commit)
        AstroTrans.commit();
    else
        AstroTrans.rollback();
    for (const Reopen& r : reopen) {
        r.table->open();
        r.table->locateKey(r.key);
    }
}

void TData::DateFormat(const QString& F)
{
    for (TIBTable2* t : {&Time1Table, &Time2Table, &ChartTable})
        t->declareField(QStringLiteral("DT")).setDisplayFormat(F);
}

void TData::SetLanguage(const tTextSource& Texts)
{
    for (const Label& l : kLabels)
        (this->*l.table).declareField(QString::fromLatin1(l.field)).setDisplayLabel(Texts.GetString(l.text));
    // The place pickers' list would otherwise be headed by the query's own column names.
    const std::pair<const char*, int> picked[] = {{"NCITY", 242}, {"NSTATE", 249}, {"NCOUNTRY", 241}};
    for (const auto& [field, text] : picked)
        CitySelQuery.declareField(QString::fromLatin1(field)).setDisplayLabel(Texts.GetString(text));
    placeTexts_ = {Texts.GetString(TEXT_RANGE_DEGREES_MINUTES), Texts.GetString(TEXT_RANGE_HOURS_MINUTES), Texts.GetString(TEXT_RANGE_ZONE_OR_CODE)};
}

void TData::CheckPlaces(const fb::FbDataSet& table) const
{
    static constexpr PlaceColumn city[] = {{"LATITUDE", PlaceQuantity::Latitude},
                                           {"LONGITUDE", PlaceQuantity::Longitude}};
    static constexpr PlaceColumn chart[] = {{"LATITUDE", PlaceQuantity::Latitude},
                                            {"LONGITUDE", PlaceQuantity::Longitude},
                                            {"ADJUST", PlaceQuantity::ZoneOffset}};
    static constexpr PlaceColumn period[] = {{"ADJUST", PlaceQuantity::ZoneOffset}};
    static constexpr PlaceColumn changeover[] = {{"ADJUST", PlaceQuantity::ZoneOffsetOrCode},
                                                 {"TM", PlaceQuantity::ClockTime}};
    std::span<const PlaceColumn> columns;
    if (&table == &CityTable)
        columns = city;
    else if (&table == &ChartTable)
        columns = chart;
    else if (&table == &Time1Table)
        columns = period;
    else if (&table == &Time2Table)
        columns = changeover;
    CheckPlaceColumns(table, columns, placeTexts_);
}

void TData::CheckChartTexts(const fb::FbDataSet& table)
{
    for (const char* column : {"NAME", "FIRSTNAME", "COMMENT", "REFERENCE", "BIRTHPLACE"}) {
        const fb::DataField* field = table.findField(QLatin1String(column));
        if (!field || field->index() < 0 || field->isNull())
            continue;
        if (const QString why = controlCharacterRefusal(field->displayLabel(), field->asString()); !why.isEmpty())
            throw SelvantaError(why);
    }
}

void TData::LanguageNames(QStringList& List)
{
    // Only the name rows: language 0 also holds texts shared by every language.
    fb::FbStatement st(LangTrans);
    st.setSql(QStringLiteral("select text from language where language=0 and typ=0 and num>0 order by num"));
    st.execute();
    while (st.fetch())
        List << st.value(0).toString();
}

// The keys are bound, not pasted into the text.
bool TData::ValuesLocate(int32_t Section, int32_t Typ, int32_t P1, int32_t P2, int32_t Asp)
{
    ValueSQL.close();
    ValueSQL.setSql(kValueSql);
    ValueSQL.setNamedParam(QStringLiteral("section"), Section);
    ValueSQL.setNamedParam(QStringLiteral("typ"), Typ);
    ValueSQL.setNamedParam(QStringLiteral("planet1"), P1);
    ValueSQL.setNamedParam(QStringLiteral("planet2"), P2);
    ValueSQL.setNamedParam(QStringLiteral("aspect"), Asp);
    ValueSQL.execute();
    return ValueSQL.fetch();
}

void TData::ValuesFill(std::span<int32_t> V)
{
    if (V.size() < 8)
        throw RangeError(QStringLiteral("ValuesFill needs room for eight values"));
    for (int i = 1; i <= 8; ++i)
        V[i - 1] = ValueSQL.value(4 + i).toInt();
}

}  // namespace selvanta
