/*
 * Exercises three small dialogs: the info box (`TInfoDlg`), the extended info window
 * (`TExInfoDlg`) and the about box. For the info box it checks placement, title, line-ending
 * handling and text length. It also checks when the "Info +" button is shown, what its callback
 * receives, and that an element freed after the box opened never reaches the callback. For the
 * extended window it checks the font taken from the options, that Copy ignores the selection, and
 * that closing deletes the window. The about box is run through the scripted dialog service, which
 * answers its modal loop.
 */
#include "dialogs/AboutBox.h"
#include "dialogs/ExInfoDlg.h"
#include "dialogs/HtmlPanel.h"
#include "dialogs/InfoDlg.h"
#include "graphics/Element.h"
#include "storage/Options.h"
#include "platform/DialogService.h"
#include "support/ProgramEnv.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace selvanta {
namespace {

using test::ProgramEnv;

// What the callback behind "Info +" was given.
struct Call {
    // The test compares owner and element by address only, and x and y against the position the
    // box was created at.
    QWidget* owner;
    tElement* element;
    int32_t x;
    int32_t y;
};

// Searches every descendant of w for a push button with that object name; gives null when none
// matches.
QPushButton* button(QWidget& w, const char* name)
{
    return w.findChild<QPushButton*>(QLatin1String(name));
}

TEST(InfoBox, InfoPlusOnlyWithACallbackAndItCallsItWithTheBoxsOwnerElementAndPlace)
{
    ProgramEnv env;
    const auto root = std::make_shared<tElement>(nullptr, QStringLiteral("page"));
    struct Row {
        const char* name;
        bool callback;
        bool element;
    };
    // The three rows cover these cases: no callback, where the button is hidden; a callback with a
    // live element; and a callback with an empty `ElementRef`, where the callback must receive
    // nullptr.
    const Row rows[] = {{"no callback", false, true}, {"callback and element", true, true},
                        {"callback, no element", true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget owner;
        std::optional<Call> call;
        TExtInfo extInfo;
        if (row.callback)
            extInfo = [&](QWidget* o, tElement* e, int32_t x, int32_t y) {
                call = Call{o, e, x, y};
                return nullptr;
            };
        // A `QPointer` lets the test tell a hidden box from a deleted one after OK.
        QPointer<TInfoDlg> box =
            new TInfoDlg(&owner, 120, 80, row.element ? root->ref() : ElementRef(), extInfo, QStringLiteral("Sun"),
                         QStringLiteral("Sun in Aries\r\nHouse 5"));
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->pos(), QPoint(120, 80));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Sun"));
        // The CR LF pair in the given text shows in the label as a single line feed.
        EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Sun in Aries\nHouse 5"));
        EXPECT_EQ(button(*box, "Ok")->text(), QStringLiteral("OK"));
        QPushButton* info = button(*box, "InfoBtn");
        EXPECT_EQ(info->isVisible(), row.callback);
        EXPECT_EQ(info->text(), QStringLiteral("Info +"));
        if (row.callback) {
            QTest::mouseClick(info, Qt::LeftButton);
            ASSERT_TRUE(call.has_value());
            EXPECT_EQ(call->owner, &owner);
            EXPECT_EQ(call->element, row.element ? root.get() : nullptr);
            // The callback gets the 120,80 passed to the constructor, not the point that was
            // clicked.
            EXPECT_EQ(QPoint(call->x, call->y), QPoint(120, 80));
            EXPECT_TRUE(box->isVisible());  // the box stays
        }
        QTest::mouseClick(button(*box, "Ok"), Qt::LeftButton);
        // Owner is a stack object inside the loop, so it deletes the hidden box when it goes out
        // of scope at the end of each row.
        ASSERT_FALSE(box.isNull());  // OK hides; the owner frees it
        EXPECT_TRUE(box->isHidden());
    }
}

// A page rebuild frees the elements; "Info +" afterwards opens nothing and
// reaches no freed memory (run under ASan).
TEST(InfoBox, AnElementFreedByARebuildOpensNothing)
{
    const auto page = std::make_shared<tElement>(nullptr, QStringLiteral("page"));
    auto glyph = std::make_shared<tElement>(page.get(), QStringLiteral("glyph"));
    // Page keeps its own `shared_ptr` to glyph, so resetting the local one below leaves the
    // element alive and ref still valid.
    page->InsertElement(glyph);
    const ElementRef ref = glyph->ref();
    glyph.reset();
    QStringList reached;
    const TExtInfo extInfo = [&](QWidget*, tElement* e, int32_t, int32_t) -> QWidget* {
        // Under ASan, reading `NAME` from a freed element would be reported, so this read is the
        // probe.
        reached << e->NAME;  // reads the element, as the real callback does
        return nullptr;
    };
    QWidget owner;
    auto* box = new TInfoDlg(&owner, 0, 0, ref, extInfo, QStringLiteral("Sun"), QString());
    QTest::mouseClick(button(*box, "InfoBtn"), Qt::LeftButton);
    EXPECT_EQ(reached, QStringList{QStringLiteral("glyph")});
    // Redraw drops the page's children, which is what expires ref.
    page->Redraw();
    ASSERT_TRUE(ref.expired());
    QTest::mouseClick(button(*box, "InfoBtn"), Qt::LeftButton);
    // Still one entry: the second click did not call the callback with the freed element.
    EXPECT_EQ(reached.size(), 1);
}

TEST(InfoBox, LongTextIsCutAndClosingFreesTheBox)
{
    QWidget owner;
    QPointer<TInfoDlg> box =
        new TInfoDlg(&owner, 0, 0, ElementRef(), TExtInfo(), QStringLiteral("t"), QString(300, QLatin1Char('x')));
    // 300 characters are cut down to `TInfoDlg::MaxText`.
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("Label1"))->text().size(), TInfoDlg::MaxText);
    box->close();
    // Closing only schedules deletion; delivering the posted `DeferredDelete` events runs it, so
    // the `QPointer` becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());
}

TEST(ExInfoWindow, ShowsTheHtmlInTheOptionsFontAndCopiesTheWholeText)
{
    ProgramEnv env;
    env.options().SetFont(OptionFont{QStringLiteral("DejaVu Serif"), 15, 0});
    QWidget owner;
    // Empty HTML makes Open return nullptr and create no child window at all.
    EXPECT_EQ(TExInfoDlg::Open(&owner, 10, 10, QStringLiteral("Sun"), QString()), nullptr);
    EXPECT_TRUE(owner.findChildren<TExInfoDlg*>().isEmpty());

    QPointer<TExInfoDlg> w = TExInfoDlg::Open(&owner, 40, 30, QStringLiteral("Sun in Aries"),
                                              QStringLiteral("<p><b>Sun</b> in Aries</p><p>Second paragraph</p>"));
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Sun in Aries"));
    EXPECT_EQ(w->RichEdit()->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(w->RichEdit()->font().pixelSize(), 15);
    const QString whole = w->RichEdit()->toPlainText();
    // Plain text drops the bold markup and joins the two paragraphs with one line feed.
    EXPECT_EQ(whole, QStringLiteral("Sun in Aries\nSecond paragraph"));

    // Only the first word is selected, to show that Copy takes the whole text regardless.
    QTextCursor part(w->RichEdit()->document());
    part.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    w->RichEdit()->setTextCursor(part);  // "Sun" selected
    QTest::mouseClick(button(*w, "CopyBrn"), Qt::LeftButton);
    // As every page is copied: a paragraph a line, each ended by CR LF.
    EXPECT_EQ(QApplication::clipboard()->text(), QString(whole).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));

    // The window stays visible, so the click closed nothing.
    QTest::mouseClick(button(*w, "PrintBtn"), Qt::LeftButton);  // no action
    EXPECT_TRUE(w->isVisible());
    QTest::mouseClick(button(*w, "Button1"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

TEST(AboutBox, ShowsNameAndVersionAndClosesWithOk)
{
    QWidget owner;
    int result = -1;
    ScriptedDialogs dialogs;
    // For the scope's lifetime, exec of any dialog goes to `dialogs.onExec` instead of a real
    // modal loop.
    ScopedDialogs scope(dialogs);
    dialogs.onExec = [&](QDialog& d) {
        auto* box = qobject_cast<TAboutBox*>(&d);
        EXPECT_NE(box, nullptr);
        if (!box)
            return 0;
        EXPECT_EQ(box->parent(), &owner);
        EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("ProductName"))->text(),
                  QApplication::applicationDisplayName());
        EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("Version"))->text(), QStringLiteral("Version 9.0"));
        // The scripted exec never shows the box, so it is shown here before its button is clicked.
        box->show();
        QTest::mouseClick(button(*box, "OKButton"), Qt::LeftButton);
        // The result is read inside the script, while the box still exists.
        result = box->result();
        return result;
    };
    TAboutBox::ShowModal(&owner);
    EXPECT_EQ(result, QDialog::Accepted);
    // `ShowModal` leaves the box for deferred deletion; once those events run, no about box
    // remains under owner.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(owner.findChildren<TAboutBox*>().isEmpty());
}

}  // namespace
}  // namespace selvanta
