#pragma once

#include "DataSetModel.h"

#include <QList>
#include <QPersistentModelIndex>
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

    // Hands an open editor's text to the data set, as leaving the cell does;
    // false while a text the data set refused waits in its cell (the refusal
    // was reported once), so a dialog can stay open instead of dropping it.
    bool commitEdit();
    // The cell whose typed text was refused and not yet corrected or
    // dropped, and that text.
    QPersistentModelIndex refusedCell() const { return refusedCell_; }
    QVariant refusedText() const { return refusedText_; }
    void setRefused(const QModelIndex& cell, const QVariant& text);
    using QTableView::edit;

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // A refused text holds its row: a row change made in the grid (a key, a
    // click, Tab past the last cell) hands the open editor's text in first
    // and, refused, puts the row back with the text still in edit. A move of
    // the data set itself is followed.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // A text its column cuts shows whole on hover.
    bool viewportEvent(QEvent* event) override;

private:
    void applyWidths();
    // Hands in the text of an editor open on cell; true when a refused text
    // then waits on cell's row.
    bool refusalHolds(const QModelIndex& cell);

    DataSetModel* m_model = nullptr;
    QList<GridColumn> m_columns;
    bool m_readOnly = false;
    QPersistentModelIndex refusedCell_;
    QVariant refusedText_;
};

}  // namespace selvanta::fb
