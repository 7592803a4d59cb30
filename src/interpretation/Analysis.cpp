/*
 * Assembles HTML readings from the interpretation table for a whole chart, for one object or for
 * the aspects only, looking up rows by the key TYP, P1, P2, ASP and printing those it finds.
 * ChartAll stores the birth chart in birth_ for Unchanged and InBirthSign. Each aspect reading
 * points ASPECTS at a list local to the call and clears it before returning. For progressions and
 * returns, the period helpers drop objects whose place repeats the birth chart or the year, read
 * each sign or house text once and name stellia. ChartAll, AspectsOnly and OnePlanet each return
 * Reading().
 */
#include "interpretation/Analysis.h"

#include "calc/Calc2.h"
#include "interpretation/AnalysisKinds.h"
#include "interpretation/ChartAspects.h"
#include "interpretation/LanguageNames.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/TextIds.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace selvanta {

namespace {

// Objects 13 to 24 are the house cusps; cusp 12 + h belongs to house h.
bool isCusp(int32_t num) { return num >= 13 && num <= 24; }

int32_t signOf(double lg) { return Compute.Sign_Number(lg); }

// A return's own body stands in the birth sign every time: its sign is no news.
int32_t returningBody(const tChart& chart)
{
    // Other chart types give 0, and since objects are counted from 1, no object is skipped for
    // them.
    return chart.CHARTTYPE == ChartType::SolarReturn   ? OBJ_SUN
           : chart.CHARTTYPE == ChartType::LunarReturn ? OBJ_MOON
                                                       : 0;
}

bool period(const tChart& chart)
{
    return chart.CHARTTYPE == ChartType::Progression || chart.CHARTTYPE == ChartType::SolarReturn
        || chart.CHARTTYPE == ChartType::LunarReturn;
}

// Saturn to Pluto keep a sign for years: in a lunar return their signs and
// their aspects among themselves are the year's background, not the month's.
bool yearBackground(int32_t object) { return object >= 7 && object <= 10; }

// The planets a stellium counts.
bool planet(int32_t object) { return object >= 1 && object <= 10; }

constexpr int32_t kStellium = 4;

}  // namespace

bool tAnalysis::Unchanged(int32_t object) const
{
    if (!birth_ || CHART->CHARTTYPE != ChartType::Progression)
        return false;
    const double now = CHART->GetPlanetLG(object), then = birth_->GetPlanetLG(object);
    // A longitude below zero marks an object the chart lacks. remainder wraps the difference
    // across 0°: now 359.5 and then 0.3 give 359.2, which reduces to -0.8 and so lies within one
    // degree.
    return now >= 0.0 && then >= 0.0 && std::fabs(std::remainder(now - then, 360.0)) < 1.0;
}

bool tAnalysis::InBirthSign(int32_t object) const
{
    if (!birth_ || CHART->CHARTTYPE != ChartType::Progression || !SlowInProgression(object))
        return false;
    const double now = CHART->GetPlanetLG(object), then = birth_->GetPlanetLG(object);
    // Only the sign is compared, so a slow body that has moved several degrees inside its birth
    // sign is still skipped.
    return now >= 0.0 && then >= 0.0 && signOf(now) == signOf(then);
}

bool tAnalysis::Background(int32_t object) const
{
    return CHART->CHARTTYPE == ChartType::LunarReturn && yearBackground(object);
}

void tAnalysis::PrintPlaced(int32_t TYP, int32_t P1, int32_t P2)
{
    if (SeekKey(TYP, P1, P2, 0)) {
        if (period(*CHART))
            PrintFresh();  // what a sign or house stands for, once
        else
            PrintOut();
    }
}

void tAnalysis::NameStellium(int32_t text, const std::map<int32_t, std::vector<int32_t>>& groups, int32_t place,
                             const QString& placeName)
{
    const auto it = groups.find(place);
    // Only period readings name stellia; a place with fewer than kStellium planets, for example
    // three in Leo, gets no line.
    if (!period(*CHART) || it == groups.end() || static_cast<int32_t>(it->second.size()) < kStellium)
        return;
    QStringList names;
    for (const int32_t body : it->second)
        names << BodyName(body);
    // The text's three arguments are the count, the place's name and the members in the order they
    // were read.
    Insert(QStringLiteral("<p>")
           + LabelText(env_.names.GetString(text).arg(QString::number(it->second.size()), placeName,
                                                        names.join(QStringLiteral(", "))))
           + QStringLiteral("</p>"));
}

void tAnalysis::PrintRow(int32_t TYP, int32_t P1, int32_t P2, int32_t ASP)
{
    if (SeekKey(TYP, P1, P2, ASP))
        PrintOut();
}

bool tAnalysis::SeekAspect(int32_t P1, int32_t P2, int32_t SORT, double WORTH)
{
    // The exact aspect row wins; the general row by worth is looked up only when the exact one is
    // missing.
    return SeekKey(TYP_ASPECT, P1, P2, SORT) || SeekKey(TYP_ASPECT, P1, P2, FallbackAspect(WORTH));
}

void tAnalysis::Planet_Sign()
{
    // The objects read, and the planets of each sign, so a stellium is named
    // before its first member.
    std::vector<std::pair<int32_t, int32_t>> read;
    std::map<int32_t, std::vector<int32_t>> bySign;
    for (int32_t i = 1; i <= CHART->GetCount(); ++i) {
        const tPlanet& p = CHART->GetItems(i);
        // Left out are cusps, hidden objects, a return's own body, and progressed or lunar-return
        // objects whose sign repeats the birth chart or belongs to the year.
        if (isCusp(p.NUM) || !p.SHOWPLANET || p.NUM == returningBody(*CHART) || Unchanged(p.NUM) || InBirthSign(p.NUM)
            || Background(p.NUM))
            continue;
        const double lg = CHART->GetPlanetLG(p.NUM);
        if (lg < 0.0)
            continue;
        read.emplace_back(p.NUM, signOf(lg));
        // Only planets 1 to 10 count toward a stellium, but every object that is read gets its
        // sign text.
        if (planet(p.NUM))
            bySign[read.back().second].push_back(p.NUM);
    }
    std::set<int32_t> named;
    for (const auto& [body, sign] : read) {
        // The insert succeeds only for the first object read in a sign, so each sign's stellium
        // line appears once, just before that object's text.
        if (named.insert(sign).second)
            NameStellium(TEXT_STELLIUM_SIGN, bySign, sign, env_.names.GetSignName(sign));
        PrintPlaced(TYP_SIGN, body, sign);
    }
    // The check goes over LIST, so the note is added whenever any shown Saturn to Pluto was left
    // out as background.
    if (std::any_of(CHART->LIST.begin(), CHART->LIST.end(),
                    [this](const auto& p) { return p->SHOWPLANET && Background(p->NUM); }))
        Insert(QStringLiteral("<p>") + LabelText(env_.names.GetString(TEXT_YEAR_BACKGROUND)) + QStringLiteral("</p>"));
}

void tAnalysis::Planet_House()
{
    std::vector<std::pair<int32_t, int32_t>> read;
    std::map<int32_t, std::vector<int32_t>> byHouse;
    for (int32_t i = 1; i <= CHART->GetCount(); ++i) {
        const tPlanet& p = CHART->GetItems(i);
        // Houses drop only unchanged progressed bodies, so a return's own body and the background
        // planets keep their house text.
        if (isCusp(p.NUM) || !p.SHOWPLANET || Unchanged(p.NUM))
            continue;
        // The house is computed under the current chart options.
        read.emplace_back(p.NUM, p.GetInHouse(ChartOptions::current()));
        if (planet(p.NUM))
            byHouse[read.back().second].push_back(p.NUM);
    }
    std::set<int32_t> named;
    for (const auto& [body, house] : read) {
        if (named.insert(house).second)
            NameStellium(TEXT_STELLIUM_HOUSE, byHouse, house, QString::number(house));
        PrintPlaced(TYP_HOUSE, body, house);
    }
}

void tAnalysis::House_Sign()
{
    for (int32_t h = 1; h <= 12; ++h) {
        const double lg = CHART->GetHouseLG(h);
        // A cusp with a negative longitude is absent and is skipped.
        if (lg >= 0.0)
            PrintRow(TYP_CUSPSIGN, h, signOf(lg), 0);
    }
}

void tAnalysis::Sun_Rising()
{
    const double sun = CHART->GetPlanetLG(OBJ_SUN);
    const double asc = CHART->GetPlanetLG(OBJ_ASCENDANT);
    if (sun >= 0.0 && asc >= 0.0)
        PrintRow(TYP_SUNRISING, signOf(sun), signOf(asc), 0);
}

QString tAnalysis::ChartAll(const QString& afterTitle, const tChart* birth)
{
    birth_ = birth;
    if (SeekKey(TYP_TITLE, 0, 0, 0)) {
        PrintOut();
        // "[" as a character reference: the placeholder pass must not take it for a group.
        Insert(QString(afterTitle).replace(QLatin1Char('['), QLatin1String("&#91;")));
    }
    Header(TYP_SIGN, 0);
    Planet_Sign();
    // Sun with Ascendant and both house readings appear only when the chart has a house system.
    if (CHART->HOUSETYPE < NO_HOUSES) {
        Header(TYP_SUNRISING, 0);
        Sun_Rising();
        Header(TYP_HOUSE, 0);
        Planet_House();
        Header(TYP_CUSPSIGN, 0);
        House_Sign();
    }
    const tAspectsCollection list = env_.aspects.Aspects(*CHART);
    // ASPECTS points at this local list only while Analyse_Aspects runs, and it is cleared before
    // the list goes out of scope.
    ASPECTS = &list;
    Header(TYP_ASPECT, 0);
    Analyse_Aspects();
    ASPECTS = nullptr;
    return Reading();
}

QString tAnalysis::AspectsOnly()
{
    const tAspectsCollection list = env_.aspects.Aspects(*CHART);
    ASPECTS = &list;
    Analyse_Aspects();
    ASPECTS = nullptr;
    return Reading();
}

QString tAnalysis::OnePlanet(int32_t APlanet)
{
    const int32_t n = APlanet;
    const bool cusp = isCusp(n);
    // An object or cusp the chart does not hold has no text at all.
    if (cusp ? CHART->GetHouse(n - 12) == nullptr : CHART->GetPlanetLG(n) < 0.0)
        return {};

    PrintRow(TYP_OBJECT, n, 0, 0);
    if (!cusp)
        PrintRow(TYP_SIGN, n, signOf(CHART->GetPlanetLG(n)), 0);

    if (CHART->HOUSETYPE < NO_HOUSES) {
        // Reading the Sun or the Ascendant includes the row for the pair of their signs.
        if (n == OBJ_SUN || n == OBJ_ASCENDANT)
            Sun_Rising();
        // Objects 1 to 12 get their house row.
        if (n >= 1 && n <= 12)
            PrintRow(TYP_HOUSE, n, CHART->GetPlanet(n)->GetInHouse(ChartOptions::current()), 0);
        if (cusp) {
            const int32_t h = n - 12;
            // A cusp gets its sign row, then the house row of each object 1 to 12 that stands in
            // its house; for example, n = 16 reads house 4 and every object in it.
            PrintRow(TYP_CUSPSIGN, h, signOf(CHART->GetHouseLG(h)), 0);
            for (int32_t p = 1; p <= 12; ++p) {
                const tPlanet* object = CHART->GetPlanet(p);
                if (object && object->GetInHouse(ChartOptions::current()) == h)
                    PrintRow(TYP_HOUSE, p, h, 0);
            }
        }
    }

    // Its aspects in list order, whatever their worth.
    for (const tAspectrec& a : env_.aspects.Aspects(*CHART)) {
        // Ordering the pair makes the key independent of the record's order: PLANET1 8 with
        // PLANET2 3 seeks (TYP_ASPECT, 3, 8, SORT), while the label keeps the record's own order.
        const int32_t p1 = std::min(a.PLANET1, a.PLANET2);
        const int32_t p2 = std::max(a.PLANET1, a.PLANET2);
        if ((p1 == n || p2 == n) && SeekAspect(p1, p2, a.SORT, a.WORTH)) {
            WorthLabel(a.WORTH, {PairLabel(a.SORT, Whose(*CHART, a.PLANET1), Whose(*CHART, a.PLANET2))});
            PrintOut();
        }
    }
    return Reading();
}

}  // namespace selvanta
