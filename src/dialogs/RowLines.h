#pragma once

#include "dialogs/LongTables.h"

#include <QHash>

#include <memory>

class QTextDocument;
class QTextTable;

namespace selvanta {

// The rows cut off a long table, with neighbouring cells set as one cell of
// lines: their texts at tab stops where Qt would have put each cell's. Qt lays
// a table cell out twice (once to size the columns), at a cost well above
// that of its text; a row of a few such cells costs a fraction of its many,
// and a row that is one line across the table goes right under the table as
// a block of its own, at less again.
//
// The columns are fixed at the widths Qt gives the whole table on a page wide
// enough for it, so the rows Qt parsed stay where they were. Only cells the
// lines draw exactly as Qt draws them share a line: one block format without
// margins, the same paddings and vertical alignment, no background, no text
// that would wrap or runs right to left; fonts of one height, or top-aligned
// cells of one line each whose shorter fonts are raised to their own
// baselines. The other cells are added as Qt's import made them; a table
// whose widths cannot be worked out here is left to the caller.
class tRowLines {
public:
    using Looks = QHash<QString, QList<tLongTables::CellLook>>;
    // Plans the rows of table cut off from rows (the page's table as the
    // scan read it, and which must outlive this). table holds the rows kept.
    tRowLines(const QTextDocument& doc, const QTextTable& table, const tLongTables::Table& rows, const Looks& looks);

    // Whether the rows are planned: the columns' widths could be worked out.
    bool any() const;
    // Fixes the columns at the widths of the whole table: before a row is added.
    void fixColumns(QTextTable& table) const;
    // Fills the row of that number, appended to the table; false when it
    // is not planned.
    bool fill(QTextTable& table, int row) const;
    // Whether the rows are to be blocks right under the table, each line of
    // a row one, instead of rows of it; then they are added so.
    bool asBlocks() const;
    void addBlocks(QTextDocument& doc, const QTextTable& table) const;

private:
    struct Data;
    std::shared_ptr<const Data> data_;
};

}  // namespace selvanta
