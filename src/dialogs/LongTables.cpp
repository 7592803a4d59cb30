/*
 * Lets Qt lay out a long HTML page with fewer table rows and then adds the rest straight into the
 * resulting QTextDocument. The constructor scans the page's tables with a small tag reader. It
 * judges a table plain when it holds only cells, links and line breaks, with no row spans and rows
 * of equal width. Each plain table is cut after the last row that is the first of its kind, and
 * the cut page is kept in parsedPart_. addRows expects the document Qt made of that cut page. It
 * checks Qt's tables against the kept rows cell by cell and appends the dropped rows, copying the
 * formats of a kept row of the same kind.
 */
#include "dialogs/LongTables.h"

#include <QHash>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <optional>

namespace selvanta {

namespace {

using Piece = tLongTables::Piece;
using Cell = tLongTables::Cell;
using Row = tLongTables::Row;
using Table = tLongTables::Table;

// The ASCII white space of HTML: space, line feed, tab, carriage return and form feed; a no-break
// space is not among them.
bool isSpace(QChar c)
{
    return c == u' ' || c == u'\n' || c == u'\t' || c == u'\r' || c == u'\f';
}

// The character of an entity; nothing for one the cut leaves to Qt (a
// numeric white space, or a name beyond the few the pages use).
std::optional<QString> entity(QStringView name)
{
    // Numeric entities: "&#x41;" reads hex 41 and "&#65;" reads decimal 65, both giving "A".
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code = name.size() > 1 && (name[1] == u'x' || name[1] == u'X') ? name.mid(2).toUInt(&ok, 16)
                                                                                    : name.mid(1).toUInt(&ok, 10);
        // Refused codes are space and the controls below 0x21, DEL through the no-break space,
        // surrogates, codes past the Unicode range and the two Unicode line and paragraph
        // separators; how these count as white space is left to Qt.
        if (!ok || code < 0x21 || code > 0x10ffff || (code >= 0x7f && code <= 0xa0) || (code >= 0xd800 && code < 0xe000)
            || code == 0x2028 || code == 0x2029)
            return std::nullopt;
        const char32_t c = code;
        return QString::fromUcs4(&c, 1);
    }
    // Any other name, such as "&copy;", yields nothing, so the table holding it is not rebuilt.
    static const std::pair<QStringView, QChar> named[] = {{u"nbsp", QChar(0xa0)}, {u"amp", u'&'},  {u"lt", u'<'},
                                                          {u"gt", u'>'},           {u"quot", u'"'}, {u"apos", u'\''}};
    for (const auto& [n, c] : named) {
        if (name == n)
            return QString(c);
    }
    return std::nullopt;
}

// Text as Qt's import stores it: white space runs collapsed into one blank,
// none at the start of a line, entities decoded.
class TextReader {
public:
    // Adds raw text to the cell; false when it holds what the cut leaves to Qt.
    bool add(Cell& cell, QStringView raw, bool link, const QString& href)
    {
        QString out;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            const QChar c = raw[i];
            // A run of white space gives one blank, and none right after a cell start or line
            // break; the state lasts across calls, so text split by a link tag still collapses as
            // one run.
            if (isSpace(c)) {
                if (!lineStart_ && !blank_) {
                    out += u' ';
                    blank_ = true;
                }
                continue;
            }
            if (c == u'&') {
                // An entity must close with ";" within ten characters of its "&", or the text
                // counts as not plain.
                const qsizetype semi = raw.indexOf(u';', i);
                if (semi < 0 || semi - i > 10)
                    return false;
                const std::optional<QString> decoded = entity(raw.mid(i + 1, semi - i - 1));
                if (!decoded)
                    return false;
                out += *decoded;
                // Moves to the ";" so the loop goes on after the entity.
                i = semi;
            } else {
                out += c;
            }
            lineStart_ = false;
            blank_ = false;
        }
        append(cell, out, link, href);
        return true;
    }
    void lineBreak(Cell& cell, bool link, const QString& href)
    {
        // A br becomes a U+2028 line separator, and blanks right after it are dropped as at a line
        // start.
        append(cell, QString(QChar::LineSeparator), link, href);
        lineStart_ = true;
        blank_ = false;
    }
    void startCell()
    {
        lineStart_ = true;
        blank_ = false;
    }

private:
    static void append(Cell& cell, const QString& text, bool link, const QString& href)
    {
        if (text.isEmpty())
            return;
        // Text with the same link state and href as the last piece joins it, so a cell holds one
        // piece per run of plain text or of one link.
        if (!cell.pieces.isEmpty() && cell.pieces.last().link == link && cell.pieces.last().href == href)
            cell.pieces.last().text += text;
        else
            cell.pieces.append(Piece{text, link, href});
    }
    bool lineStart_ = true;
    bool blank_ = false;
};

struct Tag {
    QStringView name;  // with "/" first in an end tag
    bool is(QStringView lowerName) const { return name.compare(lowerName, Qt::CaseInsensitive) == 0; }
    QStringView attributes;
    qsizetype end = -1;  // after the ">"; -1 when the tag never ends
};

// The name runs from after "<" over an optional "/" and letters or digits; a ">" inside quotes
// does not end the tag, so <a title="x>y"> ends only at its last ">".
Tag readTag(const QString& s, qsizetype lt)
{
    Tag tag;
    qsizetype i = lt + 1;
    if (i < s.size() && s[i] == u'/')
        ++i;
    while (i < s.size() && s[i].isLetterOrNumber())
        ++i;
    tag.name = QStringView(s).mid(lt + 1, i - lt - 1);
    QChar quote;
    for (qsizetype j = i; j < s.size(); ++j) {
        const QChar c = s[j];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            tag.attributes = QStringView(s).mid(i, j - i);
            tag.end = j + 1;
            break;
        }
    }
    return tag;
}

// The attributes of a tag, names in lower case, values with their entities
// decoded; nothing when one cannot be read so.
std::optional<QList<std::pair<QString, QString>>> attributesOf(QStringView a)
{
    QList<std::pair<QString, QString>> result;
    qsizetype i = 0;
    while (true) {
        while (i < a.size() && isSpace(a[i]))
            ++i;
        // A lone "/" at the very end, as in a self-closing tag, is skipped.
        if (i < a.size() && a[i] == u'/' && i + 1 == a.size())
            ++i;
        if (i >= a.size())
            return result;
        const qsizetype nameStart = i;
        while (i < a.size() && !isSpace(a[i]) && a[i] != u'=')
            ++i;
        QString name = a.mid(nameStart, i - nameStart).toString().toLower();
        while (i < a.size() && isSpace(a[i]))
            ++i;
        QString raw;
        if (i < a.size() && a[i] == u'=') {
            ++i;
            while (i < a.size() && isSpace(a[i]))
                ++i;
            if (i < a.size() && (a[i] == u'"' || a[i] == u'\'')) {
                // A quoted value ends at the same quote character; an unclosed quote makes the
                // whole list unreadable.
                const qsizetype close = a.indexOf(a[i], i + 1);
                if (close < 0)
                    return std::nullopt;
                raw = a.mid(i + 1, close - i - 1).toString();
                i = close + 1;
            } else {
                const qsizetype start = i;
                while (i < a.size() && !isSpace(a[i]))
                    ++i;
                raw = a.mid(start, i - start).toString();
            }
        }
        QString value;
        for (qsizetype k = 0; k < raw.size(); ++k) {
            if (raw[k] != u'&') {
                value += raw[k];
                continue;
            }
            const qsizetype semi = raw.indexOf(u';', k);
            // A "&" with no ";" after it, or an unknown entity, makes the whole list unreadable.
            const std::optional<QString> decoded = semi < 0 ? std::nullopt : entity(QStringView(raw).mid(k + 1, semi - k - 1));
            if (!decoded)
                return std::nullopt;
            value += *decoded;
            k = semi;
        }
        result.append({name, value});
    }
}

// Scans the table whose "<table" starts at lt and every table inside it,
// appending them in the order of their start tags; returns where the table ends.
qsizetype scanTable(const QString& s, qsizetype lt, QList<Table>& tables)
{
    // tables is reached by index, not by reference: the nested scans append to it and may move its
    // elements.
    const qsizetype index = tables.size();
    tables.append(Table{});
    tables[index].start = lt;
    bool plain = true;
    QList<Row> rows;
    Cell* cell = nullptr;
    bool link = false;
    QString href;
    TextReader text;
    // Without a ">" to the start tag the scan begins at the end of s and finds no rows.
    qsizetype i = readTag(s, lt).end;
    if (i < 0)
        i = s.size();
    while (i < s.size()) {
        qsizetype next = s.indexOf(u'<', i);
        if (next < 0)
            next = s.size();
        const QStringView between = QStringView(s).mid(i, next - i);
        if (cell) {
            // Text in a cell is kept; non-blank text outside a cell makes the table not plain.
            plain = text.add(*cell, between, link, href) && plain;
        } else if (!between.trimmed().isEmpty()) {
            plain = false;
        }
        if (next >= s.size())
            break;
        if (QStringView(s).mid(next, 4) == u"<!--") {
            plain = false;
            const qsizetype close = s.indexOf(QLatin1String("-->"), next + 4);
            i = close < 0 ? s.size() : close + 3;
            continue;
        }
        const Tag tag = readTag(s, next);
        if (tag.end < 0)
            break;
        i = tag.end;
        // A nested table makes both it and this table not plain; the scan goes on after the nested
        // table's end.
        if (tag.is(u"table")) {
            plain = false;
            const qsizetype nested = tables.size();
            i = scanTable(s, next, tables);
            tables[nested].plain = false;
            continue;
        }
        if (tag.is(u"/table")) {
            tables[index].end = i;
            break;
        }
        if (tag.is(u"tr")) {
            // A row's kind begins with its own start tag; each cell's tag and, after the scan, its
            // piece pattern are added to it.
            rows.append(Row{next, QStringLiteral("<tr") + tag.attributes.toString() + QLatin1Char('>'), {}});
            cell = nullptr;
        } else if (tag.is(u"/tr")) {
            cell = nullptr;
        } else if ((tag.is(u"td") || tag.is(u"th")) && !rows.isEmpty()) {
            // Only the spans matter to the grid; the rest is the kind's.
            const bool spans = tag.attributes.contains(u"span", Qt::CaseInsensitive);
            // Without "span" the attributes are not parsed and count as readable; a list that
            // cannot be read makes the table not plain and leaves the cell's span as it is.
            const auto attributes = spans ? attributesOf(tag.attributes) : QList<std::pair<QString, QString>>();
            Row& row = rows.last();
            row.cells.append(Cell{});
            cell = &row.cells.last();
            row.kind += QLatin1Char('<');
            row.kind += tag.name.toString().toLower();
            row.kind += tag.attributes;
            row.kind += QLatin1Char('>');
            text.startCell();
            link = false;
            href.clear();
            if (!attributes) {
                plain = false;
                continue;
            }
            for (const auto& [name, value] : *attributes) {
                bool ok = true;
                if (name == u"colspan")
                    cell->colSpan = value.toInt(&ok);
                // A colspan that is no number or is below 1, or any rowspan other than "1", makes
                // the table not plain.
                if ((name == u"colspan" && (!ok || cell->colSpan < 1)) || (name == u"rowspan" && value.trimmed() != u"1"))
                    plain = false;
            }
        } else if (tag.is(u"/td") || tag.is(u"/th")) {
            cell = nullptr;
            link = false;
            href.clear();
        } else if (tag.is(u"a") && cell && !link) {
            const auto attributes = attributesOf(tag.attributes);
            // Only a link whose one attribute is href is rebuilt; any other attribute makes the
            // table not plain, and so does a link opened inside a link, which falls to the last
            // branch.
            if (!attributes || attributes->size() != 1 || attributes->first().first != u"href") {
                plain = false;
                continue;
            }
            link = true;
            href = attributes->first().second;
        } else if (tag.is(u"/a") && cell) {
            link = false;
            href.clear();
        } else if (tag.is(u"br") && cell) {
            text.lineBreak(*cell, link, href);
        } else {
            // Any other tag, such as b, p, tbody, or a br or link outside a cell, makes the table
            // not plain.
            plain = false;
        }
    }
    // An end left at 0 means no "</table>" was met, so the table runs to the end of s.
    if (tables[index].end == 0)
        tables[index].end = s.size();
    int columns = 0;
    for (Row& row : rows) {
        int width = 0;
        for (const Cell& c : row.cells) {
            width += c.colSpan;
            // Each cell adds "|" and one T or L per piece, so "|TL|T" is a text-then-link cell
            // followed by a text cell; rows of one kind thus have the same cells and pieces.
            row.kind += QLatin1Char('|');
            for (const Piece& p : c.pieces)
                row.kind += p.link ? QLatin1Char('L') : QLatin1Char('T');
        }
        columns = std::max(columns, width);
    }
    // Rows that leave cells out get padding cells of Qt's making.
    for (const Row& row : rows) {
        int width = 0;
        for (const Cell& c : row.cells)
            width += c.colSpan;
        if (width != columns)
            plain = false;
    }
    Table& table = tables[index];
    // A table with no cells is never plain, and the constructor drops it anyway.
    table.plain = plain && table.plain && columns > 0;
    table.columns = columns;
    table.rows = std::move(rows);
    // keptRows at the full row count means nothing is cut; the constructor lowers it for a cut
    // table.
    table.keptRows = int(table.rows.size());
    return table.end;
}

QString textOf(const Cell& cell)
{
    QString text;
    for (const Piece& p : cell.pieces)
        text += p.text;
    return text;
}

// Depth first, each table before the tables inside it, which is the order scanTable lists them in.
void collectTables(QTextFrame& frame, QList<QTextTable*>& tables)
{
    for (QTextFrame* child : frame.childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child))
            tables.append(table);
        collectTables(*child, tables);
    }
}

// Qt's text of the cell from its first to its last position, to compare with the parsed pieces.
QString textOf(const QTextTableCell& cell)
{
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return c.selectedText();
}

// The formats of a cell of a row Qt parsed, to give a cell of the same kind.
struct CellLook {
    QTextCharFormat cell;
    QTextBlockFormat block;
    QList<QTextCharFormat> pieces;
};

// For each parsed cell, takes the Qt cell at the cell's first column, and the char format at one
// past each piece's start, which is the format of that piece's first character.
QList<CellLook> looksOf(const QTextTable& table, int row, const Row& parsed)
{
    QList<CellLook> looks;
    int column = 0;
    for (const Cell& c : parsed.cells) {
        const QTextTableCell cell = table.cellAt(row, column);
        CellLook look{cell.format(), cell.firstCursorPosition().blockFormat(), {}};
        QTextCursor at = cell.firstCursorPosition();
        int offset = cell.firstPosition();
        for (const Piece& p : c.pieces) {
            at.setPosition(offset + 1);
            look.pieces.append(at.charFormat());
            offset += int(p.text.size());
        }
        looks.append(look);
        column += c.colSpan;
    }
    return looks;
}

}  // namespace

tLongTables::tLongTables(const QString& html)
{
    // Until a cut is made, the page is kept whole.
    parsedPart_ = html;
    // A sibling selector could tell a row by the row before it.
    for (qsizetype at = html.indexOf(QLatin1String("<style"), 0, Qt::CaseInsensitive); at >= 0;
         at = html.indexOf(QLatin1String("<style"), at + 1, Qt::CaseInsensitive)) {
        const qsizetype close = html.indexOf(QLatin1String("</style"), at, Qt::CaseInsensitive);
        const QStringView sheet = QStringView(html).mid(at, close < 0 ? -1 : close - at);
        if (sheet.contains(u'+') || sheet.contains(u'~'))
            return;
    }
    // Tables are looked for from "<body" on, or from the start when there is none; an unended
    // comment or tag stops the search.
    const qsizetype body = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    qsizetype i = std::max<qsizetype>(body, 0);
    while (true) {
        const qsizetype lt = html.indexOf(u'<', i);
        if (lt < 0)
            break;
        if (QStringView(html).mid(lt, 4) == u"<!--") {
            const qsizetype close = html.indexOf(QLatin1String("-->"), lt + 4);
            if (close < 0)
                break;
            i = close + 3;
            continue;
        }
        const Tag tag = readTag(html, lt);
        if (tag.end < 0)
            break;
        // scanTable returns the position after the table's end, so the tables inside it are not
        // scanned again.
        i = tag.is(u"table") ? scanTable(html, lt, tables_) : tag.end;
    }
    // Qt makes no table of one without cells.
    tables_.removeIf([](const Table& t) { return t.columns == 0; });
    // Each plain table keeps its rows up to the last first row of a kind:
    // the same cells then set the same column widths, which Qt takes from
    // the first cell of a column that gives one.
    QString part;
    qsizetype from = 0;
    for (Table& t : tables_) {
        if (!t.plain)
            continue;
        QSet<QString> kinds;
        // keep is one past the last row of a new kind: with kinds A, B, A, C, A, C the new kinds
        // start at rows 0, 1 and 3, so keep is 4 and rows 4 and 5 are dropped.
        int keep = 0;
        for (int r = 0; r < t.rows.size(); ++r) {
            if (!kinds.contains(t.rows[r].kind)) {
                kinds.insert(t.rows[r].kind);
                keep = r + 1;
            }
        }
        // A table whose last row is the first of its kind is left whole.
        if (keep == t.rows.size())
            continue;
        t.keptRows = keep;
        // The part runs up to the first dropped row's "<tr" and closes the table there; plain
        // tables hold no tables and lie in none, so the cuts never overlap and from only grows.
        part += QStringView(html).mid(from, t.rows[keep].start - from);
        part += QStringLiteral("</table>");
        from = t.end;
    }
    // from stays 0 when no table was cut, and the page stays whole.
    if (from == 0)
        return;
    part += QStringView(html).mid(from);
    parsedPart_ = part;
    cutsAny_ = true;
}

bool tLongTables::addRows(QTextDocument& doc) const
{
    if (!cutsAny_)
        return true;
    QList<QTextTable*> found;
    collectTables(*doc.rootFrame(), found);
    // Qt's tables must pair one to one with the scanned ones in the same order; every check runs
    // before the first edit, so false leaves doc unchanged.
    if (found.size() != tables_.size())
        return false;
    for (qsizetype i = 0; i < tables_.size(); ++i) {
        const Table& t = tables_[i];
        const QTextTable& q = *found[i];
        if (t.keptRows == t.rows.size())
            continue;
        // The kept rows must match exactly: row and column counts, cell positions, column spans,
        // no row spans and the same text.
        if (q.rows() != t.keptRows || q.columns() != t.columns)
            return false;
        for (int r = 0; r < t.keptRows; ++r) {
            int column = 0;
            for (const Cell& c : t.rows[r].cells) {
                const QTextTableCell cell = q.cellAt(r, column);
                if (cell.row() != r || cell.column() != column || cell.columnSpan() != c.colSpan || cell.rowSpan() != 1
                    || textOf(cell) != textOf(c))
                    return false;
                column += c.colSpan;
            }
        }
    }
    // One edit: each one of its own would compact the whole text again.
    QTextCursor whole(&doc);
    whole.beginEditBlock();
    QTextCursor edit;
    for (qsizetype i = 0; i < tables_.size(); ++i) {
        const Table& t = tables_[i];
        QTextTable& q = *found[i];
        if (t.keptRows == t.rows.size())
            continue;
        QHash<QString, QList<CellLook>> looks;
        for (int r = 0; r < t.keptRows; ++r) {
            // The first row of each kind lies among the kept rows, by how keptRows was chosen, so
            // every dropped row finds its kind here.
            if (!looks.contains(t.rows[r].kind))
                looks.insert(t.rows[r].kind, looksOf(q, r, t.rows[r]));
        }
        // The new rows come with one cell per column; merging by colspan first puts each cell
        // where the parsed row has it.
        q.appendRows(int(t.rows.size()) - t.keptRows);
        for (int r = t.keptRows; r < t.rows.size(); ++r) {
            const Row& row = t.rows[r];
            int column = 0;
            for (const Cell& c : row.cells) {
                if (c.colSpan > 1)
                    q.mergeCells(r, column, 1, c.colSpan);
                column += c.colSpan;
            }
            const QList<CellLook>& look = looks[row.kind];
            column = 0;
            for (qsizetype k = 0; k < row.cells.size(); ++k) {
                const Cell& c = row.cells[k];
                edit = q.cellAt(r, column).firstCursorPosition();
                // The cell's format is its first block's char format; the
                // spans are those of the merge above.
                edit.setBlockCharFormat(look[k].cell);
                edit.setBlockFormat(look[k].block);
                for (qsizetype p = 0; p < c.pieces.size(); ++p) {
                    if (!c.pieces[p].link) {
                        // Piece formats are taken by index: a row of the same kind has the same
                        // number of cells and pieces.
                        edit.insertText(c.pieces[p].text, look[k].pieces[p]);
                        continue;
                    }
                    QTextCharFormat format = look[k].pieces[p];
                    // A link piece takes its own href over the one in the format copied from the
                    // kept row.
                    format.setAnchorHref(c.pieces[p].href);
                    edit.insertText(c.pieces[p].text, format);
                }
                column += c.colSpan;
            }
        }
    }
    whole.endEditBlock();
    return true;
}

}  // namespace selvanta
