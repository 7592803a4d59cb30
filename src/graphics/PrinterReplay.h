#pragma once

#include <cstdint>

class QPrinter;

namespace selvanta {

class tElement;
struct Viewport;

// Whether the tree below root (itself included) records a flood fill.
bool hasFloodFill(const tElement& root);

// Printed font sizes (a quarter of the screen formula) assume a 600 dpi page:
// call this before reading the page size the ratios come from.
void preparePrinter(QPrinter& printer);

// Prints the drawing on one printer page, starting and ending the print job.
// Flood fills are computed on a shadow image of the page when the drawing
// has any.
void printDrawing(QPrinter& printer, tElement& root, const Viewport& vp, int32_t printChar, bool bw);

}  // namespace selvanta
