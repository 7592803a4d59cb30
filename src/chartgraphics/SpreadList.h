#pragma once

#include <cstdint>
#include <vector>

namespace selvanta {

class tGPlanet;

// One glyph whose position is being spread: its working longitude in
// hundredths of a degree (0..36000).
struct tSpreadRec {
    int32_t POS = 0;
    tGPlanet* PLANET = nullptr;  // not owned
};

// -1, 0 or 1 as Item1's POS is below, equal to or above Item2's.
int Compare(const tSpreadRec& Item1, const tSpreadRec& Item2);

// The shown glyphs of a single wheel, pushed apart so that neighbours stand
// about 3 degrees apart or more.
class tSpreadList {
public:
    std::vector<tSpreadRec> ITEMS;

    void Add(tSpreadRec rec) { ITEMS.push_back(rec); }
    // Ascending POS; equal positions in no defined order.
    void SortOut();
    // Five forward and backward passes over the sorted list, then every glyph
    // is placed on the circle of radius R at its working position.
    void Spread(double R);
    // The passes alone, without placing glyphs.
    void SpreadPositions();
};

}  // namespace selvanta
