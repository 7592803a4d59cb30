/*
 * Tests the help-text editor THelpEdit, which shows the HELP rows of the options' language in a
 * grid with a memo for the current row's text. The fixture seeds four rows, two of them in
 * language 33, and makes 33 the options' language; storedRows reads the file through a second
 * attachment, so it sees what was stored and not the editor's open state. Each test drives the
 * editor inside the dialog service's onExec by typing and clicking, then checks the stored rows
 * and that the table and its transaction were closed after ShowModal returns.
 */
#include "dialogs/HelpDlg.h"
#include "dialogs/HelpEdit.h"
#include "dialogs/HtmlPanel.h"
#include "platform/DbGrid.h"
#include "storage/Data.h"
#include "storage/Options.h"
#include "support/ProgramEnv.h"
#include "support/StoredRows.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace selvanta {
namespace {

using test::ProgramEnv;

class HelpEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Page 7001 in languages 33, 1 and 49 and page 7002 in 33, so the editor should list
        // exactly two rows and leave the other two untouched.
        for (const auto& [idx, language, text] : {std::tuple{7001, 33, "fr a"}, std::tuple{7002, 33, "fr b"},
                                                  std::tuple{7001, 1, "en a"}, std::tuple{7001, 49, "de a"}})
            ProgramEnv::exec(env.data().HelpTrans,
                             QStringLiteral("insert into HELP (IDX, LANGUAGE, TEXT) values (?, ?, ?)"),
                             {idx, language, QString::fromLatin1(text)});
        // Committed so both the editor and the second attachment read these rows.
        env.data().HelpTrans.commit();
        env.options().SetLanguage(33);
    }

    // Every HELP row as a second attachment to the file reads it: (idx, language) -> text.
    std::map<std::pair<int, int>, QString> storedRows() const
    {
        test::StoredRows s(env.root.dbFile(QStringLiteral("language.adb")),
                           QStringLiteral("select IDX, LANGUAGE, TEXT from HELP"));
        std::map<std::pair<int, int>, QString> rows;
        while (s.next())
            rows[{s.value(0).toInt(), s.value(1).toInt()}] = s.value(2).toString();
        return rows;
    }

    static void type(QPlainTextEdit* memo, const QString& text)
    {
        // Selecting everything first makes the typing replace the memo's whole text.
        memo->selectAll();
        QTest::keyClicks(memo, text);
    }

    ProgramEnv env;
};

TEST_F(HelpEditor, EditsOnlyTheOptionsLanguageAndItsEditsSurviveAReopen)
{
    // Snapshot taken before editing, so the check below also proves that the rows in other
    // languages stay unchanged.
    const auto before = storedRows();
    env.dialogs.onExec = [&](QDialog& d) {
        auto* editor = qobject_cast<THelpEdit*>(&d);
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return 0;
        editor->show();
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Analysis files"));  // text 168
        auto* grid = editor->findChild<fb::DbGrid*>(QStringLiteral("DBGrid1"));
        auto* memo = editor->findChild<QPlainTextEdit*>(QStringLiteral("DBMemo1"));
        // Makes the model load its rows before rowCount is checked.
        grid->model()->fetchMore({});
        EXPECT_EQ(grid->model()->rowCount(), 2);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("fr a"));
        type(memo, QStringLiteral("page une"));
        grid->setCurrentIndex(grid->model()->index(1, 0));  // moving on posts the first row
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("fr b"));
        type(memo, QStringLiteral("page deux"));  // left in the memo: OK keeps it too
        QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
        // Returned as the exec result, standing for an accepted dialog.
        return 1;
    };
    THelpEdit::ShowModal(nullptr);
    EXPECT_EQ(env.dialogs.execs, 1);
    // After OK, the help table is closed and no transaction remains open on the language file.
    EXPECT_FALSE(env.data().HelpTable.active());
    EXPECT_FALSE(env.data().HelpTrans.inTransaction());

    auto expected = before;
    expected[{7001, 33}] = QStringLiteral("page une");
    expected[{7002, 33}] = QStringLiteral("page deux");
    EXPECT_EQ(storedRows(), expected);
}

// The viewer reads pages in a transaction of its own: Help inside the editor
// leaves the row being edited in edit, with what was typed.
TEST_F(HelpEditor, HelpInsideTheEditorLeavesItsEditedRowInEdit)
{
    int viewers = 0;
    env.dialogs.onExec = [&](QDialog& d) {
        if (auto* viewer = qobject_cast<Thelpdlg*>(&d)) {
            ++viewers;
            EXPECT_EQ(viewer->HelpContext(), 0);
            EXPECT_TRUE(viewer->HelpHtml()->toPlainText().startsWith(QStringLiteral("Selvanta help")));
            return 0;
        }
        auto* editor = qobject_cast<THelpEdit*>(&d);
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return 0;
        editor->show();
        auto* memo = editor->findChild<QPlainTextEdit*>(QStringLiteral("DBMemo1"));
        type(memo, QStringLiteral("typed"));
        // Typing alone puts the table into Edit; Help must leave both that state and the memo's
        // text as they were.
        EXPECT_EQ(env.data().HelpTable.state(), fb::DataSetState::Edit);
        QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("HelpBtn")), Qt::LeftButton);
        EXPECT_EQ(env.data().HelpTable.state(), fb::DataSetState::Edit);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("typed"));
        QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
        return 1;
    };
    THelpEdit::ShowModal(nullptr);
    EXPECT_EQ(viewers, 1);
    EXPECT_TRUE(env.messages.shown.isEmpty());
    // OK stores the text that was still being edited when Help was clicked.
    EXPECT_EQ((storedRows()[{7001, 33}]), QStringLiteral("typed"));
}

}  // namespace
}  // namespace selvanta
