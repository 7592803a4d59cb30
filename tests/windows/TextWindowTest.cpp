#include "WindowFixture.h"

#include "dialogs/AboutBox.h"
#include "dialogs/HelpDlg.h"
#include "dialogs/HelpEdit.h"
#include "dialogs/HtmlPanel.h"
#include "dialogs/InfoDlg.h"
#include "platform/CommandGuard.h"
#include "support/ClickLink.h"
#include "support/PdfText.h"
#include "support/ProgramEnv.h"
#include "windows/NatalWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QFile>
#include <QGuiApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPrinter>
#include <QRegularExpression>
#include <QAbstractTextDocumentLayout>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace selvanta::test {
namespace {

TNatalWindow* openNatal(WindowEnv& env, tChart& chart, bool modified = false)
{
    return CreateNatalWindow(env.owner, TChartParm{&chart, nullptr}, modified);
}

// Closing a window goes through its close query; a closed window deletes
// itself once the event loop has run.
bool closeAndSettle(QWidget* w)
{
    const bool closed = w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closed;
}

TEST(TextWindow, CloseQueryOfAModifiedWindow)
{
    struct Row {
        const char* name;
        bool modified;
        MsgButton answer;
        bool closes;
        int posts;
        int questions;
        int32_t lastChart;
    };
    const Row rows[] = {
        {"unmodified closes silently", false, mbNone, true, 0, 0, 7},
        {"Cancel keeps it open", true, mbCancel, false, 0, 1, 7},
        // the question, "Overwrite saved chart?" (No: a new row), "Chart saved!"
        {"Yes saves into a new row and closes", true, mbYes, true, 1, 3, 100},
        {"No discards and closes", true, mbNo, true, 0, 1, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WindowEnv env;
        tChart chart;
        WindowEnv::fillChart(chart);
        chart.INDEX = 7;
        env.store.rows[7] = QStringLiteral("Doe");
        env.messages.answers = {row.answer, mbNo};  // No: do not overwrite row 7
        QPointer<TNatalWindow> w = openNatal(env, chart, row.modified);
        EXPECT_EQ(closeAndSettle(w), row.closes);
        EXPECT_EQ(w.isNull(), row.closes);
        EXPECT_EQ(env.options.lastChart, row.lastChart);  // recorded whatever the answer, after a save
        EXPECT_EQ(env.store.posts, row.posts);
        ASSERT_EQ(env.messages.shown.size(), row.questions);
        if (row.questions > 0) {
            EXPECT_EQ(env.messages.shown[0].text, QStringLiteral("*38"));
            EXPECT_EQ(env.messages.shown[0].caption, QStringLiteral("CHARTS, Natal chart : Doe Jane"));
            EXPECT_EQ(env.messages.shown[0].buttons, unsigned(mbYes | mbNo | mbCancel));
        }
        EXPECT_EQ(env.owner.ownedWindows().size(), row.closes ? 0 : 1);
    }
}

TEST(TextWindow, MainFormQueryStopsAtTheFirstRefusal)
{
    WindowEnv env;
    tChart chart;
    WindowEnv::fillChart(chart);
    openNatal(env, chart, false);
    openNatal(env, chart, true);
    openNatal(env, chart, true);
    env.messages.answers = {mbCancel};
    EXPECT_FALSE(QueryCloseNatalWindows(env.owner));
    EXPECT_EQ(env.messages.shown.size(), 1);  // the third window is not asked
    env.messages.answers = {mbNo, mbNo};
    EXPECT_TRUE(QueryCloseNatalWindows(env.owner));
    // The main form then ends the program: its windows go without a question.
    env.owner.destroyOwnedWindows();
    EXPECT_TRUE(env.owner.ownedWindows().isEmpty());
    EXPECT_EQ(env.messages.shown.size(), 3);
}

TEST(TextWindow, OwnerDestroysItsWindowsWithoutAsking)
{
    WindowEnv env;
    tChart chart;
    WindowEnv::fillChart(chart);
    QPointer<TNatalWindow> parent = openNatal(env, chart, true);
    QPointer<TNatalWindow> child = CreateNatalWindow(*parent, parent->CP, true);
    EXPECT_EQ(env.owner.ownedWindows().size(), 1);
    ASSERT_EQ(parent->ownedWindows().size(), 1);
    closeAndSettle(parent);  // asks about the parent only (answer: first button, Yes)
    EXPECT_TRUE(parent.isNull());
    EXPECT_TRUE(child.isNull());
    EXPECT_EQ(env.messages.shown.size(), 2);  // the parent's question and "Chart saved!"
}

TEST(TextWindow, SaveChartAppendsOrOverwrites)
{
    struct Row {
        const char* name;
        int32_t index;
        bool failLocate;
        MsgButton answer;
        int32_t indexAfter;
        size_t rows;
        bool asked;
    };
    const Row rows[] = {
        {"never saved: appended without a question", -1, false, mbNone, 100, 2, false},
        {"overwrite answered Yes", 7, false, mbYes, 7, 1, true},
        {"overwrite answered No: a second row", 7, false, mbNo, 100, 2, true},
        {"table error: a new row", 7, true, mbNone, 100, 2, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WindowEnv env;
        env.store.rows[7] = QStringLiteral("old");
        tChart chart;
        WindowEnv::fillChart(chart);
        chart.INDEX = row.index;
        TNatalWindow* w = openNatal(env, chart, true);
        env.store.failLocate = row.failLocate;  // the error is dropped; the chart goes into a new row
        env.messages.answers = {row.answer, mbYes};
        EXPECT_NO_THROW(w->FileSaveItemClick());
        EXPECT_EQ(w->CHART->INDEX, row.indexAfter);
        EXPECT_EQ(env.store.rows.size(), row.rows);
        EXPECT_FALSE(w->MODIFIED());
        EXPECT_EQ(env.messages.beeps, 2);
        EXPECT_EQ(env.messages.shown.last().text, QStringLiteral("Chart saved!"));
        EXPECT_EQ(env.messages.shown.first().text == QStringLiteral("Overwrite saved chart?"), row.asked);
        EXPECT_EQ(chart.INDEX, row.index);  // the caller's chart is untouched
    }
}

TEST(TextWindow, MouseEnterLeavesTheHelpPanelAlone)
{
    WindowEnv env;
    tChart chart;
    WindowEnv::fillChart(chart);
    TNatalWindow* w = openNatal(env, chart);
    QWidget* panel = w->findChild<QWidget*>(QStringLiteral("HelpPanel"));
    ASSERT_TRUE(panel->isHidden());
    for (int i = 0; i < 3; ++i) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(w, &enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w, &leave);
    }
    EXPECT_TRUE(panel->isHidden());
}

TEST(TextWindow, HelpPanelShowsTheWindowsHelpPageWithEnglishFallback)
{
    WindowEnv env;
    env.options.language = 49;
    env.store.help[{1, 404}] = QStringLiteral("<p>English natal help</p>");
    tChart chart;
    WindowEnv::fillChart(chart);
    TNatalWindow* w = openNatal(env, chart);
    QWidget* panel = w->findChild<QWidget*>(QStringLiteral("HelpPanel"));
    w->findChild<QAbstractButton*>(QStringLiteral("HelpBtn"))->click();
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(w->HelpHtml()->Document().contains(QStringLiteral("<p>English natal help</p>")));
    env.store.help[{49, 404}] = QStringLiteral("<p>Deutsch</p>");
    w->HelpBtnClick();  // hides; a visible panel keeps its page
    EXPECT_TRUE(panel->isHidden());
    w->HelpBtnClick();
    EXPECT_TRUE(w->HelpHtml()->Document().contains(QStringLiteral("<p>Deutsch</p>")));
}

// A link in the help panel opens the help viewer on its page, owned by the
// window; a target that is not a number raises the conversion error.
TEST(TextWindow, HelpLinkMustBeANumber)
{
    ProgramEnv program;  // the viewer reads the program's data and options
    struct Row {
        const char* name;
        QString href;
        int32_t opens;  // -1: the conversion error, no viewer
    };
    const Row rows[] = {
        {"hash and number", QStringLiteral("#12"), 12},
        {"plain number", QStringLiteral("12"), 12},
        {"not a number", QStringLiteral("#abc"), -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WindowEnv env;
        env.store.help[{1, 404}] = QStringLiteral("<p><a href=\"%1\">more</a></p>").arg(row.href);
        tChart chart;
        WindowEnv::fillChart(chart);
        TNatalWindow* w = openNatal(env, chart);
        w->show();
        w->findChild<QAbstractButton*>(QStringLiteral("HelpBtn"))->click();
        QList<std::pair<int32_t, QObject*>> viewers;
        env.dialogs.onExec = [&](QDialog& d) {
            if (auto* viewer = qobject_cast<Thelpdlg*>(&d))
                viewers.append({viewer->HelpContext(), viewer->parent()});
            return 0;
        };
        ASSERT_TRUE(clickLink(*w->HelpHtml(), row.href));
        if (row.opens < 0) {
            EXPECT_TRUE(viewers.isEmpty());
            ASSERT_EQ(env.messages.shown.size(), 1);
            EXPECT_EQ(env.messages.shown[0].text, QStringLiteral("\"abc\" is not a valid integer value"));
        } else {
            ASSERT_EQ(viewers.size(), 1);
            EXPECT_EQ(viewers[0].first, row.opens);
            EXPECT_EQ(viewers[0].second, w);
            EXPECT_TRUE(env.messages.shown.isEmpty());
        }
    }
}

// Help1 opens the viewer on page 0, the about item the about box and the
// analysis files their dialog, owned by the window; the help editor belongs to the window's owner.
TEST(TextWindow, HelpMenuOpensTheViewerTheEditorAndTheAboutBox)
{
    ProgramEnv program;
    struct Row {
        const char* name;
        const char* item;
        const char* kind;
        bool ownedWindow;  // the window is owned by another window, not by the main form
        int context;
    };
    const Row rows[] = {
        {"help viewer", "Help1", "selvanta::Thelpdlg", false, 0},
        {"about box", "SelvantaWindows", "selvanta::TAboutBox", false, -1},
        {"help editor of a main-form window", "HelpItem", "selvanta::THelpEdit", false, -1},
        {"help editor of an owned window", "HelpItem", "selvanta::THelpEdit", true, -1},
        {"analysis files", "Analysisfiles1", "selvanta::TAnalyseDlg", false, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WindowEnv env;
        tChart chart;
        WindowEnv::fillChart(chart);
        TNatalWindow* first = openNatal(env, chart);
        TNatalWindow* w = row.ownedWindow ? makeWindow<TNatalWindow>(first, first->CP) : first;
        QStringList kinds;
        QObject* parent = nullptr;
        int context = -1;
        env.dialogs.onExec = [&](QDialog& d) {
            kinds << QString::fromLatin1(d.metaObject()->className());
            parent = d.parent();
            if (auto* viewer = qobject_cast<Thelpdlg*>(&d))
                context = viewer->HelpContext();
            d.accept();
            return 1;
        };
        w->item(row.item)->trigger();
        EXPECT_EQ(kinds, QStringList{QString::fromLatin1(row.kind)});
        QWidget* expectedOwner = w;
        if (row.item == std::string("HelpItem"))
            expectedOwner = row.ownedWindow ? first : nullptr;
        EXPECT_EQ(parent, expectedOwner);
        EXPECT_EQ(context, row.context);
        EXPECT_TRUE(env.messages.shown.isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w->findChildren<QDialog*>().isEmpty());
    }
}

// A command whose window kind is not installed (the text windows alone, no
// graphic windows) says so once and changes nothing: no window, no option,
// no row, no second chart.
TEST(TextWindow, CommandsOfUninstalledWindowKindsSaySoAndChangeNothing)
{
    const char* items[] = {
        "Clock1", "Linegraph1", "LinegraphBtn",
    };
    for (const char* name : items) {
        SCOPED_TRACE(name);
        WindowEnv env;
        env.options.defaultGraphic = 3;
        tChart chart;
        WindowEnv::fillChart(chart);
        TNatalWindow* w = openNatal(env, chart);
        const QString page = w->CONTENT.TEXT;
        if (auto* button = w->findChild<QAbstractButton*>(QLatin1String(name)))
            button->click();
        else if (auto* a = w->findChild<QAction*>(QLatin1String(name)))
            a->trigger();
        else
            FAIL() << "no such component";
        ASSERT_EQ(env.messages.shown.size(), 1);
        EXPECT_EQ(env.messages.shown[0].text, QStringLiteral("This command is not available yet."));
        EXPECT_EQ(env.messages.shown[0].icon, MsgIcon::Information);
        EXPECT_EQ(env.owner.ownedWindows().size(), 1);
        EXPECT_TRUE(w->ownedWindows().isEmpty());
        EXPECT_EQ(w->CHART2, nullptr);
        EXPECT_EQ(env.options.defaultGraphic, 3);
        EXPECT_FALSE(w->item("Daisywheel01")->isChecked());
        EXPECT_EQ(env.store.posts, 0);
        EXPECT_EQ(env.dialogs.execs, 0);
        EXPECT_EQ(w->CONTENT.TEXT, page);
    }
}

// A middle click opens the information box at the click; a text window
// shows its chart there, the bare frame its caption. The context menu's
// Info opens it at the mouse cursor.
TEST(TextWindow, MiddleClickOpensTheInformationBoxAtTheClick)
{
    ProgramEnv program;  // the box's button texts
    struct Row {
        const char* name;
        bool textWindow;
        const char* trigger;  // nullptr: a middle click at (20, 20)
    };
    const Row rows[] = {
        {"frame", false, nullptr},
        {"text window", true, nullptr},
        {"text window, context menu", true, "InfoPopup2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WindowEnv env;
        tChart chart;
        WindowEnv::fillChart(chart);
        chart.STATE = 5;  // named by the atlas, never shown as its number
        TBaseForm* w = row.textWindow ? openNatal(env, chart)
                                      : makeWindow<TBaseForm>(&env.owner, TChartParm{&chart, nullptr});
        w->show();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_TRUE(w->findChildren<TInfoDlg*>().isEmpty());
        QPoint at = w->mapToGlobal(QPoint(20, 20));
        if (row.trigger) {
            at = QCursor::pos();
            w->findChild<QAction*>(QLatin1String(row.trigger))->trigger();
        } else {
            QTest::mouseClick(w, Qt::MiddleButton, {}, QPoint(20, 20));
        }
        const auto boxes = w->findChildren<TInfoDlg*>();
        ASSERT_EQ(boxes.size(), 1);
        TInfoDlg* box = boxes[0];
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->pos(), at);
        EXPECT_FALSE(box->findChild<QPushButton*>(QStringLiteral("InfoBtn"))->isVisible());
        const QString text = box->findChild<QLabel*>(QStringLiteral("Label1"))->text();
        if (row.textWindow) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Doe"));
            EXPECT_EQ(text, QStringLiteral("Paris State33-5\nCountry33\n Thursday 15 March 1990 14:05\n*54 48.51 *55 -2.21"));
        } else {
            EXPECT_EQ(box->windowTitle(), w->windowTitle());
            EXPECT_EQ(text, QString());
        }
        EXPECT_TRUE(env.messages.shown.isEmpty());
    }
}

TEST(TextWindow, ChartOnNewChartOpensASiblingNatalWindow)
{
    WindowEnv env;
    tChart chart;
    WindowEnv::fillChart(chart);
    TNatalWindow* w = openNatal(env, chart, true);
    w->item("NewChartItem")->trigger();
    ASSERT_EQ(env.owner.ownedWindows().size(), 2);
    auto* sibling = qobject_cast<TNatalWindow*>(env.owner.ownedWindows().last());
    ASSERT_NE(sibling, nullptr);
    EXPECT_FALSE(sibling->MODIFIED());
    EXPECT_NE(sibling->CHART, w->CHART);
    EXPECT_EQ(sibling->CONTENT.TEXT, w->CONTENT.TEXT);
}

TEST(TextWindow, ZoomStaysWithinSixToSixtyAndShowsThePageAgain)
{
    struct Row {
        const char* name;
        int size;
        bool in;
        int expected;
    };
    const Row rows[] = {{"in", 12, true, 13}, {"in at 60", 60, true, 60}, {"out", 12, false, 11}, {"out at 6", 6, false, 6}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WindowEnv env;
        tChart chart;
        WindowEnv::fillChart(chart);
        TNatalWindow* w = openNatal(env, chart);
        env.options.font.size = row.size;
        w->HtmlPanel()->clear();
        w->item(row.in ? "ZoomInItem" : "ZoomOutItem")->trigger();
        EXPECT_EQ(env.options.font.size, row.expected);
        EXPECT_TRUE(w->HtmlPanel()->Document().contains(QStringLiteral("font-size:%1px;").arg(row.expected)));
        EXPECT_FALSE(w->HtmlPanel()->toPlainText().isEmpty());
    }
}

// A table cell may wrap between words only: "in", "Sagittarius" or "20°40'"
// split over two lines is easily misread.
TEST(TextWindow, TableCellsWrapOnlyBetweenWords)
{
    auto partOfWord = [](QChar c) { return c.isLetterOrNumber() || c == QChar(0x00B0) || c == QLatin1Char('\''); };
    for (const int zoom : {6, 12, 30, 60}) {
        SCOPED_TRACE(zoom);
        WindowEnv env;
        env.options.display[0] = {QStringLiteral("header"), QStringLiteral("planets"), QStringLiteral("planetsext"),
                                  QStringLiteral("planethouse")};
        env.options.font.size = zoom - 1;
        tChart chart;
        WindowEnv::fillChart(chart);
        TNatalWindow* w = openNatal(env, chart);
        w->resize(640, 480);
        w->item("ZoomInItem")->trigger();
        ASSERT_EQ(env.options.font.size, zoom);
        QTextDocument* doc = w->HtmlPanel()->document();
        doc->documentLayout()->documentSize();  // lays the whole page out
        int cells = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            if (!QTextCursor(b).currentTable())
                continue;
            ++cells;
            const QString text = b.text();
            const QTextLayout* layout = b.layout();
            for (int i = 0; i + 1 < layout->lineCount(); ++i) {
                const int at = layout->lineAt(i).textStart() + layout->lineAt(i).textLength();
                EXPECT_FALSE(at > 0 && at < text.size() && partOfWord(text[at - 1]) && partOfWord(text[at]))
                    << "\"" << text.toStdString() << "\" broken after \"" << text.left(at).toStdString() << "\"";
            }
        }
        EXPECT_GT(cells, 50);
    }
}

TEST(TextWindow, ExportWritesTheBodyAsBuiltAndCopyAllGivesPlainText)
{
    WindowEnv env;
    QTemporaryDir dir;
    env.dialogs.fileName = dir.filePath(QStringLiteral("page"));
    tChart chart;
    WindowEnv::fillChart(chart);
    TNatalWindow* w = openNatal(env, chart);
    w->item("FileExportFile")->trigger();
    QFile file(dir.filePath(QStringLiteral("page.html")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), w->CONTENT.TEXT.toUtf8());

    w->item("CopyallItem")->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    // As the page shows it: HTML's run of two blanks is one.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Doe Jane test *51 *37\r\nParis Country33"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('<')));
}

// A separator in the chart's name would point the suggested file into
// another folder, and a NUL (a name stored by an older version) would cut
// the file's name: the suggestion drops them and every control character.
TEST(TextWindow, ExportSuggestsTheNameWithoutSeparators)
{
    WindowEnv env;
    tChart chart;
    WindowEnv::fillChart(chart);
    const QString name = QStringLiteral("../Doe/Smith\\Jr") + QChar(0) + QStringLiteral("\t2\x7F");
    chart.NAME = name;
    TNatalWindow* w = openNatal(env, chart);
    w->findChild<QAction*>(QStringLiteral("SaveItem2"))->trigger();  // the context menu's Save to file
    EXPECT_EQ(env.dialogs.suggested, QStringLiteral("..DoeSmithJr2"));
    EXPECT_EQ(w->CHART->NAME, name);
}

// The printed body reads like the screen: its words are about as tall as the
// header's (the header is the first word on the page, the body's name line follows).
TEST(TextWindow, PrintWindowPrintsThePageWithHeaderAndFooter)
{
    WindowEnv env;
    env.options.header = true;
    env.options.footer = QStringLiteral("foot");
    QTemporaryDir dir;
    QPrinter& printer = tHtmlPanel::currentPrinter();
    const QPrinter::OutputFormat format = printer.outputFormat();
    const QString fileName = printer.outputFileName();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("natal.pdf")));
    tChart chart;
    WindowEnv::fillChart(chart);
    TNatalWindow* w = openNatal(env, chart);
    w->findChild<QAbstractButton*>(QStringLiteral("PrintBtn"))->click();
    EXPECT_TRUE(env.messages.shown.isEmpty());
    printer.setOutputFileName(fileName);
    printer.setOutputFormat(format);

    const QList<PdfWord> words = pdfWords(dir.filePath(QStringLiteral("natal.pdf")));
    ASSERT_GE(words.size(), 4);
    EXPECT_EQ(words[0].text, QStringLiteral("Jane"));  // the header
    const auto body = std::find_if(words.begin(), words.end(),
                                   [](const PdfWord& p) { return p.text == QStringLiteral("Country33"); });
    ASSERT_NE(body, words.end());
    const double ratio = body->height / words[0].height;
    EXPECT_GT(ratio, 0.6) << "body " << body->height << " pt, header " << words[0].height << " pt";
    EXPECT_LT(ratio, 1.8) << "body " << body->height << " pt, header " << words[0].height << " pt";
    EXPECT_TRUE(std::any_of(words.begin(), words.end(), [](const PdfWord& p) { return p.text == QStringLiteral("foot"); }));
}

// File, Printer setup works on the printer the text windows print on: a PDF
// file chosen there takes the next Print, laid out inside the stored margins.
TEST(TextWindow, PrinterSetupChoosesWhereTheNextPrintGoes)
{
    WindowEnv env;
    env.options.header = true;
    env.options.footer = QStringLiteral("foot");
    env.options.margins = QMargins(3000, 2500, 2000, 2200);  // hundredths of a millimetre
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("chosen.pdf"));
    QPrinter& printer = tHtmlPanel::currentPrinter();
    const QPrinter::OutputFormat format = printer.outputFormat();
    const QString fileName = printer.outputFileName();
    env.dialogs.onPrinterSetup = [&pdf](QPrinter& chosen) {
        chosen.setOutputFormat(QPrinter::PdfFormat);
        chosen.setOutputFileName(pdf);
        return true;
    };
    tChart chart;
    WindowEnv::fillChart(chart);
    TNatalWindow* w = openNatal(env, chart);
    w->item("Printersetup1")->trigger();
    EXPECT_EQ(env.dialogs.choosers, 1);
    EXPECT_FALSE(QFile::exists(pdf));
    w->item("PrintWindowItem")->trigger();
    EXPECT_TRUE(env.messages.shown.isEmpty());
    printer.setOutputFileName(fileName);
    printer.setOutputFormat(format);
    if (const QString shots = qEnvironmentVariable("SELVANTA_SHOTS"); !shots.isEmpty())
        QFile::copy(pdf, QDir(shots).filePath(QStringLiteral("printed-margins.pdf")));  // for a person to look at

    const PdfPage page = pdfPage(pdf);
    const QList<PdfWord> words = pdfWords(pdf);
    ASSERT_GE(words.size(), 4);
    constexpr double pointsPerMm = 72.0 / 25.4;
    const PdfWord& header = words[0];
    EXPECT_EQ(header.text, QStringLiteral("Jane"));
    EXPECT_NEAR(header.left, 30.0 * pointsPerMm, 1.0);
    EXPECT_LT(header.bottom, 25.0 * pointsPerMm);
    double bodyTop = page.height;
    for (const PdfWord& word : words) {
        if (word.page != 0 || word.top <= header.bottom || word.text == QLatin1String("foot"))
            continue;
        bodyTop = std::min(bodyTop, word.top);
        EXPECT_GE(word.left, 30.0 * pointsPerMm - 0.5) << word.text.toStdString();
        EXPECT_LE(word.right, page.width - 20.0 * pointsPerMm + 0.5) << word.text.toStdString();
    }
    EXPECT_GE(bodyTop, 25.0 * pointsPerMm);
    EXPECT_LT(bodyTop, 25.0 * pointsPerMm + 30);
}

// A print on a machine without a printer fails with a message and leaves
// the printer as it was: the printer set-up then chooses a PDF file, and the
// next print of each kind writes it (Qt's printer, once begun with nowhere to
// print to, refused every later setting until a restart).
TEST(TextWindow, AFailedPrintLeavesThePrinterForTheSetUp)
{
    struct Row {
        const char* name;
        const char* command;
    };
    for (const Row row : {Row{"page", "PrintWindowItem"}, Row{"chart and aspects in one job", "PrintChartAspects"}}) {
        SCOPED_TRACE(row.name);
        WindowEnv env;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("after-failure.pdf"));
        QPrinter& printer = tHtmlPanel::currentPrinter();
        const QPrinter::OutputFormat format = printer.outputFormat();
        const QString fileName = printer.outputFileName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString());  // what a machine without a printer offers
        tChart chart;
        WindowEnv::fillChart(chart);
        TNatalWindow* w = openNatal(env, chart);
        w->item(row.command)->trigger();
        ASSERT_EQ(env.messages.shown.size(), 1);
        EXPECT_EQ(env.messages.shown[0].text, QStringLiteral("The printer cannot be used"));

        env.dialogs.onPrinterSetup = [&pdf](QPrinter& chosen) {
            chosen.setOutputFormat(QPrinter::PdfFormat);
            chosen.setOutputFileName(pdf);
            return true;
        };
        w->item("Printersetup1")->trigger();
        EXPECT_EQ(printer.outputFileName(), pdf);
        w->item(row.command)->trigger();
        EXPECT_EQ(env.messages.shown.size(), 1) << env.messages.shown.last().text.toStdString();
        printer.setOutputFileName(fileName);
        printer.setOutputFormat(format);
        EXPECT_FALSE(pdfWords(pdf).isEmpty());
    }
}

// The first-run flow runs at every activation while no birthplace is set.
TEST(TextWindow, FirstRunFlowRunsWhileNoBirthplaceIsSet)
{
    WindowEnv env;
    int runs = 0;
    TBaseForm::FirstRunFlow() = [&runs](TBaseForm&) { ++runs; };
    tChart chart;
    WindowEnv::fillChart(chart);
    TNatalWindow* w = openNatal(env, chart);
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w, &activation);
    EXPECT_EQ(runs, 0);
    env.options.birthPlace.clear();
    QCoreApplication::sendEvent(w, &activation);
    QCoreApplication::sendEvent(w, &activation);
    EXPECT_EQ(runs, 2);
    TBaseForm::FirstRunFlow() = nullptr;
}

TEST(TextWindow, QuitClosesTheMainForm)
{
    WindowEnv env;
    FixtureMainForm mainForm;
    MainFormAccess::install(&mainForm);
    tChart chart;
    WindowEnv::fillChart(chart);
    TNatalWindow* w = openNatal(env, chart);
    w->item("Quit1")->trigger();
    EXPECT_EQ(mainForm.closes, 1);
    MainFormAccess::install(nullptr);
}

}  // namespace
}  // namespace selvanta::test
