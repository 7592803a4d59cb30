#pragma once

#include "chartgraphics/WheelRoom.h"
#include "graphics/TextStyle.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace selvanta {

class tChartWheel;
class tCuspElement;
class tGPlanet;
class tSpreadList;

// Where a wheel's glyphs and cusp labels go, so that no line of the wheel
// runs through a text and no text lies on another.
namespace wheel {

// What the sign glyphs (or short names) drawn by PutBase take (the same
// radii, drop and layout).
std::vector<TextRoom> SignRooms(int32_t r1, int32_t r2, double aspd, int32_t step, int32_t glyphDrop,
                                TextLayout layout);

// Spreads the shown ones of the glyphs on the ring of radius r (list holds
// them afterwards); the hidden ones stay where they were made. They keep
// clear of the wheel's lines that cross the ring (the cusps' marks, the
// second style's house lines) and of the cusp labels that reach into it,
// where the ring has room for them all; else they take the whole ring. A
// wheel that gives the room inside it (its inner circle `within`, nonzero)
// takes a second ring there when one is too small for all: neighbours then
// alternate between an outer and an inner ring just inside that circle.
void SpreadRing(tSpreadList& list, const std::vector<tGPlanet*>& glyphs, double r, double within = 0);

// The radius of a ring of the glyphs outside the wheel's cusp labels that
// stand on their lines inside radius r (not the angles' beside their
// arrows) and outside `inside`: at least r, or just clear of them. The texts keep their size
// whatever the wheel's, so on a small wheel the ring moves out.
double RingOutsideLabels(const tElement& wheel, const std::vector<tGPlanet*>& glyphs, double r, double inside = 0);

// Moves each shown cusp label of the wheel that a line of the wheel (a
// pointer, another cusp's mark, its own mark) runs through, or that lies on
// a text, to the nearest of its places next to its mark that is clear (see
// tCuspElement::LabelPlaces) and on the page; where none is, to the one that
// lies on the fewest texts, then meets the fewest lines (they leave it out).
// The angles' labels go first.
void PlaceLabels(tChartWheel& wheel);

// The box that holds a cusp's label and the nearest point of its lines,
// with an eighth of the label's height to spare all round (a line nearer
// than that to either still reads as running between them); none for a
// cusp without lines.
std::optional<TextRoom> ClearBetween(const tCuspElement& cusp);
// The same for the cusp's lines given (its MarkLines).
std::optional<TextRoom> ClearBetween(const tCuspElement& cusp, const std::vector<RoomLine>& mark);

}  // namespace wheel

}  // namespace selvanta
