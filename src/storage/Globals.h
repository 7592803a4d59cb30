#pragma once

namespace selvanta {

class TPCOptions;
class tLanguage;

// The program's options and language texts: created by the main form at
// start-up, freed by it at shut-down (texts first, then options).
extern TPCOptions* MainOptions;
extern tLanguage* LText;

}  // namespace selvanta
