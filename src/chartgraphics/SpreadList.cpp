#include "chartgraphics/SpreadList.h"

#include "chartgraphics/GPlanet.h"
#include "graphics/WheelGeometry.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>

namespace selvanta {

namespace {

constexpr int32_t kGap = 300;  // 3 degrees
constexpr int32_t kFull = 36000;
constexpr int32_t kHalf = 18000;

// How far a glyph moves away from a neighbour d hundredths away (|d| < gap):
// a crossed pair by a quarter gap, a close pair to a third of a gap beyond.
int32_t shiftFor(int32_t d)
{
    return d < 0 ? kGap / 4 : std::min(d + kGap / 3, kGap);
}

}  // namespace

int Compare(const tSpreadRec& Item1, const tSpreadRec& Item2)
{
    if (Item1.POS < Item2.POS)
        return -1;
    return Item1.POS > Item2.POS ? 1 : 0;
}

void tSpreadList::SortOut()
{
    std::sort(ITEMS.begin(), ITEMS.end(),
              [](const tSpreadRec& a, const tSpreadRec& b) { return Compare(a, b) < 0; });
}

void tSpreadList::SpreadPositions()
{
    const int n = int(ITEMS.size());
    if (n == 0)
        return;
    for (int rep = 0; rep < 5; ++rep) {
        for (int j = 0; j < n; ++j) {
            const int32_t prev = ITEMS[j == 0 ? n - 1 : j - 1].POS;
            int32_t d = ITEMS[j].POS - prev;
            if (d < -kHalf)
                d += kFull;
            if (std::abs(d) < kGap) {
                ITEMS[j].POS += shiftFor(d);
                if (ITEMS[j].POS > kFull)
                    ITEMS[j].POS -= kFull;
            }
        }
        for (int j = n - 1; j >= 0; --j) {
            const int32_t next = ITEMS[j == n - 1 ? 0 : j + 1].POS;
            int32_t d = next - ITEMS[j].POS;
            if (d < -kHalf)
                d += kFull;
            if (std::abs(d) < kGap) {
                ITEMS[j].POS -= shiftFor(d);
                if (ITEMS[j].POS < 0)
                    ITEMS[j].POS += kFull;
            }
        }
    }
}

void tSpreadList::Spread(double R)
{
    SpreadPositions();
    for (const tSpreadRec& rec : ITEMS) {
        const double a = (std::numbers::pi / 180) * (rec.POS / 100.0) - rec.PLANET->ASPD;
        rec.PLANET->CENTER = WheelPoint(R, a);
    }
}

}  // namespace selvanta
