/*
 * Checks the message services. runGuarded turns whatever a command throws into a single OK box and
 * a false result, with the text and icon chosen by the kind of exception. ScriptedMessages answers
 * questions from a queue and records every box it is asked to show. The real BoxMessageService is
 * checked by a timer that presses Enter in the modal box once that box appears.
 */
#include "model/Error.h"
#include "platform/CommandGuard.h"
#include "platform/MessageService.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace selvanta {
namespace {

TEST(CommandGuard, ShowsTheErrorAndTheProgramGoesOn)
{
    struct Row {
        const char* name;
        std::function<void()> command;
        bool ok;
        const char* text;
        MsgIcon icon;
    };
    const Row rows[] = {
        {"no error", [] {}, true, nullptr, MsgIcon::None},
        {"project error", [] { throw RangeError("Range check error"); }, false, "Range check error", MsgIcon::Critical},
        {"missing command", [] { throw NotAvailableError(); }, false, "This command is not available yet.",
         MsgIcon::Information},
        {"foreign exception", [] { throw 42; }, false, "Unknown error", MsgIcon::Critical},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedMessages messages;
        ScopedMessages scope(messages);
        EXPECT_EQ(runGuarded(nullptr, row.command), row.ok);
        // A row without text expects no box at all, and a row with text expects exactly one.
        ASSERT_EQ(messages.shown.size(), row.text ? 1 : 0);
        if (row.text) {
            EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(row.text));
            EXPECT_EQ(messages.shown[0].icon, row.icon);
            EXPECT_EQ(messages.shown[0].buttons, unsigned(mbOK));
        }
    }
}

TEST(ScriptedMessages, AnswersFromTheQueueThenTheDefaultThenTheFirstButton)
{
    ScriptedMessages messages;
    messages.answers = {mbNo};
    // The first answer comes from the queue (mbNo). The queue is then empty and no default is
    // given, so the second call falls back to the first button offered, mbYes.
    EXPECT_EQ(messages.ask(nullptr, "c", "t", MsgIcon::Question, mbYes | mbNo | mbCancel), mbNo);
    EXPECT_EQ(messages.ask(nullptr, "c", "t", MsgIcon::Question, mbYes | mbNo | mbCancel), mbYes);
    // mbYes is not offered here, so the first button is mbNo.
    EXPECT_EQ(messages.ask(nullptr, "c", "t", MsgIcon::Question, mbNo | mbCancel), mbNo);
    // A default of mbNo wins over the first button, mbYes.
    EXPECT_EQ(messages.ask(nullptr, "c", "t", MsgIcon::Question, mbYes | mbNo, mbNo), mbNo);
    messages.beep();
    EXPECT_EQ(messages.beeps, 1);
    ASSERT_EQ(messages.shown.size(), 4);
    EXPECT_EQ(messages.shown[0].defaultButton, mbNone);
    EXPECT_EQ(messages.shown[3].defaultButton, mbNo);
}

// The real box makes the default button the one Enter presses.
TEST(BoxMessageService, EnterPressesTheDefaultButton)
{
    for (MsgButton def : {mbYes, mbNo}) {
        SCOPED_TRACE(def);
        QTimer press;
        // The zero-interval timer keeps firing until a modal box exists. It stops before the key
        // click, so Enter is pressed once, inside the modal loop that ask runs.
        QObject::connect(&press, &QTimer::timeout, [&press] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                press.stop();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        press.start(0);
        BoxMessageService boxes;
        EXPECT_EQ(boxes.ask(nullptr, "c", "t", MsgIcon::Question, mbYes | mbNo | mbCancel, def), def);
    }
}

}  // namespace
}  // namespace selvanta
