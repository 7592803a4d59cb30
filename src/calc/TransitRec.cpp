/*
 * Ranks and de-duplicates transit records by day and body pair, with the collection mapping those
 * fields to positions in its vector.
 */
#include "calc/TransitRec.h"

namespace selvanta {

namespace {
int cmp(int64_t a, int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }
}  // namespace

int TransCompare(const tTransitrec& a, const tTransitrec& b)
{
    // The first unequal field decides; hours never count, so same-day transits of one pair tie.
    for (const int c : {cmp(a.DT.YEAR, b.DT.YEAR), cmp(a.DT.MONTH, b.DT.MONTH), cmp(a.DT.DAY, b.DT.DAY),
                        cmp(a.PLANET1, b.PLANET1), cmp(a.PLANET2, b.PLANET2)})
        if (c != 0)
            return c;
    return 0;
}

tTransitsCollection::Key tTransitsCollection::keyOf(const tTransitrec& ITEM)
{
    // The fields TransCompare looks at, in its order.
    return std::make_tuple(ITEM.DT.YEAR, ITEM.DT.MONTH, ITEM.DT.DAY, ITEM.PLANET1, ITEM.PLANET2);
}

int32_t tTransitsCollection::Add(const tTransitrec& ITEM)
{
    // Count() is taken before the push, so a new key maps to the index ITEM is about to occupy; a
    // duplicate returns the index already held.
    const auto [it, added] = index_.try_emplace(keyOf(ITEM), Count());
    if (added)
        items_.push_back(ITEM);
    return it->second;
}

bool tTransitsCollection::Holds(const tTransitrec& ITEM) const
{
    return index_.count(keyOf(ITEM)) != 0;
}

}  // namespace selvanta
