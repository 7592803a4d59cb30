/*
 * Tests the help viewer Thelpdlg and the shared button setup against pages inserted into the HELP
 * table of a ProgramEnv's language file. Viewers go through a scripted dialog service:
 * env.dialogs.onExec receives each dialog that is run modally and returns its result, which lets a
 * test record every viewer's help context and parent and click inside it, even when a link opens a
 * nested viewer from within an earlier callback. The expected page HTML is rebuilt with
 * tHtmlPanel::BuildDocument from the options' font and the style.css path under the environment
 * root, the same inputs the panel is given.
 */
#include "dialogs/DialogButtons.h"
#include "dialogs/HelpDlg.h"
#include "dialogs/HtmlPanel.h"
#include "dialogs/LanguageDlg.h"
#include "dialogs/NewChartDlg.h"
#include "dialogs/OptionsDlg.h"
#include "dialogs/TimeFileDlg.h"
#include "model/Chart.h"
#include "storage/Data.h"
#include "storage/Options.h"
#include "support/ClickLink.h"
#include "support/ProgramEnv.h"

#include <QApplication>
#include <QDialog>
#include <QTabBar>
#include <QTabWidget>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace selvanta {
namespace {

using test::ProgramEnv;

// Inserts one HELP row and commits, so the row is stored before any viewer reads the page.
void addPage(ProgramEnv& env, int idx, int language, const QString& text)
{
    ProgramEnv::exec(env.data().HelpTrans, QStringLiteral("insert into HELP (IDX, LANGUAGE, TEXT) values (?, ?, ?)"),
                     {idx, language, text});
    env.data().HelpTrans.commit();
}

// The whole document the panel should hold for body; the options' font must not change between
// this call and the viewer's read.
QString document(ProgramEnv& env, const QString& body)
{
    const OptionFont font = env.options().GetFont();
    return tHtmlPanel::BuildDocument(body, QDir(env.root.path()).filePath(QStringLiteral("style.css")), font.name,
                                     font.size);
}

// Each viewer the scripted dialog service is asked to show: its context and owner.
struct Shown {
    // The help context of the viewer at the moment it was run.
    int32_t context;
    // The viewer's parent at that moment; it is only compared as an address, since it may already
    // be freed.
    QObject* owner;
};

TEST(HelpViewer, ShowsThePageInTheOptionsLanguageElseEnglishElseNothing)
{
    struct Row {
        const char* name;
        int32_t language;
        int32_t context;
        // Empty body: either a shipped page checked by its opening text (context 601) or no page
        // at all.
        std::optional<QString> body;
    };
    const Row rows[] = {
        {"options' language", 33, 7001, QStringLiteral("<p>page fr</p>")},
        {"English language", 1, 7001, QStringLiteral("<p>page en</p>")},
        {"English fallback", 33, 7002, QStringLiteral("<p>only en</p>")},
        {"English fallback of a shipped page", 33, 601, std::nullopt},  // checked against the file below
        {"neither language", 33, 7003, std::nullopt},
    };
    ProgramEnv env;
    // Page 7001 exists in languages 1 and 33, 7002 only in language 1, 7003 only in language 49;
    // so language 33 finds 7001 directly, falls back to language 1 for 7002, and finds nothing for
    // 7003.
    addPage(env, 7001, 1, QStringLiteral("<p>page en</p>"));
    addPage(env, 7001, 33, QStringLiteral("<p>page fr</p>"));
    addPage(env, 7002, 1, QStringLiteral("<p>only en</p>"));
    addPage(env, 7003, 49, QStringLiteral("<p>page de</p>"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set before each viewer is built, so every row reads with its own language.
        env.options().SetLanguage(row.language);

        Thelpdlg viewer(nullptr, row.context);
        EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Help"));
        EXPECT_EQ(viewer.findChild<QPushButton*>(QStringLiteral("CloseButton"))->text(), QStringLiteral("Close"));
        tHtmlPanel& panel = *viewer.HelpHtml();
        if (row.body) {
            ASSERT_TRUE(panel.HasDocument());
            EXPECT_EQ(panel.Document(), document(env, *row.body));
        } else if (row.context == 601) {
            ASSERT_TRUE(panel.HasDocument());
            EXPECT_TRUE(panel.toPlainText().startsWith(QStringLiteral("Options")));
        } else {
            // With neither language present the panel has no document and no text, and no message
            // is shown either.
            EXPECT_FALSE(panel.HasDocument());
            EXPECT_TRUE(panel.toPlainText().isEmpty());
        }
        // The read left no transaction open on the language file.
        EXPECT_FALSE(env.data().HelpTrans.inTransaction());
        EXPECT_TRUE(env.messages.shown.isEmpty());
    }
}

TEST(HelpViewer, LinksToANumberOpenANestedViewerOwnedByTheCurrentOne)
{
    struct Row {
        const char* name;
        QString href;
        std::optional<int32_t> opens;  // nothing: a conversion error, no viewer
    };
    const Row rows[] = {
        {"hash and number", QStringLiteral("#903"), 903},
        {"plain number", QStringLiteral("903"), 903},
        {"not a number", QStringLiteral("#abc"), std::nullopt},
    };
    ProgramEnv env;
    // One page per row at context 7001 plus the row's index, taken by pointer difference, each
    // page with a link to the row's href.
    for (const Row& row : rows)
        addPage(env, 7001 + int(&row - rows), 1,
                QStringLiteral("<p>See <a href=\"%1\">the place dialog</a>.</p>").arg(row.href));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int32_t context = 7001 + int(&row - rows);
        env.messages.shown.clear();
        std::vector<Shown> shown;
        // Runs once for the outer viewer and again, from inside clickLink, for the nested one;
        // shown.size() after the push tells which call this is.
        env.dialogs.onExec = [&](QDialog& d) {
            auto* viewer = qobject_cast<Thelpdlg*>(&d);
            EXPECT_NE(viewer, nullptr);
            if (!viewer)
                return 0;
            shown.push_back({viewer->HelpContext(), viewer->parent()});
            if (shown.size() == 1) {
                viewer->show();
                // Clicking the link runs the nested viewer through this same callback before
                // clickLink returns.
                EXPECT_TRUE(test::clickLink(*viewer->HelpHtml(), row.href));
            } else {
                EXPECT_TRUE(viewer->HelpHtml()->toPlainText().startsWith(QStringLiteral("Date, time and place")));
                QTest::mouseClick(viewer->findChild<QPushButton*>(QStringLiteral("CloseButton")), Qt::LeftButton);
                EXPECT_TRUE(viewer->isHidden());
            }
            return 0;
        };
        QWidget owner;
        // Returns only after every viewer it led to has been run through onExec.
        Thelpdlg::ShowModal(&owner, context);
        // "not a number" opens no second viewer and instead shows one conversion message.
        ASSERT_EQ(shown.size(), row.opens ? 2u : 1u);
        EXPECT_EQ(shown[0].context, context);
        EXPECT_EQ(shown[0].owner, &owner);
        if (row.opens) {
            EXPECT_EQ(shown[1].context, *row.opens);
            EXPECT_NE(shown[1].owner, &owner);  // the first viewer, already freed
            EXPECT_TRUE(env.messages.shown.isEmpty());
        } else {
            ASSERT_EQ(env.messages.shown.size(), 1);
            // The message quotes the href without its leading hash.
            EXPECT_EQ(env.messages.shown[0].text, QStringLiteral("\"abc\" is not a valid integer value"));
        }
        EXPECT_TRUE(owner.findChildren<Thelpdlg*>().isEmpty());  // every viewer freed itself
    }
}

// The shared button helper: language texts on OK, Cancel and Help, and Help
// opens the viewer on the dialog's help context, owned by the dialog.
TEST(DialogButtons, TextsAndHelpOnTheDialogsContext)
{
    struct Row {
        const char* name;
        // Passed to SetupDialogButtons; a zero entry leaves that button's text as it was, so
        // Cancel in the second row keeps "keep".
        ButtonTexts texts;
        const char* ok;
        const char* cancel;
        const char* help;
    };
    const Row rows[] = {
        {"standard texts", {}, "OK", "Cancel", "Help"},
        {"texts the dialog names", {166, 0, 45}, "Close", "keep", "Help"},
    };
    ProgramEnv env;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QDialog dialog;
        for (const char* name : {"OkBtn", "CancelBtn", "HelpBtn"})
            (new QPushButton(QStringLiteral("keep"), &dialog))->setObjectName(QLatin1String(name));
        SetupDialogButtons(dialog, 1081, row.texts);
        // Help must still be connected only once: the single click below must open exactly one
        // viewer.
        SetupDialogButtons(dialog, 1081, row.texts);  // again, as SetLanguage may
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("OkBtn"))->text(), QLatin1String(row.ok));
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->text(), QLatin1String(row.cancel));
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("HelpBtn"))->text(), QLatin1String(row.help));

        std::vector<Shown> shown;
        env.dialogs.onExec = [&](QDialog& d) {
            // Only viewers are recorded, each checked by its page's opening text; any other dialog
            // is answered with 0.
            if (auto* viewer = qobject_cast<Thelpdlg*>(&d)) {
                shown.push_back({viewer->HelpContext(), viewer->parent()});
                EXPECT_TRUE(viewer->HelpHtml()->toPlainText().startsWith(QStringLiteral("Localities")));
            }
            return 0;
        };
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("HelpBtn")), Qt::LeftButton);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].context, 1081);
        EXPECT_EQ(shown[0].owner, &dialog);
        // The viewer freed itself before the click returned.
        EXPECT_TRUE(dialog.findChildren<Thelpdlg*>().isEmpty());
    }
}

// F1 wherever the focus is in a dialog opens the help page its Help button
// opens; a tabbed dialog's Help and F1 open the page of the tab shown when
// that tab has one.
TEST(DialogButtons, F1AndHelpOpenThePageOfWhatIsShown)
{
    struct Row {
        const char* name;
        std::function<QDialog*()> make;
        const char* tab;    // the tab clicked first, or none
        const char* focus;  // the widget that has the focus when F1 is pressed
        int32_t context;
    };
    // The entry dialog's lambda captures chart by reference, so chart must outlive every row.
    tChart chart;
    const Row rows[] = {
        {"entry dialog", [&] { return new TNewChartDlg(nullptr, chart); }, nullptr, "Name1", 101},
        {"language dialog", [] { return new TLanguageDlg(nullptr); }, nullptr, "DBGrid2", 620},
        {"time-zone editor", [] { return new TTimeFileDlg(nullptr); }, nullptr, "Time1DBGrid", 1083},
        {"preferences, display tab", [] { return new TOptionsDlg(nullptr); }, "TabSheet1", "CityED", 6014},
        {"preferences, houses tab", [] { return new TOptionsDlg(nullptr); }, "TabSheet8", "HouseOrbEd", 6012},
        {"preferences, transits tab", [] { return new TOptionsDlg(nullptr); }, "TabSheet5", "PageControl1", 6010},
        {"preferences, objects tab", [] { return new TOptionsDlg(nullptr); }, "PlanetsTS", "PageControl1", 601},
    };
    ProgramEnv env;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<QDialog> dialog(row.make());
        // Turned off so the unique_ptr stays the only owner of the dialog.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->show();
        // The dialog must be the active window for focus to settle and for F1 to reach it.
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        if (row.tab) {
            auto* tabs = dialog->findChild<QTabWidget*>();
            ASSERT_NE(tabs, nullptr);
            const int index = tabs->indexOf(dialog->findChild<QWidget*>(QLatin1String(row.tab)));
            // Clicks the tab's rectangle on the tab bar, as a person would; index comes from the
            // tab page widget's name.
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
            ASSERT_EQ(tabs->currentIndex(), index);
        }
        auto* focus = dialog->findChild<QWidget*>(QLatin1String(row.focus));
        ASSERT_NE(focus, nullptr);
        focus->setFocus();

        std::vector<int32_t> shown;
        // Only a viewer owned by this dialog counts; any other dialog run here fails the test with
        // its class name.
        env.dialogs.onExec = [&](QDialog& d) {
            if (auto* viewer = qobject_cast<Thelpdlg*>(&d); viewer && viewer->parent() == dialog.get())
                shown.push_back(viewer->HelpContext());
            else
                ADD_FAILURE() << d.metaObject()->className();
            return 0;
        };
        // F1 goes to whatever widget has the focus, then Help is clicked; both must open the same
        // context, so shown gets two equal entries.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("HelpBtn")), Qt::LeftButton);
        EXPECT_EQ(shown, (std::vector<int32_t>{row.context, row.context}));
        // Cleared so the callback, which captures this row's locals, is not run after they go out
        // of scope.
        env.dialogs.onExec = {};
    }
}

}  // namespace
}  // namespace selvanta
