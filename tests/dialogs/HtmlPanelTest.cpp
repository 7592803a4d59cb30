/*
 * Checks the HTML panel and the content buffer through tables of cases run against real widgets.
 * Each test either calls the static helpers BuildDocument and FirstScreensEnd directly, or builds
 * a panel, sizes it, often shows it, sets a page with SetHtmlFromStr, and then inspects the
 * resulting QTextDocument, scroll bar, rendered image, resource loads or printed PDF. The PDF is
 * read back through the support helpers. A panel gets its first screens of a long page only when
 * it is already exposed before the page is set; the tests then poll with qWaitFor until the last
 * row marker arrives. Rendering checks compare the panel's document with a plain QTextDocument
 * parsed from the same HTML, run by run and pixel by pixel.
 */
#include "dialogs/Content.h"
#include "dialogs/HtmlPanel.h"
#include "dialogs/LongTables.h"
#include "model/Error.h"
#include "support/PdfText.h"
#include "support/PipeWatchdog.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QPrinter>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <QWheelEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <sys/stat.h>

namespace selvanta {
namespace {

// Writes the bytes over any earlier content. A failed open is recorded as a test failure but ends
// only this helper, not the calling test. The QFile closes when it goes out of scope, so the bytes
// are on disk before anything reads them back.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Pins down the exact full document that BuildDocument wraps around a body. It has a fixed head
// with a UTF-8 meta tag, a style element holding the sheet's text, and a body style giving a 30px
// line height, the quoted family and the size in pixels.
TEST(HtmlPanel, DocumentAroundABody)
{
    QTemporaryDir dir;
    const QString css = dir.filePath(QStringLiteral("style.css"));
    // The sheet holds "font-family :" and "color :" so that the second row can show each blank
    // before a colon dropped while the other spacing stays as written.
    writeFile(css, "td.glyph {font-family : DejaVu Sans;}\nbody {color :black;}\n");
    struct Row {
        const char* name;
        QString css;
        QString font;
        int size;
        QString expected;
    };
    const QString head = QStringLiteral(
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n<style type=\"text/css\">");
    // A sheet path that does not exist gives an empty style element rather than an error. Compare
    // the throw below, which expects an error for a path that exists but is a folder.
    const Row rows[] = {
        {"no style sheet", dir.filePath(QStringLiteral("missing.css")), QStringLiteral("Serif"), 12,
         head + QStringLiteral("</style>\n</head><body style=\"line-height: 30px;font-family:'Serif';font-size:12px;\">\n"
                               "<b>x</b>\n</body></html>")},
        {"blank before colon removed", css, QStringLiteral("DejaVu Sans"), 9,
         head + QStringLiteral("td.glyph {font-family: DejaVu Sans;}\nbody {color:black;}\n</style>\n"
                               "</head><body style=\"line-height: 30px;font-family:'DejaVu Sans';font-size:9px;\">\n"
                               "<b>x</b>\n</body></html>")},
    };
    for (const Row& row : rows) {
        // All rows share one EXPECT, so the trace names the row in any failure.
        SCOPED_TRACE(row.name);
        // The size argument comes out as a pixel size: 12 gives font-size:12px and 9 gives 9px.
        EXPECT_EQ(tHtmlPanel::BuildDocument(QStringLiteral("<b>x</b>"), row.css, row.font, row.size), row.expected);
    }
    // A style sheet that exists but cannot be read.
    EXPECT_THROW(tHtmlPanel::BuildDocument(QString(), dir.path(), QString(), 12), SelvantaError);
}

// A "<" that opens no tag is text, as in a browser; markup stays markup.
TEST(HtmlPanel, LessThanThatOpensNoTagIsShownAsText)
{
    struct Row {
        const char* name;
        const char* body;
        const char* shown;
    };
    // A bare "<" before a blank, a "-" or a digit must survive as text, while a comment and a
    // closing tag with no opener vanish from what is shown.
    const Row rows[] = {
        {"arrow between names", "Doe Jane <-> Roe Rick<br>", "Doe Jane <-> Roe Rick"},
        {"comparison", "1 < 2 and 3<4", "1 < 2 and 3<4"},
        {"tags and a comment", "<b>bold</b><!-- hidden --><i>x</i>", "boldx"},
        {"closing tag", "a</p>b", "ab"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh panel, so no document from one row carries into the next.
        tHtmlPanel panel;
        panel.SetHtmlFromStr(QString::fromUtf8(row.body), QString(), QStringLiteral("Serif"), 12);
        // Only the plain text a reader sees is compared, not the markup the panel kept.
        EXPECT_EQ(panel.toPlainText().trimmed(), QString::fromUtf8(row.shown));
    }
}

// The link is activated from the keyboard: Tab moves focus to the only anchor and Return triggers
// it. The panel must emit hotClick with the href and leave the text and an empty source in place.
TEST(HtmlPanel, LinksAreReportedNotFollowed)
{
    tHtmlPanel panel;
    panel.resize(400, 200);
    panel.SetHtmlFromStr(QStringLiteral("<a href=\"#404\">help</a> page"), QString(), QStringLiteral("Serif"), 12);
    panel.show();
    // The spy is attached before the keys, so the one emission they cause is caught.
    QSignalSpy spy(&panel, &tHtmlPanel::hotClick);
    QTest::keyClick(&panel, Qt::Key_Tab);
    QTest::keyClick(&panel, Qt::Key_Return);
    ASSERT_EQ(spy.count(), 1);
    // The first argument of the first emission is the href exactly as written, "#404", not
    // resolved against any base.
    EXPECT_EQ(spy.at(0).at(0).toUrl(), QUrl(QStringLiteral("#404")));
    EXPECT_TRUE(panel.toPlainText().contains(QStringLiteral("help page")));
    // An empty source shows that no navigation happened; the page was only reported.
    EXPECT_TRUE(panel.source().isEmpty());
}

// The scroll bar is there while a page is set, so a long page is laid out
// once at its final width; it stays for a long page and goes for a short
// one, shown or not yet shown when the page came.
TEST(HtmlPanel, TheScrollBarFollowsThePageLength)
{
    // Two hundred paragraphs are far more than a 200-pixel-high viewport holds, so this page needs
    // the bar in every row.
    QString longPage;
    for (int i = 0; i < 200; ++i)
        longPage += QStringLiteral("<p>line %1</p>").arg(i);
    struct Row {
        const char* name;
        QString body;
        bool showFirst;
        bool bar;
    };
    const Row rows[] = {
        {"a short page set before show", QStringLiteral("<p>short</p>"), false, false},
        {"a short page set after show", QStringLiteral("<p>short</p>"), true, false},
        {"a long page set before show", longPage, false, true},
        {"a long page set after show", longPage, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        tHtmlPanel panel;
        panel.resize(400, 200);
        // Half the rows show the panel before the page comes, half after, as the comment above the
        // test describes.
        if (r.showFirst)
            panel.show();
        panel.SetHtmlFromStr(r.body, QString(), QStringLiteral("Serif"), 12);
        panel.show();
        // Runs the pending show and layout events, so that the bar's visibility reflects the final
        // layout.
        QCoreApplication::processEvents();
        // Whatever policy the panel uses while it sets the page, it must hand back as-needed
        // afterwards.
        EXPECT_EQ(panel.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        EXPECT_EQ(panel.verticalScrollBar()->isVisible(), r.bar);
        // The text runs to the visible width: the last line is not cut off.
        EXPECT_LE(panel.document()->textWidth(), panel.viewport()->width());
    }
}

// A page of n tables of ten rows each; row text "t<table>r<row>".
QString tablesPage(int n)
{
    // Builds n tables of ten rows each. For n = 400 the last row reads t399r9, the marker the
    // later tests wait for to know the whole page has arrived.
    QString page;
    for (int t = 0; t < n; ++t) {
        page += QStringLiteral("<table>");
        for (int r = 0; r < 10; ++r)
            page += QStringLiteral("<tr><td class=\"glyph\">t%1r%2</td><td width=100>cell</td><td>cell</td></tr>\n")
                        .arg(t)
                        .arg(r);
        // Each table closes on its own line, so every table stands at the top level of the page.
        page += QStringLiteral("</table>\n");
    }
    return page;
}

// The panel on the screen, then the page set.
void showOnScreen(tHtmlPanel& panel, const QString& body)
{
    // The size is fixed before show, so the first screens are measured against a known viewport.
    panel.resize(400, 300);
    panel.show();
    // Waiting for exposure matters: only a panel already on screen takes a long page in two steps,
    // as the whole-versus-shown comparison below shows.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    panel.SetHtmlFromStr(body, QString(), QStringLiteral("Serif"), 12);
}

// Cut only before a table that stands outside every table, some screens in,
// and only in a long page.
TEST(HtmlPanel, ALongPageIsCutForItsFirstScreensOnlyBetweenTables)
{
    // A 10000-character paragraph pushes what follows it far enough into the page to allow a cut.
    // The 70000-character tail makes the page long.
    const QString filler = QStringLiteral("<p>%1</p>").arg(QString(10000, QLatin1Char('x')));
    const QString tail = QStringLiteral("<p>%1</p>").arg(QString(70000, QLatin1Char('y')));
    // An outer table with an inner table at its start, padded with 70000 characters; the inner
    // table lies inside another table and so is never a cut point.
    const QString nested = QStringLiteral("<table><tr><td><table><tr><td>in</td></tr></table>%1</td></tr></table>")
                               .arg(QString(70000, QLatin1Char('z')));
    struct Row {
        const char* name;
        QString body;
        QString cutBefore;  // empty: no cut
    };
    // Each row gives the text before which the cut must fall. The TABLE row checks that tags are
    // matched regardless of letter case. In the last row the only top-level table opens the page,
    // too early to cut before.
    const Row rows[] = {
        {"a short page", tablesPage(20), QString()},
        {"first table far enough in", QStringLiteral("<table><tr><td>a</td></tr></table>") + filler
                                          + QStringLiteral("<TABLE id=second>") + tail + QStringLiteral("</TABLE>"),
         QStringLiteral("<TABLE id=second>")},
        {"long text, no table after it", filler + tail, QString()},
        {"tables only inside one long table", filler + nested, QStringLiteral("<table><tr><td><table>")},
        {"one long table from the start", nested + filler, QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The cut is searched in the built document, so offsets count the head and style as well
        // as the body.
        const QString document = tHtmlPanel::BuildDocument(row.body, QString(), QStringLiteral("Serif"), 12);
        // A result of -1 means the page is set in one go. Any other result is the offset of the
        // "<" that opens the first deferred table.
        const qsizetype cut = tHtmlPanel::FirstScreensEnd(document);
        if (row.cutBefore.isEmpty())
            EXPECT_EQ(cut, -1);
        else
            EXPECT_EQ(cut, document.indexOf(row.cutBefore));
    }
}

// A long page shows its first screens at once and then, without the user
// doing anything, the whole page, exactly as if it had been set whole.
TEST(HtmlPanel, ALongPageInAShownPanelComesWholeAfterItsFirstScreens)
{
    // The reference is set into a panel never shown, which takes the page whole at once, as the
    // ASSERT confirms.
    const QString body = tablesPage(400);
    tHtmlPanel whole;
    whole.SetHtmlFromStr(body, QString(), QStringLiteral("Serif"), 12);
    ASSERT_TRUE(whole.toPlainText().contains(QStringLiteral("t399r9")));

    tHtmlPanel panel;
    showOnScreen(panel, body);
    // Right after setting, the first table is present but the last is not: only the first screens
    // are laid out.
    EXPECT_TRUE(panel.toPlainText().contains(QStringLiteral("t0r0")));
    EXPECT_FALSE(panel.toPlainText().contains(QStringLiteral("t399r9")));
    // Document() already returns the full built text while the tail is still pending, so both
    // panels report the same source.
    EXPECT_EQ(panel.Document(), whole.Document());
    // qWaitFor keeps processing events until the tail appears, or fails after its default timeout.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.toPlainText().contains(QStringLiteral("t399r9")); }));
    // The finished text must equal the reference exactly, with nothing doubled or lost at the
    // seam.
    EXPECT_EQ(panel.toPlainText(), whole.toPlainText());
    // Bringing in the tail must not move the view away from the top.
    EXPECT_EQ(panel.verticalScrollBar()->value(), 0);
}

// What the user does, and printing, meet the whole page even before it came
// on its own.
TEST(HtmlPanel, WhatTheUserDoesMeetsTheWholePage)
{
    // Each row acts on a new panel that still holds only its first screens; after the act, the
    // tail must be present.
    const QString body = tablesPage(400);
    struct Row {
        const char* name;
        std::function<void(tHtmlPanel&)> act;
    };
    const Row rows[] = {
        {"select all and copy with the keys",
         [](tHtmlPanel& p) {
             // Ctrl+A must select the whole page, so the selection already contains the last row
             // when the keys return.
             QTest::keyClick(&p, Qt::Key_A, Qt::ControlModifier);
             EXPECT_TRUE(p.textCursor().selectedText().contains(QStringLiteral("t399r9")));
         }},
        {"the wheel",
         [](tHtmlPanel& p) {
             // An angle delta of -120 is one wheel notch downwards, sent straight to the viewport
             // where the panel receives scrolling.
             QWheelEvent wheel(QPointF(10, 10), p.viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(p.viewport(), &wheel);
         }},
        {"a click", [](tHtmlPanel& p) { QTest::mouseClick(p.viewport(), Qt::LeftButton, {}, QPoint(10, 10)); }},
        {"printing",
         [](tHtmlPanel& p) {
             // A screen-resolution PDF printer needs no output file just to count pages.
             QPrinter printer(QPrinter::ScreenResolution);
             printer.setOutputFormat(QPrinter::PdfFormat);
             // Counting pages has to lay out the whole page, so the count exceeds 20 and the tail
             // is present afterwards.
             EXPECT_GT(p.GetPrintPageCount(printer), 20);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tHtmlPanel panel;
        showOnScreen(panel, body);
        ASSERT_FALSE(panel.toPlainText().contains(QStringLiteral("t399r9")));
        row.act(panel);
        EXPECT_TRUE(panel.toPlainText().contains(QStringLiteral("t399r9")));
    }
}

// The whole page that follows the first screens is the panel's page as any
// other, in the panel's font, and loads only what the panel lets a page
// load; a page replaced or a panel closed before it came leaves nothing
// behind.
TEST(HtmlPanel, ThePageMadeMeanwhileIsThePanelsOwn)
{
    // The resource root is one temporary folder; a second one outside it holds a sheet the panel
    // must not load.
    QTemporaryDir root;
    QTemporaryDir elsewhere;
    writeFile(root.filePath(QStringLiteral("inside.css")), "td { color: #0000ff; }");
    writeFile(elsewhere.filePath(QStringLiteral("outside.css")), "td { color: #ff0000; }");
    const QString page = root.filePath(QStringLiteral("page.css"));
    // Collects every foreground colour used by the document's formats, so a rule from an imported
    // sheet shows up as its colour.
    const auto colours = [](const QTextDocument& doc) {
        QSet<QRgb> found;
        for (const QTextFormat& f : doc.allFormats())
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                found.insert(f.foreground().color().rgb());
        return found;
    };
    struct Row {
        const char* name;
        QString href;
        QRgb colour;
        bool loads;
    };
    const Row rows[] = {
        {"a sheet inside the root", QStringLiteral("inside.css"), qRgb(0, 0, 255), true},
        {"a sheet outside it", elsewhere.filePath(QStringLiteral("outside.css")), qRgb(255, 0, 0), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tHtmlPanel panel;
        // The root is set before the page, so both the first screens and the later whole page are
        // held to it.
        panel.setResourceRoot(root.path());
        // The panel's own font, 21 points, differs from the 12 passed with the page; the last
        // checks show which one the deferred document takes.
        panel.setFont(QFont(QStringLiteral("Serif"), 21));
        // The sheet is rewritten for each row to import the row's href. The relative name resolves
        // inside the root, while the absolute path points outside it.
        writeFile(page, QStringLiteral("@import url(\"%1\");").arg(row.href).toUtf8());
        panel.resize(400, 300);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        panel.SetHtmlFromStr(tablesPage(400), page, QStringLiteral("Serif"), 12);
        // The page must still be partial here, so the checks below really test the document built
        // later.
        ASSERT_FALSE(panel.toPlainText().contains(QStringLiteral("t399r9")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel.toPlainText().contains(QStringLiteral("t399r9")); }));
        // Blue from the inside sheet must be present, and red from the outside sheet absent, in
        // the deferred document too.
        EXPECT_EQ(colours(*panel.document()).contains(row.colour), row.loads);
        // The deferred document keeps the panel's default font and word wrapping, as a page set
        // whole does.
        EXPECT_EQ(panel.document()->defaultFont().toString(), panel.font().toString());
        EXPECT_EQ(panel.document()->defaultTextOption().wrapMode(), QTextOption::WordWrap);
    }

    // Replaced before it came: the page shown is the last one set, whole.
    tHtmlPanel panel;
    // A page of 400 tables is set first, then replaced below by one of 300 while its tail is still
    // pending.
    showOnScreen(panel, tablesPage(400));
    QCoreApplication::processEvents();  // painted: the whole page is asked for
    // The replacement also goes through the first-screens path, since the panel is shown.
    panel.SetHtmlFromStr(tablesPage(300), QString(), QStringLiteral("Serif"), 12);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.toPlainText().contains(QStringLiteral("t299r9")); }));
    // The 50 ms wait gives a stale whole-page load time to land. The older page's last row must
    // never appear.
    QTest::qWait(50);
    EXPECT_FALSE(panel.toPlainText().contains(QStringLiteral("t399r9")));

    // Closed before it came.
    auto closing = std::make_unique<tHtmlPanel>();
    // This panel is destroyed while its tail is pending. The wait then runs whatever was queued,
    // and passes only if nothing touches the deleted panel.
    showOnScreen(*closing, tablesPage(400));
    QCoreApplication::processEvents();
    closing.reset();
    QTest::qWait(50);
}

QImage drawn(QTextDocument& doc)
{
    // The image has the document's own size. QImage equality compares sizes too, so documents laid
    // out to different sizes never compare equal.
    QImage image(doc.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // drawContents with no clip rectangle paints the whole document.
    doc.drawContents(&painter);
    return image;
}

// The panel's page as Qt parses it alone, at the panel's width and in its font.
std::unique_ptr<QTextDocument> parsedAlone(tHtmlPanel& panel)
{
    auto plain = std::make_unique<QTextDocument>();
    // The font and text options are copied before setHtml, so the formats parsed from the HTML
    // inherit the same defaults as the panel's.
    plain->setDefaultFont(panel.document()->defaultFont());
    plain->setDefaultTextOption(panel.document()->defaultTextOption());
    plain->setHtml(panel.Document());
    // The page size sets the layout width, so both documents wrap lines at the same points.
    plain->setPageSize(panel.document()->pageSize());
    return plain;
}

// The panel shown with a page in a style sheet.
void showWithSheet(tHtmlPanel& panel, const QString& body, const QString& css, QSize size)
{
    panel.resize(size);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // The page is set only after exposure, so a long page here takes the first-screens path.
    panel.SetHtmlFromStr(body, css, QStringLiteral("Serif"), 12);
}

// The panel may prepare a page's tables for a cheaper layout, never so that a
// reader sees a difference: it draws as Qt draws the same document on its
// own, at the same width and in the same font.
TEST(HtmlPanel, TablesLookAsQtDrawsThePage)
{
    QTemporaryDir dir;
    const QString css = dir.filePath(QStringLiteral("style.css"));
    // Two rows, the first cell carrying class a, which the "cell borders" case styles.
    const QString rows = QStringLiteral("<tr><td class=\"a\">Sun</td><td>10</td></tr><tr><td>Moon</td><td>200</td></tr>");
    struct Row {
        const char* name;
        QByteArray css;
        QString table;
    };
    // Each case varies border collapsing: with and without a table border, cell borders, a
    // background, a collapsed table nested in a separate one, and a plain separate table.
    const Row cases[] = {
        {"collapsed, no borders", "table { border-collapse: collapse; } td { padding-right: 6px; }",
         QStringLiteral("<table>") + rows + QStringLiteral("</table>")},
        {"collapsed with a table border", "table { border-collapse: collapse; }",
         QStringLiteral("<table border=2>") + rows + QStringLiteral("</table>")},
        {"collapsed with cell borders", "table { border-collapse: collapse; } td.a { border: 3px solid red; }",
         QStringLiteral("<table>") + rows + QStringLiteral("</table>")},
        {"collapsed with a background", "table { border-collapse: collapse; }",
         QStringLiteral("<table bgcolor=\"#e0e0ff\">") + rows + QStringLiteral("</table>")},
        {"collapsed inside a separate one", "table.in { border-collapse: collapse; }",
         QStringLiteral("<table cellspacing=5><tr><td><table class=\"in\">") + rows
             + QStringLiteral("</table></td><td>x</td></tr></table>")},
        {"separate", "td { padding: 2px; }", QStringLiteral("<table>") + rows + QStringLiteral("</table>")},
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(row.name);
        // One sheet file is rewritten for each case before the panel reads it.
        writeFile(css, row.css);
        tHtmlPanel panel;
        showWithSheet(panel, QStringLiteral("<p>before</p>") + row.table + QStringLiteral("<p>after</p>"), css,
                      QSize(400, 300));
        const QImage shown = drawn(*panel.document());
        // A null image would mean an empty document, and two nulls would compare equal.
        EXPECT_FALSE(shown.isNull());
        // Any border or cell moved by a pixel makes the images differ.
        EXPECT_TRUE(shown == drawn(*parsedAlone(panel)));
    }
}

// The document's tables (grid and column widths), blocks and runs of text,
// each with all its format's properties, one line each.
QStringList runsOf(const QTextDocument& doc)
{
    // Dumps a format's properties through QDebug into one string. The map is ordered by property
    // id, so equal formats always give equal text.
    const auto text = [](const QTextFormat& f) {
        QString s;
        QDebug out(&s);
        const QMap<int, QVariant> properties = f.properties();
        for (auto it = properties.begin(); it != properties.end(); ++it)
            out << it.key() << it.value();
        return s;
    };
    QStringList runs;
    // The panel may set a table's borders apart; its grid and widths are Qt's.
    const std::function<void(QTextFrame&)> tables = [&](QTextFrame& frame) {
        for (QTextFrame* child : frame.childFrames()) {
            if (const auto* table = qobject_cast<QTextTable*>(child)) {
                QString widths;
                for (const QTextLength& w : table->format().columnWidthConstraints())
                    widths += QStringLiteral(" %1:%2").arg(w.type()).arg(w.rawValue());
                runs << QStringLiteral("table %1x%2%3").arg(table->rows()).arg(table->columns()).arg(widths);
            }
            tables(*child);
        }
    };
    tables(*doc.rootFrame());
    // Then each block's own formats, followed by one line per fragment, its text with its
    // character format. Equal lists mean the same text split into the same runs with the same
    // formats.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        runs << QStringLiteral("block ") + text(b.blockFormat()) + text(b.charFormat());
        for (auto it = b.begin(); !it.atEnd(); ++it)
            runs << it.fragment().text() + text(it.fragment().charFormat());
    }
    return runs;
}

// Rows of a long table, i from 0 to n-1, in tables of 20 as the windows write them.
QString longTable(const QString& head, int n, const std::function<QString(int)>& row)
{
    // A new table opens before rows 20, 40 and so on, each repeating the head. For n = 45 that
    // gives three tables with 20, 20 and 5 rows.
    QString s = QStringLiteral("<table>") + head;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && i % 20 == 0)
            s += QStringLiteral("</table>\n<table>") + head;
        s += row(i) + QLatin1Char('\n');
    }
    // The two breaks after the last table give following content the same start, whatever the row
    // count.
    return s + QStringLiteral("</table><br><br>\n");
}

// Long tables are built from the formats Qt gives their first rows; the
// document must be the one Qt makes of the whole page, run for run, and draw
// as it does.
TEST(HtmlPanel, LongTablesReadAsQtParsesThem)
{
    QTemporaryDir dir;
    const QString css = dir.filePath(QStringLiteral("style.css"));
    // The classes glyph, float and retro give cells fonts, alignments, colours and weights, so
    // that formats taken from the first rows matter.
    const QByteArray sheet = "table { border-collapse: collapse; }\nth { text-align: left; padding-right: 8px; }\n"
                             "td { padding-right: 6px; }\ntd.glyph { font-size: 18px; text-align: center; color: #203080; }\n"
                             "td.float { text-align: right; }\ntd.retro { color: #a00000; font-weight: bold; }\n";
    // "%1".arg(s) yields s itself, with its own %1 and %2 left for the arg calls that follow on
    // each row.
    const QString n = QStringLiteral("%1");
    struct Row {
        const char* name;
        QByteArray css;
        QString body;
        bool cut;
    };
    // The last field says whether the long-table path must cut anything in the page. Each case
    // stresses one thing: spans and line breaks, links, blanks and entities, late column widths,
    // mixed rows, wrapping and vertical alignment, narrow spans, overfull cells, and sibling
    // selectors.
    const Row rows[] = {
        {"two kinds of rows, spans and line breaks", sheet,
         QStringLiteral("Doe Jane<br><br>\n")
             + longTable(QStringLiteral("<tr><th colspan=2>Transit</th><th>Orb</th><th>&nbsp;</th></tr>"), 45,
                         [&](int i) {
                             return n.arg(QStringLiteral("<tr><td class=\"glyph\">g%1</td><td class=\"planetname\" "
                                                         "width=100>P%1</td><td class=\"float\" width=60>  %1</td>"
                                                         "<td class=\"retro\" width=15>%2</td></tr>\n<tr><td>&nbsp;"
                                                         "</td><td class=\"transitdata\" colspan=3>03/%1/2026<br>18:2%1 "
                                                         "GMT<br>00:14 GMT = 0</td></tr>"))
                                 .arg(i)
                                 .arg(i % 3 ? QStringLiteral("&nbsp;") : QStringLiteral("R"));
                         })
             + QStringLiteral("<p>An interpretation.</p>"),
         true},
        {"links and upper-case tags", sheet,
         longTable(QStringLiteral("<TR><TH>Date</th><th>Sum</TH></TR>"), 50,
                   [&](int i) {
                       return n.arg(QStringLiteral("<TR><TD class=\"date\" width=100><a href=\"2026-3-%1-10-0\">03/%1/2026"
                                                   "</a></td><td class=\"integer\" width=60>  -%1</TD></TR>"))
                           .arg(i);
                   }),
         true},
        {"blanks, entities and links amid text", sheet,
         longTable(QString(), 30,
                   [&](int i) {
                       return n.arg(QStringLiteral("<tr><td> lead %1</td><td>trail%1 </td><td>a  \n b%1</td><td>x &nbsp;y"
                                                   "</td><td>&amp;&lt;&gt;&quot;&#65;&#x42;%1</td><td><a href=\"h&amp;%1\"> "
                                                   "y </a> z</td><td>a <br> b</td><td><br></td><td></td></tr>"))
                           .arg(i % 2 ? QStringLiteral("") : QStringLiteral(" %1 ").arg(i));
                   }),
         true},
        {"a kind first seen late sets the widths", sheet,
         longTable(QString(), 40,
                   [&](int i) {
                       // The first 25 rows carry no widths; from row 25 widths appear, which must
                       // still decide the columns as Qt decides them.
                       return i < 25 ? n.arg(QStringLiteral("<tr><td>%1</td><td>x</td></tr>")).arg(i)
                                     : n.arg(QStringLiteral("<tr><td width=200>%1</td><td class=\"float\" width=50>"
                                                            "yyyyyyyyyyyy</td></tr>"))
                                           .arg(i);
                   }),
         true},
        {"rows left to Qt beside rows cut", sheet,
         longTable(QString(), 30, [&](int i) { return n.arg(QStringLiteral("<tr><td>%1</td><td>a</td></tr>")).arg(i); })
             + longTable(QString(), 30,
                         [&](int i) {
                             return i % 2 ? n.arg(QStringLiteral("<tr><td>%1</td></tr>")).arg(i)
                                          : n.arg(QStringLiteral("<tr><td rowspan=2>%1</td><td>b</td></tr>")).arg(i);
                         })
             + longTable(QString(), 30,
                         [&](int i) { return n.arg(QStringLiteral("<tr><td><b>%1</b></td><td>&copy;</td></tr>")).arg(i); })
             + longTable(QString(), 30,
                         [&](int i) {
                             return n.arg(QStringLiteral("<tr><td>%1</td><td><table><tr><td>in</td></tr></table></td></tr>"))
                                 .arg(i);
                         })
             + longTable(QString(), 30,
                         [&](int i) { return n.arg(QStringLiteral("<tr><td>%1</td><!-- c --><td>c</td></tr>")).arg(i); })
             + longTable(QString(), 30,
                         [&](int i) {
                             return i % 2 ? n.arg(QStringLiteral("<tr><td>%1</td></tr>")).arg(i)
                                          : n.arg(QStringLiteral("<tr><td>%1</td><td>d</td></tr>")).arg(i);
                         })
             + longTable(QString(), 30, [&](int i) { return n.arg(QStringLiteral("<tr><td>%1</td><td>e</td></tr>")).arg(i); }),
         true},
        {"text that wraps in its cell, cells set lower, a centred one",
         sheet + "td.c { text-align: center; }\n",
         longTable(QStringLiteral("<tr><th>Name</th><th>Note</th><th>Mid</th></tr>"), 45,
                   [&](int i) {
                       return i % 5 == 3 ? n.arg(QStringLiteral("<tr><td width=40>a b c d e f %1</td><td>x</td>"
                                                                "<td class=\"c\">m</td></tr>"))
                                               .arg(i)
                                         : i % 5 == 4 ? n.arg(QStringLiteral("<tr><td>%1<br>two<br>three</td>"
                                                                             "<td valign=bottom>low</td><td class=\"c\" "
                                                                             "valign=middle>%1</td></tr>"))
                                                            .arg(i)
                                         : i % 5 == 2 ? n.arg(QStringLiteral("<tr><td valign=middle>%1<br>two</td>"
                                                                             "<td valign=middle>half</td><td>x</td></tr>"))
                                                            .arg(i)
                                                      : n.arg(QStringLiteral("<tr><td>%1</td><td>note %1</td>"
                                                                             "<td class=\"c\">%1</td></tr>"))
                                                            .arg(i);
                   }),
         true},
        {"a cell across columns narrower than one before it", sheet,
         longTable(QString(), 40,
                   [&](int i) {
                       // Even rows are one cell across both columns, holding 40 - i letters: 40 at
                       // row 0, 2 at row 38, so the span narrows below the width the rows before
                       // it set.
                       return i % 2 ? n.arg(QStringLiteral("<tr><td>%1</td><td>b</td></tr>")).arg(i)
                                    : n.arg(QStringLiteral("<tr><td colspan=2>%1</td></tr>")).arg(QString(40 - i, u'w'));
                   }),
         true},
        {"a letter past its cell's room", sheet,
         longTable(QString(), 30,
                   [&](int i) {
                       return n.arg(QStringLiteral("<tr><td>%1</td><td class=\"retro\" width=15>R</td>"
                                                   "<td class=\"float\" width=60>%1</td></tr>"))
                           .arg(i);
                   }),
         true},
        {"a style sheet that tells rows by their neighbours", sheet + "tr + tr td { color: red; }\n",
         longTable(QString(), 30, [&](int i) { return n.arg(QStringLiteral("<tr><td>%1</td><td>a</td></tr>")).arg(i); }),
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile(css, row.css);
        tHtmlPanel panel;
        showWithSheet(panel, row.body, css, QSize(600, 400));
        // tLongTables reads the full source text, which decides whether any table is cut; this is
        // independent of what was laid out so far.
        EXPECT_EQ(tLongTables(panel.Document()).cutsAny(), row.cut);
        const std::unique_ptr<QTextDocument> plain = parsedAlone(panel);
        // Run-for-run equality with the plain parse comes first, so a difference in formats fails
        // with a readable list before the image comparison.
        EXPECT_EQ(runsOf(*panel.document()), runsOf(*plain));
        const QImage shownImage = drawn(*panel.document());
        EXPECT_FALSE(shownImage.isNull());
        EXPECT_TRUE(shownImage == drawn(*plain));
    }
}

// Makes loadResource callable from the test, so each URL can be checked without building a page
// around it.
class ResourcePanel : public tHtmlPanel {
public:
    using tHtmlPanel::loadResource;
};

TEST(HtmlPanel, ResourcesLoadOnlyFromTheDocumentRoot)
{
    QTemporaryDir root;
    QTemporaryDir elsewhere;
    writeFile(root.filePath(QStringLiteral("inside.png")), "inside");
    writeFile(elsewhere.filePath(QStringLiteral("outside.png")), "outside");
    // A named pipe would hold the view until another process wrote to it:
    // the watchdog writes to it after a while, so that fails and never hangs.
    const QByteArray pipe = QFile::encodeName(root.filePath(QStringLiteral("pipe.png")));
    // Mode 0600 and a zero return are required; a pipe that was not made would not test the
    // blocking case.
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    test::PipeWatchdog watchdog(QFile::decodeName(pipe));
    ResourcePanel panel;
    // Relative names resolve against this folder, and nothing outside it may be read.
    panel.setResourceRoot(root.path());
    struct Row {
        const char* name;
        QUrl url;
        bool loads;
    };
    const Row rows[] = {
        {"relative inside", QUrl(QStringLiteral("inside.png")), true},
        {"file inside", QUrl::fromLocalFile(root.filePath(QStringLiteral("inside.png"))), true},
        {"file outside", QUrl::fromLocalFile(elsewhere.filePath(QStringLiteral("outside.png"))), false},
        {"climbing out", QUrl(QStringLiteral("../") + QDir(elsewhere.path()).dirName() + QStringLiteral("/outside.png")), false},
        {"network", QUrl(QStringLiteral("http://example.com/x.png")), false},
        {"a named pipe inside", QUrl(QStringLiteral("pipe.png")), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row goes through the same call Qt makes for an image in a page.
        const QVariant loaded = panel.loadResource(QTextDocument::ImageResource, row.url);
        // Only the two inside rows may return the inside file's bytes. The file outside must never
        // come back, even through a relative path that climbs out.
        EXPECT_EQ(loaded.toByteArray() == "inside", row.loads);
        EXPECT_NE(loaded.toByteArray(), "outside");
        // Refused, it is still a value: given none, Qt would load the name itself.
        EXPECT_FALSE(loaded.isNull());
    }
    // The watchdog is stopped only after every row, so a blocked read in any row shows here.
    EXPECT_FALSE(watchdog.stop()) << "a resource waited on the named pipe";
}

// An image outside the document root, named in a page by absolute path, by a
// path climbing out, or by a bare name that Qt would try in the working
// directory with its image suffixes: none is drawn.
TEST(HtmlPanel, AnImageOutsideTheRootIsNeverDrawn)
{
    QTemporaryDir root;
    QTemporaryDir elsewhere;
    // A 400 by 300 image, so that laying it out would push the document well past 150 pixels.
    QImage big(400, 300, QImage::Format_RGB32);
    big.fill(Qt::red);
    ASSERT_TRUE(big.save(elsewhere.filePath(QStringLiteral("outside.png"))));
    const QString previous = QDir::currentPath();
    // The working directory moves to the outside folder, so a bare name that Qt tried there would
    // find the image.
    QDir::setCurrent(elsewhere.path());
    struct Row {
        const char* name;
        QString src;
    };
    const Row rows[] = {
        {"absolute", elsewhere.filePath(QStringLiteral("outside.png"))},
        {"file URL", QUrl::fromLocalFile(elsewhere.filePath(QStringLiteral("outside.png"))).toString()},
        {"climbing out", QStringLiteral("../") + QDir(elsewhere.path()).dirName() + QStringLiteral("/outside.png")},
        {"bare name in the working directory", QStringLiteral("outside")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tHtmlPanel panel;
        panel.setResourceRoot(root.path());
        // setHtml is used directly rather than SetHtmlFromStr, so the resource check is made on
        // the panel's own loading path.
        panel.setHtml(QStringLiteral("<p>a</p><img src=\"") + row.src + QStringLiteral("\"><p>b</p>"));
        panel.resize(600, 400);
        // Two short paragraphs are far below 150 pixels, while the image alone is 300.
        EXPECT_LT(panel.document()->size().height(), 150) << "the 300-pixel image is laid out";
    }
    // Restores the working directory for the tests that follow in the same process.
    QDir::setCurrent(previous);
}

TEST(HtmlPanel, PrintsPagesWithHeaderAndFooter)
{
    using namespace selvanta::test;
    // Lines that fill their line height, pushed down by a space above them so
    // that on some page the last line reaches the very bottom of the text.
    for (const int space : {0, 6, 12, 18, 24}) {
        // Each margin above the first line runs the whole check again, moving where the page
        // breaks fall.
        SCOPED_TRACE(space);
        QTemporaryDir dir;
        tHtmlPanel panel;
        QString body = QStringLiteral("<p style=\"margin-top:%1px\">").arg(space);
        for (int i = 0; i < 120; ++i)
            body += QStringLiteral("line %1<br>").arg(i);
        // A 26-pixel font makes 120 lines fill several sheets; the EXPECT below requires at least
        // two.
        panel.SetHtmlFromStr(body + QStringLiteral("</p>"), QString(), QStringLiteral("Serif"), 26);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
        const int pages = panel.GetPrintPageCount(printer);
        EXPECT_GE(pages, 2);
        // Pages 1 to pages print everything, with a header and footer on each sheet.
        panel.PrintPages(printer, QStringLiteral("Jane Doe"), QStringLiteral("foot"), 1, pages);
        // The PDF must have exactly the count GetPrintPageCount predicted.
        EXPECT_EQ(pdfPage(printer.outputFileName()).pages, pages);
        // Every line stands clear of the header and the footer, on one page
        // only (a line drawn at a page's end and clipped away at the next
        // page's top would still be read there by pdftotext).
        const QList<PdfWord> words = pdfWords(printer.outputFileName());
        QSet<QString> before;
        for (int p = 0; p < pages; ++p) {
            SCOPED_TRACE(p);
            // The header is found by its second word and the footer by its word; -1 stays if a
            // page lacks either, and the ASSERTs then stop the test.
            double headerBottom = -1, footerTop = -1;
            for (const PdfWord& w : words) {
                if (w.page == p && w.text == QLatin1String("Doe"))
                    headerBottom = w.bottom;
                if (w.page == p && w.text == QLatin1String("foot"))
                    footerTop = w.top;
            }
            ASSERT_GE(headerBottom, 0);
            ASSERT_GE(footerTop, 0);
            QSet<QString> here;
            for (const PdfWord& w : words) {
                bool number = false;
                w.text.toInt(&number);
                // Only numeric words on this page count, and any that sit level with or below the
                // footer are not body lines.
                if (w.page != p || !number || w.top >= footerTop - 1)
                    continue;
                here.insert(w.text);
                EXPECT_FALSE(before.contains(w.text)) << "line " << w.text.toStdString() << " printed twice";
                EXPECT_LT(headerBottom, w.top) << "line " << w.text.toStdString();
                EXPECT_LT(w.bottom, footerTop) << "line " << w.text.toStdString();
            }
            EXPECT_FALSE(here.isEmpty());
            before += here;
        }
        // All 120 line numbers appear in the body, each on exactly one page.
        EXPECT_EQ(before.size(), 120);
    }
}

// Only a row taller than a sheet is cut, between its lines, each line on
// one sheet; the rows around it stay whole, and every sheet the table goes
// on to starts with its heading row. A row of empty first cell goes with the
// row above it.
TEST(HtmlPanel, PrintsARowTallerThanASheetAcrossSheetsUnderItsHeading)
{
    using namespace selvanta::test;
    // Each of the 40 items is two rows: the first with a two-line right cell, the second with an
    // empty-looking first cell that must stay with it. After item 20 comes a row of 150 lines,
    // taller than one sheet.
    QString body = QStringLiteral("<table><tr><th>Head</th><th>Col</th></tr>");
    for (int i = 0; i < 40; ++i) {
        body += QStringLiteral("<tr><td>left%1</td><td>right%1<br>more%1</td></tr>").arg(i);
        body += QStringLiteral("<tr><td>&nbsp;</td><td>under%1</td></tr>").arg(i);
        if (i == 20) {
            body += QStringLiteral("<tr><td>tall</td><td>");
            for (int n = 0; n < 150; ++n)
                body += QStringLiteral("line%1<br>").arg(n);
            body += QStringLiteral("</td></tr>");
        }
    }
    QTemporaryDir dir;
    tHtmlPanel panel;
    // At 14 pixels the tall row alone needs several sheets, so the ASSERT asks for at least four.
    panel.SetHtmlFromStr(body + QStringLiteral("</table>"), QString(), QStringLiteral("Serif"), 14);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
    const int pages = panel.GetPrintPageCount(printer);
    panel.PrintPages(printer, QString(), QString(), 1, pages);
    // When this variable names a folder, the PDF is kept there for looking at; the test does not
    // depend on it.
    if (const QString shots = qEnvironmentVariable("SELVANTA_SHOTS"); !shots.isEmpty())
        QFile::copy(printer.outputFileName(), QDir(shots).filePath(QStringLiteral("tall-row.pdf")));
    const QList<PdfWord> words = pdfWords(printer.outputFileName());
    QMap<QString, int> pageOf;
    QList<int> headings;
    for (const PdfWord& w : words) {
        // Only the heading words may recur, since they are repeated on each sheet; every other
        // word must be printed once.
        EXPECT_FALSE(pageOf.contains(w.text) && w.text != QLatin1String("Head") && w.text != QLatin1String("Col"))
            << w.text.toStdString() << " printed twice";
        pageOf.insert(w.text, w.page);
        if (w.text == QLatin1String("Head"))
            headings << w.page;
    }
    ASSERT_GE(pages, 4);
    // One heading per sheet: every sheet the table reaches starts with its heading row.
    EXPECT_EQ(headings.size(), pages);
    for (int n = 0; n < 150; ++n)
        EXPECT_TRUE(pageOf.contains(QStringLiteral("line%1").arg(n))) << n;
    // The tall row's lines run on over later sheets, its last line on a later sheet than its
    // first.
    EXPECT_GT(pageOf.value(QStringLiteral("line149")), pageOf.value(QStringLiteral("line0")));
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        const int page = pageOf.value(QStringLiteral("left%1").arg(i), -1);
        EXPECT_NE(page, -1);
        // The right, more and under words of each item are on the sheet where its left word is, so
        // no short row was split and no follower row was parted from the row above it.
        for (const char* cell : {"right%1", "more%1", "under%1"})
            EXPECT_EQ(pageOf.value(QString::fromLatin1(cell).arg(i), -1), page) << cell;
    }
}

// The text starts at the left and top margins, measured from the paper's
// edges; the header stands in the top margin, the footer in the bottom one.
// A top margin too narrow for the header moves the text down below it.
TEST(HtmlPanel, PrintsTheTextInsideTheMargins)
{
    using namespace selvanta::test;
    struct Row {
        const char* name;
        QMarginsF margins;  // millimetres
        bool textAtTopMargin;
    };
    // With no margins there is no room above the text for the header, so the text moves down and
    // only the checks outside the if apply.
    const Row rows[] = {
        {"half inch", {12.7, 12.7, 12.7, 12.7}, true},
        {"wide left, deep top", {40.0, 35.0, 10.0, 25.0}, true},
        {"no margins", {0, 0, 0, 0}, false},
    };
    // PDF coordinates are in points; 12.7 mm times 72/25.4 gives 36 points.
    constexpr double pointsPerMm = 72.0 / 25.4;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        tHtmlPanel panel;
        panel.setPrintMargins(row.margins);
        panel.SetHtmlFromStr(QStringLiteral("<p>alpha line</p><p>beta line</p>"), QString(),
                             QStringLiteral("Serif"), 16);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
        panel.PrintPages(printer, QStringLiteral("Jane Doe"), QStringLiteral("foot"), 1,
                         panel.GetPrintPageCount(printer));
        // The page height is taken from the PDF, so bottom is measured in the same units as the
        // words.
        const PdfPage page = pdfPage(printer.outputFileName());
        ASSERT_EQ(page.pages, 1);
        PdfWord first, header, footer;
        for (const PdfWord& w : pdfWords(printer.outputFileName())) {
            if (w.text == QLatin1String("alpha"))
                first = w;
            if (w.text == QLatin1String("Jane"))
                header = w;
            if (w.text == QLatin1String("foot"))
                footer = w;
        }
        ASSERT_FALSE(first.text.isEmpty());
        ASSERT_FALSE(header.text.isEmpty());
        ASSERT_FALSE(footer.text.isEmpty());
        // Margin edges converted from millimetres to points, measured from the paper's left, top
        // and bottom edges.
        const double left = row.margins.left() * pointsPerMm;
        const double top = row.margins.top() * pointsPerMm;
        const double bottom = page.height - row.margins.bottom() * pointsPerMm;
        // The page keeps the viewer's document margin of 4 px (3 points) round the text.
        EXPECT_NEAR(first.left, left + 3, 1.0);
        // The header starts at the left margin itself, without the text's document margin.
        EXPECT_NEAR(header.left, left, 1.0);
        // The first line's words sit within its 30 px line below the text's top.
        if (row.textAtTopMargin) {
            EXPECT_GE(first.top, top);
            EXPECT_LT(first.top, top + 30 * 0.75);
            // The header lies wholly in the top margin, and the footer starts below the bottom
            // margin line.
            EXPECT_LT(header.bottom, top);
            EXPECT_GT(footer.top, bottom);
        }
        // In every row, the header stays on the paper and above the first line, and the footer
        // stays on the paper.
        EXPECT_GT(header.top, 0);
        EXPECT_LT(header.bottom, first.top);
        EXPECT_LT(footer.bottom, page.height);
    }
}

TEST(HtmlPanel, NothingIsPrintedWithoutADocument)
{
    QTemporaryDir dir;
    tHtmlPanel panel;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("none.pdf")));
    // A panel never given a page counts zero sheets.
    EXPECT_EQ(panel.GetPrintPageCount(printer), 0);
    // Asking for page 1 anyway prints nothing, so no PDF file is created.
    panel.PrintPages(printer, QString(), QString(), 1, 1);
    EXPECT_FALSE(QFile::exists(printer.outputFileName()));
}

TEST(Content, SaveToFileWritesTheBodyUnchanged)
{
    QTemporaryDir dir;
    tContent content;
    // Add appends the pieces as given, with no separator between them.
    content.Add(QStringLiteral("<b>"));
    content.Add(QStringLiteral("ä</b>"));
    const QString name = dir.filePath(QStringLiteral("body.html"));
    content.SaveToFile(name);
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<b>\xc3\xa4</b>"));  // eight characters, nine bytes, no line end
    // Saving into a folder that does not exist throws the program's error type.
    EXPECT_THROW(content.SaveToFile(dir.filePath(QStringLiteral("no/such/folder/x.html"))), SelvantaError);
    // The failed save leaves the collected text unchanged.
    EXPECT_EQ(content.TEXT, QStringLiteral("<b>ä</b>"));
    content.Clear();
    EXPECT_TRUE(content.TEXT.isEmpty());
}

}  // namespace
}  // namespace selvanta
