// The aspect, comparison and transit kinds of tAnalysis: texts ranked by worth.
#include "interpretation/Analysis.h"

#include "calc/AspectTable.h"
#include "calc/Calc2.h"
#include "calc/TransitRec.h"
#include "interpretation/AnalysisKinds.h"
#include "interpretation/LanguageNames.h"
#include "model/Chart.h"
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

// "The same contact (%1 to your %2) as on %3 ..."
constexpr int32_t TEXT_CONTACT_AGAIN = 981;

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
    for (const tAspectrec* a : byWorth(*ASPECTS)) {
        if (!slowBodiesAtHome && a->PLANET1 == a->PLANET2 && slowInProgression(a->PLANET1))
            continue;
        if (!SeekAspect(std::min(a->PLANET1, a->PLANET2), std::max(a->PLANET1, a->PLANET2), a->SORT, a->WORTH))
            continue;
        const QString aspect = env_.names.GetAspectName(a->SORT);
        if (other)
            WorthLabel(a->WORTH, {NameWord(), aspect,
                                  CHART2->CHARTTYPE == CT_NATAL ? LabelText(CHART2->NAME)
                                                                : DToC(CHART2->DT, env_.dateFormat)});
        else
            WorthLabel(a->WORTH, {aspect});
        PrintOut();
    }
}

void tAnalysis::Analyse_CompareDay()
{
    if (!ASPECTS)
        return;
    for (const tAspectrec* a : byWorth(*ASPECTS)) {
        // The day's object first, the natal object second.
        if (SeekAspect(a->PLANET2, a->PLANET1, a->SORT, a->WORTH)) {
            WorthLabel(a->WORTH, {env_.names.GetAspectName(a->SORT)});
            PrintOut();
        }
    }
}

int32_t tAnalysis::InHouse(double x) const
{
    if (CHART->HOUSETYPE >= NO_HOUSES)
        return 0;
    std::array<double, 14> c{};
    for (int32_t i = 1; i <= 12; ++i)
        c[i] = CHART->GetHouseWithOrb(i);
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
    // A body's sign and house are read once, after its first transit there:
    // a month of the Moon's transits would otherwise repeat them dozens of times.
    std::set<std::pair<int32_t, int32_t>> signsRead, housesRead;
    // A contact that comes back (a slow planet's passes, the Moon's monthly
    // round) refers to its first date instead of printing its text again.
    std::map<std::tuple<int32_t, int32_t, int32_t>, TDT> contactsRead;
    for (const tTransitrec& t : *TRANS) {
        if (t.SORT < 1 || t.SORT >= static_cast<int32_t>(ASMA.size()))
            throw RangeError(QStringLiteral("Range check error: aspect entry %1").arg(t.SORT));
        const int32_t aspect = aspectOfEntry(t.SORT);
        if (!SeekAspect(t.PLANET1, t.PLANET2, aspect, t.WORTH))
            continue;
        WorthLabel(t.WORTH, {DToC(t.DT, env_.dateFormat), env_.names.GetAspectName(aspect), NameWord()});
        if (const auto [first, isNew] = contactsRead.try_emplace({t.PLANET1, t.PLANET2, aspect}, t.DT); isNew)
            PrintOut();
        else
            Insert(QStringLiteral("<p>")
                   + LabelText(env_.names.GetString(TEXT_CONTACT_AGAIN)
                                   .arg(env_.names.GetPlanetName(t.PLANET1), env_.names.GetPlanetName(t.PLANET2),
                                        DToC(first->second, env_.dateFormat)))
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
    return Replace(BUF);
}

QString tAnalysis::CompareCharts(const tAspectsCollection& AnAspects, const tChart& AChart2, bool slowBodiesAtHome)
{
    ASPECTS = &AnAspects;
    CHART2 = &AChart2;
    Header(TYP_ASPECT, 0);
    Analyse_Aspects(slowBodiesAtHome);
    return Replace(BUF);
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
    return Replace(BUF);
}

}  // namespace selvanta
