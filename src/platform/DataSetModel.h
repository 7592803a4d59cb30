#pragma once

#include "DataSource.h"

#include <QAbstractTableModel>
#include <QItemSelectionModel>
#include <QPointer>

namespace selvanta::fb {

// The grid's view of a dataset: the fetched rows, one column per field, the
// display labels as headers and the display formats applied. Its selection
// model follows the dataset's current row, and choosing a row in the grid
// moves the dataset there; give it to the view with setSelectionModel.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(DataSource* source, QObject* parent = nullptr);

    QItemSelectionModel* selectionModel() { return &m_selection; }
    DataSource* dataSource() const { return m_source; }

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

    QPointer<DataSource> m_source;
    QItemSelectionModel m_selection;
    int m_rows = 0;
    int m_columns = 0;
    bool m_syncing = false;
};

}  // namespace selvanta::fb
