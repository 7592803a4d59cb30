/*
 * Maps a chart to and from the chart table's columns. loadChartRow fills the chart's inputs from a
 * row through DataField's typed conversions. unloadChartRow passes each column it writes, with its
 * value, to the caller's setter. The names list and the ChartColumn enum index the same row, so
 * their orders must stay aligned.
 */
#include "storage/ChartColumns.h"

#include "model/Chart.h"
#include "model/ChartInputs.h"
#include "model/Error.h"
#include "model/Planet.h"
#include "platform/DataField.h"

#include <QDate>
#include <QTime>

namespace selvanta {

const QStringList& chartColumnNames()
{
    static const QStringList names = [] {
        // Twenty input names, then P1 to P24 and R1 to R12: 56 in all, which matches C_COUNT.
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

void loadChartRow(tChart& Chart, const ChartRowValues& Row)
{
    using fb::DataField;
    // Integers and text are read with the field's type, so the conversion follows how the column
    // is declared.
    const auto intOf = [&](int c) { return DataField::integerOf(Row.type(c), Row.value(c)); };
    const auto floatOf = [&](int c) { return DataField::floatOf(Row.value(c)); };
    const auto textOf = [&](int c) { return DataField::stringOf(Row.type(c), Row.value(c)); };
    Chart.INDEX = intOf(C_IDX);
    Chart.NAME = textOf(C_NAME);
    Chart.FIRSTNAME = textOf(C_FIRSTNAME);
    Chart.COMMENT = textOf(C_COMMENT);
    Chart.REF = textOf(C_REFERENCE);
    Chart.BIRTHPLACE = textOf(C_BIRTHPLACE);
    Chart.ZODIAC = intOf(C_ZODIAC);
    Chart.CHARTTYPE = chartTypeFromCode(intOf(C_CHARTTYPE));
    Chart.HOUSETYPE = intOf(C_HOUSETYPE);
    Chart.SEX = intOf(C_SEX) != 0;
    Chart.JULIAN = intOf(C_JULIANCAL) != 0;
    Chart.JULIANDAY = floatOf(C_JULIANDAY);
    Chart.COUNTRY = intOf(C_COUNTRY);
    Chart.STATE = intOf(C_STATE);
    const QDate d = Row.value(C_DT).toDate();
    const QTime tm = Row.value(C_TM).toTime();
    Chart.DT = TDT::fromFields(d.year(), d.month(), d.day(), tm.hour(), tm.minute());  // seconds dropped
    Chart.ADJUST = floatOf(C_ADJUST);
    Chart.LG = floatOf(C_LONGITUDE);
    Chart.LT = floatOf(C_LATITUDE);
    Chart.ST = floatOf(C_SIDERAL_T);
    // The inputs are checked only after all of them are filled in.
    CheckChartInputs(Chart);
}

void unloadChartRow(const tChart& Chart, const std::function<void(int column, const QVariant& value)>& set)
{
    set(C_NAME, Chart.NAME);
    set(C_FIRSTNAME, Chart.FIRSTNAME);
    set(C_COMMENT, Chart.COMMENT);
    set(C_REFERENCE, Chart.REF);
    set(C_JULIANCAL, Chart.JULIAN ? 1 : 0);
    set(C_ZODIAC, Chart.ZODIAC != 0 ? 1 : 0);
    set(C_BIRTHPLACE, Chart.BIRTHPLACE);
    set(C_CHARTTYPE, chartTypeCode(Chart.CHARTTYPE));
    set(C_HOUSETYPE, Chart.HOUSETYPE);
    set(C_JULIANDAY, Chart.JULIANDAY);
    set(C_COUNTRY, Chart.COUNTRY);
    set(C_STATE, Chart.STATE);
    set(C_SEX, Chart.SEX ? 1 : 0);
    // The date is built from the chart's parts and checked before it reaches the row. The error
    // joins the parts as digits, so year 1, month 13, day 5 reads 11305. Above, any non-zero
    // zodiac is written as 1.
    const QDate d(Chart.DT.YEAR, Chart.DT.MONTH, Chart.DT.DAY);
    if (!d.isValid())
        throw ConvertError(QStringLiteral("%1 is not a valid date").arg(Chart.DT.YEAR * 10000 + Chart.DT.MONTH * 100 + Chart.DT.DAY));
    set(C_DT, d);
    set(C_TM, QTime(Chart.DT.HOUR, Chart.DT.MIN, 0));
    set(C_ADJUST, Chart.ADJUST);
    set(C_LONGITUDE, Chart.LG);
    set(C_LATITUDE, Chart.LT);
    set(C_SIDERAL_T, Chart.ST);
    // Planets 1 to 12 fill P1 to P12.
    for (int i = 1; i <= 12; ++i)
        set(C_P1 + i - 1, Chart.GetPlanetLG(i));
    // House cusps 1 to 12 fill P13 to P24: for i = 1, C_P1 + 12 is P13.
    for (int i = 1; i <= 12; ++i)
        set(C_P1 + i + 11, Chart.GetHouseLG(i));
    // R1 to R12 flag retrograde planets; a planet that GetPlanet does not return counts as 0.
    for (int i = 1; i <= 12; ++i) {
        const tPlanet* p = Chart.GetPlanet(i);
        set(C_R1 + i - 1, p && p->RETRO ? 1 : 0);
    }
    // The row's key comes from the insert itself (PostChart); a key guessed
    // from the generator before the insert could later overwrite another row.
}

}  // namespace selvanta
