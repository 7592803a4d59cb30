/*
 * Registers this source as the observer of at most one dataset at a time and relays each dataset
 * event as a Qt signal, except UpdateRecord, which calls every registered editor directly.
 */
#include "DataSource.h"

#include <algorithm>

namespace selvanta::fb {

DataSource::DataSource(const QString& name, QObject* parent) : QObject(parent)
{
    setObjectName(name);
}

DataSource::~DataSource()
{
    // Unregisters so the dataset keeps no pointer to this destroyed source.
    if (m_ds)
        m_ds->removeObserver(this);
}

void DataSource::setDataSet(FbDataSet* ds)
{
    // Setting the same dataset again neither re-registers nor emits dataSetChanged.
    if (ds == m_ds)
        return;
    if (m_ds)
        m_ds->removeObserver(this);
    m_ds = ds;
    if (m_ds)
        m_ds->addObserver(this);
    emit dataSetChanged();
}

void DataSource::addEditor(RecordEditor* e)
{
    // An editor added twice keeps one entry, so its updateRecord runs once per post.
    if (std::find(m_editors.begin(), m_editors.end(), e) == m_editors.end())
        m_editors.push_back(e);
}

void DataSource::removeEditor(RecordEditor* e)
{
    m_editors.erase(std::remove(m_editors.begin(), m_editors.end(), e), m_editors.end());
}

void DataSource::dataSetEvent(DataEvent event)
{
    switch (event) {
    case DataEvent::DataSetChanged: emit dataSetChanged(); break;
    case DataEvent::RowsFetched: emit rowsFetched(); break;
    case DataEvent::Scrolled: emit scrolled(); break;
    case DataEvent::RecordChanged: emit recordChanged(); break;
    case DataEvent::StateChanged: emit stateChanged(); break;
    case DataEvent::UpdateRecord: {
        // Plain calls, not signals: a value that does not convert must stop the post.
        const auto editors = m_editors;
        // Iterating a copy lets an editor add or remove editors from updateRecord without breaking
        // this loop.
        for (RecordEditor* e : editors)
            e->updateRecord();
        break;
    }
    }
}

void DataSource::dataSetDestroyed()
{
    // Only the pointer is dropped, with no removeObserver call; controls then hear dataSetChanged
    // as after setDataSet(nullptr).
    m_ds = nullptr;
    emit dataSetChanged();
}

}  // namespace selvanta::fb
