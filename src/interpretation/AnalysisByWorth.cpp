// The aspect, comparison and transit kinds of tAnalysis: texts ranked by worth.
#include "interpretation/Analysis.h"

#include "calc/AspectTable.h"
#include "calc/Calc2.h"
#include "calc/TransitRec.h"
#include "interpretation/AnalysisKinds.h"
#include "interpretation/LanguageNames.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/DateFunctions.h"
#include "model/Error.h"
#include "model/Numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <set>
#include <utility>
#include <vector>

namespace selvanta {

namespace {

// "Transiting %1 comes back to your %2 on %3.": a recurring contact's later dates.
constexpr int32_t TEXT_CONTACT_AGAIN = 981;
// "%1 and %2 meet here the other way round ..." for the second of a swapped pair.
constexpr int32_t TEXT_OTHER_WAY = 993;
// "transiting %1", "your %1", "the day's %1"
constexpr int32_t TEXT_TRANSITING = 984, TEXT_YOUR = 983, TEXT_DAY = 989;

// The returning body stands on its own place in every return: no news.
bool returnsToItself(const tChart& chart, const tAspectrec& a)
{
    const int32_t body = chart.CHARTTYPE == ChartType::SolarReturn ? OBJ_SUN
        : chart.CHARTTYPE == ChartType::LunarReturn                ? OBJ_MOON
                                                           : 0;
    return body != 0 && a.PLANET1 == body && a.PLANET2 == body && a.SORT == 1;
}

// The aspects whose rounded worth (halves to even) has an absolute value
// from 800 down to 1, largest first, in list order within one value; the
// others get no text.
std::vector<const tAspectrec*> byWorth(const tAspectsCollection& list)
{
    std::vector<std::pair<double, const tAspectrec*>> ranked;
    for (const tAspectrec& a : list) {
        const double w = std::fabs(roundEvenDouble(a.WORTH));
        if (w >= 1.0 && w <= 800.0)
            ranked.emplace_back(w, &a);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    std::vector<const tAspectrec*> out;
    out.reserve(ranked.size());
    for (const auto& r : ranked)
        out.push_back(r.second);
    return out;
}

// Jupiter to Pluto, Lilith and the node move so little by progression that
// each keeps an aspect with its own natal place for decades: no event.
bool slowInProgression(int32_t object) { return object >= 6 && object <= 12; }

}  // namespace

void tAnalysis::Analyse_Aspects(bool slowBodiesAtHome)
{
    if (!ASPECTS)
        return;
    const bool other = CHART2 && CHART2 != CHART;
    // A pair met the other way round (your Moon to their node, their Moon
    // to your node) has the same row: its second fact gets a line of its own.
    std::map<std::tuple<int32_t, int32_t, int32_t>, std::pair<QString, QString>> pairsRead;
    for (const tAspectrec* a : byWorth(*ASPECTS)) {
        if (!slowBodiesAtHome && a->PLANET1 == a->PLANET2 && slowInProgression(a->PLANET1))
            continue;
        if (other && returnsToItself(*CHART, *a))
            continue;
        const int32_t p1 = std::min(a->PLANET1, a->PLANET2), p2 = std::max(a->PLANET1, a->PLANET2);
        if (!SeekAspect(p1, p2, a->SORT, a->WORTH))
            continue;
        const QString first = Whose(*CHART, a->PLANET1);
        const QString second = Whose(other ? *CHART2 : *CHART, a->PLANET2);
        WorthLabel(a->WORTH, {PairLabel(a->SORT, first, second)});
        if (!other) {
            PrintOut();
            continue;
        }
        const auto [read, isNew] = pairsRead.try_emplace({p1, p2, a->SORT}, first, second);
        if (isNew)
            PrintFresh();
        else
            Insert(QStringLiteral("<p>")
                   + env_.names.GetString(TEXT_OTHER_WAY).arg(first, second, read->second.first, read->second.second)
                   + QStringLiteral("</p>"));
    }
}

void tAnalysis::Analyse_CompareDay()
{
    if (!ASPECTS)
        return;
    for (const tAspectrec* a : byWorth(*ASPECTS)) {
        // The day's object first, the natal object second.
        if (SeekAspect(a->PLANET2, a->PLANET1, a->SORT, a->WORTH)) {
            WorthLabel(a->WORTH,
                       {PairLabel(a->SORT, env_.names.GetString(TEXT_DAY).arg(env_.names.GetPlanetName(a->PLANET2)),
                                  env_.names.GetString(TEXT_YOUR).arg(env_.names.GetPlanetName(a->PLANET1)))});
            PrintFresh();
        }
    }
}

int32_t tAnalysis::InHouse(double x) const
{
    if (CHART->HOUSETYPE >= NO_HOUSES)
        return 0;
    std::array<double, 14> c{};
    const ChartOptions& options = ChartOptions::current();
    for (int32_t i = 1; i <= 12; ++i)
        c[i] = CHART->GetHouseWithOrb(options, i);
    c[13] = c[1];
    for (int32_t i = 1; i <= 12; ++i) {
        if ((c[i] < x && x < c[i + 1]) || (c[i] > c[i + 1] && (x > c[i] || x < c[i + 1])))
            return i;
    }
    return 0;
}

void tAnalysis::Analyse_Transits()
{
    if (!TRANS)
        return;
    // A contact that comes back (a slow planet's passes, the Moon's monthly
    // round) is read once, at its first date, with its later dates.
    using Contact = std::tuple<int32_t, int32_t, int32_t>;
    std::map<Contact, std::vector<TDT>> dates;
    for (const tTransitrec& t : *TRANS) {
        if (t.SORT < 1 || t.SORT >= static_cast<int32_t>(ASMA.size()))
            throw RangeError(QStringLiteral("Range check error: aspect entry %1").arg(t.SORT));
        dates[{t.PLANET1, t.PLANET2, aspectOfEntry(t.SORT)}].push_back(t.DT);
    }
    // A body's sign and house are read once, after its first transit there:
    // a month of the Moon's transits would otherwise repeat them dozens of times.
    std::set<std::pair<int32_t, int32_t>> signsRead, housesRead;
    std::set<Contact> contactsRead;
    for (const tTransitrec& t : *TRANS) {
        const int32_t aspect = aspectOfEntry(t.SORT);
        if (!contactsRead.insert({t.PLANET1, t.PLANET2, aspect}).second)
            continue;
        if (!SeekAspect(t.PLANET1, t.PLANET2, aspect, t.WORTH))
            continue;
        WorthLabel(t.WORTH, {DToC(t.DT, env_.dateFormat),
                             PairLabel(aspect, env_.names.GetString(TEXT_TRANSITING).arg(env_.names.GetPlanetName(t.PLANET1)),
                                       env_.names.GetString(TEXT_YOUR).arg(env_.names.GetPlanetName(t.PLANET2)))});
        PrintFresh();
        const std::vector<TDT>& all = dates[{t.PLANET1, t.PLANET2, aspect}];
        QStringList later;
        for (const TDT& dt : all)
            if (!(dt == t.DT))
                later << DToC(dt, env_.dateFormat);
        if (!later.isEmpty())
            Insert(QStringLiteral("<p>")
                   + LabelText(env_.names.GetString(TEXT_CONTACT_AGAIN)
                                 .arg(env_.names.GetPlanetName(t.PLANET1), env_.names.GetPlanetName(t.PLANET2),
                                      later.join(QStringLiteral(", "))))
                   + QStringLiteral("</p>"));

        // The aspect point on the natal object, moved on by the record's orb.
        double x = CHART->GetPlanetLG(t.PLANET2) + ASMA[static_cast<size_t>(t.SORT)] + t.ORB;
        if (x > 360.0)
            x -= 360.0;
        else if (x < 0.0)
            x += 360.0;
        if (const int32_t s = Compute.Sign_Number(x); signsRead.emplace(t.PLANET1, s).second)
            PrintRow(TYP_SIGN, t.PLANET1, s, 0);
        if (const int32_t h = InHouse(x); h > 0 && housesRead.emplace(t.PLANET1, h).second)
            PrintRow(TYP_HOUSE, t.PLANET1, h, 0);
        Insert(QStringLiteral("\r\n"));
    }
}

QString tAnalysis::Transits(const tTransitsCollection& ATrans)
{
    TRANS = &ATrans;
    Header(TYP_ASPECT, 0);
    Analyse_Transits();
    return Reading();
}

QString tAnalysis::CompareCharts(const tAspectsCollection& AnAspects, const tChart& AChart2, bool slowBodiesAtHome)
{
    ASPECTS = &AnAspects;
    CHART2 = &AChart2;
    Header(TYP_ASPECT, 0);
    Analyse_Aspects(slowBodiesAtHome);
    return Reading();
}

QString tAnalysis::Compare2(const tAspectsCollection& AnAspects, const tChart& AChart2)
{
    return CompareCharts(AnAspects, AChart2);
}

QString tAnalysis::CompareSunRet(const tAspectsCollection& AnAspects, const tChart& AChart2)
{
    return CompareCharts(AnAspects, AChart2);
}

QString tAnalysis::CompareMoonRet(const tAspectsCollection& AnAspects, const tChart& AChart2)
{
    return CompareCharts(AnAspects, AChart2);
}

QString tAnalysis::CompareProg(const tAspectsCollection& AnAspects, const tChart& AChart2)
{
    return CompareCharts(AnAspects, AChart2, false);
}

QString tAnalysis::CompareDay(const tAspectsCollection& AnAspects, const tChart& AChart2)
{
    ASPECTS = &AnAspects;
    CHART2 = &AChart2;
    Header(TYP_ASPECT, 0);
    Analyse_CompareDay();
    return Reading();
}

}  // namespace selvanta
