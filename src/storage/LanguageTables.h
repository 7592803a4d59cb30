#pragma once

#include "platform/FbDataSet.h"
#include "storage/Language.h"

namespace selvanta {

class TData;

// The language texts' rows from the data module: LangTable (language 0 and
// the current language, editable) and LangEnTable (English). Every post,
// delete or re-select of either table is reported as a change.
class LanguageTables : public LanguageSource, private fb::DataSetObserver {
public:
    explicit LanguageTables(TData& data);
    ~LanguageTables() override;

    LanguageTables(const LanguageTables&) = delete;
    LanguageTables& operator=(const LanguageTables&) = delete;

    std::vector<LanguageRow> ReadAllRows() override;
    QStringList LanguageNames() override;
    void SetLanguageFilter(int32_t L) override;
    void OnRowsChanged(std::function<void()> changed) override;
    void Activate() override;

private:
    void dataSetEvent(fb::DataEvent event) override;
    void dataSetDestroyed() override {}

    TData& m_data;
    std::function<void()> m_changed;
};

}  // namespace selvanta
