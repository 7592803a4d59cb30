#pragma once

#include <cstdint>

class QPrinter;

namespace selvanta {

class tElement;
struct Viewport;

// Whether printing the tree below root (itself included) floods pixels: it
// records a surface fill, or a border fill and the print is in colour.
bool printFloods(const tElement& root, bool BW);

// Printed font sizes (a quarter of the screen formula) assume a 600 dpi page:
// call this before reading the page size the ratios come from.
void preparePrinter(QPrinter& printer);

// Prints the drawing on one printer page, starting and ending the print job.
// Flood fills are computed on a shadow image of the page when the print
// floods any.
void printDrawing(QPrinter& printer, tElement& root, const Viewport& vp, int32_t PrintChar, bool BW);

}  // namespace selvanta
