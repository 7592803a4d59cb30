#include "DbGrid.h"

#include <QHelpEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPersistentModelIndex>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>

namespace selvanta::fb {

namespace {

// An editor opens when the user asks for one (typing, F2, a click on the
// current cell), not whenever the current cell moves: an editor opened that
// way wrote its unchanged text back and put the row into edit state, even
// into a row the navigator had just inserted.
constexpr QAbstractItemView::EditTriggers kEditTriggers =
    QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
    | QAbstractItemView::AnyKeyPressed;

// A value the field or the database refuses (the error is reported by the
// model) is not thrown away: the cell's editor opens again with the text as
// typed, for the user to correct or to drop with Escape. One refusal is
// reported once: the same text handed in again (the box that reports it
// takes the focus from the editor, and so does a click on OK) is not tried
// again.
class KeepRefusedText : public QStyledItemDelegate {
public:
    explicit KeepRefusedText(DbGrid* view) : QStyledItemDelegate(view), view_(view) {}

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QByteArray property = editor->metaObject()->userProperty().name();
        const QVariant typed = editor->property(property.constData());
        const bool saidBefore = view_->refusedCell() == index && view_->refusedText() == typed;
        if (!saidBefore) {
            if (model->setData(index, typed, Qt::EditRole) || typed == model->data(index, Qt::EditRole)) {
                view_->setRefused({}, {});
                return;
            }
            view_->setRefused(index, typed);
            // The refused edit showed the field's value again, in an editor
            // that stays open when a row change was refused.
            editor->setProperty(property.constData(), typed);
        }
        // The editor closes after this (when it lost the focus): open it again then.
        QTimer::singleShot(0, view_, [view = view_, cell = QPersistentModelIndex(index), typed] {
            if (!cell.isValid() || view->refusedCell() != cell || view->indexWidget(cell))
                return;
            view->setCurrentIndex(cell);
            view->edit(cell);
            if (auto* line = qobject_cast<QLineEdit*>(view->indexWidget(cell)))
                line->setText(typed.toString());
        });
    }

private:
    DbGrid* view_;
};

}  // namespace

DbGrid::DbGrid(QWidget* parent) : QTableView(parent)
{
    setItemDelegate(new KeepRefusedText(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void DbGrid::setDataSource(DataSource* source)
{
    DataSetModel* old = m_model;
    m_model = source ? new DataSetModel(source, this) : nullptr;
    if (m_model) {
        m_model->setColumns(m_columns);
        m_model->setReadOnly(m_readOnly);
        connect(m_model, &QAbstractItemModel::modelReset, this, &DbGrid::applyWidths);
    }
    setModel(m_model);
    if (m_model)
        setSelectionModel(m_model->selectionModel());
    delete old;
    setEditTriggers(m_readOnly ? QAbstractItemView::NoEditTriggers : kEditTriggers);
    applyWidths();
}

bool DbGrid::commitEdit()
{
    const QModelIndex cell = currentIndex();
    if (QWidget* editor = cell.isValid() && state() == EditingState ? indexWidget(cell) : nullptr)
        commitData(editor);
    return !refusedCell_.isValid();
}

void DbGrid::setRefused(const QModelIndex& cell, const QVariant& text)
{
    refusedCell_ = cell;
    refusedText_ = text;
}

void DbGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Escape drops the refused text with the edit.
    if (hint == QAbstractItemDelegate::RevertModelCache)
        setRefused({}, {});
    QTableView::closeEditor(editor, hint);
}

bool DbGrid::refusalHolds(const QModelIndex& cell)
{
    if (QWidget* editor = cell.isValid() ? indexWidget(cell) : nullptr)
        commitData(editor);
    return refusedCell_.isValid() && cell.isValid() && refusedCell_.row() == cell.row();
}

void DbGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (current.row() != previous.row() && m_model && !m_model->followingDataSet() && refusalHolds(previous)) {
        // The selection model checks the row again before it tells the data set to move.
        const auto rowBack = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        selectionModel()->setCurrentIndex(previous, rowBack);
        // The key or click that chose the other row selects it after this.
        QTimer::singleShot(0, this, [this, rowBack] {
            if (refusedCell_.isValid() && currentIndex().row() == refusedCell_.row())
                selectionModel()->select(currentIndex(), rowBack);
        });
        return;
    }
    QTableView::currentChanged(current, previous);
}

bool DbGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (refusedCell_.isValid() && index.row() != refusedCell_.row())
        return false;
    return QTableView::edit(index, trigger, event);
}

DataSource* DbGrid::dataSource() const
{
    return m_model ? m_model->dataSource() : nullptr;
}

void DbGrid::setColumns(const QList<GridColumn>& columns)
{
    m_columns = columns;
    if (m_model)
        m_model->setColumns(columns);
    applyWidths();
}

void DbGrid::setReadOnly(bool on)
{
    m_readOnly = on;
    if (m_model)
        m_model->setReadOnly(on);
    setEditTriggers(on ? QAbstractItemView::NoEditTriggers : kEditTriggers);
}

bool DbGrid::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex cell = indexAt(help->pos());
    const QString text = cell.data(Qt::DisplayRole).toString();
    // The cell's room for text: its width less the margins the style keeps.
    const int room = visualRect(cell).width() - 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    if (cell.isValid() && viewport()->fontMetrics().horizontalAdvance(text) > room)
        QToolTip::showText(help->globalPos(), text, viewport(), visualRect(cell));
    else
        QToolTip::hideText();
    return true;
}

void DbGrid::applyWidths()
{
    if (!m_model)
        return;
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (const int w = m_model->columnWidth(c); w > 0)
            setColumnWidth(c, w);
}

}  // namespace selvanta::fb
