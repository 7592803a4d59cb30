#include "dialogs/RowLines.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <deque>
#include <unordered_map>
#include <optional>

namespace selvanta {

namespace {

using Table = tLongTables::Table;
using Row = tLongTables::Row;
using Cell = tLongTables::Cell;
using CellLook = tLongTables::CellLook;

// Qt's layout counts in 1/64 px and truncates as it goes; the widths are
// worked out the same way, to come out as Qt's to the last unit.
constexpr int kUnbounded = (INT_MAX / 256) * 64;
int units(qreal r)
{
    return int(r * 64);
}
qreal pixels(int u)
{
    return u / 64.0;
}
int ceiling(int u)
{
    return (u + 63) & -64;
}
int rounded(int u)
{
    return (u + 32) & -64;
}

// What Qt measures of a cell's text laid out on an unbounded line.
struct Measure {
    int min = 0;             // -1: not measured, at most the widest line
    int max = kUnbounded;    // unbounded: no text
    QList<int> lineWidths;  // one per line break, plus one
    int widestLine() const { return lineWidths.isEmpty() ? 0 : *std::max_element(lineWidths.begin(), lineWidths.end()); }
};

// A line of a cell: runs of text with the index of their piece.
using Runs = QList<std::pair<QString, qsizetype>>;

QList<Runs> linesOf(const Cell& cell)
{
    QList<Runs> lines(1);
    for (qsizetype p = 0; p < cell.pieces.size(); ++p) {
        const QStringList parts = cell.pieces[p].text.split(QChar::LineSeparator);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                lines.append(Runs());
            if (!parts[i].isEmpty())
                lines.last().append({parts[i], p});
        }
    }
    return lines;
}

bool breakable(const Runs& runs)
{
    QString text;
    for (const auto& run : runs)
        text += run.first;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    const qsizetype at = finder.toNextBoundary();
    return at > 0 && at < text.size();
}

bool blank(const Cell& cell)
{
    for (const tLongTables::Piece& p : cell.pieces) {
        for (QChar c : p.text) {
            if (!c.isSpace())
                return false;
        }
    }
    return true;
}

Qt::Alignment horizontal(const QTextBlockFormat& block, const QTextOption& option)
{
    const Qt::Alignment a =
        (block.hasProperty(QTextFormat::BlockAlignment) ? block.alignment() : option.alignment()) & Qt::AlignHorizontal_Mask;
    return a & ~Qt::AlignAbsolute;
}

class Builder {
public:
    Builder(const QTextDocument& doc, const QTextTable& table, const Table& rows,
            const QHash<QString, QList<CellLook>>& looks)
        : doc_(doc), table_(table), rows_(rows), looks_(looks)
    {
    }

    // A line of a row: its tab stops and runs of text.
    struct Line {
        QList<QTextOption::Tab> tabs;
        QList<std::pair<QString, QTextCharFormat>> runs;
        QList<bool> tabbed;  // whether a tab goes before the run
    };
    // A cell of a row as added: one the page gave, or one that spans several
    // of them and holds their texts as lines.
    struct Segment {
        int column = 0;
        int span = 1;
        qsizetype cell = -1;  // the page's cell, when it is one
        QTextTableCellFormat format;
        QTextBlockFormat block;
        QTextCharFormat lineChar;  // of the lines after the first
        QList<Line> lines;
    };
    using RowPlan = QList<Segment>;

    // Plans the rows cut off; false when the columns' widths are beyond
    // what can be worked out here (and the caller adds the rows as before).
    bool plan()
    {
        format_ = table_.format();
        if (format_.borderCollapse() || format_.width().type() != QTextLength::VariableLength
            || format_.background().style() != Qt::NoBrush || table_.columns() != rows_.columns)
            return false;
        // Laid out at the screen's resolution, as the panel does, also when printing.
        if (const QPaintDevice* device = doc_.documentLayout()->paintDevice(); device && device->logicalDpiY() != 96)
            return false;
        if (doc_.defaultTextOption().textDirection() == Qt::RightToLeft)
            return false;
        cellPadding_ = units(format_.cellPadding());
        spacing_ = units(format_.cellSpacing());
        border_ = units(format_.border());
        QList<QList<Box>> rows;
        for (const Row& row : rows_.rows) {
            std::optional<QList<Box>> boxes = boxesOf(row);
            if (!boxes)
                return false;
            rows.append(*boxes);
        }
        if (!sizeColumns(rows))
            return false;
        for (int r = rows_.keptRows; r < rows_.rows.size(); ++r)
            plans_.insert(r, planRow(rows_.rows[r], rows[r]));
        blocks_ = planBlocks();
        return true;
    }

    QList<int> widths_;
    QHash<int, RowPlan> plans_;
    // Whether the rows go after the table as blocks of their own, and the
    // left margin of their lines there.
    bool blocks_ = false;
    int blockLeft_ = 0;

private:
    struct Box {
        int column = 0;
        int span = 1;
        int left = 0, right = 0, top = 0, bottom = 0;  // paddings
        Qt::Alignment align;
        QTextCharFormat::VerticalAlignment valign = QTextCharFormat::AlignTop;
        Measure* measure = nullptr;
        // What cells on one line must share; unset: the cell stays a cell.
        std::optional<std::tuple<qreal, qreal, qreal>> metrics;
        bool raisable = false;  // its text set on its baseline, not above or below it
        QTextBlockFormat block;  // without its alignment
    };

    int padding(const QTextCharFormat& cell, QTextFormat::Property p) const
    {
        const QVariant v = cell.property(p);
        return v.isNull() ? cellPadding_ : units(v.toReal());
    }

    // A text laid out as Qt lays a cell's block out to size its column: on
    // an unbounded line, in the document's font, options and device (whose
    // fonts may have other advances: hinted to whole pixels on a screen).
    Measure layOut(const QString& text, const QList<QTextLayout::FormatRange>& ranges, const QTextBlockFormat& block)
    {
        // One layout for all: a layout each costs about as much again.
        if (!probe_) {
            probe_.emplace(QString(), doc_.defaultFont(), doc_.documentLayout()->paintDevice());
            QTextOption option = doc_.defaultTextOption();
            option.setTextDirection(Qt::LeftToRight);
            probe_->setTextOption(option);
        }
        QTextLayout& layout = *probe_;
        QTextOption option = layout.textOption();
        const QTextOption::WrapMode wrap =
            block.nonBreakableLines() ? QTextOption::ManualWrap : doc_.defaultTextOption().wrapMode();
        if (option.wrapMode() != wrap) {
            option.setWrapMode(wrap);
            layout.setTextOption(option);
        }
        layout.setText(text);
        layout.setFormats(ranges);
        Measure m;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(pixels(kUnbounded));
            m.lineWidths.append(units(line.naturalTextWidth()));
        }
        layout.endLayout();
        m.min = units(layout.minimumWidth());
        m.max = units(layout.maximumWidth());
        return m;
    }

    // What Qt measures of a cell. Its width is the sum of its lines' (Qt adds
    // them up), so a cell of one run is measured line by line, by the advance
    // of its text: lines recur (dates, times, names) far more often than
    // whole cells, and an advance costs less than a layout. Its least width is
    // left unmeasured until the columns' widths depend on it.
    Measure& measure(const Cell& cell, const CellLook& look)
    {
        QString key;
        for (const tLongTables::Piece& p : cell.pieces)
            key += p.text + QChar(0);
        key += QString::number(qintptr(&look));
        if (const auto it = measureIndex_.constFind(key); it != measureIndex_.constEnd())
            return measures_[*it];
        Measure m;
        // Qt leaves a line's trailing blanks out of its width, an advance not.
        const QStringList lines = cell.pieces.size() == 1 ? cell.pieces.first().text.split(QChar::LineSeparator) : QStringList();
        const bool byLine = !lines.isEmpty() && !manualWrap(look.block)
                            && std::none_of(lines.begin(), lines.end(), [](const QString& l) { return l.endsWith(u' '); });
        if (byLine) {
            m.min = -1;
            m.max = 0;
            for (const QString& text : lines) {
                const int width = advance(look.pieces.first(), text);
                m.max += width;
                m.lineWidths.append(width);
            }
        } else {
            m = exactly(cell, look);
        }
        if (m.max <= 0)
            m.max = kUnbounded;
        measureIndex_.insert(key, measures_.size());
        measures_.push_back(m);
        return measures_.back();
    }

    Measure exactly(const Cell& cell, const CellLook& look)
    {
        QString text;
        QList<QTextLayout::FormatRange> ranges;
        for (qsizetype p = 0; p < cell.pieces.size(); ++p) {
            ranges.append({int(text.size()), int(cell.pieces[p].text.size()), look.pieces[p]});
            text += cell.pieces[p].text;
        }
        return layOut(text, ranges, look.block);
    }

    // Measures the least widths left unmeasured, of the cells across
    // columns only or of all; a cell's is its widest line's.
    void measureLeast(const QList<QList<Box>>& rows, bool spansOnly)
    {
        for (qsizetype r = 0; r < rows.size(); ++r) {
            for (qsizetype k = 0; k < rows[r].size(); ++k) {
                const Box& b = rows[r][k];
                if (b.measure->min >= 0 || (spansOnly && b.span == 1))
                    continue;
                const Cell& cell = rows_.rows[r].cells[k];
                const CellLook& look = (*looks_.constFind(rows_.rows[r].kind))[k];
                int least = 0;
                for (const QString& text : cell.pieces.first().text.split(QChar::LineSeparator)) {
                    const QString key = text + QChar(0) + QString::number(qintptr(&look));
                    auto line = leastOfLine_.constFind(key);
                    if (line == leastOfLine_.constEnd())
                        line = leastOfLine_.insert(key, layOut(text, {{0, int(text.size()), look.pieces.first()}}, look.block).min);
                    least = std::max(least, *line);
                }
                b.measure->min = least;
            }
        }
    }

    // A line's width as Qt's layout has it: the advance of its text and what
    // its last glyph reaches past that.
    int advance(const QTextCharFormat& format, const QString& text)
    {
        if (text.isEmpty())
            return 0;
        return units(metricsOf(format).horizontalAdvance(text)) + overhang(format, text.back());
    }

    const QFontMetricsF& metricsOf(const QTextCharFormat& format)
    {
        auto it = metrics_.find(&format);
        if (it == metrics_.end())
            it = metrics_.emplace(&format, QFontMetricsF(format.font(), doc_.documentLayout()->paintDevice())).first;
        return it->second;
    }

    bool manualWrap(const QTextBlockFormat& block) const
    {
        return block.nonBreakableLines() || doc_.defaultTextOption().wrapMode() == QTextOption::ManualWrap
               || doc_.defaultTextOption().wrapMode() == QTextOption::NoWrap;
    }

    // The cells of a row of a kind as Qt lays them out, without their text.
    QList<Box> kindOf(const QList<CellLook>& look) const
    {
        QList<Box> boxes;
        for (const CellLook& l : look) {
            Box b;
            b.left = padding(l.cell, QTextFormat::TableCellLeftPadding);
            b.right = padding(l.cell, QTextFormat::TableCellRightPadding);
            b.top = padding(l.cell, QTextFormat::TableCellTopPadding);
            b.bottom = padding(l.cell, QTextFormat::TableCellBottomPadding);
            b.align = horizontal(l.block, doc_.defaultTextOption());
            b.valign = l.cell.verticalAlignment();
            b.block = l.block;
            b.block.clearProperty(QTextFormat::BlockAlignment);
            boxes.append(b);
            // A cell on a line of its neighbours' must have no margins and no
            // background, and the fonts of its text one ascent, descent and
            // leading: each of its lines then stands where a line of theirs does.
            const QTextBlockFormat& block = b.block;
            if (block.topMargin() != 0 || block.bottomMargin() != 0 || block.leftMargin() != 0 || block.rightMargin() != 0
                || block.indent() != 0 || block.textIndent() != 0 || block.layoutDirection() == Qt::RightToLeft
                || block.background().style() != Qt::NoBrush || l.cell.toTableCellFormat().background().style() != Qt::NoBrush
                || (b.align != Qt::AlignLeft && b.align != Qt::AlignRight && b.align != Qt::AlignHCenter)
                || (b.valign != QTextCharFormat::AlignNormal && b.valign != QTextCharFormat::AlignTop
                    && b.valign != QTextCharFormat::AlignMiddle && b.valign != QTextCharFormat::AlignBottom))
                continue;
            const auto metricsOf = [](const QTextCharFormat& f) {
                const QFontMetricsF m(f.font());
                return std::make_tuple(m.ascent(), m.descent(), m.leading());
            };
            const auto metrics = metricsOf(l.cell);
            const bool one = std::all_of(l.pieces.begin(), l.pieces.end(), [&](const QTextCharFormat& piece) {
                return piece.background().style() == Qt::NoBrush && metricsOf(piece) == metrics;
            });
            if (one)
                boxes.last().metrics = metrics;
            boxes.last().raisable = std::all_of(l.pieces.begin(), l.pieces.end(), [](const QTextCharFormat& piece) {
                return piece.baselineOffset() == 0 && piece.verticalAlignment() != QTextCharFormat::AlignSuperScript
                       && piece.verticalAlignment() != QTextCharFormat::AlignSubScript;
            });
        }
        return boxes;
    }

    // The cells of a row with their measures; nothing when the row does not
    // hold what its kind's first row held.
    std::optional<QList<Box>> boxesOf(const Row& row)
    {
        const auto look = looks_.constFind(row.kind);
        if (look == looks_.constEnd() || look->size() != row.cells.size())
            return std::nullopt;
        auto kind = kinds_.constFind(row.kind);
        if (kind == kinds_.constEnd())
            kind = kinds_.insert(row.kind, kindOf(*look));
        QList<Box> boxes = *kind;
        int column = 0;
        for (qsizetype k = 0; k < row.cells.size(); ++k) {
            const Cell& cell = row.cells[k];
            if ((*look)[k].pieces.size() != cell.pieces.size())
                return std::nullopt;
            boxes[k].column = column;
            boxes[k].span = cell.colSpan;
            boxes[k].measure = &measure(cell, (*look)[k]);
            column += cell.colSpan;
        }
        return boxes;
    }

    // Qt's column widths for the whole table, on a page wide enough for it.
    // Least widths not measured are taken at none and at the widest line;
    // where the widths differ, those of the cells across columns (which share
    // theirs out) are measured, and then all.
    bool sizeColumns(const QList<QList<Box>>& rows)
    {
        for (int pass = 0;; ++pass) {
            if (!sizeColumns(rows, false))
                return false;
            if (pass == 2)
                return true;
            const QList<int> atLeast = widths_;
            if (sizeColumns(rows, true) && widths_ == atLeast)
                return true;
            measureLeast(rows, pass == 0);
        }
    }

    bool sizeColumns(const QList<QList<Box>>& rows, bool most)
    {
        const int columns = rows_.columns;
        QList<int> minWidths(columns, 64), maxWidths(columns, kUnbounded);
        for (int i = 0; i < columns; ++i) {
            for (const QList<Box>& row : rows) {
                for (const Box& b : row) {
                    if (b.column != i)
                        continue;
                    const int padding = b.left + b.right;
                    const int least = b.measure->min >= 0 ? b.measure->min : most ? b.measure->widestLine() : 0;
                    int give = least + padding;
                    for (int n = 0; n < b.span; ++n) {
                        const int col = i + n;
                        minWidths[col] = ceiling(std::max(minWidths[col], give / (b.span - n)));
                        give -= minWidths[col];
                        if (give <= 0)
                            break;
                    }
                    int max = maxWidths[i];
                    if (b.measure->max != kUnbounded)
                        max = max == kUnbounded ? b.measure->max + padding : std::max(max, b.measure->max + padding);
                    if (max == kUnbounded)
                        continue;
                    give = ceiling(max);
                    for (int n = 0; n < b.span; ++n) {
                        const int col = i + n;
                        // A column keeps the widest share it was given.
                        int share = give / (b.span - n);
                        if (maxWidths[col] != kUnbounded)
                            share = std::max(maxWidths[col], share);
                        maxWidths[col] = std::max(minWidths[col], share);
                        give -= maxWidths[col];
                        if (give <= 0)
                            break;
                    }
                }
            }
        }
        QList<QTextLength> constraints = format_.columnWidthConstraints();
        constraints.resize(columns);
        widths_.fill(0, columns);
        for (int i = 0; i < columns; ++i) {
            switch (constraints[i].type()) {
            case QTextLength::FixedLength:
                widths_[i] = std::max(units(constraints[i].rawValue()), minWidths[i]);
                break;
            case QTextLength::VariableLength:
                widths_[i] = maxWidths[i] != kUnbounded ? maxWidths[i] : minWidths[i];
                break;
            default:
                return false;
            }
        }
        // Whole pixels, each column's rounding carried over to the next.
        int error = 0;
        for (int i = 0; i < columns; ++i) {
            const int exact = widths_[i];
            widths_[i] = rounded(widths_[i] - error);
            error = widths_[i] - exact;
            // Fixed at this width, the column must not grow on its own.
            if (widths_[i] < minWidths[i])
                return false;
        }
        positions_.fill(0, columns);
        for (int i = 1; i < columns; ++i)
            positions_[i] = positions_[i - 1] + widths_[i - 1] + 2 * border_ + spacing_;
        return true;
    }

    int cellWidth(int column, int span) const
    {
        const int last = column + span - 1;
        return positions_[last] + widths_[last] - positions_[column];
    }

    // How far the last glyph of a line reaches past its advance.
    int overhang(const QTextCharFormat& format, QChar last)
    {
        return units(std::max<qreal>(0, -metricsOf(format).rightBearing(last)));
    }

    static Segment original(const QList<Box>& boxes, qsizetype k)
    {
        Segment s;
        s.column = boxes[k].column;
        s.span = boxes[k].span;
        s.cell = k;
        return s;
    }

    // The cells first to last of a row as one cell of lines; nothing when
    // the lines would not stand where the cells' texts do.
    std::optional<Segment> linesOfCells(const Row& row, const QList<Box>& boxes, qsizetype first, qsizetype last)
    {
        const QList<CellLook>& look = *looks_.constFind(row.kind);
        int lineCount = 1;
        QList<QList<Runs>> cellLines;
        for (qsizetype k = first; k <= last; ++k) {
            for (const tLongTables::Piece& p : row.cells[k].pieces) {
                if (p.text.isRightToLeft())
                    return std::nullopt;
            }
            cellLines.append(linesOf(row.cells[k]));
            lineCount = std::max(lineCount, int(cellLines.last().size()));
        }
        const std::optional<QList<qreal>> raise = raises(boxes, first, last, lineCount);
        if (!raise)
            return std::nullopt;
        const Box& head = boxes[first];
        const int span = boxes[last].column + boxes[last].span - head.column;
        const int lineLeft = positions_[head.column] + head.left;
        // The cell has no right padding: Qt breaks a line whose last glyph
        // reaches past its width, which a cell's own padding leaves room for.
        const int lineWidth = cellWidth(head.column, span) - head.left;
        QList<int> offsets;
        for (qsizetype k = first; k <= last; ++k) {
            const int spare = lineCount - int(cellLines[k - first].size());
            const bool top =
                boxes[k].valign != QTextCharFormat::AlignMiddle && boxes[k].valign != QTextCharFormat::AlignBottom;
            // Qt sets a shorter cell lower by the row's height, rounded, less
            // its own: whole lines (Qt's line heights are whole pixels) when
            // the paddings are whole too, and all of it or an even half.
            // Elsewhere only a cell that shows nothing can go.
            const bool whole = (boxes[k].top + boxes[k].bottom) % 64 == 0
                               && (boxes[k].valign == QTextCharFormat::AlignBottom || spare % 2 == 0);
            if (spare > 0 && !top && !whole && !blank(row.cells[k]))
                return std::nullopt;
            offsets.append(top ? 0 : boxes[k].valign == QTextCharFormat::AlignBottom ? spare : spare / 2);
        }
        Segment s;
        s.column = head.column;
        s.span = span;
        for (int n = 0; n < lineCount; ++n) {
            Line line;
            int x = 0;
            int previousRight = -1;
            for (qsizetype k = first; k <= last; ++k) {
                const QList<Runs>& lines = cellLines[k - first];
                const int at = n - offsets[k - first];
                if (at < 0 || at >= lines.size() || lines[at].isEmpty())
                    continue;
                const Box& b = boxes[k];
                const Runs& runs = lines[at];
                const QString& lastText = runs.last().first;
                if (lastText.endsWith(u' ') || runs.first().first.startsWith(u' '))
                    return std::nullopt;
                const int width = b.measure->lineWidths.value(at, -1);
                const int left = positions_[b.column] + b.left - lineLeft;
                const int room = cellWidth(b.column, b.span) - b.left - b.right;
                const int reach = overhang(look[k].pieces[runs.last().second], lastText.back());
                // A line Qt would break in its cell keeps the cells apart, and
                // so does one within a pixel of that: its measure came from
                // the advances, not from Qt's own layout of it. A line that
                // cannot break (a glyph, a number) only has to fit, or at the
                // left may reach on into its padding as in its cell, ending
                // (by a pixel) before the next cell's text begins.
                if (width < 0)
                    return std::nullopt;
                const bool breaks = width + reach + 64 > room && breakable(runs);
                const bool past = width + reach + (breaks ? 64 : 0) > room;
                if (past && (breaks || b.align != Qt::AlignLeft))
                    return std::nullopt;
                int stop = left;
                QTextOption::TabType type = QTextOption::LeftTab;
                if (b.align == Qt::AlignRight) {
                    stop = left + room;
                    type = QTextOption::RightTab;
                } else if (b.align == Qt::AlignHCenter) {
                    stop = left + (room - width) / 2 + width / 2;
                    type = QTextOption::CenterTab;
                }
                // Each tab must reach its own stop: the first one past the
                // text before it.
                if (previousRight >= 0 && left <= previousRight)
                    return std::nullopt;
                const bool tabbed = !(line.runs.isEmpty() && type == QTextOption::LeftTab && stop == 0);
                if (tabbed) {
                    if (stop <= x)
                        return std::nullopt;
                    line.tabs.append(QTextOption::Tab(pixels(stop), type));
                }
                for (qsizetype r = 0; r < runs.size(); ++r) {
                    const qsizetype p = runs[r].second;
                    QTextCharFormat format = tLongTables::runFormat(row.cells[k].pieces[p], look[k].pieces[p]);
                    if ((*raise)[k - first] != 0)
                        format.setBaselineOffset((*raise)[k - first]);
                    line.runs.append({runs[r].first, format});
                    line.tabbed.append(tabbed && r == 0);
                }
                int end = stop + width;
                if (type == QTextOption::RightTab)
                    end = stop;
                else if (type == QTextOption::CenterTab)
                    end = stop - width / 2 + width;
                if (end + reach + 64 > lineWidth)
                    return std::nullopt;
                x = past ? end + reach + 64 : left + room;
                previousRight = x;
            }
            s.lines.append(line);
        }
        // Qt shares the cell's least width out over its columns, which must
        // not widen any. Its words are no wider than the widest of its cells'.
        int least = 0;
        for (qsizetype k = first; k <= last; ++k)
            least = std::max(least, boxes[k].measure->min >= 0 ? boxes[k].measure->min : boxes[k].measure->widestLine());
        int give = least + head.left;
        for (int n = 0; n < span && give > 0; ++n) {
            const int share = ceiling(std::max(64, give / (span - n)));
            if (share > widths_[head.column + n])
                return std::nullopt;
            give -= share;
        }
        s.format = look[first].cell.toTableCellFormat();
        s.format.setLeftPadding(pixels(head.left));
        s.format.setRightPadding(0);
        s.format.setTopPadding(pixels(head.top));
        s.format.setBottomPadding(pixels(head.bottom));
        // The cell's format holds its spans too: those of the merge.
        s.format.setTableCellColumnSpan(span);
        s.format.setTableCellRowSpan(1);
        s.block = look[first].block;
        s.block.setAlignment(Qt::AlignLeft);
        s.lineChar = look[first].pieces.isEmpty() ? QTextCharFormat(s.format) : look[first].pieces.first();
        return s;
    }

    // Cells whose fonts differ in height share a line on the baseline of the
    // tallest font, which must reach lowest too; the others' texts are raised
    // to where their cells set them, each by a share of its font's height in
    // percent. Qt raises by whole 64ths of that height and draws a glyph at
    // the pixel nearest its baseline, so a raise must land on the pixel the
    // cell's own baseline is on (its row at a whole pixel). Nothing when the
    // cells cannot share a line so; else the raise of each, 0 for none.
    static std::optional<QList<qreal>> raises(const QList<Box>& boxes, qsizetype first, qsizetype last, int lineCount)
    {
        QList<qreal> result(last - first + 1, 0);
        qsizetype tallest = first;
        for (qsizetype k = first; k <= last; ++k) {
            if (std::get<0>(*boxes[k].metrics) > std::get<0>(*boxes[tallest].metrics))
                tallest = k;
        }
        const auto [topAscent, topDescent, topLeading] = *boxes[tallest].metrics;
        bool mixed = false;
        for (qsizetype k = first; k <= last; ++k)
            mixed = mixed || *boxes[k].metrics != *boxes[tallest].metrics;
        if (!mixed)
            return result;
        // Set lower in its row, a shorter cell would stand by the height of
        // the row, which the lines do not know yet.
        if (lineCount != 1
            || (boxes[first].valign != QTextCharFormat::AlignNormal && boxes[first].valign != QTextCharFormat::AlignTop))
            return std::nullopt;
        for (qsizetype k = first; k <= last; ++k) {
            const auto [ascent, descent, leading] = *boxes[k].metrics;
            if (descent > topDescent || leading > topLeading || !boxes[k].raisable)
                return std::nullopt;
            if (ascent == topAscent)
                continue;
            const int wanted = boxes[k].top + units(ascent);
            const int height = units(ascent) + units(descent);
            // Qt's product of 64ths, rounded to the nearest.
            const auto at = [&](int n) { return boxes[k].top + units(topAscent) - int((qint64(height) * n + 32) >> 6); };
            const int near = ((units(topAscent) - units(ascent)) * 64 + height / 2) / height;
            int best = -1;
            for (int n = std::max(1, near - 1); n <= near + 1; ++n) {
                if (((at(n) + 32) >> 6) == ((wanted + 32) >> 6)
                    && (best < 0 || std::abs(at(n) - wanted) < std::abs(at(best) - wanted)))
                    best = n;
            }
            if (best < 0)
                return std::nullopt;
            // A quarter more, so that Qt's truncation to 64ths gives best.
            result[k - first] = (best + 0.25) * 100 / 64;
        }
        return result;
    }

    // Rows of one line segment each, across the table, with no padding above
    // or below, stand as blocks right under the table where they would in
    // it: a block costs Qt one layout, a cell two and its table's upkeep.
    // The table must end at its last row, the empty block Qt hides after it
    // (which the rows then follow) must have no margin, and the table must
    // stand at the left.
    bool planBlocks()
    {
        const QTextBlock after = doc_.findBlock(table_.lastPosition() + 1);
        const int h = int(format_.alignment() & Qt::AlignHorizontal_Mask);
        if (!after.isValid() || after.length() != 1 || after.blockFormat().bottomMargin() != 0
            || (h & (Qt::AlignRight | Qt::AlignHCenter)) || units(format_.bottomMargin()) != 0
            || units(format_.padding()) != 0 || border_ != 0 || spacing_ != 0)
            return false;
        for (const RowPlan& plan : plans_) {
            if (plan.size() != 1 || plan.first().cell >= 0 || plan.first().span != rows_.columns
                || plan.first().format.topPadding() != 0 || plan.first().format.bottomPadding() != 0)
                return false;
        }
        blockLeft_ = units(format_.leftMargin());
        return true;
    }

    // A row's neighbouring cells of one block format, font height, padding
    // and vertical alignment go on lines of one cell; the others stay cells.
    RowPlan planRow(const Row& row, const QList<Box>& boxes)
    {
        RowPlan plan;
        const auto together = [&](const Box& a, const Box& b) {
            return a.metrics && b.metrics && a.block == b.block && a.top == b.top
                   && a.bottom == b.bottom && a.valign == b.valign;
        };
        // Cells from..to as one cell of lines, when they can be.
        const auto asLines = [&](qsizetype from, qsizetype to) {
            std::optional<Segment> lines = to > from ? linesOfCells(row, boxes, from, to) : std::nullopt;
            if (lines)
                plan.append(*lines);
            return lines.has_value();
        };
        for (qsizetype first = 0; first < boxes.size();) {
            qsizetype last = first;
            while (last + 1 < boxes.size() && together(boxes[first], boxes[last + 1]))
                ++last;
            if (!asLines(first, last)) {
                // Cells of other heights that cannot share a line: those of one height still can.
                for (qsizetype from = first; from <= last;) {
                    qsizetype to = from;
                    while (to < last && *boxes[to + 1].metrics == *boxes[from].metrics)
                        ++to;
                    if ((from == first && to == last) || !asLines(from, to)) {
                        for (qsizetype k = from; k <= to; ++k)
                            plan.append(original(boxes, k));
                    }
                    from = to + 1;
                }
            }
            first = last + 1;
        }
        return plan;
    }

    const QTextDocument& doc_;
    const QTextTable& table_;
    const Table& rows_;
    const QHash<QString, QList<CellLook>>& looks_;
    QTextTableFormat format_;
    int cellPadding_ = 0, spacing_ = 0, border_ = 0;
    QHash<QString, QList<Box>> kinds_;
    // Boxes point at their measures: a deque keeps them in place.
    std::deque<Measure> measures_;
    QHash<QString, std::size_t> measureIndex_;
    QHash<QString, int> leastOfLine_;
    std::optional<QTextLayout> probe_;
    std::unordered_map<const QTextCharFormat*, QFontMetricsF> metrics_;  // by the looks' formats
    QList<int> positions_;
};

}  // namespace

struct tRowLines::Data {
    QList<int> widths;
    QHash<int, Builder::RowPlan> rows;
    const Table* page = nullptr;
    const QHash<QString, QList<CellLook>>* looks = nullptr;
    bool blocks = false;
    int blockLeft = 0;
};

tRowLines::tRowLines(const QTextDocument& doc, const QTextTable& table, const Table& rows, const Looks& looks)
{
    Builder builder(doc, table, rows, looks);
    if (builder.plan())
        data_ = std::make_shared<const Data>(
            Data{builder.widths_, builder.plans_, &rows, &looks, builder.blocks_, builder.blockLeft_});
}

bool tRowLines::any() const
{
    return data_ != nullptr;
}

void tRowLines::fixColumns(QTextTable& table) const
{
    if (!data_)
        return;
    QList<QTextLength> constraints;
    for (int w : data_->widths)
        constraints.append(QTextLength(QTextLength::FixedLength, pixels(w)));
    QTextTableFormat format = table.format();
    format.setColumnWidthConstraints(constraints);
    table.setFormat(format);
}

bool tRowLines::asBlocks() const
{
    return data_ && data_->blocks;
}

void tRowLines::addBlocks(QTextDocument& doc, const QTextTable& table) const
{
    // After the empty block that follows the table: Qt hides that block
    // only right after a table.
    QTextCursor edit(&doc);
    edit.setPosition(table.lastPosition() + 1);
    for (int r = data_->page->keptRows; r < data_->page->rows.size(); ++r) {
        const Builder::Segment& s = data_->rows.constFind(r)->first();
        for (const Builder::Line& line : s.lines) {
            QTextBlockFormat block = s.block;
            block.setTabPositions(line.tabs);
            block.setLeftMargin(pixels(data_->blockLeft) + s.format.leftPadding());
            // Laid out at its width like the cell: never broken where the
            // page is narrower than the table.
            block.setNonBreakableLines(true);
            edit.insertBlock(block, s.lineChar);
            for (qsizetype k = 0; k < line.runs.size(); ++k) {
                if (line.tabbed[k])
                    edit.insertText(QStringLiteral("\t"), line.runs[k].second);
                edit.insertText(line.runs[k].first, line.runs[k].second);
            }
        }
    }
}

bool tRowLines::fill(QTextTable& table, int row) const
{
    if (!data_ || !data_->rows.contains(row))
        return false;
    const Row& page = data_->page->rows[row];
    const QList<CellLook>& look = *data_->looks->constFind(page.kind);
    for (const Builder::Segment& s : *data_->rows.constFind(row)) {
        if (s.span > 1)
            table.mergeCells(row, s.column, 1, s.span);
        QTextCursor edit = table.cellAt(row, s.column).firstCursorPosition();
        if (s.cell >= 0) {
            tLongTables::fillCell(edit, page.cells[s.cell], look[s.cell]);
            continue;
        }
        edit.setBlockCharFormat(s.format);
        for (qsizetype n = 0; n < s.lines.size(); ++n) {
            const Builder::Line& line = s.lines[n];
            QTextBlockFormat block = s.block;
            block.setTabPositions(line.tabs);
            if (n == 0)
                edit.setBlockFormat(block);
            else
                edit.insertBlock(block, s.lineChar);
            for (qsizetype k = 0; k < line.runs.size(); ++k) {
                if (line.tabbed[k])
                    edit.insertText(QStringLiteral("\t"), line.runs[k].second);
                edit.insertText(line.runs[k].first, line.runs[k].second);
            }
        }
    }
    return true;
}

}  // namespace selvanta
