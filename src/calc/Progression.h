#pragma once

#include "model/TDT.h"

namespace selvanta {

// The secondary-progression moment: one day after birth for each year of
// age reached at the chosen date. The age comes from the dates alone
// (year + month / 12 + day / 365); its fraction of a year becomes hours.
// A chosen date before the birth date raises SelvantaError: a progression
// runs forward from birth only.
TDT ProgressedMoment(const TDT& birth, const TDT& chosen);

}  // namespace selvanta
