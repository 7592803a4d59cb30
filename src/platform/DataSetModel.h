#pragma once

#include "DataSource.h"

#include <QAbstractTableModel>
#include <QItemSelectionModel>
#include <QList>
#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

namespace selvanta::fb {

class FbDataSet;

// One column a grid shows: a field by name, its width in pixels (0: the
// view's default) and whether it refuses edits. A column may head itself
// with a title of its own and show a row's values as text of its own (the
// edit still takes the field's value); a column whose text names no field
// of the dataset shows the text alone and refuses edits.
struct GridColumn {
    // A column is written {field}, {field, width} and so on: the fields not
    // given stay empty.
    GridColumn(QString field, int width = 0, bool readOnly = false, QString title = {},
               std::function<QString(const FbDataSet& dataSet, int row)> text = {})
        : field(std::move(field)), width(width), readOnly(readOnly), title(std::move(title)), text(std::move(text))
    {
    }

    QString field;
    int width = 0;
    bool readOnly = false;
    QString title;
    std::function<QString(const FbDataSet& dataSet, int row)> text;
};

// The grid's view of a dataset: the fetched rows, one column per field (or
// the columns chosen), the display labels as headers and the display formats
// applied. Its selection model follows the dataset's current row, and
// choosing a row in the grid moves the dataset there; give it to the view
// with setSelectionModel (DbGrid does all of that).
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(DataSource* source, QObject* parent = nullptr);

    QItemSelectionModel* selectionModel() { return &m_selection; }
    // The selection is following a move of the data set (nobody chose that
    // row in the grid).
    bool followingDataSet() const { return m_syncing; }
    DataSource* dataSource() const { return m_source; }

    // Shows these columns in this order; a field the open dataset lacks is
    // left out. Empty: every field of the dataset.
    void setColumns(const QList<GridColumn>& columns);
    const QList<GridColumn>& columns() const { return m_chosen; }
    // A read-only grid refuses every edit.
    void setReadOnly(bool on) { m_readOnly = on; }
    bool readOnly() const { return m_readOnly; }
    // The field of shown column c; nullptr when there is none.
    DataField* columnField(int c) const;
    // Width of shown column c in pixels; 0 for the view's default.
    int columnWidth(int c) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    static constexpr int fetchBlock = 100;

private:
    FbDataSet* dataSet() const;
    void reset();
    void rowsArrived();
    void currentRecordChanged();
    void followDataSet();
    void followView(const QModelIndex& current);

    bool columnWritable(int c) const;
    const GridColumn* chosenColumn(int c) const;  // nullptr when every field shows

    QPointer<DataSource> m_source;
    QItemSelectionModel m_selection;
    QList<GridColumn> m_chosen;
    // Per shown column: its entry in m_chosen (-1 when all fields show) and its dataset column.
    struct Shown {
        int chosen;
        int column;
    };
    std::vector<Shown> m_shown;
    bool m_readOnly = false;
    int m_rows = 0;
    int m_columns = 0;
    bool m_syncing = false;
};

}  // namespace selvanta::fb
