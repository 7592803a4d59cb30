#pragma once

#include "chartgraphics/GPlanet.h"

namespace selvanta {

class tWheel;
class tTwoWheel;
class tUSWheel;
class tUSTwoWheel;
class tWheel3;

// The glyphs of each kind of wheel ring. Each chooses where its glyph starts
// (its wheel then spreads the shown ones along that ring); the connector runs from the inner circle (STARTPOINT) to the outer one
// (STARTPOINT2) at the object's longitude. All of them take the object's line
// offset.

// The rings the glyphs are spread along: the second style's inside its inner
// circle and its bi-wheel's outer chart outside the band (times the inner
// circle); the four- and five-ring wheels' inside the third circle.
inline constexpr double kUSInnerRing = 0.6;
inline constexpr double kUSOuterRing = 1.75;
inline constexpr double kThirdCircleRing = 0.8;

// The inward pointers' lanes stand this much of a glyph's height apart at
// the least where the ring can make the room, and never less than
// kLeastLanesApart (logical units): a line and a gap three times its width
// on the smallest page drawn, the window as opened (4.9 pixels on the
// square page, 0.061 pixels a unit; 5.8 on the landscape one, 0.072), where
// a sixth of the smaller wheels' glyphs is only 2-3 pixels.
inline constexpr double kLanesApart = 1.0 / 6;
inline constexpr double kLeastLanesApart = 80;

// How far apart g's ring's lanes stand at the least.
double LanesApart(const tGPlanet& g);

// Single wheel: 1.7 of the inner circle until the spreading places it on
// 1.2 of the outer one.
class tWheelPlanet : public tGPlanet {
public:
    tWheelPlanet(tWheel* AOwner, tPlanet* APlanet, double AASPD);
    // From the degree out to a bend of its own in the band, across to the
    // glyph's angle and toward the glyph.
    std::vector<RoomLine> PointerLines() const override;

protected:
    bool TurnsBesideTexts() const override { return true; }
    bool KeepsDegreeEnd() const override { return true; }
};

// Second style: inside the inner circle, at 0.6 of it until the spreading
// places it on its ring.
class tUSWheelPlanet : public tGPlanet {
public:
    tUSWheelPlanet(tUSWheel* AOwner, tPlanet* APlanet, double AASPD);
    // From the outer circle to the inner one, then toward the glyph,
    // whatever the line width; a glyph spread away from its degree is
    // reached round its neighbours: across just outside their ring, then in.
    std::vector<RoomLine> PointerLines() const override;
    // How much nearer the middle its ring must stand for the lanes of the
    // ring's pointers, between the glyphs and the inner circle, to stand
    // LanesApart apart (0 where they do).
    double LaneShortfall() const;

protected:
    // As the four-ring wheels' (its legs fan out from their degrees too).
    bool TurnsBesideTexts() const override { return true; }
    double LeavesBeside() const override { return GlyphBox().y / 4.0; }
};

// The outer chart of a bi-wheel: 1.75 of the inner circle.
class tWheelPlanet2 : public tGPlanet {
public:
    tWheelPlanet2(tTwoWheel* AOwner, tPlanet* APlanet, double AASPD);
    // From the degree on the outer circle out to a bend of its own between
    // the two charts' rings and toward the glyph.
    std::vector<RoomLine> PointerLines() const override;

protected:
    // Its pointer crosses the inner chart's glyphs.
    bool KeepsGlyphEnd() const override { return true; }
    bool TurnsBesideTexts() const override { return true; }
};

class tUSWheelPlanet2 : public tGPlanet {
public:
    tUSWheelPlanet2(tUSTwoWheel* AOwner, tPlanet* APlanet, double AASPD);
    // From the degree on the outer circle out to a lane of its own, round
    // it to the glyph's angle and toward the glyph.
    std::vector<RoomLine> PointerLines() const override;

protected:
    bool KeepsGlyphEnd() const override { return true; }
    // Its lanes run square across the marks outside the circle.
    bool CrossesMarks() const override { return true; }
};

// Four-ring wheel: 0.8 of the third circle, a tick outside it.
class tWheel3Planet : public tGPlanet {
public:
    tWheel3Planet(tWheel3* AOwner, tPlanet* APlanet, double AASPD);
    // As the second style's, from the tick outside the third circle.
    std::vector<RoomLine> PointerLines() const override;
    // How much nearer the middle its ring must stand for the lanes of the
    // ring's pointers, between the glyphs and the circle's ticks, to pass
    // under the cusps' marks on their way LanesApart apart (0 where they
    // do).
    double LaneShortfall() const;

protected:
    // Its last leg may turn round the glyphs and marks in its way; its
    // legs fan out from their degrees at once, so a turned one keeps off
    // the others but for a gap from where it leaves.
    bool TurnsBesideTexts() const override { return true; }
    double LeavesBeside() const override { return GlyphBox().y / 4.0; }
};

class tWheel4Planet : public tWheel3Planet {
public:
    using tWheel3Planet::tWheel3Planet;
};

}  // namespace selvanta
