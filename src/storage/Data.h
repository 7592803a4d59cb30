#pragma once

#include "model/PlanetSource.h"
#include "storage/IBTable2.h"
#include "storage/OptionItem.h"
#include "storage/PlaceColumns.h"
#include "platform/DataSource.h"
#include "platform/FbDataSet.h"
#include "platform/FbDatabase.h"
#include "platform/FbStatement.h"
#include "platform/FbTransaction.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace selvanta {

class tTextSource;
class tChart;

// The data module: the four databases, one transaction per database (and a
// second one for help on the language database, and the settings transaction
// beside the atlas one on the astro database), a table dataset per table, the
// locality search, the free statements and a data source per dataset.
// Whatever is still open when it is destroyed is committed.
class TData : public PlanetSource {
public:
    TData();
    ~TData();
    TData(const TData&) = delete;
    TData& operator=(const TData&) = delete;

    // The four files: folder + "astro.adb", "charts.adb", "analysis.adb", "language.adb".
    void SetDatabaseFolder(const QString& folder);

    void ActivateTables();
    void DateFormat(const QString& F);
    void SetLanguage(const tTextSource& Texts);
    // Refuses (RangeError) a latitude, longitude or zone offset of table's
    // current row that no place or zone has. Every post of the atlas and chart
    // tables runs it; an editor may run it before its own close.
    void CheckPlaces(const fb::FbDataSet& table) const;
    // Refuses a control character in a text column of the chart table's
    // current row; every post of that table runs it.
    static void CheckChartTexts(const fb::FbDataSet& table);
    // The refusal texts of impossible coordinates and zones, in the language.
    const PlaceRangeTexts& PlaceTexts() const { return placeTexts_; }
    void LanguageNames(QStringList& List);
    bool ValuesLocate(int32_t Section, int32_t Typ, int32_t P1, int32_t P2, int32_t Asp);
    void ValuesFill(std::span<int32_t> V);  // room for eight values

    // Opens ChartTable when needed and moves it to the row whose IDX is Index,
    // looking past the row limit when the row lies beyond it (the open table
    // then keeps no limit; the next open has it again).
    bool LocateChartRow(int32_t Index);

    // Chart rows and chart tables (ChartTable must be open and positioned).
    void LoadChart(tChart& Chart);
    // Writes Chart into the current row, which the caller put in edit or insert state.
    void UnloadChart(tChart& Chart);
    // Posts the row UnloadChart filled and commits it (retaining: open tables
    // stay); an inserted row gives Chart its IDX. Returns INDEX.
    int32_t PostChart(tChart& Chart);
    // Table, generator and trigger in one transaction; False (with nothing
    // changed) when the name is refused or any statement fails.
    // why, when given, receives what to tell the user of a failure.
    bool CreateChartTable(const QString& Table, QString* why = nullptr);
    // Posts a pending edit of the chart table (an open chart file editor's)
    // before a command closes or moves the table.
    void PostChartEdit();
    // The user tables of the chart database, in name order.
    QStringList ChartTableNames();
    // Drops a chart table with its key generator, both or neither. Refuses a
    // name that is not a chart-table name, CHARTS and the table in use.
    void DropChartTable(const QString& Table);
    // Deletes every row the chart table's filter selects (every row when it
    // is not filtered), past the row limit too; then filtering is off and
    // the table open again.
    void DeleteFilteredCharts();
    void RecalcAll();
    void FillChartPlanets(tChart& Chart) override;
    void FillOptionList(std::vector<tOptionItem>& OptionList);
    void FillPlanetList(std::vector<tOptionItem>& PlanetList);

    // Time-zone lookup and country names, on statements of their own: the
    // atlas tables an editor may be bound to are neither moved, filtered nor closed.
    // A chart without a state (STATE 0) whose place the atlas holds with one
    // takes that state first.
    bool FindAdjust(tChart& Chart);
    QString FindCountry(int32_t Code, int32_t Language);
    // The name of state Code of country Country, as the city search shows it;
    // empty when the atlas has no such state (code 0: no state).
    QString FindState(int32_t Country, int32_t Code);

    // Help page Context in Language, else in English; nothing when neither
    // has it. Read in a short read-only transaction of its own: no
    // transaction stays open on the language file, and the help editor's
    // transaction (HelpTrans) is left alone.
    std::optional<QString> ReadHelpPage(int32_t Language, int32_t Context);

    // Commits or rolls back the atlas transaction. The atlas tables that were
    // open (an ending transaction closes them) are opened again on the row
    // they stood on, so every other open atlas editor keeps its rows.
    void EndAtlasTransaction(bool Commit);

    // The locality search of every place picker: the localities whose name
    // starts with :city, ignoring case, accents, blanks, hyphens, apostrophes
    // and points, "St", "St." and "St-" read as "Saint"; in :country only,
    // unless it is null. Listed by the name a row is found by, the largest
    // place of a name first; ROWKEY is the row's key in CITY.
    static QString CitySelSql();
    // The name condition of that search on column, with its parameter :city.
    static QString CityNameCondition(const QString& column);
    // What the search compares of a name (an SQL expression of value), and
    // the statement that indexes CITY by it.
    static QString CitySearchKey(const QString& value);
    static QString CityKeyIndexStatement();
    // The tables in the order ActivateTables opens them.
    std::vector<TIBTable2*> Tables();

    fb::FbDatabase AstroDatabase{QStringLiteral("astro")};
    fb::FbDatabase AnaDatabase{QStringLiteral("analysis")};
    fb::FbDatabase ChartDatabase{QStringLiteral("charts")};
    fb::FbDatabase LangDatabase{QStringLiteral("language")};

    // The atlas tables (CITY, COUNTRY, STATE, TIME1, TIME2): committed by OK of
    // a locality or of the time-zone editor, rolled back by their Cancel.
    fb::FbTransaction AstroTrans{AstroDatabase};
    // PLANETS, STARS and VAL, with every option setter: committed when a
    // settings dialog closes (and at shut-down), never by an atlas editor.
    fb::FbTransaction SettingsTrans{AstroDatabase};
    fb::FbTransaction AnaTrans{AnaDatabase};
    fb::FbTransaction ChartTrans{ChartDatabase};
    fb::FbTransaction LangTrans{LangDatabase};
    fb::FbTransaction HelpTrans{LangDatabase};

    fb::FbStatement ChartSQL{ChartTrans};
    fb::FbStatement ValueSQL{SettingsTrans};
    fb::FbStatement AnaSQL{AnaTrans};
    fb::FbStatement HelpSQL{HelpTrans};

    TIBTable2 AnaTable{QStringLiteral("AnaTable")};
    TIBTable2 ChartTable{QStringLiteral("ChartTable")};
    TIBTable2 CityTable{QStringLiteral("CityTable")};
    TIBTable2 CountryTable{QStringLiteral("CountryTable")};
    TIBTable2 StateTable{QStringLiteral("StateTable")};
    TIBTable2 PlanetTable{QStringLiteral("PlanetTable")};
    TIBTable2 StarTable{QStringLiteral("StarTable")};
    TIBTable2 Time1Table{QStringLiteral("Time1Table")};
    TIBTable2 Time2Table{QStringLiteral("Time2Table")};
    TIBTable2 ValueTable{QStringLiteral("ValueTable")};
    TIBTable2 LangTable{QStringLiteral("LangTable")};
    TIBTable2 LangEnTable{QStringLiteral("LangEnTable")};
    TIBTable2 HelpTable{QStringLiteral("HelpTable")};
    fb::FbDataSet CitySelQuery{QStringLiteral("CitySelQuery")};

    fb::DataSource AnaSource{QStringLiteral("AnaSource")};
    fb::DataSource ChartSource{QStringLiteral("ChartSource")};
    fb::DataSource CitySource{QStringLiteral("CitySource")};
    fb::DataSource CountrySource{QStringLiteral("CountrySource")};
    fb::DataSource StateSource{QStringLiteral("StateSource")};
    fb::DataSource PlanetSource{QStringLiteral("PlanetSource")};
    fb::DataSource StarSource{QStringLiteral("StarSource")};
    fb::DataSource Time1Source{QStringLiteral("Time1Source")};
    fb::DataSource Time2Source{QStringLiteral("Time2Source")};
    fb::DataSource ValueSource{QStringLiteral("ValueSource")};
    fb::DataSource LangSource{QStringLiteral("LangSource")};
    fb::DataSource LangEnSource{QStringLiteral("LangEnSource")};
    fb::DataSource HelpSource{QStringLiteral("HelpSource")};
    fb::DataSource CitySelSource{QStringLiteral("CitySelSource")};

    // Told true before and false after work that keeps the program busy for
    // seconds with nothing else to show for it: a chart file from before the
    // name index gets that index when its table first opens, an atlas from
    // before the search key CITY_KEY that index. Unset: nobody is told.
    std::function<void(bool busy)> LongWork;

private:
    void DesignTables();
    void DesignFields();
    // ChartTable's field for column number c of chartColumnNames(), looked
    // up by name once: fields live as long as the table.
    fb::DataField& ChartField(int c);
    // RecalcAll through the table dataset, for a table its own statements cannot walk.
    void RecalcAllThroughTable();
    // Gives the chart table about to open its name-order index when a file
    // made before the index lacks it; looked at once per table and file.
    void AddChartNameIndex();
    // Gives CITY the search key's index when an atlas made before it lacks it.
    void AddCityKeyIndex();
    // Creates index on table with statement in a transaction of its own when
    // db lacks it; a file that cannot take it (read only) works as before.
    void AddMissingIndex(fb::FbDatabase& db, const QString& index, const QString& table, const QString& statement);
    // Frees the table numbers a killed creation left pages under (see .cpp).
    void PassStaleTableNumbers();
    // The atlas state of the chart's place: a locality of that name in the
    // chart's country at about its coordinates; 0 when there is none.
    int32_t PlaceState(const tChart& Chart);
    std::vector<fb::DataField*> chartFields_;
    QSet<QString> chartTablesIndexed_;
    QSet<QString> atlasesIndexed_;
    PlaceRangeTexts placeTexts_{QStringLiteral("*920"), QStringLiteral("*921"), QStringLiteral("*922")};

    // The lookups' own statements, prepared once.
    fb::FbStatement AdjustPeriodSQL{AstroTrans};
    fb::FbStatement AdjustChangeSQL{AstroTrans};
    fb::FbStatement CountryNameSQL{AstroTrans};
    fb::FbStatement StateNameSQL{AstroTrans};
    fb::FbStatement PlaceStateSQL{AstroTrans};
};

extern TData* Data;

}  // namespace selvanta
