/*
 * Maps chart-object numbers 1 to 10, from the Sun to Pluto, onto their series tables, and rejects
 * any other number with RangeError.
 */
#include "calc/SeriesTerms.h"

#include "model/Error.h"

#include <string>

namespace selvanta::series {

extern const BodySeries kSun, kMoon, kMercury, kVenus, kMars, kJupiter, kSaturn, kUranus,
    kNeptune, kPluto;

const BodySeries& bodySeries(int body)
{
    static const BodySeries* const bodies[] = {&kSun, &kMoon, &kMercury, &kVenus, &kMars,
                                               &kJupiter, &kSaturn, &kUranus, &kNeptune, &kPluto};
    if (body < 1 || body > 10)
        throw RangeError("No series for object " + std::to_string(body));
    // Body 1 sits at index 0.
    return *bodies[body - 1];
}

}  // namespace selvanta::series
