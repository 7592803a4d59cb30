#include "dialogs/PrintedPages.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <optional>
#include <vector>

namespace selvanta {

namespace {

// Far less than a line, more than the layout's rounding (1/64 pixel).
constexpr double kEdge = 0.5;

struct Span {
    double top = 0;
    double bottom = 0;
};

// What a sheet may not cut: a line, or table rows kept together with their
// cells' lines, where rows taller than a sheet may break: between the rows
// first, else between lines.
struct Piece {
    double top = 0;
    double bottom = 0;
    std::vector<Span> rows;
    std::vector<Span> lines;

    bool empty() const { return lines.empty(); }
    void add(const Span& s)
    {
        top = empty() ? s.top : std::min(top, s.top);
        bottom = empty() ? s.bottom : std::max(bottom, s.bottom);
        lines.push_back(s);
    }
    void add(const Piece& p)
    {
        for (const Span& s : p.lines)
            add(s);
        rows.insert(rows.end(), p.rows.begin(), p.rows.end());
    }
};

// A table's heading rows, and the rows below them they are repeated over.
struct Heading {
    double top = 0;
    double bodyTop = 0;
    double bottom = 0;
};

// A paragraph (outside a table or in a cell), from its first line's top to
// its last line's bottom.
struct Paragraph {
    int number = 0;
    double top = 0;
    double bottom = 0;
};

struct Pieces {
    std::vector<Piece> pieces;  // by their tops, none overlapping another
    std::vector<Heading> headings;
    std::vector<Paragraph> paragraphs;
};

QTextTable* outermostTable(QTextFrame* frame)
{
    QTextTable* found = nullptr;
    for (QTextFrame* f = frame; f; f = f->parentFrame())
        if (auto* t = qobject_cast<QTextTable*>(f))
            found = t;
    return found;
}

// Whether row r starts with an empty cell: it goes on with the row above,
// as a transit's dates do with its bodies.
bool continuesAbove(const QTextTable& table, int r)
{
    const QTextTableCell cell = table.cellAt(r, 0);
    if (cell.row() != r)
        return false;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        if (it.currentFrame())
            return false;
        for (const QChar c : it.currentBlock().text())
            if (!c.isSpace())
                return false;
    }
    return true;
}

// The rows of one table, joined where a cell spans rows, where a row goes on
// with the one above, and where heading rows go with the first row under
// them (a heading alone at a sheet's foot heads nothing).
void addTable(const QTextTable& table, std::vector<Piece>& rows, const std::vector<int>& lastJoined, Pieces& out)
{
    const int count = static_cast<int>(rows.size());
    const int headings = table.format().headerRowCount();
    std::optional<Heading> heading;
    const qsizetype first = static_cast<qsizetype>(out.pieces.size());
    for (int r = 0; r < count;) {
        Piece joined;
        int last = r == 0 && headings > 0 ? headings : r;
        for (int k = r; k <= last && k < count; ++k) {
            last = std::max(last, lastJoined[k]);
            if (k == last && k + 1 < count && continuesAbove(table, k + 1))
                ++last;
            if (headings > 0 && k == headings && !joined.empty() && !rows[k].empty())
                heading = Heading{joined.top, rows[k].top, 0};
            if (!rows[k].empty())
                joined.rows.push_back({rows[k].top, rows[k].bottom});
            joined.add(rows[k]);
        }
        if (!joined.empty())
            out.pieces.push_back(std::move(joined));
        r = last + 1;
    }
    if (heading && static_cast<qsizetype>(out.pieces.size()) > first) {
        heading->bottom = out.pieces.back().bottom;
        out.headings.push_back(*heading);
    }
}

Pieces piecesOf(const QTextDocument& doc)
{
    QAbstractTextDocumentLayout& layout = *doc.documentLayout();
    Pieces out;
    QTextTable* table = nullptr;
    std::vector<Piece> rows;
    std::vector<int> lastJoined;  // of each row, the last row a cell joins it to
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextTable* in = outermostTable(QTextCursor(b).currentFrame());
        if (in != table) {
            if (table)
                addTable(*table, rows, lastJoined, out);
            table = in;
            rows.assign(table ? table->rows() : 0, Piece{});
            lastJoined.resize(rows.size());
            for (std::size_t r = 0; r < lastJoined.size(); ++r)
                lastJoined[r] = static_cast<int>(r);
        }
        const double top = layout.blockBoundingRect(b).top();
        const QTextLayout& lines = *b.layout();
        int row = -1;
        if (table) {
            const QTextTableCell cell = table->cellAt(b.position());
            row = cell.row();
            if (row < 0)
                continue;
            lastJoined[row] = std::max(lastJoined[row], row + cell.rowSpan() - 1);
        }
        if (lines.lineCount() > 1) {
            const QTextLine last = lines.lineAt(lines.lineCount() - 1);
            out.paragraphs.push_back({b.blockNumber(), top + lines.lineAt(0).y(), top + last.y() + last.height()});
        }
        for (int i = 0; i < lines.lineCount(); ++i) {
            const QTextLine line = lines.lineAt(i);
            const Span s{top + line.y(), top + line.y() + line.height()};
            if (row >= 0) {
                rows[row].add(s);
            } else {
                Piece p;
                p.add(s);
                out.pieces.push_back(std::move(p));
            }
        }
    }
    if (table)
        addTable(*table, rows, lastJoined, out);
    // Floats and the like may overlap what follows them: one piece then.
    std::stable_sort(out.pieces.begin(), out.pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.top < b.top; });
    std::vector<Piece> merged;
    for (Piece& p : out.pieces) {
        if (!merged.empty() && p.top < merged.back().bottom - kEdge)
            merged.back().add(p);
        else
            merged.push_back(std::move(p));
    }
    out.pieces = std::move(merged);
    return out;
}

// Among spans, the top of the first that reaches past limit, when it
// starts below top and no span before it reaches below its top.
std::optional<double> cutAmong(std::vector<Span> spans, double top, double limit)
{
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.top < b.top; });
    double reached = top;  // the lowest end so far
    for (const Span& s : spans) {
        if (s.bottom <= limit) {
            reached = std::max(reached, s.bottom);
            continue;
        }
        if (s.top > top + kEdge && s.top >= reached - kEdge)
            return std::min(s.top, limit);
        return std::nullopt;
    }
    return std::nullopt;
}

// Where a sheet from top that may reach limit ends, given the piece that
// reaches past limit: before that piece, or inside it when it starts at top
// (it is taller than what the sheet has room for).
double cutBefore(const Piece& p, double top, double limit)
{
    if (p.top > top + kEdge)
        return std::min(p.top, limit);
    if (const std::optional<double> cut = cutAmong(p.rows, top, limit))
        return *cut;
    if (const std::optional<double> cut = cutAmong(p.lines, top, limit))
        return *cut;
    return limit;  // a line taller than a sheet
}

}  // namespace

void MarkHeadingRows(QTextDocument& doc)
{
    std::vector<QTextFrame*> frames{doc.rootFrame()};
    while (!frames.empty()) {
        QTextFrame* frame = frames.back();
        frames.pop_back();
        for (QTextFrame* child : frame->childFrames())
            frames.push_back(child);
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        const auto heading = [table](int r) {
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() == r && cell.format().fontWeight() < QFont::Bold)
                    return false;
            }
            return true;
        };
        int rows = 0;
        while (rows < table->rows() - 1 && heading(rows))
            ++rows;
        if (rows == 0 || table->format().headerRowCount() == rows)
            continue;
        QTextTableFormat format = table->format();
        format.setHeaderRowCount(rows);
        table->setFormat(format);
    }
}

QList<PrintedPage> PrintedPages(const QTextDocument& doc, double pageHeight)
{
    const Pieces all = piecesOf(doc);
    const double end = doc.documentLayout()->documentSize().height();
    QList<PrintedPage> pages;
    std::size_t next = 0;  // the first piece not yet wholly on a sheet
    for (double top = 0; top < end - kEdge;) {
        PrintedPage page{top, end, 0, 0, {}};
        // A heading taller than half a sheet is not worth its room again.
        for (const Heading& h : all.headings)
            if (top > h.bodyTop + kEdge && top < h.bottom - kEdge && h.bodyTop - h.top < pageHeight / 2) {
                page.headingTop = h.top;
                page.headingBottom = h.bodyTop;
            }
        const double limit = top + pageHeight - (page.headingBottom - page.headingTop);
        while (next < all.pieces.size() && all.pieces[next].bottom <= limit)
            ++next;
        if (next < all.pieces.size())
            page.bottom = cutBefore(all.pieces[next], top, limit);
        for (const Paragraph& p : all.paragraphs)
            if (p.top < top - kEdge && p.bottom > top + kEdge)
                page.goingOn.append(p.number);
        pages.append(page);
        top = page.bottom;
    }
    if (pages.isEmpty())
        pages.append(PrintedPage{0, end, 0, 0, {}});
    return pages;
}

void DrawPrintedPage(QPainter& painter, QTextDocument& doc, const PrintedPage& page, double width)
{
    double y = 0;
    // What stands from top to bottom of the document, at y on the sheet.
    // Qt draws a line that touches a clip's edge, and of a paragraph the
    // clip starts in also the line above the clip: clipped away on the
    // paper, its text would still be in the file. The clip stops short of
    // the edges, and a paragraph going on from the sheet before is left out
    // of Qt's drawing and drawn here line by line.
    const auto strip = [&](double top, double bottom, const QList<int>& goingOn) {
        painter.save();
        painter.translate(0, y - top);
        const QRectF clip(0, top + kEdge, width, bottom - top - 2 * kEdge);
        std::vector<QTextBlock> hidden;
        for (const int number : goingOn) {
            QTextBlock block = doc.findBlockByNumber(number);
            const QPointF at = doc.documentLayout()->blockBoundingRect(block).topLeft();
            const QTextLayout& lines = *block.layout();
            painter.save();
            painter.setClipRect(clip);
            painter.setPen(QAbstractTextDocumentLayout::PaintContext().palette.color(QPalette::Text));
            for (int i = 0; i < lines.lineCount(); ++i) {
                const QTextLine line = lines.lineAt(i);
                const double lineTop = at.y() + line.y();
                if (lineTop >= top - kEdge && lineTop + line.height() <= bottom + kEdge)
                    line.draw(&painter, at);
            }
            painter.restore();
            // Hidden, the layout keeps its place (nothing asks it to lay
            // out again) and Qt's drawing passes over it.
            block.setVisible(false);
            hidden.push_back(block);
        }
        doc.drawContents(&painter, clip);
        for (QTextBlock& block : hidden)
            block.setVisible(true);
        painter.restore();
        y += bottom - top;
    };
    if (page.headingBottom > page.headingTop)
        strip(page.headingTop, page.headingBottom, {});
    strip(page.top, page.bottom, page.goingOn);
}

}  // namespace selvanta
