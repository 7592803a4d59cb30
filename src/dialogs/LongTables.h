#pragma once

#include <QList>
#include <QString>

class QTextDocument;

namespace selvanta {

// Builds the long tables of a page without Qt's HTML import of every row,
// which costs about as much as laying the rows out. Qt parses the page with
// each table cut after the first row of every kind (the same tags, attributes
// and runs of text and links); the rows cut off are then added with the
// formats Qt gave the first row of their kind, so the document is the one
// Qt would have made of the whole page.
// Only plain rows are cut: cells holding text, entities, links and line
// breaks, no row spans; a style sheet with sibling selectors cuts nothing.
class tLongTables {
public:
    explicit tLongTables(const QString& html);

    // The page with its long tables cut; the page itself when none is.
    const QString& parsedPart() const { return parsedPart_; }
    bool cutsAny() const { return cutsAny_; }
    // Adds the rows cut off to doc, which holds parsedPart() as Qt parsed
    // it. False, with doc unchanged, when doc does not hold what the scan
    // of the page expects: the caller parses the whole page then.
    bool addRows(QTextDocument& doc) const;

    // What the scan of the page found.
    struct Piece {
        QString text;  // line breaks as U+2028, as Qt stores them
        bool link = false;
        QString href;
    };
    struct Cell {
        int colSpan = 1;
        QList<Piece> pieces;
    };
    struct Row {
        qsizetype start = 0;  // of its "<tr" in the page
        QString kind;         // tags, attributes and run kinds, text left out
        QList<Cell> cells;
    };
    struct Table {
        qsizetype start = 0;  // of "<table"
        qsizetype end = 0;    // after "</table>"
        bool plain = true;    // only rows the cut understands
        int columns = 0;
        int keptRows = 0;  // rows left in parsedPart()
        QList<Row> rows;
    };

private:
    QList<Table> tables_;  // every table of the body, in the order of their start tags
    QString parsedPart_;
    bool cutsAny_ = false;
};

}  // namespace selvanta
