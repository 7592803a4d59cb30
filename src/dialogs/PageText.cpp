#include "dialogs/PageText.h"

#include "dialogs/HtmlPanel.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

namespace selvanta {

namespace {

// A block's text with its forced line breaks as breaks, blanks as blanks,
// and no placeholder of an image.
QString blockText(const QTextBlock& block, const QString& lineBreak)
{
    QString text = block.text();
    text.replace(QChar::LineSeparator, lineBreak);
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

void appendFrame(const QTextFrame& frame, QStringList& lines);

// A cell's paragraphs, and the cells of a table inside it, as one field.
QString cellText(const QTextTableCell& cell)
{
    QStringList parts;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        if (QTextFrame* inner = it.currentFrame()) {
            QStringList lines;
            appendFrame(*inner, lines);
            parts += lines;
        } else {
            parts << blockText(it.currentBlock(), kCellBreak);
        }
    }
    QStringList kept;
    for (const QString& part : parts) {
        const QString trimmed = part.simplified();
        if (!trimmed.isEmpty())
            kept << trimmed;
    }
    // A field holds no tab of its own: the columns stay where they are.
    return kept.join(kCellBreak).replace(QLatin1Char('\t'), QLatin1Char(' '));
}

void appendTable(const QTextTable& table, QStringList& lines)
{
    for (int r = 0; r < table.rows(); ++r) {
        QStringList fields;
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            fields << (cell.row() == r && cell.column() == c ? cellText(cell) : QString());
        }
        lines << fields.join(QLatin1Char('\t'));
    }
}

void appendFrame(const QTextFrame& frame, QStringList& lines)
{
    for (auto it = frame.begin(); !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame()))
            appendTable(*table, lines);
        else if (QTextFrame* inner = it.currentFrame())
            appendFrame(*inner, lines);
        else
            lines += blockText(it.currentBlock(), QStringLiteral("\n")).split(QLatin1Char('\n'));
    }
}

}  // namespace

QString PageText(const QTextDocument& doc)
{
    QStringList lines;
    appendFrame(*doc.rootFrame(), lines);
    // Blank lines part the sections, one at a time. A table's empty row
    // keeps its tabs: it is still a row of the table.
    QStringList kept;
    for (const QString& line : lines) {
        const bool blank = line.trimmed().isEmpty() && !line.contains(QLatin1Char('\t'));
        if (blank && (kept.isEmpty() || kept.last().isEmpty()))
            continue;
        kept << (blank ? QString() : line);
    }
    while (!kept.isEmpty() && kept.last().isEmpty())
        kept.removeLast();
    return kept.join(QStringLiteral("\r\n"));
}

QMimeData* tHtmlPanel::createMimeDataFromSelection() const
{
    // The selection as the page copies: a table row one line, not a cell a line.
    const QTextDocumentFragment selection = textCursor().selection();
    QTextDocument part;
    QTextCursor(&part).insertFragment(selection);
    auto* data = new QMimeData;
    data->setHtml(selection.toHtml());
    data->setText(PageText(part));
    return data;
}

void tHtmlPanel::keyPressEvent(QKeyEvent* e)
{
    // A view without a text cursor leaves Ctrl+End and Ctrl+Home to the
    // cursor it does not show: every viewer takes them to the page's ends.
    const bool toEnd = e->matches(QKeySequence::MoveToEndOfDocument);
    if (toEnd || e->matches(QKeySequence::MoveToStartOfDocument)) {
        ensureLoaded();
        // Qt lays a long page out in steps and gives the scroll bar the
        // page's height a moment later: the end is where the whole height
        // puts it (Qt then sets the same range).
        const int height = document()->documentLayout()->documentSize().toSize().height();
        if (height - viewport()->height() > verticalScrollBar()->maximum())
            verticalScrollBar()->setMaximum(height - viewport()->height());
        verticalScrollBar()->triggerAction(toEnd ? QAbstractSlider::SliderToMaximum : QAbstractSlider::SliderToMinimum);
        e->accept();
        return;
    }
    QTextBrowser::keyPressEvent(e);
}

}  // namespace selvanta
