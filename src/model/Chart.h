#pragma once

#include "model/ChartType.h"
#include "model/Planet.h"
#include "model/TDT.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace selvanta {

class ChartOptions;
class PlanetSource;
class tParms;

constexpr int32_t NO_HOUSES = 255;        // HOUSETYPE of a chart without houses
constexpr int32_t OPTIONS_ASPECTTYPES = 255;

// What a secondarily progressed chart keeps of its birth: the universal
// moment of birth and the local moment the chart was progressed to. While the
// chart stands at that moment its angles and cusps follow the Sun's arc since
// birth; a copy moved to another moment is the plain sky of that moment.
struct ProgressedFrom {
    double birthTime = 0.0;  // Julian centuries from J2000.0, universal time
    TDT progressedDT;
    TDT chosenDT;  // the date the progression was made for

    friend bool operator==(const ProgressedFrom&, const ProgressedFrom&) = default;
};

// One chart: identity, moment, place, computation settings, results and the
// chart objects in ascending NUM. Objects point back at their chart, so a
// chart is neither copied nor moved: copy the data with Assign.
class tChart {
public:
    // A new chart dated 2000-01-01 00:00 with one object per PLANETS row
    // numbered 1 or more, taken from the installed planet source (none when
    // no source is installed).
    tChart();
    explicit tChart(PlanetSource& source);
    ~tChart();
    tChart(const tChart&) = delete;
    tChart& operator=(const tChart&) = delete;

    int32_t FASPECTTYPES = OPTIONS_ASPECTTYPES;  // read through GetAspectTypes
    ChartType CHARTTYPE = ChartType::Natal;
    bool COMPUTED = false;
    std::vector<std::unique_ptr<tPlanet>> LIST;  // owned, ascending NUM
    int32_t INDEX = -1;                          // row key, -1 while unsaved
    int32_t ASPECTCOEF = 100;                    // orb factor, percent
    int32_t CPOS = 0;                            // colour set 0 natal, 1 upper, 2 lower
    QString NAME;
    QString FIRSTNAME;
    QString COMMENT;
    QString REF;
    QString BIRTHPLACE;
    bool JULIAN = false;
    double ZODIAC = 0.0;       // 0 tropical; else sidereal, the ayanamsa once computed
    double TIME = 0.0;         // result: Julian centuries from J2000.0
    int32_t HOUSETYPE = 0;     // 255 = no houses
    bool SEX = false;          // true = male
    double JULIANDAY = 0.0;    // result
    int32_t COUNTRY = 0;
    int32_t STATE = 0;
    int32_t ERRORCODE = 0;
    int32_t USERID = 0;
    TDT DT{2000, 1, 1, 0, 0};  // local date and time
    double ADJUST = 0.0;       // zone, hours.minutes, west positive: UT = local + zone
    double LG = 0.0;           // longitude, degrees.minutes, west positive
    double LT = 0.0;           // latitude, degrees.minutes, north positive
    double ST = 0.0;           // result: local sidereal time
    std::optional<ProgressedFrom> PROGRESSION;  // set on a progressed chart only

    // Appends a new object owned by this chart and returns it.
    tPlanet& AddPlanet(int32_t num);

    // FASPECTTYPES, or the options' mask when it is 255.
    int32_t GetAspectTypes(const ChartOptions& options) const;
    int32_t GetCount() const { return static_cast<int32_t>(LIST.size()); }
    // Item at position I counted from 1; RangeError outside 1..GetCount().
    tPlanet& GetItems(int32_t I) const;
    // The object numbered N, nullptr when none (or N < 1).
    tPlanet* GetPlanet(int32_t N) const;
    double GetPlanetLG(int32_t N) const;  // -1.0 when there is no such object
    QString GetPlanetName(int32_t N) const;  // empty when there is no such object
    void SetPlanetLG(int32_t N, double V);
    tPlanet* GetHouse(int32_t H) const;   // cusp object of house 1..12, else nullptr
    double GetHouseLG(int32_t H) const;   // -1.0 outside 1..12 or without the cusp
    void SetHouseLG(int32_t H, double V); // RangeError outside 1..12 or without the cusp
    // Cusp of house H (1..12) moved back by the house orb or half the house
    // before it, as the options say; RangeError outside 1..12.
    double GetHouseWithOrb(const ChartOptions& options, int32_t H) const;
    bool GetRetro(int32_t N) const;       // RangeError when the chart lacks object N
    void SetRetro(int32_t N, bool B);

    // Copies identity, moment, place and settings; not the objects' positions
    // nor the results (a copy must be computed again).
    void Assign(const tChart& Chart);
    void AssignParms(const tParms& P);
    void AssignToParms(tParms& P) const;

    // The object numbered N; RangeError when the chart lacks it.
    tPlanet& RequirePlanet(int32_t N) const;
};

// Whether the persons of two charts go by their first names: a couple who
// share a surname, each with a first name of their own. A surname counts
// whole ("van Dyke" and "van Berg" are two), whatever its case and blanks.
bool NamedByFirstName(const tChart& one, const tChart& other);

}  // namespace selvanta
