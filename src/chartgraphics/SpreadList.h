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

// The shown glyphs of one ring of a wheel, pushed apart just enough that no
// two of them (with their degree texts) overlap, each as near its own
// longitude as the others allow.
class tSpreadList {
public:
    std::vector<tSpreadRec> ITEMS;

    void Add(tSpreadRec rec) { ITEMS.push_back(rec); }
    // Ascending POS; equal positions in no defined order.
    void SortOut();
    // Spreads the sorted list for a ring of radius R and places every glyph
    // on it at its working position. False when the ring is too small for
    // them all (they then share it out evenly).
    bool Spread(double R);
    // The spreading alone. Neighbours keep the room their glyph boxes need
    // on a ring of radius R; without glyphs or a radius, 3 degrees.
    bool SpreadPositions(double R = 0);
};

}  // namespace selvanta
