#pragma once

#include "model/ChartParm.h"
#include "windows/WindowKind.h"

#include <cstdint>
#include <span>

namespace selvanta {

class TAstroGraphicWindow;
class WindowOwner;

// The table of the graphic window kinds: every kind of this library, its
// caption text and how it opens.
std::span<const WindowKindRow> GraphWindowKinds();

// The wheel window of a daisy-wheel code (1 to 4, 11 to 14, 21 to 24),
// built and given to owner, not yet shown; nullptr for another code.
TAstroGraphicWindow* CreateWheelWindow(WindowOwner* owner, const TChartParm& CP, int32_t code);

// The window of a two-chart graphic's code (a midpoint wheel, a bi-wheel,
// side by side) or a daisy-wheel code, built and given to owner, not yet
// shown; nullptr for another code.
TAstroGraphicWindow* CreatePairWindow(WindowOwner* owner, const TChartParm& pair, int32_t code);

// The natal window's graphic print: the wheel of the code on a square or
// portrait page (a landscape code prints its portrait page; another code
// the first portrait page), printed with the options' black-and-white
// setting by a window that is never shown and is freed at once.
void PrintWheel(const TChartParm& CP, int32_t code);

// Lets the frame's commands and the natal window's graphic print reach
// these windows: installs their table.
void InstallGraphWindows();
void UninstallGraphWindows();

}  // namespace selvanta
