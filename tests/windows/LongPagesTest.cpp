#include "RealPages.h"
#include "../dialogs/EntryDialogs.h"
#include "../../bench/support/WholePage.h"

#include "dialogs/HtmlPanel.h"
#include "dialogs/PageText.h"
#include "storage/Language.h"
#include "storage/Options.h"
#include "windows/NatalWindow.h"
#include "windows/PrevisionsWindow.h"
#include "windows/ServiceAdapters.h"
#include "windows/TransitsWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>

namespace selvanta::test {
namespace {

// The window the natal window's item opens, its dialog answered by fill as
// a person does.
TAstroBaseWindow* open(RealPages& pages, const char* item, const std::function<void(QDialog&)>& fill)
{
    pages.env.dialogs.onExec = [fill](QDialog& d) {
        showActive(d);
        fill(d);
        click(d, "OkBtn");
        return d.result();
    };
    TNatalWindow& natal = *pages.natal;
    const qsizetype before = natal.ownedWindows().size();
    natal.item(item)->trigger();
    if (natal.ownedWindows().size() != before + 1)
        return nullptr;
    return dynamic_cast<TAstroBaseWindow*>(natal.ownedWindows().last());
}

// A year of transits of every body, as the Chart 2 menu gives it.
void yearOfTransits(QDialog& d)
{
    d.findChild<QListWidget*>(QStringLiteral("PlanetsLB"))->selectAll();
    typeInto(d, "DateEd", QStringLiteral("03/07/2026"));
    typeInto(d, "StepED", QStringLiteral("12"));
}

// Daily previsions over most of a year.
void daysOfPrevisions(QDialog& d)
{
    typeInto(d, "DateEd", QStringLiteral("03/07/2026"));
    typeInto(d, "TimeED", QStringLiteral("1000"));
    typeInto(d, "StepED", QStringLiteral("1.00"));
    typeInto(d, "NumED", QStringLiteral("300"));
}

// Where every line of the page stands: each block's box, then each of its
// lines' box and the characters it holds.
QStringList linesOf(QTextDocument& doc)
{
    QStringList lines;
    QAbstractTextDocumentLayout& layout = *doc.documentLayout();
    const auto box = [](const QRectF& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        lines << QStringLiteral("block %1 at %2: ").arg(b.position()).arg(box(layout.blockBoundingRect(b))) + b.text();
        const QTextLayout& l = *b.layout();
        for (int i = 0; i < l.lineCount(); ++i) {
            const QTextLine line = l.lineAt(i);
            lines << QStringLiteral("  line %1+%2 at %3")
                         .arg(line.textStart())
                         .arg(line.textLength())
                         .arg(box(line.naturalTextRect()));
        }
    }
    return lines;
}

// What Select all and Copy put on the clipboard from a view.
QString copiedWhole(QTextBrowser& view)
{
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

// What a reader gets of a page in its view: the lines laid out, and what a
// drag across rows selects and shows.
struct Reading {
    QString size;
    QStringList lines;
    QString dragged;
    QImage shown;
};

Reading readingOf(QTextBrowser& view, int scrolledTo)
{
    Reading r;
    const QSizeF size = view.document()->size();
    r.size = QStringLiteral("page %1x%2 in a view of %3x%4")
                 .arg(size.width())
                 .arg(size.height())
                 .arg(view.viewport()->width())
                 .arg(view.viewport()->height());
    r.lines = linesOf(*view.document());
    view.verticalScrollBar()->setValue(scrolledTo);
    QWidget& page = *view.viewport();
    // From the right, off any link (a press on a link does not select), down
    // and across to the left; a click first ends any selection, from which a
    // drag would carry the text away.
    const QPoint from(page.width() - 30, 15), to(20, page.height() - 40);
    QTest::mouseClick(&page, Qt::LeftButton, {}, from);
    QTest::mousePress(&page, Qt::LeftButton, {}, from);
    QTest::mouseMove(&page, (from + to) / 2);
    QTest::mouseMove(&page, to);
    QTest::mouseRelease(&page, Qt::LeftButton, {}, to);
    r.dragged = view.textCursor().selectedText();
    r.shown = page.grab().toImage();
    return r;
}

// The first line where two lists part, for a failure that reads.
std::string firstDifference(const QStringList& a, const QStringList& b)
{
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i])
            return "line " + std::to_string(i) + ":\n  " + a[i].toStdString() + "\n  " + b[i].toStdString();
    }
    if (a.size() == b.size())
        return std::string();
    return "lengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}

// The whole page laid out in the window, sized so that the page is width
// pixels wide with whatever scroll bars it then has.
void layOutAtWidth(TAstroBaseWindow& w, int width)
{
    tHtmlPanel& panel = *w.HtmlPanel();
    QTextDocument& doc = *panel.document();
    for (int tries = 0; tries < 5; ++tries) {
        doc.documentLayout()->blockBoundingRect(doc.lastBlock());
        QCoreApplication::processEvents();
        if (panel.viewport()->width() == width)
            return;
        w.resize(w.width() + width - panel.viewport()->width(), 900);
        QCoreApplication::processEvents();
    }
}

// With SELVANTA_SHOTS naming a folder, a picture of the window for a person
// to look at (under a real X server).
void shot(QWidget& w, const QString& name)
{
    const QString dir = qEnvironmentVariable("SELVANTA_SHOTS");
    if (!dir.isEmpty())
        w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Where two texts part, with a little of each from there.
std::string whereTheyPart(const QString& a, const QString& b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size())
        return std::string();
    return "at " + std::to_string(i) + ":\n  " + a.mid(i, 80).toStdString() + "\n  " + b.mid(i, 80).toStdString();
}

// The window's page, whole, against Qt's own parse of the same HTML in a
// plain view of the same size and font: at a narrow and a wide window, both
// lay out, copy and select alike.
void expectQtsOwnReading(TAstroBaseWindow& w, const QString& name)
{
    tHtmlPanel& panel = *w.HtmlPanel();
    QTextBrowser qt;
    qt.setFont(panel.font());
    qt.setWordWrapMode(panel.wordWrapMode());
    qt.setOpenLinks(false);
    qt.setHtml(panel.Document());
    qt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&qt));
    const QString end = qt.toPlainText().right(200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.toPlainText().endsWith(end); }));
    // What is copied does not depend on the width, and is the copy of
    // Qt's own parse of the page.
    EXPECT_EQ(whereTheyPart(copiedWhole(panel), PageText(*qt.document())), "");
    for (const int width : {640, 1600}) {
        SCOPED_TRACE(width);
        layOutAtWidth(w, width);
        ASSERT_EQ(panel.viewport()->width(), width);
        shot(w, QStringLiteral("%1-%2").arg(name).arg(width));
        qt.resize(panel.size());
        qt.document()->documentLayout()->blockBoundingRect(qt.document()->lastBlock());
        QCoreApplication::processEvents();
        const int middle = qt.verticalScrollBar()->maximum() / 3;
        const Reading expected = readingOf(qt, middle);
        const Reading got = readingOf(panel, middle);
        shot(w, QStringLiteral("%1-%2-dragged").arg(name).arg(width));
        // Scroll bars and all: a page too wide for its window scrolls sideways.
        EXPECT_EQ(got.size.toStdString(), expected.size.toStdString());
        EXPECT_EQ(firstDifference(got.lines, expected.lines), "");
        EXPECT_FALSE(expected.dragged.isEmpty());
        EXPECT_EQ(whereTheyPart(got.dragged, expected.dragged), "");
        EXPECT_TRUE(got.shown == expected.shown);
    }
}

// The long pages (a year of transits, daily previsions) come in parts and
// cheaper than Qt's import of the whole page, and a reader never sees it.
TEST(LongPages, TheTransitsAndPrevisionsPagesReadAsQtsOwnAtEveryWidth)
{
    RealPages pages(QStringLiteral(SELVANTA_DATA_DIR));
    struct Row {
        const char* item;
        std::function<void(QDialog&)> fill;
    };
    const Row rows[] = {{"TransitsItem", yearOfTransits}, {"PrevisionsItem", daysOfPrevisions}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        TAstroBaseWindow* w = open(pages, row.item, row.fill);
        ASSERT_NE(w, nullptr);
        ASSERT_GT(w->CONTENT.TEXT.size(), 64 * 1024);  // long enough to come in parts
        expectQtsOwnReading(*w, QLatin1String(row.item));
    }
}

// Keys go to the page from the moment its window opens, without a click
// into it first: End shows the end of the whole page; Page Down scrolls by
// a page, and the page stays there when the rest of it comes.
TEST(LongPages, KeysScrollTheWholePageAsSoonAsTheWindowOpens)
{
    RealPages pages(QStringLiteral(SELVANTA_DATA_DIR));
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_PageDown}) {
        SCOPED_TRACE(key);
        TAstroBaseWindow* w = open(pages, "TransitsItem", yearOfTransits);
        ASSERT_NE(w, nullptr);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        tHtmlPanel& panel = *w->HtmlPanel();
        const QScrollBar& bar = *panel.verticalScrollBar();
        QTest::keyClick(w->windowHandle(), key);
        const int scrolled = bar.value();
        panel.ensureLoaded();
        QCoreApplication::processEvents();
        if (key == Qt::Key_End) {
            EXPECT_GT(bar.value(), 0);
            EXPECT_EQ(bar.value(), bar.maximum());
        } else {
            EXPECT_EQ(scrolled, bar.pageStep());
            EXPECT_EQ(bar.value(), scrolled);
        }
        pages.natal->destroyOwnedWindows();
    }
}

// The benchmarks' wait for the whole page ends once the page the view shows
// then is whole and laid out to its last line: not while the rest is still
// in the making, nor between the steps of Qt's layout of it.
TEST(LongPages, TheWaitForTheWholePageEndsAfterItsLastLayoutStep)
{
    RealPages pages(QStringLiteral(SELVANTA_DATA_DIR));
    bench::PaintWatch watch;
    TAstroBaseWindow* w = open(pages, "TransitsItem", yearOfTransits);
    ASSERT_NE(w, nullptr);
    tHtmlPanel& panel = *w->HtmlPanel();
    ASSERT_TRUE(watch.waitForPaint(*panel.viewport()));
    ASSERT_TRUE(bench::waitForWholePage(watch, panel));
    QTextDocument* const shown = panel.document();
    panel.ensureLoaded();
    EXPECT_EQ(panel.document(), shown) << "the rest of the page came after the wait";
    EXPECT_GT(shown->lastBlock().layout()->lineCount(), 0) << "the page's end was not laid out yet";
}

}  // namespace
}  // namespace selvanta::test
