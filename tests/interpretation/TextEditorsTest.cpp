/*
 * Drives the analysis text editors through their widgets in a test ProgramEnv: the sections dialog
 * TAnalyseDlg with its export and import, the raw table editor TAnalysisTable, and the record
 * editor TAnaEditDlg. Each test writes its own rows in language 33 through the AnaTrans
 * transaction, then runs a dialog. env.dialogs.onExec hands the shown dialog to a script, and
 * stored() checks what a second attachment to the database file reads. Clicks, typing and list
 * choices go through QTest events, so the widgets' own signal handling runs. TearDown fails the
 * test for any message still recorded, so tests that expect messages clear them.
 */
#include "dialogs/StarFileDlg.h"
#include "interpretation/AnaEditDlg.h"
#include "interpretation/AnalyseDlg.h"
#include "interpretation/AnalysisTable.h"
#include "interpretation/HtmlTag.h"
#include "platform/DbGrid.h"
#include "platform/DbNavigator.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Options.h"
#include "support/GridTyping.h"
#include "support/PipeWatchdog.h"
#include "support/ProgramEnv.h"
#include "support/StoredRows.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>

#include <sys/stat.h>

namespace selvanta {
namespace {

using test::ProgramEnv;

// Language 33 is set in SetUp and used by insert and by stored()'s default query, so every row a
// test writes or reads is its own.
constexpr int32_t French = 33;  // no seeded texts: each test writes its own rows

using Key = std::tuple<int, int, int, int, int, int>;  // LANGUAGE, SECTION, TYP, PLANET1, PLANET2, ASPECT

// Records a failure naming the object when it is missing, but still returns nullptr to the caller.
template <class T>
T* child(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Near the left edge: a radio button takes clicks on its circle and text only.
void click(QWidget& w, const char* name)
{
    auto* b = child<QAbstractButton>(w, name);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Picks entry index of a drop-down list as a person does: open it, click the entry.
void choose(QComboBox* list, int index)
{
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QRect r = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    // An ASSERT inside a void helper only leaves this function; the calling test goes on after the
    // failure.
    ASSERT_EQ(list->currentIndex(), index);
}

// Replaces the memo's whole text: selectAll first, so the first key typed overwrites it. Each
// newline in text becomes a Return key press, which the editors store as <br>, as the expected
// "new<br>row" shows.
void type(QPlainTextEdit* memo, const QString& text)
{
    memo->setFocus();
    memo->selectAll();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, lines[i]);
    }
}

QStringList entries(const QComboBox* list)
{
    QStringList e;
    for (int i = 0; i < list->count(); ++i)
        e << list->itemText(i);
    return e;
}

// Each test gets a new ProgramEnv, and SetUp switches the options to language 33 before any dialog
// opens.
class TextEditors : public ::testing::Test {
protected:
    void SetUp() override { env.options().SetLanguage(French); }
    // Expected messages must be cleared before this runs, or each one is reported as a failure.
    void TearDown() override
    {
        for (const auto& m : env.messages.shown)
            ADD_FAILURE() << "message: " << m.text.toStdString();
    }

    // Commits after each row so the dialogs and stored() see it; the language can be overridden to
    // write another language's row.
    void insert(int section, int typ, int p1, int p2, int asp, const QString& text, int language = French)
    {
        ProgramEnv::exec(env.data().AnaTrans,
                         QStringLiteral("insert into ANALYSIS (LANGUAGE, SECTION, TYP, PLANET1, PLANET2, ASPECT, TEXT) "
                                        "values (?, ?, ?, ?, ?, ?, ?)"),
                         {language, section, typ, p1, p2, asp, text});
        env.data().AnaTrans.commit();
    }

    // What a second attachment to the file reads.
    std::map<Key, QString> stored(const QString& file = QStringLiteral("analysis.adb"),
                                  const QString& sql = QStringLiteral(
                                      "select LANGUAGE, SECTION, TYP, PLANET1, PLANET2, ASPECT, TEXT from ANALYSIS "
                                      "where LANGUAGE = 33")) const
    {
        test::StoredRows s(env.root.dbFile(file), sql);
        // Rows are keyed by the six key columns; if two rows had the same key, only the last text
        // read would be kept.
        std::map<Key, QString> rows;
        while (s.next())
            rows[{s.value(0).toInt(), s.value(1).toInt(), s.value(2).toInt(), s.value(3).toInt(), s.value(4).toInt(),
                  s.value(5).toInt()}] = s.value(6).toString();
        return rows;
    }

    // Runs the sections dialog; script gets it shown, and each nested dialog
    // goes to the handler of its kind.
    void runSections(const std::function<void(TAnalyseDlg&)>& script,
                     const std::function<void(TAnaEditDlg&)>& editor = {},
                     const std::function<void(TAnalysisTable&)>& raw = {})
    {
        // The two nested editors are checked first. A nested dialog with no handler given falls
        // through to the later checks and, unless it is a TAnalyseDlg, is reported by its class
        // name.
        env.dialogs.onExec = [&](QDialog& d) {
            d.show();
            if (auto* e = qobject_cast<TAnaEditDlg*>(&d); e && editor)
                editor(*e);
            else if (auto* t = qobject_cast<TAnalysisTable*>(&d); t && raw)
                raw(*t);
            else if (auto* s = qobject_cast<TAnalyseDlg*>(&d))
                script(*s);
            else
                ADD_FAILURE() << d.metaObject()->className();
            // The value handed back as the dialog's result is whatever the script's OK or close
            // left in result().
            return d.result();
        };
        TAnalyseDlg::ShowModal(nullptr);
    }

    // The record editor alone, on one section.
    void runEditor(int section, const std::function<void(TAnaEditDlg&)>& script)
    {
        env.dialogs.onExec = [&](QDialog& d) {
            d.show();
            // qobject_cast gives nullptr for any other dialog, so this suits only runs where the
            // record editor is the one dialog shown.
            script(*qobject_cast<TAnaEditDlg*>(&d));
            return d.result();
        };
        TAnaEditDlg::ShowModal(nullptr, section);
    }

    static QStringList sectionList(TAnalyseDlg& dlg)
    {
        auto* lb = child<QListWidget>(dlg, "SectionLB");
        QStringList names;
        for (int i = 0; i < lb->count(); ++i)
            names << lb->item(i)->text();
        return names;
    }

    QString tempFile(const QString& name) const { return env.root.path() + name; }

    ProgramEnv env;
};

// ---- sections dialog ----

TEST_F(TextEditors, SectionListShowsNamesUpToTheFirstGap)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, QString>> titles;  // section, title text
        QStringList list;
    };
    const QString sixty = QString(20, QLatin1Char('a')) + QString(20, QLatin1Char('b')) + QString(20, QLatin1Char('c'));
    // A row with an empty title shows "Put name in 0.0.0", a 60-character title is cut to its
    // first 40, section 3 has no title so section 4 is never listed, and "<>" always ends the
    // list.
    const Case cases[] = {
        {"no title rows", {}, {"<>"}},
        {"names, empty title, 40 characters, stop at the gap",
         {{0, "Natal<br>"}, {1, ""}, {2, sixty}, {4, "Beyond the gap"}},
         {"Natal", "Put name in 0.0.0", sixty.left(40), "<>"}},
        {"first line only", {{0, "<b>Two</b><br>lines<br>"}}, {"Two", "<>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The database lives for the whole test, so the previous case's rows are deleted first.
        ProgramEnv::exec(env.data().AnaTrans, QStringLiteral("delete from ANALYSIS where LANGUAGE = 33"));
        for (const auto& [section, text] : c.titles)
            insert(section, 0, 0, 0, 0, text);
        // A title in language 49 must not appear in the list.
        insert(0, 0, 0, 0, 0, QStringLiteral("another language"), 49);
        QStringList shown;
        runSections([&](TAnalyseDlg& dlg) {
            shown = sectionList(dlg);
            EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Analysis files"));
            EXPECT_EQ(child<QRadioButton>(dlg, "ModuleRG10")->text(), QStringLiteral("Lunar return compared"));
            click(dlg, "OkBtn");
        });
        EXPECT_EQ(shown, c.list);
    }
}

TEST_F(TextEditors, ChoosingASectionStoresItAndAStoredSectionBeyondTheListIsUsedAsItStands)
{
    insert(0, 0, 0, 0, 0, QStringLiteral("Natal<br>"));
    insert(1, 0, 0, 0, 0, QStringLiteral("Transits<br>"));
    insert(7, 1, 1, 5, 0, QStringLiteral("Only in seven<br>"));
    // Module 2's stored section is 7, which the list does not hold because sections 2 to 6 have no
    // title.
    env.options().SetAnalysisSection(2, 7);
    const QString exported = tempFile(QStringLiteral("seven"));
    env.dialogs.fileName = exported;
    runSections([&](TAnalyseDlg& dlg) {
        auto* lb = child<QListWidget>(dlg, "SectionLB");
        EXPECT_EQ(lb->currentRow(), 0);  // module 0, section 0
        click(dlg, "ModuleRG1");
        // A click on the second entry chooses section 1 for module 1, the choice that is read back
        // below.
        QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, lb->visualItemRect(lb->item(1)).center());
        EXPECT_EQ(dlg.SECTION, 1);
        click(dlg, "ModuleRG2");
        EXPECT_EQ(lb->currentRow(), -1);
        EXPECT_EQ(dlg.SECTION, 7);
        child<QAction>(dlg, "Export1")->trigger();
        click(dlg, "OkBtn");
    });
    EXPECT_EQ(env.options().GetAnalysisSection(1), 1);  // read back from the configuration file
    EXPECT_EQ(env.options().GetAnalysisSection(0), 0);
    // Export adds ".txt" to the name the file chooser gave.
    QFile f(exported + QStringLiteral(".txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each record is "#type.planet1.planet2.aspect", a blank, its text with each <br> as CR LF,
    // and then CR LF, so a text ending in <br> ends in two line ends.
    EXPECT_EQ(f.readAll(), QByteArray("#1.1.5.0 Only in seven\r\n\r\n"));
    EXPECT_TRUE(env.messages.shown.isEmpty());
}

// Export a section, import it into a new one: every key comes back, in the
// editor's language and the new section. "stored" means committed: another
// attachment reads the rows while the box says so and while the dialog is
// still open, and they survive its close.
TEST_F(TextEditors, ExportAndImportKeepEveryKey)
{
    // Type 0 is the section's title row; the braces, the markup and the empty type-6 text all have
    // to survive the round trip.
    const std::vector<std::tuple<int, int, int, int, QString>> rows = {
        {0, 0, 0, 0, "Natal<br>"}, {1, 1, 5, 0, "The Sun<br>in Leo"}, {3, 1, 2, 4, "a {b}"},
        {2, 3, 13, 0, "<font color=\"#FF0000\">red</font>"}, {6, 0, 0, 0, ""}};
    for (const auto& [typ, p1, p2, asp, text] : rows)
        insert(0, typ, p1, p2, asp, text);
    const QString file = tempFile(QStringLiteral("section0.txt"));
    env.dialogs.fileName = file;
    // Counts the committed rows each time a message box is asked, so the test sees what was
    // durable when the report came up.
    struct RowsWhenTold : ScriptedMessages {
        std::function<size_t()> count;
        std::vector<size_t> rows;
        MsgButton ask(QWidget* parent, const QString& caption, const QString& text, MsgIcon icon, unsigned buttons,
                      MsgButton defaultButton) override
        {
            rows.push_back(count());
            return ScriptedMessages::ask(parent, caption, text, icon, buttons, defaultButton);
        }
    } box;
    box.count = [this] { return stored().size(); };
    const ScopedMessages scoped(box);
    runSections([&](TAnalyseDlg& dlg) {
        child<QAction>(dlg, "Export1")->trigger();
        auto* lb = child<QListWidget>(dlg, "SectionLB");
        QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, lb->visualItemRect(lb->item(1)).center());  // "<>"
        EXPECT_EQ(dlg.SECTION, 1);
        child<QAction>(dlg, "Import1")->trigger();  // no title row yet: no question
        // The new section takes its name from the imported title row, so "Natal" is listed twice.
        EXPECT_EQ(sectionList(dlg), (QStringList{"Natal", "Natal", "<>"}));
        EXPECT_EQ(stored().size(), 2 * rows.size()) << "the dialog still open";
        click(dlg, "OkBtn");
    });
    ASSERT_EQ(box.shown.size(), 1);
    // Five texts are counted, the empty type-6 text included.
    EXPECT_EQ(box.shown[0].text, file + QStringLiteral(": 5 texts stored, 0 skipped."));
    EXPECT_EQ(box.rows, std::vector<size_t>{2 * rows.size()}) << "rows another attachment reads while the box is up";
    EXPECT_FALSE(env.data().AnaTrans.inTransaction());
    EXPECT_FALSE(env.data().AnaTable.Filtered());  // the text windows' lookups set their own filter
    const auto after = stored();
    for (const auto& [typ, p1, p2, asp, text] : rows) {
        SCOPED_TRACE(text.toStdString());
        ASSERT_TRUE(after.count({French, 1, typ, p1, p2, asp}));
        EXPECT_EQ(after.at({French, 1, typ, p1, p2, asp}),
                  QString(text).replace('{', '[').replace('}', ']') + QStringLiteral("<br>"));
    }
    EXPECT_EQ(after.size(), 2 * rows.size());
}

// A section that has a title asks first; the rows the database refuses are
// named once and the rest are stored; an older file reads as Windows-1252.
TEST_F(TextEditors, ImportAsksSkipsWhatCannotBeStoredAndReadsOlderFiles)
{
    insert(0, 0, 0, 0, 0, QStringLiteral("Natal<br>"));
    const QString file = tempFile(QStringLiteral("old.txt"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The 8,200-character record is the one the database refuses; the report names it by its
        // key, 1.1.6.0.
        f.write("#1.1.5.0 L'\xE9t\xE9\x85 il est n\xE9\xA0: voil\xE0\r\n#1.1.6.0 " + QByteArray(8200, 'x') + "\r\n\\3.1.4 <font color=$FF0000>r</font>\r\n");
    }
    env.dialogs.fileName = file;
    // Section 0 has a title, so each Import asks first: the first answer, Cancel, stops the import
    // before any file chooser opens, and the second, OK, lets it run.
    env.messages.answers = {mbCancel, mbOK};
    runSections([&](TAnalyseDlg& dlg) {
        child<QAction>(dlg, "Import1")->trigger();  // Cancel: nothing happens
        EXPECT_EQ(env.dialogs.choosers, 0);
        child<QAction>(dlg, "Import1")->trigger();
        click(dlg, "OkBtn");
    });
    // Two identical questions and one report.
    ASSERT_EQ(env.messages.shown.size(), 3);
    EXPECT_EQ(env.messages.shown[0].text, env.messages.shown[1].text);
    EXPECT_EQ(env.messages.shown[2].text,
              file + QStringLiteral(": 2 texts stored, 1 skipped. These could not be stored: 1.1.6.0."));
    const auto after = stored();
    EXPECT_EQ(after.size(), 3u);
    EXPECT_EQ(after.at({French, 0, 1, 1, 5, 0}),
              QString::fromUtf8("L'\xC3\xA9t\xC3\xA9\xE2\x80\xA6 il est n\xC3\xA9\xC2\xA0: voil\xC3\xA0<br>"));
    // The $ colour read from the file is stored as a quoted # value.
    EXPECT_EQ(after.at({French, 0, 3, 1, 2, 5}), QStringLiteral("<font color=\"#FF0000\">r</font><br>"));
    // Cleared so that TearDown does not report the expected messages.
    env.messages.shown.clear();
}

// Every import ends with what it stored and skipped, naming the first ten
// keys skipped; a file that is no text (UTF-16 without its mark) or whose
// text would have to be guessed (a line that is not UTF-8 in a file that
// holds UTF-8 elsewhere) is refused with its name, its first bad line and
// what shows it, and stores nothing. The wait
// cursor goes with the import, however it ends.
TEST_F(TextEditors, ImportSaysWhatItStoredAndRefusesWhatIsNoText)
{
    insert(0, 0, 0, 0, 0, QStringLiteral("Natal<br>"));
    struct Row {
        const char* name;
        QByteArray bytes;
        QString message;  // after the file's name
    };
    // One short row that stores, then 2,000 rows of 8,200 characters that are refused; the report
    // names the first ten keys and counts the other 1,990.
    QByteArray refusedRows = "#1.1.1.0 kept\r\n";
    for (int i = 0; i < 2000; ++i)
        refusedRows += "#2.1." + QByteArray::number(i) + ".0 " + QByteArray(8200, 'x') + "\r\n";
    // Written as raw UTF-16 code units without a byte-order mark, so each ASCII character comes
    // with a NUL byte.
    const QString utf16 = QStringLiteral("#0.0.0.0 replaced\r\n");
    const Row rows[] = {
        {"2,000 rows refused", refusedRows,
         QStringLiteral(": 1 texts stored, 2000 skipped. These could not be stored: 2.1.0.0, 2.1.1.0, 2.1.2.0, 2.1.3.0, "
                        "2.1.4.0, 2.1.5.0, 2.1.6.0, 2.1.7.0, 2.1.8.0, 2.1.9.0 and 1990 more.")},
        {"UTF-16 without its mark", QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2),
         QStringLiteral(" cannot be imported: line 1 holds NUL bytes: it looks like UTF-16 text without a byte-order "
                        "mark. Save it as UTF-8 and import it again.")},
        {"one stray byte in UTF-8",
         "#0.0.0.0 replaced\r\n#1.102.0.0 \xD0\x98\xD0\xB2\xFF\xD0\xB0\xD0\xBD \xE7\x8E\x8B \xF0\x9F\x98\x80 done\r\n",
         QStringLiteral(" cannot be imported: line 2 mixes UTF-8 characters with bytes that are not UTF-8. Save it as "
                        "UTF-8 and import it again.")},
        {"UTF-8 and Latin-1 mixed", "#0.0.0.0 replaced\r\n#1.1.5.0 caf\xC3\xA9 na\xEFve Z\xFCrich\r\n",
         QStringLiteral(" cannot be imported: line 2 mixes UTF-8 characters with bytes that are not UTF-8. Save it as "
                        "UTF-8 and import it again.")},
        {"an emoji cut in two after UTF-8", "#0.0.0.0 r\xC3\xA9sum\xC3\xA9\r\n#1.1.5.0 Hello \xF0\x9F done\r\n",
         QStringLiteral(" cannot be imported: line 2 is not valid UTF-8 text, yet line 1 holds UTF-8 characters: the "
                        "file mixes UTF-8 with other bytes. Save it as UTF-8 and import it again.")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString file = tempFile(QStringLiteral("import.txt"));
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(row.bytes);
        }
        env.dialogs.fileName = file;
        // Only the question about the titled section needs an answer; the report is the second
        // message.
        env.messages.answers = {mbOK};
        runSections([&](TAnalyseDlg& dlg) {
            child<QAction>(dlg, "Import1")->trigger();
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
            click(dlg, "OkBtn");
        });
        ASSERT_EQ(env.messages.shown.size(), 2);
        EXPECT_EQ(env.messages.shown[1].text, file + row.message);
        env.messages.shown.clear();
        EXPECT_EQ(stored().at({French, 0, 0, 0, 0, 0}), QStringLiteral("Natal<br>"));
    }
    EXPECT_EQ(stored().size(), 2u);  // the title and the one row kept

    // What is no file is refused at once, named: a named pipe used to hold
    // the program in open() until another process wrote to it (the watchdog
    // writes to it after a while, so such a fault fails and never hangs).
    const QString fifo = tempFile(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = tempFile(QStringLiteral("folder.txt"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString empty = tempFile(QStringLiteral("empty.txt"));
    // Opening for writing creates a zero-length file, and the temporary QFile closes it at the end
    // of the statement.
    ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));
    const struct {
        const char* name;
        QString file;
        QString message;
    } notFiles[] = {
        {"a named pipe", fifo, QStringLiteral("Cannot read %1: it is a named pipe (FIFO), not a file.").arg(fifo)},
        {"a device", QStringLiteral("/dev/null"), QStringLiteral("Cannot read /dev/null: it is a device, not a file.")},
        {"a folder", folder, QStringLiteral("Cannot read %1: it is a folder, not a file.").arg(folder)},
        {"an empty file", empty,
         empty + QStringLiteral(" cannot be imported: it holds no record header such as \"#1.2.0.0 text\".")},
    };
    for (const auto& row : notFiles) {
        SCOPED_TRACE(row.name);
        env.dialogs.fileName = row.file;
        env.messages.answers = {mbOK};
        // A new watchdog per row; stop() returning true is taken to mean that the import waited on
        // the pipe.
        test::PipeWatchdog watchdog(fifo);
        runSections([&](TAnalyseDlg& dlg) {
            child<QAction>(dlg, "Import1")->trigger();
            EXPECT_FALSE(watchdog.stop()) << "the import waited on the file";
            click(dlg, "OkBtn");
        });
        ASSERT_EQ(env.messages.shown.size(), 2);
        EXPECT_EQ(env.messages.shown[1].text, row.message);
        env.messages.shown.clear();
    }
    EXPECT_EQ(stored().size(), 2u);
}

// ---- section table editor ----

TEST_F(TextEditors, RawEditorCommitsHoweverClosedAndTheNextCommandStillWorks)
{
    insert(0, 0, 0, 0, 0, QStringLiteral("Natal<br>"));
    insert(0, 1, 1, 5, 0, QStringLiteral("Sun in Leo"));
    insert(1, 1, 1, 5, 0, QStringLiteral("other section"));
    const QString file = tempFile(QStringLiteral("after.txt"));
    env.dialogs.fileName = file;
    runSections(
        [&](TAnalyseDlg& dlg) {
            click(dlg, "Edit2btn");
            // Once the raw editor has returned, its table is closed and no transaction is open, so
            // the Export that follows starts fresh.
            EXPECT_FALSE(env.data().AnaTable.active());
            EXPECT_FALSE(env.data().AnaTrans.inTransaction());
            child<QAction>(dlg, "Export1")->trigger();
            click(dlg, "OkBtn");
        },
        {},
        [&](TAnalysisTable& raw) {
            auto* grid = child<fb::DbGrid>(raw, "DBGrid1");
            auto* memo = child<QPlainTextEdit>(raw, "DBMemo1");
            // Only section 0's two rows show, in all seven columns of the table.
            grid->model()->fetchMore({});
            EXPECT_EQ(grid->model()->rowCount(), 2);
            EXPECT_EQ(grid->model()->columnCount(), 7);
            // Row 1 is the Sun in Leo record; moving there loads its text into the memo.
            grid->setCurrentIndex(grid->model()->index(1, 0));
            EXPECT_EQ(memo->toPlainText(), QStringLiteral("Sun in Leo"));
            type(memo, QStringLiteral("Sun<br>in Leo"));
            raw.close();  // the close box
        });
    // The text typed before the close box is committed, though OK was never pressed.
    EXPECT_EQ(stored().at({French, 0, 1, 1, 5, 0}), QStringLiteral("Sun<br>in Leo"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Section 0 exports "Natal<br>" as two line ends and the typed <br> as one, within the text.
    EXPECT_EQ(f.readAll(), QByteArray("#0.0.0.0 Natal\r\n\r\n#1.1.5.0 Sun\r\nin Leo\r\n"));
    EXPECT_TRUE(env.messages.shown.isEmpty());
}

// An empty section: the new row gets what is typed into its cells and the memo.
TEST_F(TextEditors, RawEditorInsertsARowTypedIntoTheGrid)
{
    env.dialogs.onExec = [&](QDialog& d) {
        d.show();
        auto* grid = child<fb::DbGrid>(d, "DBGrid1");
        EXPECT_EQ(grid->model()->rowCount(), 0);
        // Section 4 has no rows, so Insert adds row 0, whose cells are filled below.
        QTest::mouseClick(child<fb::DbNavigator>(d, "DBNavigator1")->button(fb::DbNavigator::Insert), Qt::LeftButton);
        // The values go to LANGUAGE, SECTION, TYP, PLANET1, PLANET2 and ASPECT, in the order of
        // Key.
        const QStringList values = {"33", "4", "1", "2", "3", "0"};
        for (int column = 0; column < values.size(); ++column)  // what the cell editor hands the grid
            EXPECT_TRUE(grid->model()->setData(grid->model()->index(0, column), values[column]));
        type(child<QPlainTextEdit>(d, "DBMemo1"), QStringLiteral("typed"));
        click(d, "OkBtn");
        return d.result();
    };
    TAnalysisTable::ShowModal(nullptr, 4);
    EXPECT_EQ(stored(), (std::map<Key, QString>{{{French, 4, 1, 2, 3, 0}, QStringLiteral("typed")}}));
}

// ---- record editor ----

TEST_F(TextEditors, KeyListsFollowTheType)
{
    struct Case {
        const char* name;
        int typ, p1, p2, asp;
        int typeEntry;
        QString first1, first2;  // first entries of the two key lists, empty when the list is
        int p1Entry, p2Entry, aspEntry;
        bool aspectEnabled;
    };
    // Object lists start with the first planet name from the options, and house lists with object
    // 13's name.
    const QString sun = env.options().PlanetNames().value(0);
    const QString asc = env.options().GetPlanet(13).NAME;
    const Case cases[] = {
        {"objects in signs", 1, 1, 5, 0, 0, sun, "Aries", 0, 4, -1, false},
        {"objects in houses", 2, 2, 12, 0, 1, sun, asc, 1, 11, -1, false},
        {"aspects", 3, 1, 2, 4, 2, sun, sun, 0, 1, 3, true},
        {"an aspect beyond the list keeps the aspect shown before", 3, 1, 2, 15, 2, sun, sun, 0, 1, 3, true},
        {"cusps in signs", 4, 1, 3, 0, 3, asc, "Aries", 0, 2, -1, false},
        {"signs with signs", 5, 2, 3, 0, 4, "Aries", "Aries", 1, 2, -1, false},
        {"other texts", 6, 0, 0, 0, 5, "", "", -1, -1, -1, false},
        {"a type beyond the list keeps the type shown before", 9, 1, 1, 0, 5, "", "", -1, -1, -1, false},
        {"type 0", 0, 0, 0, 0, -1, "", "", -1, -1, -1, false},
    };
    // Inserted in this order, so Next shows them in this order.
    for (const Case& c : cases)
        insert(0, c.typ, c.p1, c.p2, c.asp, QStringLiteral("text %1").arg(c.name));
    runEditor(0, [&](TAnaEditDlg& ed) {
        auto* nav = child<fb::DbNavigator>(ed, "DBNavigator1");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(child<QPlainTextEdit>(ed, "Edit")->toPlainText(), QStringLiteral("text %1").arg(c.name));
            auto* type = child<QComboBox>(ed, "TypeCB");
            auto* l1 = child<QComboBox>(ed, "Planet1CB");
            auto* l2 = child<QComboBox>(ed, "Planet2CB");
            auto* asp = child<QComboBox>(ed, "AspectCB");
            EXPECT_EQ(type->currentIndex(), c.typeEntry);
            EXPECT_EQ(entries(l1).value(0), c.first1);
            EXPECT_EQ(entries(l2).value(0), c.first2);
            // Sign and house lists have 12 entries, object lists one per planet name, and the
            // lists of type 6 and type 0 are empty.
            EXPECT_EQ(l1->count(), c.first1.isEmpty() ? 0 : c.first1 == "Aries" || c.first1 == asc ? 12 : env.options().PlanetNames().size());
            EXPECT_EQ(l1->currentIndex(), c.p1Entry);
            EXPECT_EQ(l2->currentIndex(), c.p2Entry);
            EXPECT_EQ(asp->currentIndex(), c.aspEntry);
            EXPECT_EQ(asp->isEnabled(), c.aspectEnabled);
            // Next moves to the next row in the order the rows were inserted, which is the order
            // of the cases.
            QTest::mouseClick(nav->button(fb::DbNavigator::Next), Qt::LeftButton);
        }
        ed.close();
    });
}

// A double click makes the key grid editable.
TEST_F(TextEditors, KeySearchAndTypeChangeMoveToTheRowOfTheKey)
{
    insert(0, 1, 1, 5, 0, QStringLiteral("Sun in Leo"));
    insert(0, 3, 0, 0, 0, QStringLiteral("About aspects"));
    insert(0, 3, 1, 2, 4, QStringLiteral("Sun square Moon"));
    runEditor(0, [&](TAnaEditDlg& ed) {
        auto* memo = child<QPlainTextEdit>(ed, "Edit");
        ASSERT_EQ(memo->toPlainText(), QStringLiteral("Sun in Leo"));
        choose(child<QComboBox>(ed, "TypeCB"), 4);  // type 5: no title row, stays
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("Sun in Leo"));
        choose(child<QComboBox>(ed, "TypeCB"), 2);  // type 3: its title row
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("About aspects"));
        EXPECT_TRUE(child<QComboBox>(ed, "AspectCB")->isEnabled());
        choose(child<QComboBox>(ed, "Planet1CB"), 0);
        choose(child<QComboBox>(ed, "Planet2CB"), 1);
        choose(child<QComboBox>(ed, "AspectCB"), 3);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("Sun square Moon"));
        EXPECT_EQ(env.data().AnaTable.fieldByName(QStringLiteral("ASPECT")).asInteger(), 4);
        auto* keys = child<fb::DbGrid>(ed, "DBGrid1");
        EXPECT_EQ(keys->editTriggers(), QAbstractItemView::NoEditTriggers);
        // The cell of the current table row, so the clicks land on the row being shown.
        const QModelIndex cell = keys->model()->index(env.data().AnaTable.currentRow(), 0);
        keys->scrollTo(cell);
        const QPoint at = keys->visualRect(cell).center();
        QTest::mouseClick(keys->viewport(), Qt::LeftButton, {}, at);
        // A first click, followed by the double-click event at the same point, as a person's
        // double click delivers them.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, keys->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(keys->viewport(), &dbl);  // the second click of a double click
        EXPECT_NE(keys->editTriggers(), QAbstractItemView::NoEditTriggers);
        ed.close();
    });
}

TEST_F(TextEditors, InsertProposesTheNextKeyAndAcceptStoresTheText)
{
    struct Case {
        const char* name;
        int section;
        std::vector<Key> rows;
        Key proposed;
    };
    const Case cases[] = {
        {"after 1.1.5.0", 0, {{French, 0, 1, 1, 5, 0}}, {French, 0, 1, 1, 6, 0}},
        {"after 3.1.2.4", 2, {{French, 2, 3, 1, 2, 4}}, {French, 2, 3, 1, 2, 5}},
        {"an empty section", 5, {}, {French, 5, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows pile up across the cases, but each case works in its own section: 0, 2 or 5.
        for (const auto& [l, s, t, p1, p2, a] : c.rows)
            insert(s, t, p1, p2, a, QStringLiteral("old"));
        runEditor(c.section, [&](TAnaEditDlg& ed) {
            auto* grid = child<fb::DbGrid>(ed, "DBGrid1");
            EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
            QTest::mouseClick(child<fb::DbNavigator>(ed, "DBNavigator1")->button(fb::DbNavigator::Insert),
                              Qt::LeftButton);
            // Insert makes the key grid editable so the proposed key can be changed.
            EXPECT_NE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
            EXPECT_TRUE(child<QPlainTextEdit>(ed, "Edit")->toPlainText().isEmpty());
            type(child<QPlainTextEdit>(ed, "Edit"), QStringLiteral("new\nrow"));
            click(ed, "AcceptBtn");
            ed.close();
        });
        const auto after = stored();  // the editor's close made the rows durable
        ASSERT_TRUE(after.count(c.proposed));
        EXPECT_EQ(after.at(c.proposed), QStringLiteral("new<br>row"));
        for (const Key& k : c.rows)
            EXPECT_EQ(after.at(k), QStringLiteral("old"));
    }
}

// What is typed is stored when the row changes and on OK; the close box drops it.
TEST_F(TextEditors, TypedTextIsStoredOnAMoveAndOnOkButNotByTheCloseBox)
{
    insert(0, 1, 1, 1, 0, QStringLiteral("one"));
    insert(0, 1, 1, 2, 0, QStringLiteral("two"));
    insert(0, 1, 1, 3, 0, QStringLiteral("three"));
    runEditor(0, [&](TAnaEditDlg& ed) {
        auto* memo = child<QPlainTextEdit>(ed, "Edit");
        auto* nav = child<fb::DbNavigator>(ed, "DBNavigator1");
        type(memo, QStringLiteral("one\nchanged"));
        // Moving to the next row stores the first row's text, with the typed line break as <br>.
        QTest::mouseClick(nav->button(fb::DbNavigator::Next), Qt::LeftButton);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("two"));
        type(memo, QStringLiteral("two changed"));
        click(ed, "OkBtn");
    });
    // A second run on the last row, where the close box drops what was typed.
    runEditor(0, [&](TAnaEditDlg& ed) {
        QTest::mouseClick(child<fb::DbNavigator>(ed, "DBNavigator1")->button(fb::DbNavigator::Last), Qt::LeftButton);
        type(child<QPlainTextEdit>(ed, "Edit"), QStringLiteral("dropped"));
        ed.close();
    });
    const auto after = stored();
    EXPECT_EQ(after.at({French, 0, 1, 1, 1, 0}), QStringLiteral("one<br>changed"));
    EXPECT_EQ(after.at({French, 0, 1, 1, 2, 0}), QStringLiteral("two changed"));
    EXPECT_EQ(after.at({French, 0, 1, 1, 3, 0}), QStringLiteral("three"));
    // The handlers went with the editor: an edit now sets nothing by itself.
    TIBTable2& table = env.data().AnaTable;
    // Opened only if the editor left the table closed, so that edit has a row to work on.
    if (!table.active())
        table.open();
    table.edit();
    EXPECT_FALSE(table.modified());
    table.cancel();
}

TEST_F(TextEditors, FormattingAidsWrapTheSelection)
{
    insert(0, 1, 1, 1, 0, QString());
    // The tag is measured against this Serif 12 black font, the same reference that HtmlTagTest
    // uses.
    env.options().SetFont({QStringLiteral("Serif"), 12, 0});
    // Against that reference, the chosen font differs in face, colour and size, and size 20 maps
    // to 7.
    env.dialogs.fontAndColor = FontAndColor{QFont(QStringLiteral("DejaVu Sans Mono"), 20), QColor(Qt::red)};
    QString text;
    runEditor(0, [&](TAnaEditDlg& ed) {
        auto* memo = child<QPlainTextEdit>(ed, "Edit");
        const auto selectWord = [&](const QString& word) {
            QTextCursor c = memo->document()->find(word);
            memo->setTextCursor(c);
        };
        type(memo, QStringLiteral("bold italic font none"));
        selectWord(QStringLiteral("bold"));
        click(ed, "BoldBtn");
        selectWord(QStringLiteral("italic"));
        click(ed, "ItalicBtn");
        selectWord(QStringLiteral("font"));
        click(ed, "FontBtn");
        // With the selection cleared, the next two buttons have nothing to wrap.
        QTextCursor end = memo->textCursor();
        end.clearSelection();
        memo->setTextCursor(end);
        click(ed, "BoldBtn");   // nothing selected: nothing changes
        click(ed, "FontBtn");   // nor here
        memo->moveCursor(QTextCursor::End);
        // Entry 1 of ComboBox1 puts "[$N]" at the cursor, here at the end of the text.
        choose(child<QComboBox>(ed, "ComboBox1"), 1);
        text = memo->toPlainText();
        click(ed, "OkBtn");
    });
    const QString tagged = QStringLiteral("<font face=\"DejaVu Sans Mono\" color=\"#FF0000\" size=7>font</font>");
    EXPECT_EQ(text, QStringLiteral("<b>bold</b> <i>italic</i> ") + tagged + QStringLiteral(" none[$N]"));
    EXPECT_EQ(stored().at({French, 0, 1, 1, 1, 0}), text);

    // The viewer reads the tag: the whole face and the colour.
    QTextDocument doc;
    doc.setHtml(tagged);
    // The first fragment of the first block holds the word "font" with the format the tag gave it.
    const QTextCharFormat f = doc.begin().begin().fragment().charFormat();
    EXPECT_EQ(f.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(f.foreground().color(), QColor(Qt::red));
}

// Score edits are kept on OK and dropped by the close box; either way what
// was posted is committed with the editor's close.
TEST_F(TextEditors, ScoreGridIsKeptOnOkAndDroppedOtherwise)
{
    insert(0, 1, 1, 5, 0, QStringLiteral("Sun in Leo"));
    const auto scoreOf = [&](const QString& sql) {
        test::StoredRows s(env.root.dbFile(QStringLiteral("astro.adb")), sql);
        return s.next() ? s.value(0).toInt() : -999;
    };
    // The score rows live in astro.adb, not in the analysis file.
    const QString sql = QStringLiteral("select INTELLECT from VAL where SECTION=0 and TYP=1 and PLANET1=1 and PLANET2=5 and ASPECT=0");
    // -999 marks that no row matched.
    const int before = scoreOf(sql);
    ASSERT_NE(before, -999);
    // The close-box run comes first and leaves the score at before, so the OK run also starts from
    // before and ends at before + 7.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "close box");
        runEditor(0, [&](TAnaEditDlg& ed) {
            auto* grid = child<fb::DbGrid>(ed, "DBGrid2");
            EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString().isEmpty(), false);
            const QModelIndex cell = grid->currentIndex().siblingAtColumn(0);
            ASSERT_TRUE(cell.isValid());
            grid->scrollTo(cell);
            grid->setCurrentIndex(cell);
            // F2 opens the cell editor; Return hands the typed value to the grid.
            QTest::keyClick(grid, Qt::Key_F2);
            auto* editor = grid->viewport()->findChild<QLineEdit*>();
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            QTest::keyClicks(editor, QString::number(before + 7));
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();  // the grid takes the value on its next turn
            // The value is already in ValueTable before OK or the close box decides whether it is
            // kept.
            EXPECT_EQ(env.data().ValueTable.fieldByName(QStringLiteral("INTELLECT")).asInteger(), before + 7);
            if (ok)
                click(ed, "OkBtn");
            else
                ed.close();
        });
        EXPECT_EQ(scoreOf(sql), ok ? before + 7 : before);
    }
}

// The record editor ends the settings transaction's work without ending it:
// a stars editor open beside it keeps its rows and the magnitude typed into
// it, and commits it on its own OK.
TEST_F(TextEditors, ClosingTheRecordEditorKeepsAnOpenStarsEditorAndItsEdit)
{
    insert(0, 1, 1, 5, 0, QStringLiteral("Sun in Leo"));
    // QPointer becomes null once the dialog deletes itself, which is checked after its OK.
    QPointer<TStarFileDlg> stars = new TStarFileDlg(nullptr, EditorUse::DatabaseMenu);
    stars->show();
    TIBTable2& table = env.data().StarTable;
    ASSERT_TRUE(table.locate(QStringLiteral("NAME"), QVariant(QStringLiteral("Hamal"))));
    auto* grid = child<fb::DbGrid>(*stars, "DBGrid1");
    // Hamal's row is left in Edit state with a magnitude that has not been posted.
    test::editCell(grid, QStringLiteral("MAGNITUDE"), QStringLiteral("1.25"));
    ASSERT_EQ(table.state(), fb::DataSetState::Edit);

    runEditor(0, [&](TAnaEditDlg& ed) { click(ed, "OkBtn"); });
    ASSERT_TRUE(table.active());
    EXPECT_EQ(table.state(), fb::DataSetState::Edit);
    EXPECT_EQ(table.fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("Hamal"));
    EXPECT_DOUBLE_EQ(table.fieldByName(QStringLiteral("MAGNITUDE")).asFloat(), 1.25);
    EXPECT_GT(grid->model()->rowCount(), 1);

    click(*stars, "OkBtn");
    // Runs the deferred delete so that the closed stars dialog is actually gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(stars.isNull());
    // Read through a separate attachment to astro.adb, so the magnitude must have been committed
    // by the stars editor's OK.
    EXPECT_DOUBLE_EQ(test::storedValue(env.root.dbFile(QStringLiteral("astro.adb")),
                                       QStringLiteral("select MAGNITUDE from STARS where NAME = 'Hamal'"))
                         .toDouble(),
                     1.25);
}

}  // namespace
}  // namespace selvanta
