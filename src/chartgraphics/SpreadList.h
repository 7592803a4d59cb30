#pragma once

#include "graphics/CanvasTypes.h"

#include <cstdint>
#include <vector>

namespace selvanta {

class tCuspElement;
class tGPlanet;

// One glyph whose position is being spread: its working longitude in
// hundredths of a degree (0..36000).
struct tSpreadRec {
    int32_t POS = 0;
    tGPlanet* PLANET = nullptr;  // not owned
    // Without a glyph: a cusp's label (LABEL) that stays where it is and
    // takes room the size of BOX, as a glyph box. Only where the glyphs
    // between two labels need more room than the labels leave do the two
    // move (apart, sharing the shortfall). With neither a glyph nor
    // anything that stays, BOX alone takes a glyph's room (none: 3 degrees).
    IntPoint BOX{};
    tCuspElement* LABEL = nullptr;  // not owned
    // The middle of a label's or text's box, wheel coordinates: glyphs keep
    // clear of the box where it stands, at whatever radius.
    IntPoint AT{};
    // Without a glyph or a label: a line of the wheel across the ring along
    // the radius at POS (a cusp's mark), reaching SPAN beside it there on
    // the counter-clockwise side (towards higher POS) and SPANBACK on the
    // other (its arrowhead's barbs, an angle's label beside it); it stays
    // where it is. No line when SPAN is negative.
    double SPAN = -1;
    double SPANBACK = 0;
    // Without a glyph: a text beside the wheel (a grid's glyph) that takes
    // room the size of BOX about AT and stays where it is.
    bool STAYS = false;

    bool fixed() const { return LABEL || SPAN >= 0 || STAYS; }
};

// Positions u (ascending) moved as little as possible so that at least
// gaps[i] lies between i and i + 1 and all stay within lo .. hi (where the
// room allows): the wheels' spreading along a straight edge.
std::vector<double> SpreadAlongLine(const std::vector<double>& u, const std::vector<double>& gaps, double lo,
                                    double hi);

// How far two boxes (width, height) must stand apart along the direction
// (dx, dy) so that neither covers the other: boxes side by side need their
// mean width across, stacked ones their mean height down; the cheaper of
// the two counts, with a tenth to spare.
double BoxesApart(IntPoint a, IntPoint b, double dx, double dy);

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

private:
    // The glyphs between the records that stay: each in the arc between
    // two of them that holds its degree, or, where that arc is full, in the
    // next one; false when all the arcs together cannot hold them.
    bool SpreadBetweenFixed(double R);
};

}  // namespace selvanta
