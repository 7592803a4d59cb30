/*
 * Gives access to the installed AspectOptions, or a fixed default while none is installed, and
 * builds AspectOrbs tables. The tables are indexed from 1, by object and by aspect. defaults()
 * fills fixed orbs, of() copies them from an options object, and combined() derives an orb from
 * them.
 */
#include "calc/AspectOptions.h"

#include "model/ServiceSlot.h"

#include <cstddef>

namespace selvanta {

AspectOptions& AspectOptions::current()
{
    // Used whenever the slot is empty, for example after the main form installs nullptr at
    // shutdown.
    static FixedAspectOptions defaults;
    AspectOptions* installed = ServiceSlot<AspectOptions>::get();
    return installed ? *installed : defaults;
}

AspectOptions* AspectOptions::install(AspectOptions* options)
{
    // Returns the previously installed options, which may be null.
    return ServiceSlot<AspectOptions>::exchange(options);
}

AspectOrbs AspectOrbs::defaults()
{
    AspectOrbs o;
    // Aspects 1 to 5 take these values, and any later aspect takes 2 natal and 1 for compare and
    // transit. For example, aspect 3 gets 6, 3 and 1.
    const int32_t natalAspects[] = {10, 4, 6, 8, 9};
    const int32_t compareAspects[] = {5, 2, 3, 4, 4};
    const int32_t transitAspects[] = {3, 1, 1, 2, 2};
    for (int32_t a = 1; a <= kAspects; ++a) {
        o.natal.aspect[a] = a <= 5 ? natalAspects[a - 1] : 2;
        o.compare.aspect[a] = a <= 5 ? compareAspects[a - 1] : 1;
        o.transit.aspect[a] = a <= 5 ? transitAspects[a - 1] : 1;
    }
    // Objects 1 to 13 get orb 10 in all three tables. Object 22 gets 10 only for natal and
    // compare, not transit.
    for (int32_t p = 1; p <= 13; ++p)
        o.natal.object[p] = o.compare.object[p] = o.transit.object[p] = 10;
    o.natal.object[22] = o.compare.object[22] = 10;
    // Only aspects 1 and 5 are shown in transits by default.
    o.showTransit[1] = o.showTransit[5] = true;
    return o;
}

AspectOrbs AspectOrbs::of(AspectOptions& options)
{
    AspectOrbs o;
    for (int32_t p = 1; p <= kObjects; ++p) {
        // A getter called with aspect 0 yields the object's own orb, and with object 0 the
        // aspect's orb, the same split combined() uses.
        o.natal.object[p] = options.GetOrb(p, 0);
        o.compare.object[p] = options.GetCompareOrb(p, 0);
        o.transit.object[p] = options.GetTransitOrb(p, 0);
    }
    for (int32_t a = 1; a <= kAspects; ++a) {
        o.natal.aspect[a] = options.GetOrb(0, a);
        o.compare.aspect[a] = options.GetCompareOrb(0, a);
        o.transit.aspect[a] = options.GetTransitOrb(0, a);
        o.showTransit[a] = options.GetShowTransit(a);
    }
    return o;
}

bool AspectOrbs::GetShowTransit(int32_t A) const
{
    // Indices outside 1..kAspects read as false rather than indexing the table.
    return A >= 1 && A <= kAspects && showTransit[static_cast<std::size_t>(A)];
}

void AspectOrbs::fill(Orbs& orbs, int32_t objectOrb, int32_t aspectOrb)
{
    orbs.object.fill(objectOrb);
    orbs.aspect.fill(aspectOrb);
}

int32_t AspectOrbs::combined(const Orbs& orbs, int32_t P, int32_t A)
{
    const auto item = [](const auto& table, int32_t n) {
        // Index 0 or past the table's end counts as orb 0.
        return n >= 1 && n < static_cast<int32_t>(table.size()) ? table[static_cast<std::size_t>(n)] : 0;
    };
    if (P == 0)
        return item(orbs.aspect, A);
    if (A == 0)
        return item(orbs.object, P);
    // Integer product divided by 10. For example, object 10 and aspect 6 give 6, while object 5
    // and aspect 3 give 15 / 10 = 1.
    return item(orbs.object, P) * item(orbs.aspect, A) / 10;
}

}  // namespace selvanta
