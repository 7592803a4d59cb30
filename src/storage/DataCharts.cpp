// The data module's chart rows, chart tables and PLANETS readers.
#include "storage/Data.h"

#include "calc/Calc2.h"
#include "model/Chart.h"
#include "model/ChartInputs.h"
#include "model/Error.h"
#include "model/Planet.h"
#include "platform/FbStatement.h"
#include "storage/ChartTableSql.h"
#include "storage/PlanetRows.h"

#include <QDate>
#include <QTime>

namespace selvanta {

namespace {

int intOf(const fb::DataField& f) { return f.isNull() ? 0 : f.asInteger(); }
double floatOf(const fb::DataField& f) { return f.isNull() ? 0.0 : f.asFloat(); }
QString textOf(const fb::DataField& f) { return f.isNull() ? QString() : f.asString(); }

// The chart row's columns LoadChart and UnloadChart use, in this order.
enum ChartColumn {
    C_IDX, C_NAME, C_FIRSTNAME, C_COMMENT, C_REFERENCE, C_BIRTHPLACE, C_ZODIAC, C_CHARTTYPE, C_HOUSETYPE, C_SEX,
    C_JULIANCAL, C_JULIANDAY, C_COUNTRY, C_STATE, C_DT, C_TM, C_ADJUST, C_LONGITUDE, C_LATITUDE, C_SIDERAL_T,
    C_P1, C_R1 = C_P1 + 24, C_COUNT = C_R1 + 12
};

const QStringList& chartColumnNames()
{
    static const QStringList names = [] {
        QStringList n{"IDX", "NAME", "FIRSTNAME", "COMMENT", "REFERENCE", "BIRTHPLACE", "ZODIAC", "CHARTTYPE",
                      "HOUSETYPE", "SEX", "JULIANCAL", "JULIANDAY", "COUNTRY", "STATE", "DT", "TM", "ADJUST",
                      "LONGITUDE", "LATITUDE", "SIDERAL_T"};
        for (int i = 1; i <= 24; ++i)
            n << QStringLiteral("P%1").arg(i);
        for (int i = 1; i <= 12; ++i)
            n << QStringLiteral("R%1").arg(i);
        return n;
    }();
    return names;
}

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
    Chart.INDEX = intOf(ChartField(C_IDX));
    Chart.NAME = textOf(ChartField(C_NAME));
    Chart.FIRSTNAME = textOf(ChartField(C_FIRSTNAME));
    Chart.COMMENT = textOf(ChartField(C_COMMENT));
    Chart.REF = textOf(ChartField(C_REFERENCE));
    Chart.BIRTHPLACE = textOf(ChartField(C_BIRTHPLACE));
    Chart.ZODIAC = intOf(ChartField(C_ZODIAC));
    Chart.CHARTTYPE = intOf(ChartField(C_CHARTTYPE));
    Chart.HOUSETYPE = intOf(ChartField(C_HOUSETYPE));
    Chart.SEX = intOf(ChartField(C_SEX)) != 0;
    Chart.JULIAN = intOf(ChartField(C_JULIANCAL)) != 0;
    Chart.JULIANDAY = floatOf(ChartField(C_JULIANDAY));
    Chart.COUNTRY = intOf(ChartField(C_COUNTRY));
    Chart.STATE = intOf(ChartField(C_STATE));
    const QDate d = ChartField(C_DT).value().toDate();
    const QTime tm = ChartField(C_TM).value().toTime();
    Chart.DT = TDT::fromFields(d.year(), d.month(), d.day(), tm.hour(), tm.minute());  // seconds dropped
    Chart.ADJUST = floatOf(ChartField(C_ADJUST));
    Chart.LG = floatOf(ChartField(C_LONGITUDE));
    Chart.LT = floatOf(ChartField(C_LATITUDE));
    Chart.ST = floatOf(ChartField(C_SIDERAL_T));
    CheckChartInputs(Chart);
}

void TData::UnloadChart(tChart& Chart)
{
    auto set = [this](int c, const QVariant& v) { ChartField(c).setValue(v); };
    set(C_NAME, Chart.NAME);
    set(C_FIRSTNAME, Chart.FIRSTNAME);
    set(C_COMMENT, Chart.COMMENT);
    set(C_REFERENCE, Chart.REF);
    set(C_JULIANCAL, Chart.JULIAN ? 1 : 0);
    set(C_ZODIAC, Chart.ZODIAC != 0 ? 1 : 0);
    set(C_BIRTHPLACE, Chart.BIRTHPLACE);
    set(C_CHARTTYPE, Chart.CHARTTYPE);
    set(C_HOUSETYPE, Chart.HOUSETYPE);
    set(C_JULIANDAY, Chart.JULIANDAY);
    set(C_COUNTRY, Chart.COUNTRY);
    set(C_STATE, Chart.STATE);
    set(C_SEX, Chart.SEX ? 1 : 0);
    const QDate d(Chart.DT.YEAR, Chart.DT.MONTH, Chart.DT.DAY);
    if (!d.isValid())
        throw ConvertError(QStringLiteral("%1 is not a valid date").arg(Chart.DT.YEAR * 10000 + Chart.DT.MONTH * 100 + Chart.DT.DAY));
    set(C_DT, d);
    set(C_TM, QTime(Chart.DT.HOUR, Chart.DT.MIN, 0));
    set(C_ADJUST, Chart.ADJUST);
    set(C_LONGITUDE, Chart.LG);
    set(C_LATITUDE, Chart.LT);
    set(C_SIDERAL_T, Chart.ST);
    for (int i = 1; i <= 12; ++i)
        set(C_P1 + i - 1, Chart.GetPlanetLG(i));
    for (int i = 1; i <= 12; ++i)
        set(C_P1 + i + 11, Chart.GetHouseLG(i));
    for (int i = 1; i <= 12; ++i) {
        const tPlanet* p = Chart.GetPlanet(i);
        set(C_R1 + i - 1, p && p->RETRO ? 1 : 0);
    }
    // The row's key comes from the insert itself (PostChart); a key guessed
    // from the generator before the insert could later overwrite another row.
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

bool TData::CreateChartTable(const QString& Table)
{
    const QString name = normalizedChartTableName(Table);
    if (name.isEmpty())
        return false;
    try {
        // One transaction for table, generator and trigger: all or nothing.
        if (ChartTrans.inTransaction())
            ChartTrans.commit();
        ChartTrans.start();
        for (const QString& sql : chartTableStatements(name)) {
            ChartSQL.setSql(sql);
            ChartSQL.execute();
        }
        ChartSQL.free();
        ChartTrans.commit();
        TIBTable2::ForgetMetadata();
        return true;
    } catch (const std::exception&) {
        ChartSQL.free();
        if (ChartTrans.inTransaction())
            ChartTrans.rollback();
        return false;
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
    // Every row of the table: the dialogs' filter and the row limit are set
    // aside for the walk and put back afterwards.
    ChartTable.close();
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
        try {
            LoadChart(chart);
            Compute.Calc_Chart(chart);
        } catch (const std::exception&) {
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
