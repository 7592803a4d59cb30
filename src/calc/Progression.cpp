/*
 * Finds the secondary-progressed moment by turning the calendar age between two dates into whole
 * days and leftover hours added to the birth moment.
 */
#include "calc/Progression.h"

#include "model/Error.h"
#include "model/Numeric.h"

#include <cmath>
#include <cstdint>
#include <tuple>

namespace selvanta {

namespace {
double yearsOf(const TDT& dt)
{
    // A rough year count, e.g. 1990-06-15 gives 1990 + 0.5 + 0.041 = 1990.541; only differences of
    // it are used.
    return dt.YEAR + dt.MONTH / 12.0 + dt.DAY / 365.0;
}
}  // namespace

TDT ProgressedMoment(const TDT& birth, const TDT& chosen)
{
    if (std::tie(chosen.YEAR, chosen.MONTH, chosen.DAY) < std::tie(birth.YEAR, birth.MONTH, birth.DAY))
        throw SelvantaError("The progression date lies before the birth date");
    const double age = yearsOf(chosen) - yearsOf(birth);
    double whole = 0.0;
    const double fraction = std::modf(age, &whole);
    // Example: an age of 30.25 adds 30 days to the birth day and 0.25 x 24 = 6 hours to the birth
    // hour.
    TDT dt = TDT::fromFields(birth.YEAR, birth.MONTH, int64_t{birth.DAY} + static_cast<int64_t>(whole),
                             int64_t{birth.HOUR} + roundEven(fraction * 24.0), birth.MIN);
    ReConvertDateTime(dt);
    return dt;
}

}  // namespace selvanta
