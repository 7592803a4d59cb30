#include "RunningProgram.h"

#include "app/Program.h"
#include "windows/BaseForm.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <functional>

namespace selvanta {
namespace {

// Windows that open other windows, each opened as a user does: every step
// is a menu item of the window the step before opened (the first of the
// natal window at start), its dialog answered with OK.
struct WindowPath {
    const char* name;
    std::vector<const char*> items;
};

const WindowPath kPaths[] = {
    {"transits, second chart, its wheel", {"TransitsItem", "SecondChart3", "Daisywheel11"}},
    {"progression, comparison, midpoints", {"ProgressionItem", "Compare2charts", "MidPointsItem"}},
    {"day comparison", {"CompareDayItem"}},
    {"previsions, day comparison", {"PrevisionsItem", "Compare2charts"}},
    {"sun return", {"SunreturnItem"}},
    {"moon return", {"MoonreturnItem"}},
    {"clock", {"Clock1"}},
    {"line graph", {"Linegraph1"}},
};

// OK in every dialog; a list of transits to choose from gets its second line.
int answerWithOk(QDialog& d)
{
    d.show();
    if (auto* list = d.findChild<QListWidget*>(QStringLiteral("ListBox1")); list && list->count() > 1)
        list->setCurrentRow(1);
    if (auto* ok = d.findChild<QPushButton*>(QStringLiteral("OkBtn")))
        QTest::mouseClick(ok, Qt::LeftButton);
    return d.result();
}

// Every window of the program, at any depth of ownership.
QList<QPointer<TBaseForm>> windowTree(const WindowOwner& owner)
{
    QList<QPointer<TBaseForm>> all;
    for (TBaseForm* w : owner.ownedWindows()) {
        all << w;
        all << windowTree(*w);
    }
    return all;
}

// Opens the windows of path from first; a message names the step that opened nothing.
QString openPath(TBaseForm* first, const WindowPath& path, const WindowOwner& program)
{
    TBaseForm* from = first;
    for (const char* item : path.items) {
        const QList<QPointer<TBaseForm>> before = windowTree(program);
        QAction* action = from->findChild<QAction*>(QLatin1String(item));
        if (!action)
            return QStringLiteral("no menu item %1").arg(QLatin1String(item));
        action->trigger();
        TBaseForm* opened = nullptr;
        for (const QPointer<TBaseForm>& w : windowTree(program))
            if (!before.contains(w))
                opened = w;
        if (!opened)
            return QStringLiteral("%1 opened no window").arg(QLatin1String(item));
        from = opened;
    }
    return {};
}

class ShutDown : public test::RunningProgram {};

// Quit chosen in the first window's menu while windows owned by windows are
// open: every window goes before any service, no box appears (a window
// woken up after the options were gone said "No options installed"), and
// the program leaves its event loop through the normal path.
TEST_F(ShutDown, QuitWithWindowsOwnedByWindowsEndsTheProgram)
{
    dialogs.onExec = answerWithOk;
    for (const WindowPath& path : kPaths) {
        SCOPED_TRACE(path.name);
        start("[Parameters]\nBirthplace=Paris\nCountry=250\nLatitude=48.52\nLongitude=-2.20\n");
        const QString failed = openPath(window, path, *form);
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
        const QList<QPointer<TBaseForm>> all = windowTree(*form);
        ASSERT_GT(all.size(), 1);
        for (const QPointer<TBaseForm>& w : all)
            EXPECT_TRUE(w && QTest::qWaitForWindowExposed(w.data(), 200)) << (w ? w->metaObject()->className() : "");
        messages.shown.clear();

        QSignalSpy finished(form.get(), &TMainForm::finished);
        QPointer<TBaseForm> first = window;
        QTimer::singleShot(0, first, [first] { first->findChild<QAction*>(QStringLiteral("Quit1"))->trigger(); });
        EXPECT_TRUE(finished.wait(5000));
        EXPECT_TRUE(form->released());
        for (const QPointer<TBaseForm>& w : all)
            EXPECT_TRUE(w.isNull()) << (w ? w->metaObject()->className() : "");
        for (const auto& m : messages.shown)
            ADD_FAILURE() << "box: " << m.text.toStdString();
        // Nothing left for a later event: no window, no timer, no box.
        QTest::qWait(50);
        EXPECT_TRUE(messages.shown.isEmpty());
        form.reset();
        Data = nullptr;
        data.reset();
        messages.shown.clear();
    }
}

// The child side of ShutDown.TerminationSignalWithWindowsOpen: the program on
// the document root it is given, which opens the windows of the path named
// and then says so. Skipped when not started as that child.
TEST(ShutDownChild, OpensWindowsThenRunsUntilEnded)
{
    const QString folder = qEnvironmentVariable("SELVANTA_CHILD_ROOT");
    const QString pathName = qEnvironmentVariable("SELVANTA_CHILD_PATH");
    if (folder.isEmpty() || pathName.isEmpty())
        GTEST_SKIP() << "runs as the child of ShutDown.TerminationSignalWithWindowsOpen";
    setDocumentRootOverride(folder);
    ScriptedMessages messages;
    ScopedMessages scopedMessages(messages);
    ScriptedDialogs dialogs;
    dialogs.onExec = answerWithOk;
    ScopedDialogs scopedDialogs(dialogs);
    // Once the program has started (the start-up itself may run events).
    std::function<void()> openWhenStarted = [&openWhenStarted, pathName] {
        auto* program = dynamic_cast<WindowOwner*>(MainFormAccess::current());
        if (!program || program->ownedWindows().isEmpty()) {
            QTimer::singleShot(50, openWhenStarted);
            return;
        }
        for (const WindowPath& path : kPaths) {
            if (pathName != QLatin1String(path.name))
                continue;
            const QString failed = openPath(program->ownedWindows().first(), path, *program);
            std::printf("opened %s\n", failed.isEmpty() ? "all" : qPrintable(failed));
            std::fflush(stdout);
        }
    };
    QTimer::singleShot(0, openWhenStarted);
    EXPECT_EQ(RunProgram(*qApp), 0);
    for (const auto& m : messages.shown)
        std::fprintf(stderr, "box: %s\n", qPrintable(m.text));
}

// SIGTERM (logout, shutdown) with those windows open ends the real program
// with exit code 0, no box and, in the sanitizer build, no report.
TEST(ShutDownSignal, TerminationSignalWithWindowsOpen)
{
    for (const WindowPath& path : kPaths) {
        SCOPED_TRACE(path.name);
        test::TestDocRoot root;
        {
            QFile cfg(root.path() + QStringLiteral("astro.cfg"));
            ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
            cfg.write("[Parameters]\nBirthplace=Paris\nCountry=250\nLatitude=48.52\nLongitude=-2.20\nDateFormat=1\nTimeFormat=0\n");
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SELVANTA_CHILD_ROOT"), root.path());
        env.insert(QStringLiteral("SELVANTA_CHILD_PATH"), QLatin1String(path.name));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=ShutDownChild.OpensWindowsThenRunsUntilEnded")});
        ASSERT_TRUE(child.waitForStarted(10000));
        QByteArray out;
        while (!out.contains("opened ") || !out.endsWith('\n')) {
            ASSERT_TRUE(child.waitForReadyRead(60000)) << out.toStdString() << child.readAllStandardError().toStdString();
            out += child.readAllStandardOutput();
        }
        EXPECT_TRUE(out.contains("opened all")) << out.toStdString();
        ::kill(pid_t(child.processId()), SIGTERM);
        if (!child.waitForFinished(20000)) {
            child.kill();
            child.waitForFinished();
            ADD_FAILURE() << "still running 20 s after SIGTERM";
        }
        const QByteArray err = child.readAllStandardError();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << err.toStdString();
        EXPECT_FALSE(err.contains("box: ")) << err.toStdString();
        EXPECT_FALSE(err.contains("Sanitizer")) << err.toStdString();
        EXPECT_FALSE(err.contains("runtime error")) << err.toStdString();
    }
}

}  // namespace
}  // namespace selvanta
