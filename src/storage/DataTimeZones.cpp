// The data module's time-zone lookup and country names.
#include "storage/Data.h"

#include "model/Chart.h"
#include "model/Numeric.h"

#include <QDate>

#include <cmath>

namespace selvanta {

namespace {

int intOf(const fb::DataField& f) { return f.isNull() ? 0 : f.asInteger(); }

// Dates compared as yyyymmdd numbers: a chart's date may be one the Gregorian
// calendar lacks (1900-02-29 under the every-fourth-year rule).
int64_t dateOf(const fb::DataField& f)
{
    const QDate d = f.value().toDate();
    return d.isValid() ? int64_t{d.year()} * 10000 + d.month() * 100 + d.day() : 0;
}

// An offset outside -16..16 is a code that asks for an estimate from the longitude.
double offsetFromCode(double code, const tChart& Chart, bool& Result)
{
    const int32_t lz = roundEven(Chart.LG / 15.0);  // degrees.minutes divided as they are
    // Any code but 252..254 means the nominal zone, even one beyond 32 bits.
    const double nearest = std::nearbyint(code);
    switch (nearest >= 252 && nearest <= 254 ? static_cast<int>(nearest) : 255) {
    case 252:
        Result = false;
        return lz - 1;
    case 253:
        Result = false;
        return Chart.DT.MONTH >= 4 && Chart.DT.MONTH <= 9 ? lz - 1 : lz;
    case 254: {
        // local mean time, as hours.minutes
        double degInt = 0.0;
        const double degFrac = std::modf(Chart.LG, &degInt);
        const double decimalDeg = degInt + degFrac * 10.0 / 6.0;
        const double h = decimalDeg / 15.0;
        double hInt = 0.0;
        const double hFrac = std::modf(h, &hInt);
        return hInt + hFrac * 6.0 / 10.0;
    }
    default:
        Result = false;
        return lz;
    }
}

}  // namespace

bool TData::FindAdjust(tChart& Chart)
{
    bool Result = false;
    // Filters are set before the tables open, so each table runs one select.
    Time1Table.close();
    Time2Table.close();
    Time1Table.SetFilterText(QStringLiteral("COUNTRY=") + QString::number(Chart.COUNTRY));
    Time1Table.SetFiltered(true);
    Time1Table.open();
    const int64_t D = int64_t{Chart.DT.YEAR} * 10000 + Chart.DT.MONTH * 100 + Chart.DT.DAY;

    const bool WithState = Time1Table.locate(QStringLiteral("COUNTRY;STATE"), {Chart.COUNTRY, Chart.STATE});
    const bool Found = WithState || Time1Table.locate(QStringLiteral("COUNTRY"), Chart.COUNTRY);

    float Base = 0.0f;  // the base offset is held in single precision
    if (Found) {
        auto rowState = [this] { return intOf(Time1Table.fieldByName(QStringLiteral("STATE"))); };
        auto rowDate = [this] { return dateOf(Time1Table.fieldByName(QStringLiteral("DT"))); };
        if (WithState) {
            while (rowState() == Chart.STATE && rowDate() < D && !Time1Table.eof())
                Time1Table.next();
            if (rowState() != Chart.STATE)
                Time1Table.prior();
        } else {
            while (rowDate() < D && !Time1Table.eof())
                Time1Table.next();
        }
        if (rowDate() > D)
            Time1Table.prior();
        Base = static_cast<float>(Time1Table.fieldByName(QStringLiteral("ADJUST")).asFloat());

        Time2Table.SetFilterText(QStringLiteral("TAB=") + QString::number(intOf(Time1Table.fieldByName(QStringLiteral("TAB")))));
        Time2Table.SetFiltered(true);
        Time2Table.open();
        Time2Table.first();
        if (Time2Table.isEmpty()) {
            // A changeover table without rows: the base offset alone.
            Chart.ADJUST = 0.0;
            Result = true;
        } else {
            auto date2 = [this] { return dateOf(Time2Table.fieldByName(QStringLiteral("DT"))); };
            while (!Time2Table.eof() && !(date2() > D))
                Time2Table.next();
            if (date2() > D)
                Time2Table.prior();
            if (date2() == D && intOf(Time2Table.fieldByName(QStringLiteral("TM"))) > Chart.DT.HOUR)
                Time2Table.prior();
            Chart.ADJUST = Time2Table.fieldByName(QStringLiteral("ADJUST")).asFloat();
            Result = intOf(Time2Table.fieldByName(QStringLiteral("ASK"))) != -1;
        }
    } else {
        Chart.ADJUST = 255;
        Result = false;
    }

    if (Chart.ADJUST < -16 || Chart.ADJUST > 16)
        Chart.ADJUST = offsetFromCode(Chart.ADJUST, Chart, Result);
    else
        Chart.ADJUST = static_cast<double>(Base) + Chart.ADJUST;

    double whole = 0.0;
    if (std::fabs(std::modf(Chart.ADJUST, &whole)) > 0.59)
        Chart.ADJUST = roundEven(Chart.ADJUST);  // minutes beyond 59

    Time1Table.close();
    Time2Table.close();
    Time1Table.SetFiltered(false);
    Time2Table.SetFiltered(false);
    if (Chart.HOUSETYPE == NO_HOUSES)
        Result = true;
    return Result;
}

QString TData::FindCountry(int32_t Code, int32_t Language)
{
    CountryTable.open();
    const QString keys = QStringLiteral("CODE;LANGUAGE");
    const bool found = CountryTable.locate(keys, {Code, Language}) || CountryTable.locate(keys, {Code, 0})
                       || CountryTable.locate(keys, {Code, 1})
                       || CountryTable.locate(QStringLiteral("CODE"), Code);
    // No row with the code: an empty name rather than whatever row the table stands on.
    const QString Result = found ? CountryTable.fieldByName(QStringLiteral("COUNTRY")).asString() : QString();
    CountryTable.close();
    return Result;
}

}  // namespace selvanta
