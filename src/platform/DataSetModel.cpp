/*
 * Table model that lets grid views show a data source's dataset. Rows are the records fetched so
 * far. Columns are either every dataset field, or the chosen GridColumns that resolve to a field
 * or have a text function; m_shown maps each view column to its chosen entry and its field index.
 * The model's own selection model follows the dataset's current row and moves it in turn, and
 * m_syncing keeps one direction from feeding the other. Edits and fetches run through
 * guardedDataCall, so data errors are reported instead of thrown into the view.
 */
#include "DataSetModel.h"

#include "DataErrors.h"

#include <QTimer>

namespace selvanta::fb {

DataSetModel::DataSetModel(DataSource* source, QObject* parent)
    : QAbstractTableModel(parent), m_source(source), m_selection(this)
{
    // Signals from the source drive the model: a new dataset resets it, fetched rows are appended,
    // a scroll moves the selection, and record or state changes refresh the current row.
    connect(source, &DataSource::dataSetChanged, this, &DataSetModel::reset);
    connect(source, &DataSource::rowsFetched, this, &DataSetModel::rowsArrived);
    connect(source, &DataSource::scrolled, this, &DataSetModel::followDataSet);
    connect(source, &DataSource::recordChanged, this, &DataSetModel::currentRecordChanged);
    connect(source, &DataSource::stateChanged, this, &DataSetModel::currentRecordChanged);
    connect(&m_selection, &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { followView(current); });
    reset();
}

FbDataSet* DataSetModel::dataSet() const
{
    return m_source ? m_source->dataSet() : nullptr;
}

void DataSetModel::setColumns(const QList<GridColumn>& columns)
{
    m_chosen = columns;
    reset();
}

void DataSetModel::reset()
{
    beginResetModel();
    const FbDataSet* ds = dataSet();
    m_rows = ds && ds->active() ? ds->fetchedCount() : 0;
    m_shown.clear();
    // With no chosen columns every field is shown in order, with chosen set to -1.
    if (ds && m_chosen.isEmpty()) {
        for (int c = 0; c < ds->fieldCount(); ++c)
            m_shown.push_back({-1, c});
    } else if (ds) {
        for (int i = 0; i < m_chosen.size(); ++i) {
            const DataField* f = ds->findField(m_chosen[i].field);
            // A chosen column whose field is not in the open dataset is kept only when it computes
            // its own text; otherwise it is left out and later columns shift left.
            if (f && f->index() >= 0)
                m_shown.push_back({i, f->index()});
            else if (m_chosen[i].text)
                m_shown.push_back({i, -1});
        }
    }
    m_columns = static_cast<int>(m_shown.size());
    endResetModel();
    // The reset cleared the selection model's current index, so it is moved back to the dataset's
    // row.
    followDataSet();
}

DataField* DataSetModel::columnField(int c) const
{
    const FbDataSet* ds = dataSet();
    if (!ds || c < 0 || c >= m_columns || m_shown[c].column < 0 || m_shown[c].column >= ds->fieldCount())
        return nullptr;
    return ds->field(m_shown[c].column);
}

int DataSetModel::columnWidth(int c) const
{
    const GridColumn* chosen = chosenColumn(c);
    return chosen ? chosen->width : 0;
}

bool DataSetModel::columnWritable(int c) const
{
    const DataField* f = columnField(c);
    // A column is writable only when it has a field and none of the model, the field or the chosen
    // column is read-only; a text-only column never is.
    return f && !m_readOnly && !f->readOnly() && (m_shown[c].chosen < 0 || !m_chosen[m_shown[c].chosen].readOnly);
}

void DataSetModel::rowsArrived()
{
    const FbDataSet* ds = dataSet();
    const int n = ds && ds->active() ? ds->fetchedCount() : 0;
    // Fewer rows than shown need a full reset; more rows are inserted from m_rows to n - 1.
    if (n < m_rows) {
        reset();
        return;
    }
    if (n > m_rows) {
        beginInsertRows(QModelIndex(), m_rows, n - 1);
        m_rows = n;
        endInsertRows();
    }
}

void DataSetModel::currentRecordChanged()
{
    const FbDataSet* ds = dataSet();
    if (!ds)
        return;
    // A row count, or the column count of an all-field grid, that no longer matches means the
    // table's shape changed, so the model resets instead of refreshing one row.
    if ((ds->active() ? ds->fetchedCount() : 0) != m_rows || (m_chosen.isEmpty() && ds->fieldCount() != m_columns)) {
        reset();
        return;
    }
    const int row = ds->currentRow();
    // Otherwise only the current row is repainted, across all columns.
    if (row >= 0 && m_columns > 0)
        emit dataChanged(index(row, 0), index(row, m_columns - 1));
}

void DataSetModel::followDataSet()
{
    const FbDataSet* ds = dataSet();
    // m_syncing is set around setCurrentIndex, so followView ignores the currentRowChanged it
    // emits and does not move the dataset again.
    if (m_syncing || !ds)
        return;
    // The current row may lie beyond the rows shown, so those rows are appended first and it can
    // then be selected.
    if ((ds->active() ? ds->fetchedCount() : 0) > m_rows)
        rowsArrived();
    m_syncing = true;
    const int row = ds->currentRow();
    if (row >= 0 && row < m_rows && m_columns > 0) {
        // Keeps the view's column, so a row change does not send the cursor back to the first
        // column.
        const int column = m_selection.currentIndex().isValid() ? m_selection.currentIndex().column() : 0;
        m_selection.setCurrentIndex(index(row, column),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        m_selection.clear();
    }
    m_syncing = false;
}

void DataSetModel::followView(const QModelIndex& current)
{
    FbDataSet* ds = dataSet();
    if (m_syncing || !ds || !ds->active() || !current.isValid() || current.row() == ds->currentRow())
        return;
    // A move that throws is reported by guardedDataCall instead of reaching the view.
    guardedDataCall([&] { ds->moveTo(current.row()); });
    // The resync is posted, so the selection is not changed while the view is still handling its
    // own change.
    if (ds->currentRow() != current.row())  // the move failed: show where the dataset stayed
        QTimer::singleShot(0, this, &DataSetModel::followDataSet);
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

const GridColumn* DataSetModel::chosenColumn(int c) const
{
    if (c < 0 || c >= m_columns || m_shown[c].chosen < 0)
        return nullptr;
    return &m_chosen[m_shown[c].chosen];
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    const FbDataSet* ds = dataSet();
    if (!ds || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const GridColumn* chosen = chosenColumn(index.column());
    // A computed column's text replaces the field value for display only; the edit role still
    // reads the field.
    if (role == Qt::DisplayRole && chosen && chosen->text)
        return chosen->text(*ds, index.row());
    const DataField* f = columnField(index.column());
    if (!f)
        return QVariant();
    // Reads any fetched row through valueAt, not only the current one, and formats it the way the
    // field displays it.
    return f->formatValue(ds->valueAt(index.row(), m_shown[index.column()].column));
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        if (const GridColumn* chosen = chosenColumn(section); chosen && !chosen->title.isEmpty())
            return chosen->title;
        if (const DataField* f = columnField(section))
            return f->displayLabel();
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    const FbDataSet* ds = dataSet();
    // The grid starts an edit itself only where its source allows it.
    if (index.isValid() && columnWritable(index.column()) && m_source->autoEdit() && ds->canModify())
        f |= Qt::ItemIsEditable;
    return f;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    FbDataSet* ds = dataSet();
    if (!ds || !index.isValid() || role != Qt::EditRole || !columnWritable(index.column()))
        return false;
    DataField* f = columnField(index.column());
    // Returns false and reports the error when the move, entering edit state or the conversion
    // throws; the value is parsed as typed text.
    return guardedDataCall([&] {
        // Moving to the row it is on would post the row half typed (or drop a new one).
        if (index.row() != ds->currentRow())
            ds->moveTo(index.row());
        ds->edit();
        f->setText(value.toString());
    });
}

bool DataSetModel::canFetchMore(const QModelIndex& parent) const
{
    const FbDataSet* ds = dataSet();
    // The view asks for more rows only at the top level of an open dataset that still has rows
    // left to fetch.
    return !parent.isValid() && ds && ds->active() && !ds->allFetched();
}

void DataSetModel::fetchMore(const QModelIndex& parent)
{
    FbDataSet* ds = dataSet();
    if (!parent.isValid() && ds)
        guardedDataCall([&] { ds->fetchMore(fetchBlock); });
}

}  // namespace selvanta::fb
