#pragma once

#include "DataSetModel.h"

#include <QList>
#include <QTableView>

namespace selvanta::fb {

// A data grid: a table view on a data source through a DataSetModel of its
// own, showing the chosen columns at their widths and following the current
// row both ways.
class DbGrid : public QTableView {
    Q_OBJECT
public:
    explicit DbGrid(QWidget* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const;
    DataSetModel* dataModel() const { return m_model; }
    // See DataSetModel; may be set before or after the data source.
    void setColumns(const QList<GridColumn>& columns);
    void setReadOnly(bool on);

private:
    void applyWidths();

    DataSetModel* m_model = nullptr;
    QList<GridColumn> m_columns;
    bool m_readOnly = false;
};

}  // namespace selvanta::fb
