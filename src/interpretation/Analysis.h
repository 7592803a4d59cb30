#pragma once

#include "interpretation/AnalysisTools.h"
#include "model/TDT.h"

#include <map>
#include <vector>

namespace selvanta {

struct tTransitrec;

// One entry point per kind of interpretation; each returns the assembled
// HTML with its placeholders resolved. The section passed to the constructor
// is the options' section of the caller's analysis module (AnalysisKinds.h).
// Lists and second charts are the caller's and must outlive the call.
class tAnalysis : public tanalysetools {
public:
    using tanalysetools::tanalysetools;

    // Title, objects in signs, (with houses) Sun with Ascendant, objects in
    // houses, cusps in signs, then the chart's aspects by worth, each kind
    // after its heading. afterTitle (HTML, no placeholders resolved in it)
    // follows the section title when there is one: a progression names the
    // date it was made for there.
    // A progression or return is read as a period: what a sign or house
    // stands for is read once, four or more planets in one sign or house are
    // named as a stellium before the first of them; a progressed body within
    // a degree of its place in birth (the birth chart) is not read, nor are
    // the aspects of two such; in a lunar return Saturn to Pluto's signs and
    // their aspects among themselves are left to the year.
    QString ChartAll(const QString& afterTitle = {}, const tChart* birth = nullptr);
    // One object or cusp (13..24): description, sign, house texts, aspects.
    QString OnePlanet(int32_t APlanet);
    // The chart's own aspects by worth, no heading.
    QString AspectsOnly();
    // Each transit, with its stay from the search's dates, then its body's
    // sign and house the first time the reading meets that body there: the
    // slow planets first, then the Sun to Mars, then the Moon's round
    // without its dates, signs and houses.
    QString Transits(const tTransitsCollection& ATrans);
    QString Compare2(const tAspectsCollection& AnAspects, const tChart& AChart2);
    // CHART is the return or the progression, AChart2 the birth chart; each
    // record's PLANET1 is the derived body and comes first in the key. A
    // contact the birth chart has, made by a body within two degrees of its
    // birth place or by a slow progressed one, repeats the birth chart: it
    // is named once at the end, whichever body made it, not read as news; a
    // slow progressed body's aspect with its own natal place and a return's
    // body on its own place are left out. A progressed contact is read
    // within about a year of exact, with when it is exact; the others are
    // named at the end as approaching or fading.
    QString CompareSunRet(const tAspectsCollection& AnAspects, const tChart& AChart2);
    QString CompareMoonRet(const tAspectsCollection& AnAspects, const tChart& AChart2);
    QString CompareProg(const tAspectsCollection& AnAspects, const tChart& AChart2);
    // The day's object is PLANET2 of each record and comes first in the key.
    QString CompareDay(const tAspectsCollection& AnAspects, const tChart& AChart2);

private:
    void Planet_Sign();
    void Planet_House();
    void House_Sign();
    void Sun_Rising();
    void Analyse_Aspects();
    void Analyse_Derived();
    void Analyse_CompareDay();
    void Analyse_Transits();
    // The list and the second chart stored, the heading of kind 3, then read.
    QString CompareWith(const tAspectsCollection& AnAspects, const tChart& AChart2, void (tAnalysis::*read)());

    // SeekKey and, when found, PrintOut.
    void PrintRow(int32_t TYP, int32_t P1, int32_t P2, int32_t ASP);
    // An object's sign or house row; in a period reading without the
    // sentences the reading has already printed.
    void PrintPlaced(int32_t TYP, int32_t P1, int32_t P2);
    // In a period reading, the line that names the planets of place when
    // they are four or more.
    void NameStellium(int32_t text, const std::map<int32_t, std::vector<int32_t>>& groups, int32_t place,
                      const QString& placeName);
    // A progressed object that stands where it stood at birth.
    bool Unchanged(int32_t object) const;
    // A progressed Jupiter to Pluto, Lilith or node still in the sign it had
    // at birth: a few degrees on in a lifetime, its sign is the birth chart's.
    bool InBirthSign(int32_t object) const;
    // An object of a lunar return whose sign belongs to the year.
    bool Background(int32_t object) const;
    // Looks up the aspect row (3, P1, P2, SORT), else the pair's general row
    // by worth; True when either exists.
    bool SeekAspect(int32_t P1, int32_t P2, int32_t SORT, double WORTH);
    // A synastry text's sentence on each person's part with the people's
    // names: "the Saturn person restrains the other" as "John restrains
    // Jane" when body1 is name1's. Unchanged when it names no part.
    QString WithNames(const QString& sentence, int32_t body1, const QString& name1, int32_t body2,
                      const QString& name2) const;
    // "early March", "mid-December 2026": the part of the month dt falls in.
    QString MonthPart(const TDT& dt, bool withYear) const;
    // The sentence of a transit's first stay, from the search's bounds of
    // its passes (one aspect point, in date order): how long mover stays
    // with point, and its exact dates, which are added to stayed. Nothing
    // for passes without bounds.
    QString StayOf(const std::vector<const tTransitrec*>& passes, const QString& mover, const QString& point,
                   std::vector<TDT>& stayed) const;
    // House 1..12 of longitude x by the cusps moved back by the house orb;
    // 0 on a cusp or without houses.
    int32_t InHouse(double x) const;

    const tChart* birth_ = nullptr;  // of ChartAll's progression
};

}  // namespace selvanta
