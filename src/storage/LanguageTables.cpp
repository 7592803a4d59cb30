/*
 * Adapts the data module's two language tables to LanguageSource. It observes both tables from
 * construction until destruction and reads rows with its own query. It narrows the editable table
 * with a filter expression and forwards state and data-set changes to the single callback set by
 * OnRowsChanged, which tLanguage uses to mark its texts stale.
 */
#include "LanguageTables.h"

#include "storage/Data.h"

namespace selvanta {

LanguageTables::LanguageTables(TData& data) : m_data(data)
{
    m_data.LangTable.addObserver(this);
    m_data.LangEnTable.addObserver(this);
}

LanguageTables::~LanguageTables()
{
    m_data.LangTable.removeObserver(this);
    m_data.LangEnTable.removeObserver(this);
}

std::vector<LanguageRow> LanguageTables::ReadAllRows()
{
    // Same transaction as the tables, so rows posted and not yet committed count.
    fb::FbStatement st(m_data.LangTrans);
    st.setSql(QStringLiteral("select LANGUAGE, TYP, NUM, TEXT from LANGUAGE"));
    st.execute();
    std::vector<LanguageRow> rows;
    while (st.fetch())
        rows.push_back({st.value(0).toInt(), st.value(1).toInt(), st.value(2).toInt(),
                        st.value(3).toString()});
    return rows;
}

QStringList LanguageTables::LanguageNames()
{
    QStringList names;
    m_data.LanguageNames(names);
    return names;
}

void LanguageTables::SetLanguageFilter(int32_t L)
{
    // For L = 49 the filter is 'language=0 or language=49'.
    m_data.LangTable.SetFilterText(QStringLiteral("language=0 or language=") + QString::number(L));
    m_data.LangTable.SetFiltered(true);
}

void LanguageTables::OnRowsChanged(std::function<void()> changed)
{
    m_changed = std::move(changed);
}

void LanguageTables::Activate()
{
    // A table that is already open is left as it is.
    for (TIBTable2* table : {&m_data.LangTable, &m_data.LangEnTable})
        if (!table->active())
            table->open();
}

void LanguageTables::dataSetEvent(fb::DataEvent event)
{
    // A post or cancel changes the state; deletes and re-selects change the set.
    if (m_changed && (event == fb::DataEvent::StateChanged || event == fb::DataEvent::DataSetChanged))
        m_changed();
}

}  // namespace selvanta
