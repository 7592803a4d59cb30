/*
 * Copies dialog parameters field by field, and maps chart-object numbers 1..24 onto the transit
 * flags with a bounds check.
 */
#include "model/Parms.h"

#include "model/DateFunctions.h"
#include "model/Error.h"

namespace selvanta {

tParms::tParms() : DT(TodayTDT()) {}

void tParms::Assign(const tParms& P)
{
    DT = P.DT;
    BIRTHPLACE = P.BIRTHPLACE;
    COUNTRY = P.COUNTRY;
    STATE = P.STATE;
    NUM = P.NUM;
    STEP = P.STEP;
    PERIOD = P.PERIOD;
    LT = P.LT;
    LG = P.LG;
}

namespace {
size_t flagIndex(int32_t i)
{
    // Object 1 is index 0 and object 24 is index 23; 0, 25 or any other number throws instead of
    // indexing past the array.
    if (i < TSHOWTRANSIT::First || i > TSHOWTRANSIT::Last)
        throw RangeError(QStringLiteral("Range check error: chart object %1").arg(i));
    return static_cast<size_t>(i - TSHOWTRANSIT::First);
}
}  // namespace

bool& TSHOWTRANSIT::operator[](int32_t i)
{
    return flags_[flagIndex(i)];
}

bool TSHOWTRANSIT::operator[](int32_t i) const
{
    return flags_[flagIndex(i)];
}

void tTransitParms::Assign(const tParms& P)
{
    tParms::Assign(P);
    // A plain tParms source copies only the shared fields. PLANET is not copied in either case.
    if (const auto* transit = dynamic_cast<const tTransitParms*>(&P))
        YESNO = transit->YESNO;
}

}  // namespace selvanta
