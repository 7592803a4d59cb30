#pragma once

#include "graphics/Primitives.h"
#include "graphics/Viewport.h"

namespace selvanta {

class Canvas;
class tElement;

// Replays one primitive of `parent` onto the canvas. args.vp.AX/AY is the
// parent's accumulated origin in logical units.
void replayPrimitive(const Primitive& primitive, tElement& parent, Canvas& canvas,
                     const ReplayArgs& args);

// The device position of a recorded point: origin and offset rounded apart.
IntPoint devicePoint(IntPoint p, const Viewport& vp);

// The text-drawing options an element's text style asks for.
TextFlags textFlags(const TextStyle& style);

}  // namespace selvanta
