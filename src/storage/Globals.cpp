/*
 * Defines the shared program-wide pointers, each null until assigned.
 */
#include "storage/Globals.h"

namespace selvanta {

TPCOptions* MainOptions = nullptr;
tLanguage* LText = nullptr;
TProgramAnalysis* Interpretation = nullptr;

}  // namespace selvanta
