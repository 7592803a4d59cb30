// The data module's time-zone lookup and country names.
#include "storage/Data.h"

#include "model/Chart.h"
#include "model/Numeric.h"

#include <QDate>

#include <cmath>
#include <vector>

namespace selvanta {

namespace {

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

namespace {

// Rows of the lookups.
struct Period {
    int32_t state = 0;
    int64_t date = 0;
    float adjust = 0.0f;  // the base offset is held in single precision
    int32_t tab = 0;
};
struct Changeover {
    int64_t date = 0;
    int32_t minute = 0;  // of the day: TM holds the clock reading as hours.minutes
    double adjust = 0.0;
    int32_t ask = 0;
};

int intOf(const QVariant& v) { return v.isNull() ? 0 : v.toInt(); }

// Dates compared as yyyymmdd numbers: a chart's date may be one the Gregorian
// calendar lacks (fields set directly, such as 1900-02-29).
int64_t dateOf(const QVariant& v)
{
    const QDate d = v.toDate();
    return d.isValid() ? int64_t{d.year()} * 10000 + d.month() * 100 + d.day() : 0;
}

Period periodOf(const fb::FbStatement& st)
{
    return {intOf(st.value(0)), dateOf(st.value(1)), static_cast<float>(st.value(2).toDouble()), intOf(st.value(3))};
}

// Hours.minutes (2.30) as the minute of the day (150).
int32_t minuteOfDay(double hoursMinutes)
{
    const int32_t hm = roundEven(hoursMinutes * 100.0);
    return hm / 100 * 60 + hm % 100;
}

Changeover changeoverOf(const fb::FbStatement& st)
{
    return {dateOf(st.value(0)), st.value(1).isNull() ? 0 : minuteOfDay(st.value(1).toDouble()),
            st.value(2).toDouble(), intOf(st.value(3))};
}

// The rows of a running select, fetched as the walk reaches them (a walk
// usually stops long before the last changeover), with a position that moves
// like a dataset cursor: next on the last row sets eof and stays, prior on
// the first row stays.
template <class Row>
class Walk {
public:
    Walk(fb::FbStatement& st, Row (*read)(const fb::FbStatement&)) : m_st(st), m_read(read) {}
    ~Walk() { m_st.close(); }
    bool empty() { return !has(0); }
    const Row& row() { return m_rows[m_row]; }
    int position() const { return m_row; }
    bool eof() const { return m_eof; }
    void moveTo(int row) { m_row = row; }
    void next()
    {
        if (has(m_row + 1)) {
            ++m_row;
            m_eof = false;
        } else {
            m_eof = true;
        }
    }
    void prior()
    {
        if (m_row > 0) {
            --m_row;
            m_eof = false;
        }
    }
    // The first row from the current one on that pred accepts; False (and
    // nothing moved) when there is none.
    template <class Pred>
    bool find(Pred pred)
    {
        for (int i = m_row; has(i); ++i)
            if (pred(m_rows[i])) {
                m_row = i;
                return true;
            }
        return false;
    }

private:
    bool has(int i)
    {
        while (static_cast<int>(m_rows.size()) <= i && !m_done) {
            if (m_st.fetch())
                m_rows.push_back(m_read(m_st));
            else
                m_done = true;
        }
        return i < static_cast<int>(m_rows.size());
    }

    fb::FbStatement& m_st;
    Row (*m_read)(const fb::FbStatement&);
    std::vector<Row> m_rows;
    int m_row = 0;
    bool m_eof = false;
    bool m_done = false;
};

void prepareOnce(fb::FbStatement& st, const char* sql)
{
    if (st.sql().isEmpty())
        st.setSql(QString::fromLatin1(sql));
    st.close();
}

}  // namespace

int32_t TData::PlaceState(const tChart& Chart)
{
    const QString name = Chart.BIRTHPLACE.trimmed();
    if (name.isEmpty())
        return 0;
    // The name as the city search compares it, through its index.
    prepareOnce(PlaceStateSQL, "select STATE, LATITUDE, LONGITUDE from CITY "
                               "where CITY collate unicode_ci_ai = ? and COUNTRY = ?");
    PlaceStateSQL.setParam(0, name);
    PlaceStateSQL.setParam(1, Chart.COUNTRY);
    PlaceStateSQL.execute();
    // Several towns of a name in one country: the nearest, and none farther
    // than about half a degree (a place typed by hand is no atlas place).
    constexpr double kNear = 0.5;
    int32_t state = 0;
    double best = 2 * kNear;
    while (PlaceStateSQL.fetch()) {
        const double dLat = std::fabs(PlaceStateSQL.value(1).toDouble() - Chart.LT);
        const double dLong = std::fabs(PlaceStateSQL.value(2).toDouble() - Chart.LG);
        if (dLat <= kNear && dLong <= kNear && dLat + dLong < best) {
            best = dLat + dLong;
            state = intOf(PlaceStateSQL.value(0));
        }
    }
    PlaceStateSQL.close();
    return state;
}

bool TData::FindAdjust(tChart& Chart)
{
    // The country's own rows (state 0) are one zone of it: a place in a state
    // of another zone would come out hours wrong.
    if (Chart.STATE == 0)
        Chart.STATE = PlaceState(Chart);

    bool Result = false;
    const int64_t D = int64_t{Chart.DT.YEAR} * 10000 + Chart.DT.MONTH * 100 + Chart.DT.DAY;

    // The country's periods in the time-zone table's order.
    prepareOnce(AdjustPeriodSQL, "select STATE, DT, ADJUST, TAB from TIME1 where COUNTRY = ? order by COUNTRY, STATE, DT");
    AdjustPeriodSQL.setParam(0, Chart.COUNTRY);
    AdjustPeriodSQL.execute();
    Walk<Period> p(AdjustPeriodSQL, periodOf);
    const bool WithState = p.find([&](const Period& r) { return r.state == Chart.STATE; });
    const bool Found = !p.empty();

    float Base = 0.0f;
    if (Found) {
        if (WithState) {
            while (p.row().state == Chart.STATE && p.row().date < D && !p.eof())
                p.next();
            if (p.row().state != Chart.STATE)
                p.prior();
        } else {
            while (p.row().date < D && !p.eof())
                p.next();
        }
        if (p.row().date > D)
            p.prior();
        Base = p.row().adjust;

        prepareOnce(AdjustChangeSQL, "select DT, TM, ADJUST, ASK from TIME2 where TAB = ? order by TAB, DT, TM");
        AdjustChangeSQL.setParam(0, p.row().tab);
        AdjustChangeSQL.execute();
        Walk<Changeover> c(AdjustChangeSQL, changeoverOf);
        if (c.empty()) {
            // A changeover table without rows: the base offset alone.
            Chart.ADJUST = 0.0;
            Result = true;
        } else {
            while (!c.eof() && !(c.row().date > D))
                c.next();
            if (c.row().date > D)
                c.prior();
            // Back over every changeover of the day still to come at the
            // chart's clock time: a change whose clock jumps has a row for the
            // skipped or repeated times and one for the new offset.
            const int32_t minute = int32_t{Chart.DT.HOUR} * 60 + Chart.DT.MIN;
            while (c.row().date == D && c.row().minute > minute && c.position() > 0)
                c.prior();
            Chart.ADJUST = c.row().adjust;
            Result = c.row().ask != -1;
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

    if (Chart.HOUSETYPE == NO_HOUSES)
        Result = true;
    return Result;
}

QString TData::FindCountry(int32_t Code, int32_t Language)
{
    // The names of the code in the country table's order (by name, ignoring case and accents).
    prepareOnce(CountryNameSQL,
                "select COUNTRY, LANGUAGE from COUNTRY where CODE = ? order by COUNTRY collate unicode_ci_ai");
    CountryNameSQL.setParam(0, Code);
    CountryNameSQL.execute();
    QString first, neutral, english, own;
    bool any = false, hasNeutral = false, hasEnglish = false, hasOwn = false;
    while (CountryNameSQL.fetch()) {
        const QString name = CountryNameSQL.value(0).toString();
        const int language = intOf(CountryNameSQL.value(1));
        if (!any) {
            first = name;
            any = true;
        }
        if (language == Language && !hasOwn) {
            own = name;
            hasOwn = true;
        }
        if (language == 0 && !hasNeutral) {
            neutral = name;
            hasNeutral = true;
        }
        if (language == 1 && !hasEnglish) {
            english = name;
            hasEnglish = true;
        }
    }
    CountryNameSQL.close();
    // No row with the code: an empty name.
    return hasOwn ? own : hasNeutral ? neutral : hasEnglish ? english : first;
}

QString TData::FindState(int32_t Country, int32_t Code)
{
    prepareOnce(StateNameSQL, "select STATE from STATE where CODE = ? and COUNTRY = ? rows 1");
    StateNameSQL.setParam(0, Code);
    StateNameSQL.setParam(1, Country);
    StateNameSQL.execute();
    const QString name = StateNameSQL.fetch() ? StateNameSQL.value(0).toString() : QString();
    StateNameSQL.close();
    return name;
}

}  // namespace selvanta
