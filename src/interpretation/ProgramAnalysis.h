#pragma once

#include "interpretation/AnalysisKinds.h"
#include "interpretation/AnalysisLookup.h"
#include "interpretation/AnalysisTools.h"
#include "interpretation/ComputedAspects.h"
#include "interpretation/LanguageNames.h"
#include "interpretation/ValuesLookup.h"

namespace selvanta {

// The program's data module, options and language texts seen as the
// interpretation code needs them, without making this library depend on
// storage. Windows build each text with Env() and Section(module).
template <class Data, class Options, class Texts>
class ProgramAnalysis {
public:
    ProgramAnalysis(Data& data, Options& options, Texts& texts)
        : options_(options), analysis_(data), values_(data), names_(texts)
    {
    }
    ProgramAnalysis(const ProgramAnalysis&) = delete;
    ProgramAnalysis& operator=(const ProgramAnalysis&) = delete;

    // For one text: the options' language and date format as they are now.
    AnalysisEnv Env() { return {analysis_, names_, aspects_, options_.GetLanguage(), options_.GetDateFormat()}; }
    // The options' section of an analysis module (texts and values).
    int32_t Section(AnalysisModule module) { return options_.GetAnalysisSection(module); }
    ValuesLookup& Values() { return values_; }
    const ChartAspects& Aspects() const { return aspects_; }

private:
    Options& options_;
    AnalysisLookupOf<Data> analysis_;
    ValuesLookupOf<Data> values_;
    LanguageNamesOf<Texts> names_;
    ComputedAspects aspects_;
};

}  // namespace selvanta
