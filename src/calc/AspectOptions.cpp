#include "calc/AspectOptions.h"

#include "model/ServiceSlot.h"

#include <cstddef>

namespace selvanta {

AspectOptions& AspectOptions::current()
{
    static FixedAspectOptions defaults;
    AspectOptions* installed = ServiceSlot<AspectOptions>::get();
    return installed ? *installed : defaults;
}

AspectOptions* AspectOptions::install(AspectOptions* options)
{
    return ServiceSlot<AspectOptions>::exchange(options);
}

FixedAspectOptions::FixedAspectOptions()
{
    const int32_t natalAspects[] = {10, 4, 6, 8, 9};
    const int32_t compareAspects[] = {5, 2, 3, 4, 4};
    const int32_t transitAspects[] = {3, 1, 1, 2, 2};
    for (int32_t a = 1; a <= kAspects; ++a) {
        natal.aspect[a] = a <= 5 ? natalAspects[a - 1] : 2;
        compare.aspect[a] = a <= 5 ? compareAspects[a - 1] : 1;
        transit.aspect[a] = a <= 5 ? transitAspects[a - 1] : 1;
    }
    for (int32_t p = 1; p <= 13; ++p)
        natal.object[p] = compare.object[p] = transit.object[p] = 10;
    natal.object[22] = compare.object[22] = 10;
    showTransit[1] = showTransit[5] = true;
}

bool FixedAspectOptions::GetShowTransit(int32_t A)
{
    return A >= 1 && A <= kAspects && showTransit[static_cast<std::size_t>(A)];
}

void FixedAspectOptions::fill(Orbs& orbs, int32_t objectOrb, int32_t aspectOrb)
{
    orbs.object.fill(objectOrb);
    orbs.aspect.fill(aspectOrb);
}

int32_t FixedAspectOptions::combined(const Orbs& orbs, int32_t P, int32_t A)
{
    const auto item = [](const auto& table, int32_t n) {
        return n >= 1 && n < static_cast<int32_t>(table.size()) ? table[static_cast<std::size_t>(n)] : 0;
    };
    if (P == 0)
        return item(orbs.aspect, A);
    if (A == 0)
        return item(orbs.object, P);
    return item(orbs.object, P) * item(orbs.aspect, A) / 10;
}

}  // namespace selvanta
