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

}  // namespace

bool TData::LocateChartRow(int32_t Index)
{
    // Keys start at 1; 0 and -1 stand for "no saved chart".
    if (Index < 1)
        return false;
    TIBTable2& t = ChartTable;
    if (!t.active())
        t.open();
    if (t.locate(QStringLiteral("IDX"), Index))
        return true;
    const int32_t limit = t.Rows();
    if (limit == 0)
        return false;
    // The row may lie past the limit: a save would otherwise add it again.
    t.close();
    t.SetRows(0);
    t.open();
    t.SetRows(limit);
    return t.locate(QStringLiteral("IDX"), Index);
}

void TData::LoadChart(tChart& Chart)
{
    TIBTable2& t = ChartTable;
    Chart.INDEX = intOf(t.fieldByName(QStringLiteral("IDX")));
    Chart.NAME = textOf(t.fieldByName(QStringLiteral("NAME")));
    Chart.FIRSTNAME = textOf(t.fieldByName(QStringLiteral("FIRSTNAME")));
    Chart.COMMENT = textOf(t.fieldByName(QStringLiteral("COMMENT")));
    Chart.REF = textOf(t.fieldByName(QStringLiteral("REFERENCE")));
    Chart.BIRTHPLACE = textOf(t.fieldByName(QStringLiteral("BIRTHPLACE")));
    Chart.ZODIAC = intOf(t.fieldByName(QStringLiteral("ZODIAC")));
    Chart.CHARTTYPE = intOf(t.fieldByName(QStringLiteral("CHARTTYPE")));
    Chart.HOUSETYPE = intOf(t.fieldByName(QStringLiteral("HOUSETYPE")));
    Chart.SEX = intOf(t.fieldByName(QStringLiteral("SEX"))) != 0;
    Chart.JULIAN = intOf(t.fieldByName(QStringLiteral("JULIANCAL"))) != 0;
    Chart.JULIANDAY = floatOf(t.fieldByName(QStringLiteral("JULIANDAY")));
    Chart.COUNTRY = intOf(t.fieldByName(QStringLiteral("COUNTRY")));
    Chart.STATE = intOf(t.fieldByName(QStringLiteral("STATE")));
    const QDate d = t.fieldByName(QStringLiteral("DT")).value().toDate();
    const QTime tm = t.fieldByName(QStringLiteral("TM")).value().toTime();
    Chart.DT = TDT::fromFields(d.year(), d.month(), d.day(), tm.hour(), tm.minute());  // seconds dropped
    Chart.ADJUST = floatOf(t.fieldByName(QStringLiteral("ADJUST")));
    Chart.LG = floatOf(t.fieldByName(QStringLiteral("LONGITUDE")));
    Chart.LT = floatOf(t.fieldByName(QStringLiteral("LATITUDE")));
    Chart.ST = floatOf(t.fieldByName(QStringLiteral("SIDERAL_T")));
    CheckChartInputs(Chart);
}

void TData::UnloadChart(tChart& Chart)
{
    TIBTable2& t = ChartTable;
    auto set = [&t](const char* name, const QVariant& v) { t.fieldByName(QString::fromLatin1(name)).setValue(v); };
    set("NAME", Chart.NAME);
    set("FIRSTNAME", Chart.FIRSTNAME);
    set("COMMENT", Chart.COMMENT);
    set("REFERENCE", Chart.REF);
    set("JULIANCAL", Chart.JULIAN ? 1 : 0);
    set("ZODIAC", Chart.ZODIAC != 0 ? 1 : 0);
    set("BIRTHPLACE", Chart.BIRTHPLACE);
    set("CHARTTYPE", Chart.CHARTTYPE);
    set("HOUSETYPE", Chart.HOUSETYPE);
    set("JULIANDAY", Chart.JULIANDAY);
    set("COUNTRY", Chart.COUNTRY);
    set("STATE", Chart.STATE);
    set("SEX", Chart.SEX ? 1 : 0);
    const QDate d(Chart.DT.YEAR, Chart.DT.MONTH, Chart.DT.DAY);
    if (!d.isValid())
        throw ConvertError(QStringLiteral("%1 is not a valid date").arg(Chart.DT.YEAR * 10000 + Chart.DT.MONTH * 100 + Chart.DT.DAY));
    set("DT", d);
    set("TM", QTime(Chart.DT.HOUR, Chart.DT.MIN, 0));
    set("ADJUST", Chart.ADJUST);
    set("LONGITUDE", Chart.LG);
    set("LATITUDE", Chart.LT);
    set("SIDERAL_T", Chart.ST);
    for (int i = 1; i <= 12; ++i)
        t.fieldByName(QStringLiteral("P%1").arg(i)).setValue(Chart.GetPlanetLG(i));
    for (int i = 1; i <= 12; ++i)
        t.fieldByName(QStringLiteral("P%1").arg(i + 12)).setValue(Chart.GetHouseLG(i));
    for (int i = 1; i <= 12; ++i) {
        const tPlanet* p = Chart.GetPlanet(i);
        t.fieldByName(QStringLiteral("R%1").arg(i)).setValue(p && p->RETRO ? 1 : 0);
    }
    // The row's key comes from the insert itself (PostChart); a key guessed
    // from the generator before the insert could later overwrite another row.
}

int32_t TData::PostChart(tChart& Chart)
{
    const bool inserting = ChartTable.state() == fb::DataSetState::Insert;
    ChartTable.post();
    if (inserting)
        Chart.INDEX = intOf(ChartTable.fieldByName(QStringLiteral("IDX")));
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
        ~Restore()
        {
            t.close();
            t.SetFilterText(filter);
            t.SetFiltered(filtered);
            t.SetRows(rows);
        }
    } restore{ChartTable, savedFilter, savedFiltered, savedRows};
    ChartTable.SetFiltered(false);
    ChartTable.SetRows(0);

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
