#pragma once

#include "calc/AspectWorth.h"
#include "calc/Calc.h"
#include "model/AspectRec.h"

namespace selvanta {

class tTransitsCollection;
struct TMOONPHASE;

// The calculator the program uses: the chart computation plus the aspect,
// weight, return and moon-phase operations. Stateless.
class tcalc2 : public tCalc {
public:
    // Aspects (Aspects.cpp). Calc_Aspects empties the list first; Compare2
    // and CompareDay append.
    void Calc_Aspects(const tChart& CHART, tAspectsCollection& ASPECTS) const;
    void Compare2(const tChart& CHART, const tChart& CHART2, tAspectsCollection& ASPECTS) const;
    void CompareDay(const tChart& CHART, const tChart& CHART2, tAspectsCollection& ASPECTS) const;

    // Weights and sign types (AspectWorth.cpp).
    double GetWorth(int32_t PLANET1, int32_t PLANET2, int32_t SORT, double ORB) const;
    double GetCompare2Worth(int32_t PLANET1, int32_t PLANET2, int32_t SORT, double ORB) const;
    void AspectsWorth(const tChart& CHART, tAspectsCollection& ASPECTS) const;
    void CompareDayWorth(tAspectsCollection& ASPECTS) const;
    void Compare2Worth(tAspectsCollection& ASPECTS) const;
    void TransitsWorth(tTransitsCollection& TRANSITS) const;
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
