#pragma once

#include "interpretation/AnalysisTools.h"

namespace selvanta {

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
    QString ChartAll(const QString& afterTitle = {});
    // One object or cusp (13..24): description, sign, house texts, aspects.
    QString OnePlanet(int32_t APlanet);
    // The chart's own aspects by worth, no heading.
    QString AspectsOnly();
    // Each transit, then its body's sign and house the first time the
    // reading meets that body there.
    QString Transits(const tTransitsCollection& ATrans);
    QString Compare2(const tAspectsCollection& AnAspects, const tChart& AChart2);
    QString CompareSunRet(const tAspectsCollection& AnAspects, const tChart& AChart2);
    QString CompareMoonRet(const tAspectsCollection& AnAspects, const tChart& AChart2);
    // A slow body's aspect with its own natal place is left unread.
    QString CompareProg(const tAspectsCollection& AnAspects, const tChart& AChart2);
    // The day's object is PLANET2 of each record and comes first in the key.
    QString CompareDay(const tAspectsCollection& AnAspects, const tChart& AChart2);

private:
    void Planet_Sign();
    void Planet_House();
    void House_Sign();
    void Sun_Rising();
    // Without slowBodiesAtHome a slow body's aspect with its own place
    // (a progression's Jupiter to Pluto and lunar points) is not read.
    void Analyse_Aspects(bool slowBodiesAtHome = true);
    void Analyse_CompareDay();
    void Analyse_Transits();
    QString CompareCharts(const tAspectsCollection& AnAspects, const tChart& AChart2, bool slowBodiesAtHome = true);

    // SeekKey and, when found, PrintOut.
    void PrintRow(int32_t TYP, int32_t P1, int32_t P2, int32_t ASP);
    // Looks up the aspect row (3, P1, P2, SORT), else the pair's general row
    // by worth; True when either exists.
    bool SeekAspect(int32_t P1, int32_t P2, int32_t SORT, double WORTH);
    // House 1..12 of longitude x by the cusps moved back by the house orb;
    // 0 on a cusp or without houses.
    int32_t InHouse(double x) const;
};

}  // namespace selvanta
