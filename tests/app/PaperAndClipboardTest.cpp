// The text windows' pages as a person takes them away: printed on paper, and
// copied into a spreadsheet or a letter; and moved through with the keys
// every viewer knows.
#include "../dialogs/EntryDialogs.h"
#include "RunningProgram.h"

#include "calc/Calc2.h"
#include "chartgraphics/ChartWheel.h"
#include "dialogs/ExInfoDlg.h"
#include "dialogs/HelpDlg.h"
#include "graphics/Drawing.h"
#include "graphwindows/GraphicWindow.h"
#include "graphwindows/GraphSurface.h"
#include "graphwindows/WheelAsp.h"
#include "dialogs/HtmlPanel.h"
#include "model/Chart.h"
#include "storage/Options.h"
#include "support/PdfText.h"
#include "windows/BaseForm.h"
#include "windows/WindowKind.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QSet>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace selvanta {
namespace {

QStringList wordsIn(const QString& text)
{
    static const QRegularExpression space(QStringLiteral("[\\s\\x{00a0}\\x{2028}\\x{2029}]+"));
    // A ligature ("ﬁ") in the file is its letters on the page.
    return text.normalized(QString::NormalizationForm_KC).split(space, Qt::SkipEmptyParts);
}

// What may not be cut in two by a page's end, in the order the page is
// printed, without its blanks: a transit's rows whole (their cells one
// after the other), else a character (a line may end in a word's hyphen). A row that
// opens a table is its heading, printed again at the top of each page the
// table goes on to.
struct Piece {
    QString text;
    int table = -1;  // which table the row is of, -1 outside tables
    bool heading = false;
};

QString cellText(const QTextTableCell& cell)
{
    QString text;
    for (auto it = cell.begin(); !it.atEnd(); ++it)
        if (it.currentBlock().isValid())
            text += it.currentBlock().text();
    return text;
}

// Of each table in html, how many rows at its top are heading cells only
// (a table of nothing else heads nothing).
QList<int> headingRowsOf(const QString& html)
{
    static const QRegularExpression table(QStringLiteral("<table"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression row(QStringLiteral("<tr"), QRegularExpression::CaseInsensitiveOption);
    QList<int> headings;
    const QStringList tables = html.split(table);
    for (qsizetype t = 1; t < tables.size(); ++t) {
        const QString markup = tables[t].left(tables[t].indexOf(QStringLiteral("</table"), 0, Qt::CaseInsensitive));
        const QStringList rows = markup.split(row).mid(1);
        int heading = 0;
        while (heading < rows.size() && rows[heading].contains(QStringLiteral("<th"), Qt::CaseInsensitive)
               && !rows[heading].contains(QStringLiteral("<td"), Qt::CaseInsensitive))
            ++heading;
        headings << (heading == rows.size() ? 0 : heading);
    }
    return headings;
}

QList<Piece> piecesOf(const QTextDocument& doc, const QList<int>& headingRows)
{
    QList<Piece> pieces;
    int tables = 0;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
            for (int r = 0; r < table->rows(); ++r) {
                QString row;
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    if (cell.row() == r && cell.column() == c)
                        row += cellText(cell);
                }
                // A transit is its row of bodies and the row of its dates
                // under it, which starts with an empty cell.
                const bool dates = r > 0 && cellText(table->cellAt(r, 0)).trimmed().isEmpty();
                if (dates)
                    pieces.last().text += wordsIn(row).join(QString());
                else
                    pieces.append({wordsIn(row).join(QString()), tables, r < headingRows.value(tables)});
            }
            ++tables;
        } else if (it.currentBlock().isValid()) {
            for (const QChar c : wordsIn(it.currentBlock().text()).join(QString()))
                pieces.append({QString(c)});
        }
    }
    return pieces;
}

// The words of each page of a PDF in the order they are drawn.
QList<QStringList> pagesOf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                          QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils) could not read " << pdf.toStdString();
        return {};
    }
    QList<QStringList> pages;
    for (const QString& page : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f')))
        pages.append(wordsIn(page));
    if (!pages.isEmpty() && pages.last().isEmpty())
        pages.removeLast();
    return pages;
}

std::string shown(const QStringList& words)
{
    return words.join(QLatin1Char(' ')).toStdString();
}

// Each page holds the header, then the heading of a table it goes on with,
// then rows and words following on from the page before, whole, each once,
// then the footer; every piece of the page is printed.
void expectWholePieces(const QList<QStringList>& pages, const QList<Piece>& pieces, const QStringList& header,
                       const QString& footer)
{
    qsizetype next = 0;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const QStringList& words = pages[p];
        const QStringList foot{QString::number(p + 1), footer};
        ASSERT_EQ(words.mid(0, header.size()), header) << shown(words.mid(0, 12));
        ASSERT_EQ(words.mid(words.size() - 2), foot) << shown(words.mid(words.size() - 12));
        const QString text = words.mid(header.size(), words.size() - header.size() - 2).join(QString());
        qsizetype at = 0;
        ASSERT_LT(next, pieces.size()) << "printed twice: " << text.left(60).toStdString();
        const Piece& first = pieces[next];
        QString heading;
        for (const Piece& h : pieces)
            if (first.table >= 0 && !first.heading && h.table == first.table && h.heading)
                heading += h.text;
        if (!heading.isEmpty()) {
            EXPECT_TRUE(text.startsWith(heading)) << "no heading above " << first.text.toStdString();
            if (text.startsWith(heading))
                at = heading.size();
        }
        while (at < text.size()) {
            ASSERT_LT(next, pieces.size()) << "printed twice: " << text.mid(at, 60).toStdString();
            const QString& piece = pieces[next].text;
            ASSERT_EQ(text.mid(at, piece.size()).toStdString(), piece.toStdString())
                << (at + piece.size() > text.size() ? "cut at the page's end" : "not what the page holds next")
                << ", after " << text.mid(std::max<qsizetype>(0, at - 40), std::min<qsizetype>(at, 40)).toStdString();
            at += piece.size();
            ++next;
        }
    }
    EXPECT_EQ(next, pieces.size()) << "not printed from " << pieces.value(next).text.toStdString();
}

// What Edit, Copy all puts on the clipboard, line by line; with
// SELVANTA_SHOTS naming a folder, also written there for a person to paste.
QStringList copiedLines(TBaseForm& w, const std::string& name)
{
    QGuiApplication::clipboard()->clear();
    w.item("CopyallItem")->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    const QString shots = qEnvironmentVariable("SELVANTA_SHOTS");
    if (!shots.isEmpty()) {
        QFile file(QDir(shots).filePath(QString::fromStdString(name) + QStringLiteral(".txt")));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }
    return text.split(QStringLiteral("\r\n"));
}

// A cell as one field: its lines parted by "; ", its blanks single.
QString fieldOf(const QTextTableCell& cell)
{
    QStringList lines;
    for (auto it = cell.begin(); !it.atEnd(); ++it)
        for (const QString& line : it.currentBlock().text().split(QChar::LineSeparator))
            if (!line.simplified().isEmpty())
                lines << line.simplified();
    return lines.join(QStringLiteral("; "));
}

std::vector<const QTextTable*> tablesOf(const QTextDocument& doc)
{
    std::vector<const QTextTable*> tables;
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f))
            tables.push_back(t);
    return tables;
}

// Every table of the page comes as one line a row, each line as many
// tab-separated fields as the table has columns, each cell's text in the
// field of its column; and the copy holds every character of the page.
void expectTablesAsRows(const QStringList& lines, const QTextDocument& doc)
{
    qsizetype at = 0;
    for (const QTextTable* table : tablesOf(doc)) {
        QStringList heading;
        for (int c = 0; c < table->columns(); ++c)
            heading << (table->cellAt(0, c).column() == c ? fieldOf(table->cellAt(0, c)) : QString());
        const auto fields = [](const QString& line) {
            QStringList f = line.split(QLatin1Char('\t'));
            for (QString& field : f)
                field = field.simplified();
            return f;
        };
        while (at < lines.size() && fields(lines[at]) != heading)
            ++at;
        ASSERT_LT(at, lines.size()) << "no line of the heading " << heading.join(QLatin1Char('|')).toStdString();
        for (int r = 0; r < table->rows(); ++r, ++at) {
            SCOPED_TRACE(lines.value(at).toStdString());
            ASSERT_LT(at, lines.size());
            const QStringList got = fields(lines[at]);
            ASSERT_EQ(got.size(), table->columns());
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                EXPECT_EQ(got[c], cell.column() == c && cell.row() == r ? fieldOf(cell) : QString()) << "column " << c;
            }
        }
    }
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{00a0}\\x{2028}\\x{2029};]"));
    EXPECT_EQ(lines.join(QString()).remove(blanks).toStdString(), doc.toPlainText().remove(blanks).toStdString());
}

// Every paragraph and heading of a reading is a line of its own.
int expectParagraphsAsLines(const QStringList& lines, const QTextDocument& doc)
{
    const QSet<QString> copied(lines.begin(), lines.end());
    int paragraphs = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (QTextCursor(b).currentTable())
            continue;
        for (const QString& line : b.text().split(QChar::LineSeparator)) {
            const QString text = QString(line).replace(QChar::Nbsp, QLatin1Char(' '));
            if (text.trimmed().isEmpty())
                continue;
            ++paragraphs;
            EXPECT_TRUE(copied.contains(text)) << "not a line of its own: " << text.toStdString();
        }
    }
    return paragraphs;
}

// Doe Jane, born in Chicago, in the running program with its own texts.
class PaperAndClipboard : public test::RunningProgram {
protected:
    void SetUp() override { start("[Parameters]\nBirthplace=Paris\nCountry=250\nLatitude=48.52\nLongitude=-2.20\n"); }

    TAstroBaseWindow& natal()
    {
        tChart chart;
        chart.NAME = QStringLiteral("Doe");
        chart.FIRSTNAME = QStringLiteral("Jane");
        chart.DT = TDT{1985, 3, 14, 9, 20};
        chart.ADJUST = 6.00;
        chart.LG = 87.38;
        chart.LT = 41.52;
        Compute.Calc_Chart(chart);
        form->CreateNatal(chart, false);
        return *qobject_cast<TAstroBaseWindow*>(form->ownedWindows().last());
    }
    // The window w's item opens, its dialog answered by fill and OK.
    TAstroBaseWindow& opened(TBaseForm& w, const char* item, const std::function<void(QDialog&)>& fill = {})
    {
        dialogs.onExec = [fill](QDialog& d) {
            test::showActive(d);
            if (fill)
                fill(d);
            test::click(d, "OkBtn");
            return d.result();
        };
        const QWidgetList before = QApplication::topLevelWidgets();
        if (auto* button = w.findChild<QAbstractButton*>(QLatin1String(item)))
            button->click();
        else
            w.item(item)->trigger();
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* opened = qobject_cast<TAstroBaseWindow*>(widget); opened && !before.contains(widget))
                return *opened;
        ADD_FAILURE() << item << " opened no text window";
        return *qobject_cast<TAstroBaseWindow*>(&w);
    }
    // Chart 2, Compare 2 charts, with John Doe's stored chart chosen.
    TAstroBaseWindow& synastry(TBaseForm& jane)
    {
        tChart john;
        john.NAME = QStringLiteral("Doe");
        john.FIRSTNAME = QStringLiteral("John");
        john.SEX = true;
        john.DT = TDT{1988, 11, 2, 18, 45};
        john.ADJUST = -1.00;
        john.LG = -4.50;
        john.LT = 45.45;
        Compute.Calc_Chart(john);
        form->CreateNatal(john, false);
        qobject_cast<TBaseForm*>(form->ownedWindows().last())->item("FileSaveItem")->trigger();
        messages.shown.clear();  // "Chart saved!"
        return opened(jane, "Compare2Item", [](QDialog& d) { test::typeInto(d, "FindEd", QStringLiteral("Doe")); });
    }
    // Chart 2, Transits: every body, twelve months from 2026.
    TAstroBaseWindow& yearOfTransits(TBaseForm& w)
    {
        return opened(w, "TransitsItem", [](QDialog& d) {
            d.findChild<QListWidget*>(QStringLiteral("PlanetsLB"))->selectAll();
            test::typeInto(d, "DateEd", QStringLiteral("01/01/2026"));
            test::typeInto(d, "StepED", QStringLiteral("12"));
        });
    }
    // Chart 2, Previsions: 200 days from 2026.
    TAstroBaseWindow& previsions(TBaseForm& w)
    {
        return opened(w, "PrevisionsItem", [](QDialog& d) {
            test::typeInto(d, "DateEd", QStringLiteral("01/01/2026"));
            test::typeInto(d, "StepED", QStringLiteral("1.00"));
            test::typeInto(d, "NumED", QStringLiteral("200"));
        });
    }
    // The information window on Jane's wheel: the Graphics button, a click
    // on the wheel, and "Info +" in the list of its aspects.
    TExInfoDlg* informationWindow(TBaseForm& jane)
    {
        jane.findChild<QAbstractButton*>(QStringLiteral("GraphicBtn"))->click();
        auto* graphic = qobject_cast<TGraphicWindow*>(form->ownedWindows().last());
        if (!graphic) {
            ADD_FAILURE() << "the Graphics button opened no graphic window";
            return nullptr;
        }
        graphic->resize(900, 700);
        graphic->show();
        graphic->SetPaint();
        std::vector<std::shared_ptr<tElement>> elements{graphic->GRAPHPROC};
        while (!elements.empty() && !dynamic_cast<tChartWheel*>(elements.back().get())) {
            const std::shared_ptr<tElement> e = elements.back();
            elements.pop_back();
            elements.insert(elements.end(), e->ELEMENTS.begin(), e->ELEMENTS.end());
        }
        if (elements.empty()) {
            ADD_FAILURE() << "no wheel in the graphic";
            return nullptr;
        }
        const tElement& wheel = *elements.back();
        QTest::mouseClick(graphic->Surface(), Qt::LeftButton, {}, QPoint(wheel.ABSPOS.x, wheel.ABSPOS.y));
        auto* aspects = graphic->findChild<TWheelAspects*>();
        if (!aspects) {
            ADD_FAILURE() << "a click on the wheel listed no aspects";
            return nullptr;
        }
        test::click(*aspects, "InfoBtn");
        return graphic->findChild<TExInfoDlg*>();
    }
    struct Shown {
        std::string name;
        TAstroBaseWindow* window;
    };
    // A window of every text kind, each opened through its own menu item or
    // button from Jane's chart or from the window it belongs to.
    std::vector<Shown> everyTextWindow()
    {
        TAstroBaseWindow& jane = natal();
        TAstroBaseWindow& pair = synastry(jane);
        TAstroBaseWindow& transits = yearOfTransits(jane);
        TAstroBaseWindow& sun = opened(jane, "SunreturnItem");
        TAstroBaseWindow& progression = opened(jane, "ProgressionItem");
        std::vector<Shown> shown{
            {"natal", &jane},
            {"list", &opened(jane, "NewListItem")},
            {"aspects", &opened(jane, "NewAspectsItem")},
            {"analysis", &opened(jane, "NewAnalysisItem")},
            {"compared to a day", &opened(jane, "CompareDayItem")},
            {"synastry", &pair},
            {"midpoints", &opened(pair, "MidPointsItem")},
            {"lunar return", &opened(jane, "MoonreturnItem")},
            {"solar return", &sun},
            {"progression", &progression},
            {"progression compared", &opened(progression, "Compare2charts")},
            {"solar return compared", &opened(sun, "Compare2charts")},
            {"transits", &transits},
            {"reading of the transits", &opened(transits, "AnalysisBtn")},
            {"reading of the solar return", &opened(sun, "Analysis3")},
            {"previsions", &previsions(jane)},
        };
        // Every kind once, in the table's order: a new kind needs its row here.
        const std::span<const WindowKindRow> kinds = TextWindowKinds();
        EXPECT_EQ(shown.size(), kinds.size());
        for (std::size_t k = 0; k < std::min(shown.size(), kinds.size()); ++k)
            EXPECT_EQ(shown[k].window->Kind(), kinds[k].kind) << shown[k].name;
        return shown;
    }
};

// Every text page on paper, on A4 and Letter with the usual margins and
// with wide ones, and on a low sheet: each sheet starts and ends with whole
// rows (a year of transits' glyph cells are taller than the text cells
// beside them and broke at another line), prints no line a second time, and
// has the headings of a table it goes on with on top.
TEST_F(PaperAndClipboard, PrintedPagesHoldWholeRowsUnderTheirHeadings)
{
    const std::vector<Shown> windows = everyTextWindow();
    MainOptions->HEADER = true;
    MainOptions->FOOTER = QStringLiteral("Selvanta");
    QTemporaryDir dir;
    const QString shots = qEnvironmentVariable("SELVANTA_SHOTS");
    // The usual paper and margins, wide ones, and a low sheet that every
    // page goes on past.
    struct Sheet {
        const char* name;
        QPageSize::PageSizeId size;
        QMargins hundredthsMm;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
    };
    const QMargins halfInch{1270, 1270, 1270, 1270};
    const QMargins wide{3000, 2500, 2000, 3500};
    const Sheet sheets[] = {{"A4 half inch", QPageSize::A4, halfInch},
                            {"A4 wide", QPageSize::A4, wide},
                            {"Letter half inch", QPageSize::Letter, halfInch},
                            {"Letter wide", QPageSize::Letter, wide},
                            {"A5 across, wide", QPageSize::A5, wide, QPageLayout::Landscape}};
    for (const auto& [name, w] : windows) {
        SCOPED_TRACE(name);
        tHtmlPanel& panel = *w->HtmlPanel();
        panel.ensureLoaded();
        const QList<int> headingRows = headingRowsOf(w->CONTENT.TEXT);
        ASSERT_EQ(headingRows.size(), tablesOf(*panel.document()).size());
        const QList<Piece> pieces = piecesOf(*panel.document(), headingRows);
        for (const Sheet& sheet : sheets) {
            SCOPED_TRACE(sheet.name);
            static const QRegularExpression blanks(QStringLiteral("\\W+"));
            const QString pdf = dir.filePath(
                QString::fromStdString(name + ' ' + sheet.name).replace(blanks, QStringLiteral("-")) + QStringLiteral(".pdf"));
            MainOptions->SetMargins(sheet.hundredthsMm);
            dialogs.onPrinterSetup = [&](QPrinter& chosen) {
                chosen.setOutputFormat(QPrinter::PdfFormat);
                chosen.setOutputFileName(pdf);
                chosen.setPageSize(QPageSize(sheet.size));
                chosen.setPageOrientation(sheet.orientation);
                return true;
            };
            w->item("Printersetup1")->trigger();
            w->item("PrintWindowItem")->trigger();
            ASSERT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
            if (!shots.isEmpty()) {
                QFile::remove(QDir(shots).filePath(QFileInfo(pdf).fileName()));
                QFile::copy(pdf, QDir(shots).filePath(QFileInfo(pdf).fileName()));
            }
            const QList<QStringList> pages = pagesOf(pdf);
            if (sheet.size == QPageSize::A5) {
                EXPECT_GT(pages.size(), 1);
            }
            expectWholePieces(pages, pieces, wordsIn(w->CHART->FIRSTNAME + QLatin1Char(' ') + w->CHART->NAME),
                              MainOptions->FOOTER);
        }
    }
    tHtmlPanel::currentPrinter().setOutputFormat(QPrinter::NativeFormat);
    tHtmlPanel::currentPrinter().setPageOrientation(QPageLayout::Portrait);
}

// Edit, Copy all of every page with tables pastes into a spreadsheet as
// its tables: one line a row under the heading's columns, a cell's line
// breaks kept as "; " inside its field, nothing of the page lost ("Doe John
// <-> Doe Jane" was copied without its arrow); Ctrl+A and Ctrl+C give the same.
TEST_F(PaperAndClipboard, ACopiedTableIsOneLineARowInItsHeadingsColumns)
{
    const std::vector<Shown> windows = everyTextWindow();
    const std::set<WindowKind> readings{WindowKind::Analysis, WindowKind::TransitsAnalysis, WindowKind::PeriodAnalysis};
    for (const auto& [name, w] : windows) {
        SCOPED_TRACE(name);
        const QStringList lines = copiedLines(*w, name);
        w->HtmlPanel()->ensureLoaded();
        // Only the readings are all paragraphs.
        ASSERT_EQ(tablesOf(*w->HtmlPanel()->document()).empty(), readings.contains(*w->Kind()));
        if (readings.contains(*w->Kind()))
            continue;
        expectTablesAsRows(lines, *w->HtmlPanel()->document());
        QTest::keyClick(w->HtmlPanel(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w->HtmlPanel(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n")), lines);
        if (w->Kind() == WindowKind::Compare2) {
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
                return l.contains(QStringLiteral("Doe John <-> Doe Jane"))
                    || l.contains(QStringLiteral("Doe Jane <-> Doe John"));
            })) << lines.mid(0, 5).join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The copy of every page gives each heading and paragraph outside its
// tables a line of its own, the readings' many foremost.
TEST_F(PaperAndClipboard, ACopiedReadingHasEachHeadingAndParagraphOnItsOwnLine)
{
    const std::set<WindowKind> readings{WindowKind::Analysis, WindowKind::ReturnCompared, WindowKind::TransitsAnalysis,
                                        WindowKind::PeriodAnalysis};
    const std::vector<Shown> windows = everyTextWindow();
    for (const auto& [name, w] : windows) {
        SCOPED_TRACE(name);
        const QStringList lines = copiedLines(*w, name);
        w->HtmlPanel()->ensureLoaded();
        const int paragraphs = expectParagraphsAsLines(lines, *w->HtmlPanel()->document());
        if (readings.contains(*w->Kind())) {
            EXPECT_GT(paragraphs, 20);
        }
    }
    // The information window's Copy, whatever is selected.
    TExInfoDlg* information = informationWindow(*windows.front().window);
    ASSERT_NE(information, nullptr);
    test::click(*information, "CopyBrn");
    const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    EXPECT_GT(expectParagraphsAsLines(lines, *information->RichEdit()->document()), 5);
}

// Ctrl+End, then Ctrl+Home, pressed as the window system delivers them to
// window, take panel to the end of its page and back to its start; with
// click, after a click into the page first.
void expectEndAndHome(QWidget& window, tHtmlPanel& panel, bool click)
{
    if (click)
        QTest::mouseClick(panel.viewport(), Qt::LeftButton, {}, panel.viewport()->rect().center());
    const QScrollBar& bar = *panel.verticalScrollBar();
    QTest::keyClick(window.windowHandle(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(bar.value(), 0);
    EXPECT_EQ(bar.value(), bar.maximum());
    QTest::keyClick(window.windowHandle(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar.value(), 0);
}

void showActive(QWidget& window, QSize size)
{
    window.resize(size);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Ctrl+End and Ctrl+Home go to the end and the start of the page in every
// text window, before a click into the page and after one; and in the help
// beside a page and the help viewer, after a click into them.
TEST_F(PaperAndClipboard, CtrlEndAndCtrlHomeGoToThePagesEnds)
{
    const std::vector<Shown> windows = everyTextWindow();
    for (const auto& [name, w] : windows) {
        SCOPED_TRACE(name);
        showActive(*w, {700, 300});
        for (const bool click : {false, true}) {
            SCOPED_TRACE(click ? "after a click" : "before a click");
            expectEndAndHome(*w, *w->HtmlPanel(), click);
        }
        w->hide();
    }

    TAstroBaseWindow& natal = *windows.front().window;
    showActive(natal, {700, 300});
    natal.item("HelpWinItem")->trigger();
    tHtmlPanel& help = *natal.findChild<tHtmlPanel*>(QStringLiteral("HelpHtml"));
    ASSERT_TRUE(help.isVisible());
    expectEndAndHome(natal, help, true);

    TExInfoDlg* information = informationWindow(natal);
    ASSERT_NE(information, nullptr);
    showActive(*information, {400, 300});
    expectEndAndHome(*information, *information->RichEdit(), true);

    // Chart 2, Transits, Help: the viewer on top of the dialog, its page
    // in a large font to go on past the viewer's fixed size.
    MainOptions->SetFont(OptionFont{MainOptions->GetFont().name, 40, 0});
    bool viewed = false;
    dialogs.onExec = [&](QDialog& d) {
        if (auto* viewer = qobject_cast<Thelpdlg*>(&d)) {
            showActive(*viewer, {400, 200});
            expectEndAndHome(*viewer, *viewer->HelpHtml(), true);
            viewed = true;
            return 0;
        }
        test::showActive(d);
        test::click(d, "HelpBtn");
        return 0;
    };
    natal.item("TransitsItem")->trigger();
    EXPECT_TRUE(viewed);
}

}  // namespace
}  // namespace selvanta
