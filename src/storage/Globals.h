#pragma once

namespace selvanta {

class TData;
class TPCOptions;
class tLanguage;
template <class Data, class Options, class Texts>
class ProgramAnalysis;

// The program's options and language texts: created by the main form at
// start-up, freed by it at shut-down (texts first, then options).
extern TPCOptions* MainOptions;
extern tLanguage* LText;

// The interpretation texts as the windows and chart elements build them
// (interpretation/ProgramAnalysis.h): made by the main form once the data
// module, options and texts exist, freed before them; nullptr otherwise.
using TProgramAnalysis = ProgramAnalysis<TData, TPCOptions, tLanguage>;
extern TProgramAnalysis* Interpretation;

}  // namespace selvanta
