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
#include "model/Formats.h"
#include "model/Numeric.h"
#include "model/TextIds.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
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

// A derived body this near its birth place keeps the aspects it had at
// birth, a little wider or closer: the lunar return's Moon, the solar
// return's Sun, a return's Ascendant or Mercury that came back within a
// degree or so, Saturn in the solar return of its own return. Two degrees
// change a birth aspect's orb by at most two, a fraction of the six to ten
// degrees it is allowed.
constexpr double kNearBirthPlace = 2.0;

bool nearBirthPlace(const tChart& derived, const tChart& natal, int32_t body)
{
    const double now = derived.GetPlanetLG(body), then = natal.GetPlanetLG(body);
    return now >= 0.0 && then >= 0.0 && std::fabs(std::remainder(now - then, 360.0)) < kNearBirthPlace;
}

// Whether the birth chart has aspect a between the same two bodies.
bool birthHas(const tAspectsCollection& birth, const tAspectrec& a)
{
    return a.PLANET1 != a.PLANET2 && std::any_of(birth.begin(), birth.end(), [&](const tAspectrec& n) {
        return n.SORT == a.SORT && std::minmax(n.PLANET1, n.PLANET2) == std::minmax(a.PLANET1, a.PLANET2);
    });
}

// When a progressed contact is exact, by the progressed body's motion: one
// day of the ephemeris for each year of life.
struct ContactTime {
    bool known = false;
    double years = 0.0;  // until exact: ahead when positive, behind when negative
    QDate exact;         // invalid when the body hardly moves
};

class ProgressedMotion {
public:
    ProgressedMotion() = default;
    ProgressedMotion(const tChart& progressed, const tChart& natal) : now_(&progressed), later_(std::make_unique<tChart>())
    {
        later_->Assign(progressed);
        later_->DT.addDays(1);
        Compute.Calc_Chart(*later_);
        auto moment = [](const TDT& dt) { return QDateTime(toQDate(dt), QTime(dt.HOUR, dt.MIN), Qt::UTC); };
        const QDateTime born = moment(natal.DT);
        const double age = static_cast<double>(born.secsTo(moment(progressed.DT))) / 86400.0;
        chosen_ = born.date().addDays(static_cast<qint64>(std::llround(age * kDaysPerYear)));
    }

    ContactTime Of(const tChart& natal, const tAspectrec& a) const
    {
        if (!now_ || a.SORT < 1 || a.SORT >= static_cast<int32_t>(ASPECT_ANGLE.size()))
            return {};
        const double now = now_->GetPlanetLG(a.PLANET1), later = later_->GetPlanetLG(a.PLANET1),
                     point = natal.GetPlanetLG(a.PLANET2);
        if (now < 0.0 || later < 0.0 || point < 0.0)
            return {};
        const double perYear = std::remainder(later - now, 360.0);
        const double s = std::remainder(now - point, 360.0), angle = ASPECT_ANGLE[static_cast<size_t>(a.SORT)];
        // The nearer of the aspect's two points, ahead of the body or behind it.
        const double ahead = std::remainder(angle - s, 360.0), behind = std::remainder(-angle - s, 360.0);
        const double distance = std::fabs(ahead) <= std::fabs(behind) ? ahead : behind;
        ContactTime t;
        t.known = true;
        if (std::fabs(perYear) * kLongestWait < std::fabs(distance)) {
            t.years = (distance * perYear >= 0.0 ? 1.0 : -1.0) * kLongestWait;
            return t;
        }
        t.years = perYear == 0.0 ? 0.0 : distance / perYear;
        t.exact = chosen_.addDays(static_cast<qint64>(std::llround(t.years * kDaysPerYear)));
        return t;
    }

private:
    static constexpr double kDaysPerYear = 365.2422;
    static constexpr double kLongestWait = 100.0;  // years; beyond, no date is named
    const tChart* now_ = nullptr;
    std::unique_ptr<tChart> later_;
    QDate chosen_;  // the date the progression was made for
};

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
        // The parts each body's person plays, by the people's names.
        const QString parts = a->PLANET1 == a->PLANET2 ? QString()
                                                       : WithNames(LastSentence(), a->PLANET1, PersonName(*CHART),
                                                                   a->PLANET2, PersonName(*CHART2));
        if (pairsRead.insert({p1, p2, a->SORT}).second) {
            PrintFresh(parts);
            continue;
        }
        // Whose is the smaller body this time, whose the larger; then the
        // text's sentence on each one's part, which now falls to the other.
        const bool mine = a->PLANET1 == p1;
        const QString holder1 = PersonName(mine ? *CHART : *CHART2), holder2 = PersonName(mine ? *CHART2 : *CHART);
        Insert(QStringLiteral("<p>")
               + sentenceStart(env_.names.GetString(TEXT_OTHER_WAY)
                                   .arg(first, second, holder1, LabelText(BodyName(p1)), holder2,
                                        LabelText(BodyName(p2))))
               + (parts.isEmpty() ? QString() : QLatin1Char(' ') + parts) + QStringLiteral("</p>"));
    }
}

QString tAnalysis::WithNames(const QString& sentence, int32_t body1, const QString& name1, int32_t body2,
                             const QString& name2) const
{
    const QString person = env_.names.GetString(TEXT_BODY_PERSON), otherWord = env_.names.GetString(TEXT_THE_OTHER);
    if (person.isEmpty() || otherWord.isEmpty())
        return sentence;
    const QRegularExpression other(QStringLiteral("\\b") + QRegularExpression::escape(otherWord)
                                       + QStringLiteral("\\b"),
                                   QRegularExpression::CaseInsensitiveOption);
    QStringList clauses = sentence.split(QStringLiteral("; "));
    bool named = false;
    for (QString& clause : clauses)
        for (const auto& [body, name, theOther] : {std::tuple{body1, name1, name2}, std::tuple{body2, name2, name1}}) {
            const QString role = person.arg(BodyName(body));
            const qsizetype at = clause.indexOf(role, 0, Qt::CaseInsensitive);
            if (at < 0)
                continue;
            clause.replace(at, role.size(), name);
            clause.replace(other, QString(theOther).replace(QLatin1Char('\\'), QLatin1String("\\\\")));  // no back-references
            named = true;
            break;
        }
    return named ? clauses.join(QStringLiteral("; ")) : sentence;
}

void tAnalysis::Analyse_Derived()
{
    if (!ASPECTS || !CHART2)
        return;
    const bool progression = CHART->CHARTTYPE == ChartType::Progression;
    const tAspectsCollection birth = env_.aspects.Aspects(*CHART2);
    // One rule for every derived chart: two bodies in an aspect the birth
    // chart has, made by a body still near its birth place (or by a slow
    // progressed one, which keeps its birth aspects for decades), repeat the
    // birth chart. Such a pair is named once, whichever of the two moved.
    using Contact = std::tuple<int32_t, int32_t, int32_t>;
    auto contactOf = [](const tAspectrec& a) {
        return Contact{std::min(a.PLANET1, a.PLANET2), std::max(a.PLANET1, a.PLANET2), a.SORT};
    };
    std::set<Contact> repeated, named;
    for (const tAspectrec& a : *ASPECTS)
        if (a.PLANET1 != a.PLANET2 && birthHas(birth, a)
            && (nearBirthPlace(*CHART, *CHART2, a.PLANET1) || (progression && SlowInProgression(a.PLANET1))))
            repeated.insert(contactOf(a));
    const ProgressedMotion motion = progression ? ProgressedMotion(*CHART, *CHART2) : ProgressedMotion();
    QStringList again;
    std::vector<std::pair<double, QString>> approaching, fading;  // years from exact, label
    for (const tAspectrec* a : byWorth(*ASPECTS)) {
        if (returnsToItself(*CHART, *a) || (progression && a->PLANET1 == a->PLANET2 && SlowInProgression(a->PLANET1)))
            continue;
        const QString label = PairLabel(a->SORT, Whose(*CHART, a->PLANET1), Whose(*CHART2, a->PLANET2));
        if (repeated.count(contactOf(*a))) {
            if (named.insert(contactOf(*a)).second)
                again << midSentence(label);
            continue;
        }
        // A progressed contact is the period's event within about a year of
        // exact, by the progressed body's own motion; the others are named.
        const ContactTime when = motion.Of(*CHART2, *a);
        if (when.known && std::fabs(when.years) > 1.0) {
            (when.years > 0.0 ? approaching : fading)
                .emplace_back(std::fabs(when.years),
                              when.exact.isValid() ? env_.names.GetString(TEXT_EXACT_AROUND)
                                                         .arg(midSentence(label), QString::number(when.exact.year()))
                                                   : midSentence(label));
            continue;
        }
        // The derived body first: it is the one that moves.
        if (!SeekAspect(a->PLANET1, a->PLANET2, a->SORT, a->WORTH))
            continue;
        WorthLabel(a->WORTH, {label});
        // After the usual stay, when this one is exact.
        // Within a month of the progression's date it is neither.
        const int32_t timingText = std::fabs(when.years) < 1.0 / 12.0 ? TEXT_EXACT_NOW
            : when.years >= 0.0                                      ? TEXT_APPLYING
                                                                     : TEXT_SEPARATING;
        const QString timing = !when.known ? QString()
            : LastSentence() + QLatin1Char(' ')
                + sentenceStart(env_.names.GetString(timingText)
                                    .arg(Whose(*CHART, a->PLANET1), Whose(*CHART2, a->PLANET2),
                                         Formats::current().locale.toString(when.exact, QStringLiteral("MMMM yyyy"))));
        PrintContact(midSentence(label), {a->PLANET1, a->PLANET2}, timing);
    }
    // The nearest first.
    for (const auto& [text, list] : {std::pair{TEXT_APPROACHING, &approaching}, std::pair{TEXT_FADING, &fading}}) {
        if (list->empty())
            continue;
        std::stable_sort(list->begin(), list->end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        QStringList named;
        for (const auto& item : *list)
            named << item.second;
        Insert(QStringLiteral("<p>") + env_.names.GetString(text).arg(named.join(QStringLiteral("; "))) + QStringLiteral("</p>"));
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
            PrintContact(midSentence(label), {a->PLANET1, a->PLANET2});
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
    std::map<Contact, std::vector<const tTransitrec*>> passes;  // by aspect point (SORT)
    for (const tTransitrec& t : *TRANS) {
        if (t.SORT < 1 || t.SORT >= static_cast<int32_t>(ASMA.size()))
            throw RangeError(QStringLiteral("Range check error: aspect entry %1").arg(t.SORT));
        dates[{t.PLANET1, t.PLANET2, aspectOfEntry(t.SORT)}].push_back(t.DT);
        passes[{t.PLANET1, t.PLANET2, t.SORT}].push_back(&t);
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
            // The Moon's round is one short block: its dates are the table's,
            // and its signs and houses change every few hours.
            if (pace == Pace::Moon) {
                PrintContact(midSentence(pair) + QStringLiteral(" (") + date + QLatin1Char(')'), {t.PLANET1, t.PLANET2});
                Insert(QStringLiteral("\r\n"));
                continue;
            }
            // The stay as the search found it, in place of the mover's usual one.
            std::vector<TDT> stayed;
            const QString stay = StayOf(passes[{t.PLANET1, t.PLANET2, t.SORT}],
                                        sentenceStart(env_.names.GetString(TEXT_TRANSITING).arg(BodyName(t.PLANET1))),
                                        env_.names.GetString(TEXT_YOUR).arg(BodyName(t.PLANET2)), stayed);
            PrintContact(midSentence(pair) + QStringLiteral(" (") + date + QLatin1Char(')'), {t.PLANET1, t.PLANET2}, stay);
            const std::vector<TDT>& all = dates[{t.PLANET1, t.PLANET2, aspect}];
            QStringList later;
            for (const TDT& dt : all)
                if (!(dt == t.DT) && std::find(stayed.begin(), stayed.end(), dt) == stayed.end())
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

QString tAnalysis::MonthPart(const TDT& dt, bool withYear) const
{
    const QDate d = toQDate(dt);
    const QLocale& locale = Formats::current().locale;
    const QString month = locale.standaloneMonthName(d.month()) + (withYear ? QLatin1Char(' ') + QString::number(d.year()) : QString());
    const int32_t part = d.day() <= 10 ? TEXT_EARLY_MONTH : d.day() <= 20 ? TEXT_MID_MONTH : TEXT_LATE_MONTH;
    return env_.names.GetString(part).arg(month);
}

QString tAnalysis::StayOf(const std::vector<const tTransitrec*>& passes, const QString& mover, const QString& point,
                          std::vector<TDT>& stayed) const
{
    // The first stay: the passes of one aspect point whose orbs run into
    // each other (a station on the point); a pass after the mover left the
    // orb is named by its date only.
    constexpr qint64 kLoopGap = 2;  // days between leaving the orb and coming back
    std::vector<const tTransitrec*> stay;
    for (const tTransitrec* t : passes) {
        if (t->BEGINDT.YEAR == 0 || t->ENDDT.YEAR == 0)
            return {};  // a list without the search's bounds
        if (!stay.empty() && toQDate(stay.back()->ENDDT).daysTo(toQDate(t->BEGINDT)) > kLoopGap)
            break;
        stay.push_back(t);
    }
    if (stay.empty())
        return {};
    const TDT& from = stay.front()->BEGINDT;
    const TDT& to = stay.back()->ENDDT;
    const bool years = from.YEAR != to.YEAR;
    const QLocale& locale = Formats::current().locale;
    QStringList exact;
    for (const tTransitrec* t : stay) {
        stayed.push_back(t->DT);
        exact << locale.toString(toQDate(t->DT), QStringLiteral("d MMMM"));
    }
    const QString begins = MonthPart(from, years), ends = MonthPart(to, years);
    if (exact.size() == 1 && toQDate(from) == toQDate(to))
        return LabelText(env_.names.GetString(TEXT_STAY_ONE_DAY).arg(mover, point, exact.front()));
    if (exact.size() == 1 && begins == ends)
        return LabelText(env_.names.GetString(TEXT_STAY_DAYS)
                             .arg(mover, point, QString::number(toQDate(from).daysTo(toQDate(to)) + 1), begins,
                                  exact.front()));
    if (exact.size() == 1)
        return LabelText(env_.names.GetString(TEXT_STAY_ONE_PASS)
                             .arg(mover, point, MonthPart(from, years), MonthPart(to, years), exact.front()));
    const QString last = exact.takeLast();
    return LabelText(env_.names.GetString(TEXT_STAY_PASSES)
                         .arg(mover, point, MonthPart(from, years), MonthPart(to, years), QString::number(stay.size()),
                              env_.names.GetString(TEXT_LAST_OF_LIST).arg(exact.join(QStringLiteral(", ")), last)));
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
