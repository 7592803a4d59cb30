#pragma once

#include "calc/AspectWorth.h"
#include "calc/Calc.h"
#include "model/AspectRec.h"

namespace selvanta {

class ChartOptions;
class tTransitsCollection;
struct AspectOrbs;
struct TMOONPHASE;

// The calculator the program uses: the chart computation plus the aspect,
// weight, return and moon-phase operations. Stateless: the orbs and the
// aspect-type mask come as arguments, taken from the options by the caller.
class tcalc2 : public tCalc {
public:
    // Aspects (Aspects.cpp). Calc_Aspects empties the list first; Compare2
    // and CompareDay append.
    void Calc_Aspects(const tChart& CHART, tAspectsCollection& ASPECTS, const AspectOrbs& ORBS,
                      const ChartOptions& OPTIONS) const;
    void Compare2(const tChart& CHART, const tChart& CHART2, tAspectsCollection& ASPECTS, const AspectOrbs& ORBS,
                  const ChartOptions& OPTIONS) const;
    void CompareDay(const tChart& CHART, const tChart& CHART2, tAspectsCollection& ASPECTS, const AspectOrbs& ORBS,
                    const ChartOptions& OPTIONS) const;

    // Weights and sign types (AspectWorth.cpp).
    double GetWorth(int32_t PLANET1, int32_t PLANET2, int32_t SORT, double ORB, const AspectOrbs& ORBS) const;
    double GetCompare2Worth(int32_t PLANET1, int32_t PLANET2, int32_t SORT, double ORB, const AspectOrbs& ORBS) const;
    void AspectsWorth(const tChart& CHART, tAspectsCollection& ASPECTS, const AspectOrbs& ORBS) const;
    void CompareDayWorth(tAspectsCollection& ASPECTS, const AspectOrbs& ORBS) const;
    void Compare2Worth(tAspectsCollection& ASPECTS, const AspectOrbs& ORBS) const;
    void TransitsWorth(tTransitsCollection& TRANSITS, const AspectOrbs& ORBS) const;
    void Sign_Types(const tChart& CHART, TSIGN_ARRAY& ARR) const;

    // Returns and moon phases (Returns.cpp, MoonPhases.cpp).
    void SunReturn(const tChart& CHART, tChart& CHART2, int32_t AGE) const;
    void MoonReturn(const tChart& CHART, tChart& CHART2) const;
    void MoonPhase(const tChart& CHART, TMOONPHASE& MP) const;
};

// The one calculator of the program; it holds no state, so any number of
// computations may use it one after another.
extern tcalc2 Compute;

}  // namespace selvanta
