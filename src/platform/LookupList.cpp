/*
 * A list widget for choosing a key. Its items come from one data source: the display text comes
 * from the list field, and the key is kept under Qt::UserRole. The item marked is the one whose
 * key equals the data field of another source's current row. Picking an item writes its key into
 * that data field, entering edit state when the source allows it. m_quiet stops rebuilding and
 * programmatic selection from being read back as user choices.
 */
#include "LookupList.h"

#include "CommandGuard.h"

namespace selvanta::fb {

LookupList::LookupList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item, QListWidgetItem*) { chosen(item); });
}

void LookupList::setDataSource(DataSource* source, const QString& dataField)
{
    // Drops every connection from the old source to this list, so its row changes stop calling
    // showKey.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    m_dataField = dataField;
    if (source)
        source->connectCurrentRow(this, &LookupList::showKey);
    showKey();
}

void LookupList::setListSource(DataSource* listSource, const QString& keyField, const QString& listField)
{
    if (m_listSource)
        disconnect(m_listSource, nullptr, this, nullptr);
    m_listSource = listSource;
    m_keyField = keyField;
    m_listField = listField;
    if (listSource)
        for (auto signal : {&DataSource::dataSetChanged, &DataSource::rowsFetched, &DataSource::recordChanged})
            connect(listSource, signal, this, &LookupList::fillList);
    fillList();
}

void LookupList::fillList()
{
    // A connected signal raised during the rebuild would otherwise re-enter and clear the list
    // halfway through the fill.
    if (m_quiet)
        return;
    m_quiet = true;
    // clear() fires currentItemChanged with no item; m_quiet makes chosen ignore it.
    clear();
    FbDataSet* ds = m_listSource ? m_listSource->dataSet() : nullptr;
    const DataField* key = ds && ds->active() ? ds->findField(m_keyField) : nullptr;
    const DataField* name = ds && ds->active() ? ds->findField(m_listField) : nullptr;
    if (key && name && key->index() >= 0 && name->index() >= 0) {
        // If fetching fails, the loop still lists the rows fetched so far.
        runGuarded(this, [ds] { ds->fetchAll(); });  // the whole list; the current row stays
        for (int row = 0; row < ds->fetchedCount(); ++row) {
            auto* item = new QListWidgetItem(name->formatValue(ds->valueAt(row, name->index())), this);
            item->setData(Qt::UserRole, ds->valueAt(row, key->index()));
        }
    }
    m_quiet = false;
    // clear() dropped the marked item, so the key of the current row is looked up again.
    showKey();
}

void LookupList::showKey()
{
    if (m_quiet)
        return;
    const FbDataSet* ds = m_source ? m_source->dataSet() : nullptr;
    const DataField* f = ds && ds->active() ? ds->findField(m_dataField) : nullptr;
    const QVariant value = f && f->index() >= 0 ? f->value() : QVariant();
    QListWidgetItem* marked = nullptr;
    // A null or missing key marks nothing; otherwise the first item whose stored key compares
    // equal wins.
    if (!value.isNull())
        for (int i = 0; i < count() && !marked; ++i)
            if (item(i)->data(Qt::UserRole) == value)
                marked = item(i);
    // Programmatic selection must not reach chosen and write the key back into the record.
    m_quiet = true;
    setCurrentItem(marked);
    if (!marked)
        clearSelection();
    else
        scrollToItem(marked);
    m_quiet = false;
}

bool LookupList::editable() const
{
    const FbDataSet* ds = m_source ? m_source->dataSet() : nullptr;
    const DataField* f = ds && ds->active() ? ds->findField(m_dataField) : nullptr;
    if (!f || f->index() < 0 || f->readOnly() || !ds->canModify())
        return false;
    const bool editing = ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert;
    // Matches FieldBinder: the user may choose while the row is being edited or inserted, or when
    // the source starts editing by itself.
    return editing || m_source->autoEdit();
}

void LookupList::chosen(QListWidgetItem* item)
{
    if (m_quiet || !item)
        return;
    if (!editable()) {
        // Choosing is not allowed here, so the selection returns to the stored key.
        showKey();
        return;
    }
    FbDataSet* ds = m_source->dataSet();
    const QVariant key = item->data(Qt::UserRole);
    const bool ok = runGuarded(this, [&] {
        if (ds->state() == DataSetState::Browse)
            ds->edit();
        ds->fieldByName(m_dataField).setValue(key);
    });
    // On a failed edit or write, the marking returns to the key still stored in the row.
    if (!ok)
        showKey();
}

QVariant LookupList::selectedKey() const
{
    const QListWidgetItem* item = currentItem();
    // An invalid QVariant when nothing is selected.
    return item ? item->data(Qt::UserRole) : QVariant();
}

}  // namespace selvanta::fb
