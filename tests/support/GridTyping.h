#pragma once

#include "platform/DataField.h"
#include "platform/DataSetModel.h"
#include "platform/DbGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace selvanta::test {

// Types value into the cell of the grid's current row and field as a person
// does: the cell chosen, F2, the keys and Return. Letters beyond ASCII go as
// a keyboard layout sends them.
inline void editCell(fb::DbGrid* grid, const QString& field, const QString& value)
{
    int column = -1;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (const fb::DataField* f = grid->dataModel()->columnField(c); f && f->fieldName() == field)
            column = c;
    ASSERT_GE(column, 0) << field.toStdString();
    QApplication::setActiveWindow(grid->window());
    grid->setFocus();
    const QModelIndex cell = grid->model()->index(grid->currentIndex().row(), column);
    grid->scrollTo(cell);
    grid->setCurrentIndex(cell);
    QTest::keyClick(grid, Qt::Key_F2);
    // The editor the grid opened (an earlier one may wait for its deletion),
    // not whatever else may hold the focus.
    QLineEdit* line = nullptr;
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            line = e;
    ASSERT_NE(line, nullptr);
    line->selectAll();
    for (QChar c : value) {
        if (c.unicode() < 128)
            QTest::keyClick(line, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();  // the grid takes the value on its next turn
}

}  // namespace selvanta::test
