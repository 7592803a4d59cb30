#pragma once

#include <QList>

class QPainter;
class QTextDocument;

namespace selvanta {

// Where a laid-out page of text breaks onto sheets of paper. A sheet never
// cuts a line, nor a table row unless the row is taller than a sheet; a
// table going on from the sheet before has its heading rows repeated on top.
// Lengths are in the document's own pixels.
struct PrintedPage {
    double top = 0;  // the strip of the document on this sheet
    double bottom = 0;
    double headingTop = 0;  // heading rows drawn above it; empty when equal
    double headingBottom = 0;
    QList<int> goingOn;  // the blocks going on from the sheet before
};

// Marks as heading rows (QTextTableFormat::setHeaderRowCount) the rows at a
// table's top whose every cell is bold, as heading cells are; a table made
// only of such rows has none.
void MarkHeadingRows(QTextDocument& doc);

// The sheets of doc, laid out without a page height, each pageHeight high.
QList<PrintedPage> PrintedPages(const QTextDocument& doc, double pageHeight);

// Draws page with its top-left corner at the painter's origin.
void DrawPrintedPage(QPainter& painter, QTextDocument& doc, const PrintedPage& page, double width);

}  // namespace selvanta
