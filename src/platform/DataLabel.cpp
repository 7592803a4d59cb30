/*
 * Shows one field's display text from a data source's current row and refreshes it whenever the
 * source signals a current-row change.
 */
#include "DataLabel.h"

namespace selvanta::fb {

DataLabel::DataLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void DataLabel::setDataSource(DataSource* source, const QString& fieldName)
{
    // Drops every connection from the old source to this label, so a replaced source no longer
    // updates it.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    m_fieldName = fieldName;
    if (source)
        source->connectCurrentRow(this, &DataLabel::showValue);
    showValue();
}

void DataLabel::showValue()
{
    const FbDataSet* ds = m_source ? m_source->dataSet() : nullptr;
    const DataField* f = ds && ds->active() ? ds->findField(m_fieldName) : nullptr;
    // Shows nothing when there is no source, the dataset is closed, or the field is unknown or
    // unbound.
    setText(f && f->index() >= 0 ? f->displayText() : QString());
}

}  // namespace selvanta::fb
