#pragma once

#include "chartgraphics/GPlanet.h"

#include <array>

namespace selvanta {

class tLineGrid;

// The height of 360 degrees on a line grid and the y of a longitude there.
int32_t GridHeight(int32_t ylgstep);
int32_t GridY(int32_t ylgstep, double longitude);

// A glyph left of a line grid with its pointer to the grid's edge.
class tGridGlyph : public tGPlanet {
public:
    // How far below its glyph's middle (above, when negative) the pointer
    // leaves the glyph: a pointer that would leave it beside another
    // body's place on the grid's edge leaves a little higher or lower.
    int32_t LEAVE = 0;

    // From the glyph's side across to its lane (STARTPOINT2.x), along it to
    // the level where it runs in (STARTPOINT2.y: its true value unless
    // another body's lies just beside it) and across to its place at the
    // grid's edge (STARTPOINT).
    std::vector<RoomLine> PointerLines() const override;

protected:
    tGridGlyph(tLineGrid* AOwner, tPlanet* APlanet);
};

// One moving body of a line grid: its glyph left of the first column and its
// curve through the 21 columns, wrapping at 0 degrees Aries.
class tGridPlanet : public tGridGlyph {
public:
    tGridPlanet(tLineGrid* AOwner, tPlanet* APlanet);

    std::array<double, 21> POS{};  // longitude at column 1..21 (index 0..20)
    int32_t XLGLEFT;
    int32_t XLGSTEP;
    int32_t YLGSTEP;

    void RecordGraph() override;
};

// One fixed point of a transit line grid with the lines at which a moving
// body would make a conjunction, sextile, square, trine or opposition to it.
class tAspGridPlanet : public tGridGlyph {
public:
    tAspGridPlanet(tLineGrid* AOwner, tPlanet* APlanet, double APos);

    double POS;
    int32_t XLGLEFT;
    int32_t XLGSTEP;
    int32_t YLGSTEP;

    void RecordGraph() override;
};

}  // namespace selvanta
