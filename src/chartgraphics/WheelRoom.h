#pragma once

#include "graphics/CanvasTypes.h"

#include <vector>

namespace selvanta {

class tElement;
class tRecordElement;

// The box one text of a wheel takes (width and height in logical units,
// about its middle, in the wheel's coordinates) and the element that writes
// it. The sizes are estimates with a little to spare (tGPlanet::GlyphBox).
struct TextRoom {
    IntPoint middle;
    IntPoint size;
    const tElement* owner = nullptr;
};

// A line in the wheel's coordinates.
struct RoomLine {
    IntPoint from;
    IntPoint to;
};

// Whether the segment runs through the box, grown by the factor.
bool LineMeetsRoom(IntPoint from, IntPoint to, const TextRoom& room, double grow = 1.1);
// Whether two boxes overlap.
bool RoomsMeet(const TextRoom& a, const TextRoom& b);
// The point of the segment at t (0 at from, 1 at to), rounded.
IntPoint PointAlong(IntPoint from, IntPoint to, double t);
// The point of the lines nearest to p (p itself when there are none).
IntPoint NearestOnLines(const std::vector<RoomLine>& lines, IntPoint p);

// What the texts of a wheel take: its signs, its glyphs with their degrees,
// its cusps' labels, and the glyphs of the elements beside it on the page
// (the grids, the aspect grid's cells and the data grid's frame too), in
// the wheel's coordinates.
std::vector<TextRoom> WheelTexts(const tElement& wheel);

// Records the line from `from` to `to` (wheel coordinates; recorded
// relative to `origin`) without what runs through a room (the rooms have
// their spare); a piece left shorter than half a glyph's height (or a third of a
// short line) reads as a dash and is left out too, but for the piece that
// ends at `to` when keepEnd (a cusp's tick keeps what shows beyond a sign's
// glyph). A line that meets no room is recorded whole.
void ClearLine(tRecordElement& Rec, IntPoint from, IntPoint to, IntPoint origin, const std::vector<TextRoom>& rooms,
               bool keepEnd = false);

// Records the path (joined segments, wheel coordinates; recorded relative
// to `origin`) as one line: its longest stretch that runs through no room
// and comes no nearer than `gap` to any of the lines to keep off. What
// must be left out goes at its ends, never as a gap along it, so a pointer
// still reads as one line; nothing is recorded when no stretch is longer
// than a dash. With keepEnd the stretch that reaches the path's end is the
// one kept, when it is longer than a dash. A path that would be left out
// whole crosses the lines to keep off that it meets steeply, when so more
// than a dash of it is left; with cross, so does one that would keep less
// than half of itself, when so it reaches its end with half or more.
void ClearPath(tRecordElement& Rec, const std::vector<RoomLine>& path, IntPoint origin,
               const std::vector<TextRoom>& rooms, const std::vector<RoomLine>& keepOff, double gap,
               bool keepEnd = false, bool cross = false);

// The stretch of the path's length (from..to, of total) that ClearPath
// records; from == to when it records nothing.
struct PathStretch {
    double from = 0, to = 0, total = 0;
};
PathStretch KeptStretch(const std::vector<RoomLine>& path, const std::vector<TextRoom>& rooms,
                        const std::vector<RoomLine>& keepOff, double gap, bool keepEnd = false, bool cross = false);

// KeptStretch in steps: what is left out of a path, segment by segment, so
// that ways sharing their first segments measure those once.
struct PathCuts {
    struct Cut {
        double from, to;
        bool crossing;
    };
    std::vector<Cut> cuts;
    double total = 0;
    // Adds the path's next segment.
    void add(const RoomLine& seg, const std::vector<TextRoom>& rooms, const std::vector<RoomLine>& keepOff,
             double gap);
    PathStretch kept(bool keepEnd = false, bool cross = false) &&;
};

// Where the segment from `from` to `to` first enters the room (t from 0 at
// from to 1 at to), if it does.
bool RoomEntry(IntPoint from, IntPoint to, const TextRoom& room, double& t);

}  // namespace selvanta
