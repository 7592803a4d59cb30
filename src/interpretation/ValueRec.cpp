/*
 * Maps score numbers 1..8 to the eight score fields through a table of member pointers, so GetVals
 * and SetVals share one range check and one order.
 */
#include "interpretation/ValueRec.h"

namespace selvanta {

namespace {

// The score fields in their numbering order.
constexpr std::array<int32_t tValueRec::*, 8> kScores = {
    &tValueRec::INTELLECT, &tValueRec::ACTION, &tValueRec::SENSIBILITY, &tValueRec::LOVE,
    &tValueRec::HEALTH, &tValueRec::SOCIAL, &tValueRec::WORK, &tValueRec::MONEY,
};

}  // namespace

int32_t tValueRec::GetVals(int32_t I) const
{
    return I >= 1 && I <= 8 ? this->*kScores[I - 1] : 0;
}

void tValueRec::SetVals(int32_t I, int32_t V)
{
    if (I >= 1 && I <= 8)
        this->*kScores[I - 1] = V;
}

}  // namespace selvanta
