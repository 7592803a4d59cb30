#pragma once

#include <QString>

class QTextDocument;

namespace selvanta {

// A page as text to paste into a letter or a spreadsheet: every paragraph
// and heading a line of its own; a table one line per row, its cells
// separated by tabs in the table's columns (a cell spanning columns is
// followed by an empty field for each further column), a line break inside
// a cell written as kCellBreak. Lines end in CR LF.
QString PageText(const QTextDocument& doc);

inline const QString kCellBreak = QStringLiteral("; ");

}  // namespace selvanta
