#include "calc/TransitRec.h"

namespace selvanta {

namespace {
int cmp(int64_t a, int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }
}  // namespace

int TransCompare(const tTransitrec& a, const tTransitrec& b)
{
    for (const int c : {cmp(a.DT.YEAR, b.DT.YEAR), cmp(a.DT.MONTH, b.DT.MONTH), cmp(a.DT.DAY, b.DT.DAY),
                        cmp(a.PLANET1, b.PLANET1), cmp(a.PLANET2, b.PLANET2)})
        if (c != 0)
            return c;
    return 0;
}

int32_t tTransitsCollection::Add(const tTransitrec& ITEM)
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (TransCompare(items_[i], ITEM) == 0)
            return static_cast<int32_t>(i);
    items_.push_back(ITEM);
    return static_cast<int32_t>(items_.size() - 1);
}

}  // namespace selvanta
