#pragma once

#include "calc/Calc.h"
#include "calc/TransitRec.h"
#include "model/Parms.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace selvanta {

struct AspectOrbs;
class tChart;

// One sample of the moving bodies.
struct tPosRec {
    double TIME = 0.0;                 // Julian centuries from J2000.0
    std::array<double, 13> PLANETS{};  // 1..10 the bodies, 11 the mean apogee, 12 the node
    std::array<bool, 13> RETRO{};
};

// Positions of the moving bodies for the transit search.
class tTransitsBase : public tCalc {
public:
    // Fills POS at POS.TIME: the Sun always, the Moon, apogee and node when
    // YESNO[2], each planet 3..10 whose flag is set; with RET also the
    // planets' retrograde flags (moving backward over the next day).
    // Mercury and Venus come from their orbits; Mars to Pluto from the
    // series the refinement uses, so a crossing seen in the samples is one
    // the refinement can reach.
    void PositionPlanets(tPosRec& POS, const TSHOWTRANSIT& YESNO, bool RET) const;

    // The search's own model of body 1..10: the Sun, Mercury and Venus from
    // their light models, the Moon from the lunar theory, the other planets
    // from the series.
    double sampleLongitude(int32_t body, double T) const;
    // Any body 1..10 from the series of the chart computation (the orb limits).
    double seriesLongitude(int32_t body, double T) const;

    // Body positions computed so far (one body at one moment each); for
    // benchmarks.
    int64_t EVALUATIONS() const { return evaluations_; }

protected:
    mutable int64_t evaluations_ = 0;

private:
    // Longitudes already computed in this search, by model, body and moment
    // (bit for bit): the refinements of neighbouring records and aspect
    // points ask for the same body at the same moments again and again.
    // Direct-mapped, a later moment takes the slot over.
    struct Remembered {
        double T;
        double lonDeg;
        int32_t key;  // model * 16 + body; 0 empty

        bool holds(int32_t wanted, double at) const;
    };
    Remembered& slotOf(int32_t key, double T) const;
    template <typename Compute>
    double remembered(int32_t key, double T, Compute compute) const;
    mutable std::vector<Remembered> remembered_;

    // Series longitudes of the bodies 5..10 whose bit is set in BODIES into
    // LONDEG[5..10], each the value seriesLongitude gives.
    void seriesLongitudes(double T, uint32_t BODIES, double* LONDEG) const;
};

// The transit search: one searcher per search.
class tTransits : public tTransitsBase {
public:
    // Adds the transits of the parameters' period to ATRANSITS (not emptied
    // first). The moving bodies are APARMS.YESNO[1..10]. A sidereal natal
    // chart is met in its own zodiac: its aspect points are moved by the
    // ayanamsa of each moment. AORBS gives the transit orbs and which aspects
    // are searched. RangeError for a negative period.
    void Calc(const tChart& ACHART, tTransitsCollection& ATRANSITS, const tTransitParms& APARMS,
              const AspectOrbs& AORBS);

    // Whether KEY lies between two successive positions LOWER and UPPER (the
    // shorter way round, across 0 Aries too), the interval widened by ORB:
    // 1 forward, -1 backward, 0 not.
    static int Compare(double LOWER, double UPPER, double KEY, double ORB);

    // State of the last search, for tests and benchmarks.
    const tChart* CHART = nullptr;
    const AspectOrbs* ORBS = nullptr;
    TSHOWTRANSIT YESNO;
    double TIMEBEGIN = 0.0;
    double TIMEEND = 0.0;
    double PERIOD = 0.0;
    int32_t POSSTEP = 16;  // days
    int32_t POSBEGIN = 0;
    int32_t POSCUR = 0;
    int32_t POSEND = 0;
    std::vector<tPosRec> POSITIONS;
    // The coarse crossings: one per sample step, body, natal object and
    // aspect point (TIME the later sample's).
    std::vector<tTransitrec> WORKTRANSITS;
    tTransitsCollection* TRANSITSCOL = nullptr;

private:
    void MakePosArray();
    void InRange();
    void BuildTable();
    void MarkTurns();
    void SearchTrans();
    void FineTune();
    // The begin and end moments of every collected record.
    void OrbDates();
    // Sample POS; an index past the list gives sample POSEND.
    const tPosRec& PosAt(int32_t POS) const;

    // Aspect point of ASMA entry k to natal object n at T.
    double aspectPoint(int32_t n, int32_t k, double T) const;
    // Distance of body b from its aspect point at T, in [-90, 90], in the
    // model that found the crossing.
    double offset(const tTransitrec& rec, double T) const;
    std::optional<double> bracketRoot(const tTransitrec& rec, double ta, double fa, double tb, double fb) const;

protected:
    // Newton's steps from the later sample tb of a work record (ta the
    // earlier) for a point passed within the widening only.
    std::optional<double> newtonRoot(const tTransitrec& rec, double ta, double tb) const;
    // Whether newtonRoot is sure to fail for the work record at sample
    // `step` (tb its moment), shown from the samples without computing.
    bool newtonFails(const tTransitrec& rec, double ta, double tb, size_t step) const;

private:
    // Exact moments of the work record's crossing (two where the motion
    // turns between its samples and passes the point twice).
    std::vector<double> roots(const tTransitrec& rec) const;
    std::optional<double> pastThePoint(const tTransitrec& rec, double ta, double tb, double side) const;
    bool retroAt(int32_t b, double T) const;
    double orbLimit(const tTransitrec& rec, double direction, double p) const;

    // Series longitude at the exact moment of each record this search added
    // (from index firstAdded_ of the list on).
    std::vector<double> exactLon_;
    size_t firstAdded_ = 0;
    // turns_[i][b]: body b's motion may turn between samples i - 1 and i.
    std::vector<std::array<bool, 11>> turns_;
};

}  // namespace selvanta
