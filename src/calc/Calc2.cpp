#include "calc/Calc2.h"

namespace selvanta {

tcalc2 Compute;

}  // namespace selvanta
