// The data module's chart rows, chart tables and PLANETS readers.
#include "storage/Data.h"

#include "calc/Calc2.h"
#include "model/Chart.h"
#include "model/ChartInputs.h"
#include "model/Error.h"
#include "model/Planet.h"
#include "platform/FbStatement.h"
#include "storage/ChartColumns.h"
#include "storage/ChartRecalc.h"
#include "storage/ChartTableSql.h"
#include "storage/PlanetRows.h"

#include <QDate>
#include <QDebug>
#include <QTime>

namespace selvanta {

namespace {

int intOf(const fb::DataField& f) { return f.isNull() ? 0 : f.asInteger(); }
double floatOf(const fb::DataField& f) { return f.isNull() ? 0.0 : f.asFloat(); }
QString textOf(const fb::DataField& f) { return f.isNull() ? QString() : f.asString(); }

// The open chart table's current row, read through its fields.
class CurrentChartRow : public ChartRowValues {
public:
    explicit CurrentChartRow(std::function<fb::DataField&(int)> field) : field_(std::move(field)) {}
    QVariant value(int column) const override { return field_(column).value(); }
    fb::FieldType type(int column) const override { return field_(column).dataType(); }

private:
    std::function<fb::DataField&(int)> field_;
};

}  // namespace

fb::DataField& TData::ChartField(int c)
{
    if (chartFields_.empty())
        chartFields_.assign(C_COUNT, nullptr);
    fb::DataField*& f = chartFields_[static_cast<size_t>(c)];
    if (!f)
        f = &ChartTable.fieldByName(chartColumnNames()[c]);
    return *f;
}

bool TData::LocateChartRow(int32_t Index)
{
    // Keys start at 1; 0 and -1 stand for "no saved chart".
    if (Index < 1)
        return false;
    TIBTable2& t = ChartTable;
    if (!t.active())
        t.open();
    // By key on the server: the row may lie past the row limit or far down a
    // long table, and reading up to it would cost time and memory.
    return t.LocateByPrimaryKey(Index);
}

void TData::LoadChart(tChart& Chart)
{
    loadChartRow(Chart, CurrentChartRow([this](int c) -> fb::DataField& { return ChartField(c); }));
}

void TData::UnloadChart(tChart& Chart)
{
    unloadChartRow(Chart, [this](int c, const QVariant& v) { ChartField(c).setValue(v); });
}

int32_t TData::PostChart(tChart& Chart)
{
    const bool inserting = ChartTable.state() == fb::DataSetState::Insert;
    ChartTable.post();
    if (inserting)
        Chart.INDEX = intOf(ChartField(C_IDX));
    // A chart reported saved must survive a crash; retaining keeps the open
    // tables where they are.
    ChartTrans.commitRetaining();
    return Chart.INDEX;
}

// A creation killed while its commit built the table leaves the table's
// pages registered under the table number the engine hands out next, the
// killed primary key in their index root, and nothing else of it: the next
// creation, whatever its names, then fails ("cannot create index"). A table
// without indexes takes such a number harmlessly and, dropped, frees its
// pages; the chart table then gets a fresh number. Each round passes one
// number (a creation killed again leaves the next one).
void TData::PassStaleTableNumbers()
{
    const QString taker = QStringLiteral("STALE$PAGES");  // no chart table name holds a "$"
    const auto run = [this](const QString& sql) {
        fb::FbStatement s(ChartTrans);
        s.setSql(sql);
        s.execute();
        s.free();
        ChartTrans.commit();
    };
    for (int round = 0; round < 16; ++round) {
        bool stale = false;
        bool taken = false;
        {
            fb::FbStatement s(ChartTrans);
            s.setSql(QStringLiteral("select (select count(*) from RDB$PAGES p where p.RDB$RELATION_ID >= "
                                    "d.RDB$RELATION_ID), (select count(*) from RDB$RELATIONS r where "
                                    "r.RDB$RELATION_NAME = ?) from RDB$DATABASE d"));
            s.setParam(0, taker);
            s.execute();
            if (s.fetch()) {
                stale = s.value(0).toInt() > 0;
                taken = s.value(1).toInt() > 0;
            }
            s.free();
            ChartTrans.commit();
        }
        if (!stale && !taken)
            return;
        if (!taken)
            run(QStringLiteral("create table ") + taker + QStringLiteral(" (X integer)"));
        run(QStringLiteral("drop table ") + taker);
    }
}

bool TData::CreateChartTable(const QString& Table, QString* why)
{
    const QString name = normalizedChartTableName(Table);
    if (name.isEmpty())
        return false;
    try {
        // One transaction for table, generator and trigger: all or nothing.
        if (ChartTrans.inTransaction())
            ChartTrans.commit();
        PassStaleTableNumbers();
        ChartTrans.start();
        for (const QString& sql : chartTableStatements(name)) {
            ChartSQL.setSql(sql);
            ChartSQL.execute();
        }
        ChartSQL.free();
        ChartTrans.commit();
        TIBTable2::ForgetMetadata();
        return true;
    } catch (const std::exception& e) {
        if (why)
            *why = chartTableCreateFailure(name, QString::fromUtf8(e.what()));
        ChartSQL.free();
        if (ChartTrans.inTransaction())
            ChartTrans.rollback();
        return false;
    }
}

void TData::AddChartNameIndex()
{
    const QString name = normalizedChartTableName(ChartTable.TableName());
    const QString key = ChartDatabase.databaseName() + QLatin1Char('|') + name;
    if (name.isEmpty() || chartTablesIndexed_.contains(key))
        return;
    chartTablesIndexed_.insert(key);
    AddMissingIndex(ChartDatabase, chartNameIndexName(name), name, chartNameIndexStatement(name));
}

void TData::AddMissingIndex(fb::FbDatabase& db, const QString& index, const QString& table, const QString& statement)
{
    // Its own transaction: the other transactions' work stays as it is. The
    // index only makes the table faster, so a file that cannot take it (read
    // only, or no such table) opens as before.
    fb::FbTransaction tr(db);
    try {
        fb::FbStatement s(tr);
        s.setSql(QStringLiteral("select count(*) from RDB$INDICES where RDB$INDEX_NAME = ? and RDB$RELATION_NAME = ?"));
        s.setParam(0, index);
        s.setParam(1, table);
        s.execute();
        if (s.fetch() && s.value(0).toInt() == 0) {
            // Seconds for a long table, before any window shows.
            struct Told {
                const std::function<void(bool)>& tell;
                explicit Told(const std::function<void(bool)>& t) : tell(t)
                {
                    if (tell)
                        tell(true);
                }
                ~Told()
                {
                    if (tell)
                        tell(false);
                }
            } told(LongWork);
            s.setSql(statement);
            s.execute();
        }
        s.free();
        tr.commit();
    } catch (const std::exception& e) {
        if (tr.inTransaction())
            tr.rollback();
        qWarning().noquote() << "The table" << table << "keeps no index" << index << ":" << e.what();
    }
}

void TData::PostChartEdit()
{
    if (ChartTable.active())
        ChartTable.checkBrowseMode();
}

QStringList TData::ChartTableNames()
{
    return ChartDatabase.tableNames();
}

void TData::DropChartTable(const QString& Table)
{
    const QString name = normalizedChartTableName(Table);
    if (name.isEmpty())
        throw SelvantaError(QStringLiteral("\"%1\" is not a chart table name.").arg(Table));
    if (name == QLatin1String("CHARTS"))
        throw SelvantaError(QStringLiteral("The chart table CHARTS cannot be deleted."));
    if (name == normalizedChartTableName(ChartTable.TableName()))
        throw SelvantaError(
            QStringLiteral("The chart table %1 is in use: select another chart table before deleting it.").arg(name));
    try {
        if (ChartTrans.inTransaction())
            ChartTrans.commit();
        ChartTrans.start();
        ChartSQL.setSql(QStringLiteral("select count(*) from RDB$GENERATORS where RDB$GENERATOR_NAME = ?"));
        ChartSQL.setParam(0, QStringLiteral("SEQ") + name);
        ChartSQL.execute();
        const bool generator = ChartSQL.fetch() && ChartSQL.value(0).toInt() > 0;
        // The trigger goes with its table; the generator must go too, or the
        // name could never be created again.
        ChartSQL.setSql(QStringLiteral("drop table ") + name);
        ChartSQL.execute();
        if (generator) {
            ChartSQL.setSql(QStringLiteral("drop generator SEQ") + name);
            ChartSQL.execute();
        }
        ChartSQL.free();
        ChartTrans.commit();
    } catch (...) {
        ChartSQL.free();
        if (ChartTrans.inTransaction())
            ChartTrans.rollback();
        throw;
    }
    TIBTable2::ForgetMetadata();
}

void TData::DeleteFilteredCharts()
{
    TIBTable2& t = ChartTable;
    if (t.active())
        t.checkBrowseMode();
    const QString where = t.Filtered() ? t.Filter().trimmed() : QString();
    const QString table = normalizedChartTableName(t.TableName());
    if (table.isEmpty())
        throw SelvantaError(QStringLiteral("\"%1\" is not a chart table name.").arg(t.TableName()));
    QString sql = QStringLiteral("delete from ") + table;
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    t.close();
    fb::FbStatement s(ChartTrans);
    s.setSql(sql);
    // The filter's typed values stay bound, as in the table's own select.
    for (int i = 0; i < s.paramNames().size(); ++i)
        s.setParam(i, t.param(s.paramNames()[i]));
    s.execute();
    ChartTrans.commitRetaining();
    t.SetFiltered(false);
    t.open();
}

void TData::RecalcAll()
{
    ChartTable.close();
    ChartRecalc walk(ChartTable, ChartTrans);
    if (walk.start()) {
        walk.run(Compute);
        return;
    }
    RecalcAllThroughTable();
}

void TData::RecalcAllThroughTable()
{
    // Every row of the table: the dialogs' filter and the row limit are set
    // aside for the walk and put back afterwards.
    const QString savedFilter = ChartTable.Filter();
    const bool savedFiltered = ChartTable.Filtered();
    const int32_t savedRows = ChartTable.Rows();
    struct Restore {
        TIBTable2& t;
        QString filter;
        bool filtered;
        int32_t rows;
        bool reread;
        ~Restore()
        {
            t.close();
            t.SetFilterText(filter);
            t.SetFiltered(filtered);
            t.SetRows(rows);
            t.setRereadAfterUpdate(reread);
        }
    } restore{ChartTable, savedFilter, savedFiltered, savedRows, ChartTable.rereadAfterUpdate()};
    ChartTable.SetFiltered(false);
    ChartTable.SetRows(0);
    // Each row is left as soon as it is written and the table closes at the
    // end: reading a row back would show its values to no one.
    ChartTable.setRereadAfterUpdate(false);

    tChart chart;
    ChartTable.open();
    ChartTable.first();
    while (!ChartTable.eof()) {
        bool computed = false;
        try {
            LoadChart(chart);
            // A place its post would refuse leaves the row as the statements' walk does.
            if (ChartPlaceFits(chart.LT, chart.LG, chart.ADJUST)) {
                Compute.Calc_Chart(chart);
                computed = true;
            }
        } catch (const std::exception&) {
        }
        if (!computed) {
            ChartTable.next();  // a row that cannot be computed stays as it is
            continue;
        }
        ChartTable.edit();
        try {
            UnloadChart(chart);
        } catch (const std::exception&) {
            ChartTable.cancel();  // a half-written row is never posted
        }
        ChartTable.next();  // posts the edited row
    }
}

void TData::FillChartPlanets(tChart& Chart)
{
    TIBTable2& t = PlanetTable;
    if (!t.active())
        t.open();
    t.first();
    while (!t.eof() && intOf(t.fieldByName(QStringLiteral("NUM"))) <= 0)
        t.next();
    while (!t.eof()) {
        const int32_t num = intOf(t.fieldByName(QStringLiteral("NUM")));
        tPlanet& p = Chart.AddPlanet(num);
        p.SHOWPLANET = intOf(t.fieldByName(QStringLiteral("VISIBLE"))) != 0;
        p.FSHOWASPECT = intOf(t.fieldByName(QStringLiteral("ASPECTS"))) != 0;
        p.CALCTYPE = num >= 33 ? intOf(t.fieldByName(QStringLiteral("TYP"))) : CALC_STORED;
        p.SetLong(floatOf(t.fieldByName(QStringLiteral("LONGITUDE"))));
        p.LAT = floatOf(t.fieldByName(QStringLiteral("LATITUDE")));
        p.PLUS1 = intOf(t.fieldByName(QStringLiteral("PLUS1")));
        p.PLUS2 = intOf(t.fieldByName(QStringLiteral("PLUS2")));
        p.MINUS1 = intOf(t.fieldByName(QStringLiteral("MINUS")));
        p.DIVIDER = intOf(t.fieldByName(QStringLiteral("DIVIDER")));
        p.VALUE = floatOf(t.fieldByName(QStringLiteral("VAL")));
        p.LINEOFFSET = intOf(t.fieldByName(QStringLiteral("OFFSET")));
        p.FONTCHAR = textOf(t.fieldByName(QStringLiteral("FONTCHAR")));
        p.FONTNAME = textOf(t.fieldByName(QStringLiteral("FONTNAME")));
        p.FONTSIZE = intOf(t.fieldByName(QStringLiteral("FONTSIZE")));
        p.FCOLOR[0] = static_cast<uint32_t>(intOf(t.fieldByName(QStringLiteral("COLORNATAL"))));
        p.FCOLOR[1] = static_cast<uint32_t>(intOf(t.fieldByName(QStringLiteral("COLORUPPER"))));
        p.FCOLOR[2] = static_cast<uint32_t>(intOf(t.fieldByName(QStringLiteral("COLORLOWER"))));
        p.FLINEWIDTH = intOf(t.fieldByName(QStringLiteral("LINEWIDTH")));
        t.next();
    }
}

void TData::FillOptionList(std::vector<tOptionItem>& OptionList)
{
    PlanetRows(PlanetTable).FillOptionList(OptionList);
}

void TData::FillPlanetList(std::vector<tOptionItem>& PlanetList)
{
    PlanetRows(PlanetTable).FillPlanetList(PlanetList);
}

}  // namespace selvanta
