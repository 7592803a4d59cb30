// The aspect, comparison and transit kinds of tAnalysis: texts ranked by worth.
#include "interpretation/Analysis.h"

#include "calc/AspectTable.h"
#include "calc/Calc2.h"
#include "calc/TransitRec.h"
#include "interpretation/AnalysisKinds.h"
#include "interpretation/ChartAspects.h"
#include "interpretation/LanguageNames.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/DateFunctions.h"
#include "model/Error.h"
#include "model/Numeric.h"
#include "model/TextIds.h"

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

// A derived body within a degree of its birth place repeats the aspects it
// had at birth: the lunar return's Moon, the solar return's Sun, a
// progressed Neptune, Saturn in the solar return of its own return. Its
// contacts with the other birth points are the birth chart's, not news.
bool repeatsBirth(const tChart& derived, const tChart& natal, const tAspectrec& a)
{
    const double now = derived.GetPlanetLG(a.PLANET1), then = natal.GetPlanetLG(a.PLANET1);
    return a.PLANET1 != a.PLANET2 && now >= 0.0 && then >= 0.0 && std::fabs(std::remainder(now - then, 360.0)) < 1.0;
}

// Whether the birth chart has aspect a between the same two bodies. A slow
// progressed body keeps its birth aspects for decades, a degree or a few
// off its birth place: they are the birth chart's, not the period's news.
bool birthHas(const tAspectsCollection& birth, const tAspectrec& a)
{
    return a.PLANET1 != a.PLANET2 && std::any_of(birth.begin(), birth.end(), [&](const tAspectrec& n) {
        return n.SORT == a.SORT && std::minmax(n.PLANET1, n.PLANET2) == std::minmax(a.PLANET1, a.PLANET2);
    });
}

// A label inside a sentence: "Conjunction of ..." as "conjunction of ...".
QString midSentence(const QString& s)
{
    return s.isEmpty() ? s : s.left(1).toLower() + s.mid(1);
}

QString sentenceStart(const QString& s)
{
    return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1);
}

// The groups of a transit reading: the slow planets' long contacts lead,
// then the Sun to Mars, then the Moon's monthly round.
enum class Pace { Slow, Fast, Moon };

Pace paceOf(int32_t body)
{
    return body == OBJ_MOON ? Pace::Moon : body >= 6 && body <= 10 ? Pace::Slow : Pace::Fast;
}

}  // namespace

void tAnalysis::Analyse_Aspects()
{
    if (!ASPECTS)
        return;
    const bool other = CHART2 && CHART2 != CHART;
    // A pair met the other way round (your Mars to their Saturn, their Mars
    // to your Saturn) has the same row, whose text gives each body's person a
    // part: the second fact says who plays which part this time.
    std::set<std::tuple<int32_t, int32_t, int32_t>> pairsRead;
    for (const tAspectrec* a : byWorth(*ASPECTS)) {
        // In a period reading, an aspect the birth chart had (two progressed
        // bodies that have not moved) or the year's sky (two slow planets of
        // a lunar return) is not the period's news.
        if (!other && ((Unchanged(a->PLANET1) && Unchanged(a->PLANET2)) || (Background(a->PLANET1) && Background(a->PLANET2))))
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
        if (pairsRead.insert({p1, p2, a->SORT}).second) {
            PrintFresh();
            continue;
        }
        // Whose is the smaller body this time, whose the larger; then the
        // text's sentence on each one's part, which now falls to the other.
        const bool mine = a->PLANET1 == p1;
        const QString holder1 = PersonName(mine ? *CHART : *CHART2), holder2 = PersonName(mine ? *CHART2 : *CHART);
        const QString parts = LastSentence();
        Insert(QStringLiteral("<p>")
               + sentenceStart(env_.names.GetString(TEXT_OTHER_WAY)
                                   .arg(first, second, holder1, LabelText(BodyName(p1)), holder2,
                                        LabelText(BodyName(p2))))
               + (parts.isEmpty() ? QString() : QLatin1Char(' ') + parts) + QStringLiteral("</p>"));
    }
}

void tAnalysis::Analyse_Derived()
{
    if (!ASPECTS || !CHART2)
        return;
    const bool progression = CHART->CHARTTYPE == ChartType::Progression;
    const tAspectsCollection birth = progression ? env_.aspects.Aspects(*CHART2) : tAspectsCollection{};
    QStringList again;
    for (const tAspectrec* a : byWorth(*ASPECTS)) {
        if (returnsToItself(*CHART, *a) || (progression && a->PLANET1 == a->PLANET2 && SlowInProgression(a->PLANET1)))
            continue;
        const QString label = PairLabel(a->SORT, Whose(*CHART, a->PLANET1), Whose(*CHART2, a->PLANET2));
        if (repeatsBirth(*CHART, *CHART2, *a) || (SlowInProgression(a->PLANET1) && birthHas(birth, *a))) {
            again << midSentence(label);
            continue;
        }
        // The derived body first: it is the one that moves.
        if (!SeekAspect(a->PLANET1, a->PLANET2, a->SORT, a->WORTH))
            continue;
        WorthLabel(a->WORTH, {label});
        PrintContact(midSentence(label));
    }
    if (!again.isEmpty())
        Insert(QStringLiteral("<p>") + env_.names.GetString(TEXT_TOUCHED_AGAIN).arg(again.join(QStringLiteral("; ")))
               + QStringLiteral("</p>"));
}

void tAnalysis::Analyse_CompareDay()
{
    if (!ASPECTS)
        return;
    for (const tAspectrec* a : byWorth(*ASPECTS)) {
        // The day's object first, the natal object second.
        if (SeekAspect(a->PLANET2, a->PLANET1, a->SORT, a->WORTH)) {
            const QString label = PairLabel(a->SORT, env_.names.GetString(TEXT_DAY).arg(BodyName(a->PLANET2)),
                                            env_.names.GetString(TEXT_YOUR).arg(BodyName(a->PLANET1)));
            WorthLabel(a->WORTH, {label});
            PrintContact(midSentence(label));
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
    // A body's sign and house are read once, after its first transit there.
    std::set<std::pair<int32_t, int32_t>> signsRead, housesRead;
    std::set<Contact> contactsRead;
    // The list stays in date order; the reading goes group by group.
    for (const Pace pace : {Pace::Slow, Pace::Fast, Pace::Moon}) {
        bool headed = false;
        for (const tTransitrec& t : *TRANS) {
            if (paceOf(t.PLANET1) != pace)
                continue;
            const int32_t aspect = aspectOfEntry(t.SORT);
            if (!contactsRead.insert({t.PLANET1, t.PLANET2, aspect}).second)
                continue;
            if (!SeekAspect(t.PLANET1, t.PLANET2, aspect, t.WORTH))
                continue;
            if (!headed) {
                headed = true;
                GroupHeading(pace == Pace::Slow ? TEXT_SLOW_MOVERS
                             : pace == Pace::Fast ? TEXT_FAST_MOVERS
                                                  : TEXT_MOON_ROUND,
                             pace == Pace::Moon ? TEXT_MOON_ROUND_NOTE : 0);
            }
            const QString date = DToC(t.DT, env_.dateFormat);
            const QString pair = PairLabel(aspect, env_.names.GetString(TEXT_TRANSITING).arg(BodyName(t.PLANET1)),
                                           env_.names.GetString(TEXT_YOUR).arg(BodyName(t.PLANET2)));
            WorthLabel(t.WORTH, {date, pair});
            PrintContact(midSentence(pair) + QStringLiteral(" (") + date + QLatin1Char(')'));
            // The Moon's round is one short block: its dates are the table's,
            // and its signs and houses change every few hours.
            if (pace == Pace::Moon) {
                Insert(QStringLiteral("\r\n"));
                continue;
            }
            const std::vector<TDT>& all = dates[{t.PLANET1, t.PLANET2, aspect}];
            QStringList later;
            for (const TDT& dt : all)
                if (!(dt == t.DT))
                    later << DToC(dt, env_.dateFormat);
            if (!later.isEmpty())
                Insert(QStringLiteral("<p>")
                       + LabelText(env_.names.GetString(aspect == 1 ? TEXT_CONTACT_AGAIN : TEXT_ASPECT_AGAIN)
                                       .arg(BodyName(t.PLANET1), BodyName(t.PLANET2),
                                            later.join(QStringLiteral(", "))))
                       + QStringLiteral("</p>"));

            // Where the mover stands on the exact date: the aspect point on the
            // natal object. Moved on by the search's orb, a point in the last
            // degrees of a sign read the next one.
            double x = CHART->GetPlanetLG(t.PLANET2) + ASMA[static_cast<size_t>(t.SORT)];
            if (x > 360.0)
                x -= 360.0;
            else if (x < 0.0)
                x += 360.0;
            // Two bodies in one sign share what the sign stands for: read once.
            if (const int32_t s = Compute.Sign_Number(x); signsRead.emplace(t.PLANET1, s).second && SeekKey(TYP_SIGN, t.PLANET1, s, 0))
                PrintFresh();
            if (const int32_t h = InHouse(x); h > 0 && housesRead.emplace(t.PLANET1, h).second && SeekKey(TYP_HOUSE, t.PLANET1, h, 0))
                PrintFresh();
            Insert(QStringLiteral("\r\n"));
        }
    }
}

QString tAnalysis::Transits(const tTransitsCollection& ATrans)
{
    TRANS = &ATrans;
    Header(TYP_ASPECT, 0);
    Analyse_Transits();
    return Reading();
}

QString tAnalysis::CompareWith(const tAspectsCollection& AnAspects, const tChart& AChart2, void (tAnalysis::*read)())
{
    ASPECTS = &AnAspects;
    CHART2 = &AChart2;
    Header(TYP_ASPECT, 0);
    (this->*read)();
    return Reading();
}

QString tAnalysis::Compare2(const tAspectsCollection& AnAspects, const tChart& AChart2)
{
    return CompareWith(AnAspects, AChart2, &tAnalysis::Analyse_Aspects);
}

QString tAnalysis::CompareSunRet(const tAspectsCollection& AnAspects, const tChart& AChart2)
{
    return CompareWith(AnAspects, AChart2, &tAnalysis::Analyse_Derived);
}

QString tAnalysis::CompareMoonRet(const tAspectsCollection& AnAspects, const tChart& AChart2)
{
    return CompareWith(AnAspects, AChart2, &tAnalysis::Analyse_Derived);
}

QString tAnalysis::CompareProg(const tAspectsCollection& AnAspects, const tChart& AChart2)
{
    return CompareWith(AnAspects, AChart2, &tAnalysis::Analyse_Derived);
}

QString tAnalysis::CompareDay(const tAspectsCollection& AnAspects, const tChart& AChart2)
{
    return CompareWith(AnAspects, AChart2, &tAnalysis::Analyse_CompareDay);
}

}  // namespace selvanta
