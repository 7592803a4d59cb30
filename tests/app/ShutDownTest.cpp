#include "RunningProgram.h"

#include "../dialogs/EntryDialogs.h"
#include "app/Program.h"
#include "dialogs/NewChartDlg.h"
#include "model/Chart.h"
#include "model/DateFunctions.h"
#include "windows/AstroBaseWindow.h"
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
// natal window at start), its dialog answered with OK. A changed row then
// gives the last window opened (the first one when there are no steps) a
// new name through File > Modify; a saved one saves its chart (File > Save)
// before, so Quit's Yes asks "Overwrite saved chart?". For a signal the
// program then chooses Quit > Yes and the signal comes while that question
// is open, when overwriteQuestionOpen.
struct WindowPath {
    const char* name;
    std::vector<const char*> items;
    bool changed = false;
    bool saved = false;
    bool overwriteQuestionOpen = false;
};

const WindowPath kPaths[] = {
    {"natal", {}},
    {"natal, changed", {}, true},
    {"transits, second chart, its wheel", {"TransitsItem", "SecondChart3", "Daisywheel11"}},
    {"transits, second chart changed", {"TransitsItem", "SecondChart3"}, true},
    {"progression, comparison, midpoints", {"ProgressionItem", "Compare2charts", "MidPointsItem"}},
    {"day comparison", {"CompareDayItem"}},
    {"previsions, day comparison", {"PrevisionsItem", "Compare2charts"}},
    {"sun return", {"SunreturnItem"}},
    {"sun return, second chart changed", {"SunreturnItem", "SecondChart3"}, true},
    {"moon return", {"MoonreturnItem"}},
    {"clock", {"Clock1"}},
    {"clock, its chart changed", {"Clock1", "ShowchartItem"}, true},
    {"line graph", {"Linegraph1"}},
    {"changed saved chart, overwrite question open", {}, true, true, true},
};

const QString kOverwriteQuestion = QStringLiteral("Overwrite saved chart?");

// The name File > Modify gives a changed row's chart.
const QString kChangedName = QStringLiteral("Changed before the end");

// OK in every dialog; a list of transits to choose from gets its second line,
// the chart entry of File > Modify a new name.
int answerWithOk(QDialog& d)
{
    d.show();
    if (auto* list = d.findChild<QListWidget*>(QStringLiteral("ListBox1")); list && list->count() > 1)
        list->setCurrentRow(1);
    if (qobject_cast<TNewChartDlg*>(&d)) {
        test::showActive(d);
        test::typeInto(d, "Name1", kChangedName);
        test::typeInto(d, "AdjustEd", QStringLiteral("-1.00"));
    }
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

// Opens the windows of path from first and changes the chart of a changed
// row; a message names the step that failed.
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
    if (path.changed) {
        auto* w = qobject_cast<TAstroBaseWindow*>(from);
        if (!w)
            return QStringLiteral("the last window has no chart to change");
        if (path.saved) {
            w->findChild<QAction*>(QStringLiteral("FileSaveItem"))->trigger();
            if (w->MODIFIED() || w->CHART->INDEX < 1)
                return QStringLiteral("File > Save stored nothing");
        }
        w->findChild<QAction*>(QStringLiteral("FileModifyItem"))->trigger();
        if (!w->MODIFIED() || w->CHART->NAME != kChangedName)
            return QStringLiteral("File > Modify changed nothing");
    }
    return {};
}

// Charts stored under the changed rows' name.
int changedChartsStored(const test::TestDocRoot& root)
{
    return test::storedValue(root.dbFile(QStringLiteral("charts.adb")),
                             QStringLiteral("select count(*) from CHARTS where NAME = ?"), {kChangedName})
        .toInt();
}

const QByteArray kConfig = "[Parameters]\nBirthplace=Paris\nCountry=250\nLatitude=48.52\nLongitude=-2.20\n";

class ShutDown : public test::RunningProgram {
protected:
    // The program with the windows of path open and shown; every window.
    QList<QPointer<TBaseForm>> startWith(const WindowPath& path)
    {
        start(kConfig);
        const QString failed = openPath(window, path, *form);
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
        const QList<QPointer<TBaseForm>> all = windowTree(*form);
        for (const QPointer<TBaseForm>& w : all)
            EXPECT_TRUE(w && QTest::qWaitForWindowExposed(w.data(), 200)) << (w ? w->metaObject()->className() : "");
        messages.shown.clear();
        return all;
    }
    // Quit chosen in the first window's menu, as its own event; true when
    // the program ended within wait ms.
    bool quit(int wait)
    {
        QSignalSpy finished(form.get(), &TMainForm::finished);
        QPointer<TBaseForm> first = window;
        QTimer::singleShot(0, first, [first] { first->findChild<QAction*>(QStringLiteral("Quit1"))->trigger(); });
        return finished.wait(wait);
    }
    void stop()
    {
        form.reset();
        Data = nullptr;
        data.reset();
        messages.shown.clear();
    }
    QStringList boxes() const
    {
        QStringList texts;
        for (const auto& m : messages.shown)
            texts << m.text;
        return texts;
    }
};

// Quit chosen in the first window's menu while windows owned by windows are
// open: every window goes before any service, no box appears (a window
// woken up after the options were gone said "No options installed"), and
// the program leaves its event loop through the normal path. A changed
// chart, in whichever window: the question comes before anything closes;
// Cancel keeps every window open, No drops the chart, Yes stores it.
TEST_F(ShutDown, QuitWithWindowsOwnedByWindowsEndsTheProgram)
{
    dialogs.onExec = answerWithOk;
    const QString question = QStringLiteral("This chart has been changed. Save it?");
    for (const WindowPath& path : kPaths) {
        SCOPED_TRACE(path.name);
        const int storedBefore = changedChartsStored(root);
        QList<QPointer<TBaseForm>> all = startWith(path);
        ASSERT_GT(all.size(), path.items.empty() ? 0 : 1);
        if (path.changed) {
            messages.answers = {mbCancel};
            EXPECT_FALSE(quit(300));
            EXPECT_EQ(boxes(), QStringList{question});
            EXPECT_FALSE(form->closed());
            for (const QPointer<TBaseForm>& w : all)
                EXPECT_TRUE(w && w->isVisible()) << (w ? w->metaObject()->className() : "gone");
            messages.shown.clear();
            messages.answers = {mbNo};
        }
        EXPECT_TRUE(quit(5000));
        EXPECT_TRUE(form->released());
        for (const QPointer<TBaseForm>& w : all)
            EXPECT_TRUE(w.isNull()) << (w ? w->metaObject()->className() : "");
        // Nothing left for a later event: no window, no timer, no box.
        QTest::qWait(50);
        EXPECT_EQ(boxes(), path.changed ? QStringList{question} : QStringList());
        stop();
        EXPECT_EQ(changedChartsStored(root), storedBefore);
        if (!path.changed)
            continue;

        SCOPED_TRACE("Yes");
        all = startWith(path);
        messages.answers = path.saved ? QList<MsgButton>{mbYes, mbYes} : QList<MsgButton>{mbYes};
        EXPECT_TRUE(quit(5000));
        EXPECT_EQ(boxes(), path.saved ? (QStringList{question, kOverwriteQuestion, QStringLiteral("Chart saved!")})
                                      : (QStringList{question, QStringLiteral("Chart saved!")}));
        stop();
        EXPECT_EQ(changedChartsStored(root), storedBefore + 1);
    }
}

// Scripted boxes but one question, which is a real box and stays open: the
// child says "opened all" once it shows, and only the boxes after it count.
class OneQuestionOpen : public MessageService {
public:
    OneQuestionOpen(ScriptedMessages& scripted, QString question)
        : scripted_(scripted), question_(std::move(question))
    {
    }
    MsgButton ask(QWidget* parent, const QString& caption, const QString& text, MsgIcon icon, unsigned buttons,
                  MsgButton defaultButton = mbNone) override
    {
        if (text != question_)
            return scripted_.ask(parent, caption, text, icon, buttons, defaultButton);
        QTimer::singleShot(0, [this] {
            scripted_.shown.clear();
            std::printf("opened all\n");
            std::fflush(stdout);
        });
        return BoxMessageService().ask(parent, caption, text, icon, buttons, defaultButton);
    }
    void beep() override {}

private:
    ScriptedMessages& scripted_;
    QString question_;
};

// With several changed charts, Quit's question says which chart it asks
// about: by its name, or by its moment when it has none. One changed chart
// is asked about as the only one.
TEST_F(ShutDown, QuitNamesTheChartItAsksAboutWhenSeveralChanged)
{
    struct Row {
        const char* name;
        std::vector<QString> newCharts;  // their names, each through File New
        QStringList questions;           // "" stands for the unnamed chart's
    };
    const QString only = QStringLiteral("This chart has been changed. Save it?");
    const Row rows[] = {
        {"one changed chart", {"Anna"}, {only}},
        {"two changed charts",
         {"Anna", "Berta"},
         {"The chart of Anna has been changed. Save it?", "The chart of Berta has been changed. Save it?"}},
        {"one of them without a name", {"", "Berta"}, {"", "The chart of Berta has been changed. Save it?"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startWith(kPaths[0]);
        QStringList expected;
        for (const QString& name : row.newCharts) {
            dialogs.onExec = [&name](QDialog& d) {
                test::showActive(d);
                test::typeInto(d, "Name1", name);
                QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
                return d.result();
            };
            window->findChild<QAction*>(QStringLiteral("FileNewItem"))->trigger();
            const auto* opened = qobject_cast<TAstroBaseWindow*>(form->ownedWindows().last());
            ASSERT_TRUE(opened && opened->MODIFIED());
            const QString question = row.questions.value(expected.size());
            expected << (question.isEmpty() ? QStringLiteral("The unnamed chart of %1 %2 has been changed. Save it?")
                                                  .arg(DToC(opened->CHART->DT), TToC(opened->CHART->DT))
                                            : question);
        }
        messages.shown.clear();
        messages.answers = QList<MsgButton>(expected.size(), mbNo);
        EXPECT_TRUE(quit(5000));
        EXPECT_EQ(boxes(), expected);
        stop();
    }
}

// The child side of ShutDownSignal.TerminationSignalWithWindowsOpen: the program on
// the document root it is given, which opens the windows of the path named
// and then says so (for an open question: chooses Quit > Yes and says so once
// the question shows). Skipped when not started as that child.
TEST(ShutDownChild, OpensWindowsThenRunsUntilEnded)
{
    const QString folder = qEnvironmentVariable("SELVANTA_CHILD_ROOT");
    const QString pathName = qEnvironmentVariable("SELVANTA_CHILD_PATH");
    if (folder.isEmpty() || pathName.isEmpty())
        GTEST_SKIP() << "runs as the child of ShutDownSignal.TerminationSignalWithWindowsOpen";
    setDocumentRootOverride(folder);
    ScriptedMessages messages;
    OneQuestionOpen overwriteOpen(messages, kOverwriteQuestion);
    ScopedMessages scopedMessages(overwriteOpen);
    ScriptedDialogs dialogs;
    dialogs.onExec = answerWithOk;
    ScopedDialogs scopedDialogs(dialogs);
    // Once the program has started (the start-up itself may run events).
    std::function<void()> openWhenStarted = [&openWhenStarted, &messages, pathName] {
        auto* program = dynamic_cast<WindowOwner*>(MainFormAccess::current());
        if (!program || program->ownedWindows().isEmpty()) {
            QTimer::singleShot(50, openWhenStarted);
            return;
        }
        for (const WindowPath& path : kPaths) {
            if (pathName != QLatin1String(path.name))
                continue;
            TBaseForm* first = program->ownedWindows().first();
            const QString failed = openPath(first, path, *program);
            if (failed.isEmpty() && path.overwriteQuestionOpen) {
                messages.answers = {mbYes};  // "Save it?"
                QTimer::singleShot(0, first, [first] { first->findChild<QAction*>(QStringLiteral("Quit1"))->trigger(); });
                continue;
            }
            std::printf("opened %s\n", failed.isEmpty() ? "all" : qPrintable(failed));
            std::fflush(stdout);
        }
    };
    QTimer::singleShot(0, openWhenStarted);
    EXPECT_EQ(RunProgram(*qApp), 0);
    for (const auto& m : messages.shown)
        std::fprintf(stderr, "box: %s\n", qPrintable(m.text));
}

struct Signal {
    const char* name;
    int number;
};

class ShutDownSignal : public ::testing::TestWithParam<Signal> {};

// Logout, shutdown or Ctrl+C with those windows open end the real program
// at once, as Quit does but asking nothing: exit code 0, no box, a changed
// chart not stored (a question open is closed unanswered and stores nothing
// either: the chart table as it was), the configuration file written (the
// last chart it names, a row that is gone, becomes -1, or the saved chart's
// row) and, in the sanitizer build, no report.
TEST_P(ShutDownSignal, TerminationSignalWithWindowsOpen)
{
    const Signal sig = GetParam();
    for (const WindowPath& path : kPaths) {
        SCOPED_TRACE(path.name);
        test::TestDocRoot root;
        {
            QFile cfg(root.path() + QStringLiteral("astro.cfg"));
            ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
            cfg.write(kConfig + "DateFormat=1\nTimeFormat=0\nLastChart=7\n");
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
            ASSERT_TRUE(child.waitForReadyRead(60000))
                << out.toStdString() << child.readAllStandardError().toStdString();
            out += child.readAllStandardOutput();
        }
        EXPECT_TRUE(out.contains("opened all")) << out.toStdString();
        // A child that is gone has no id: 0 would signal this whole process group.
        const qint64 pid = child.processId();
        ASSERT_GT(pid, 0) << "the child ended before the signal: " << child.readAllStandardError().toStdString();
        ::kill(pid_t(pid), sig.number);
        if (!child.waitForFinished(10000)) {
            child.kill();
            child.waitForFinished();
            ADD_FAILURE() << "still running 10 s after " << sig.name;
        }
        const QByteArray err = child.readAllStandardError();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << err.toStdString();
        EXPECT_FALSE(err.contains("box: ")) << err.toStdString();
        EXPECT_FALSE(err.contains("Sanitizer")) << err.toStdString();
        EXPECT_FALSE(err.contains("runtime error")) << err.toStdString();
        EXPECT_EQ(changedChartsStored(root), 0);
        const QString charts = root.dbFile(QStringLiteral("charts.adb"));
        EXPECT_EQ(test::storedValue(charts, QStringLiteral("select count(*) from CHARTS")).toInt(), path.saved ? 1 : 0);
        const QByteArray lastChart =
            path.saved ? QByteArray::number(test::storedValue(charts, QStringLiteral("select max(IDX) from CHARTS")).toInt())
                       : QByteArray("-1");
        QFile cfg(root.path() + QStringLiteral("astro.cfg"));
        ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
        const QByteArray written = cfg.readAll();
        EXPECT_TRUE(written.contains("LastChart=" + lastChart + "\r\n") || written.contains("LastChart=" + lastChart + "\n"))
            << written.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EachSignal, ShutDownSignal,
                         ::testing::Values(Signal{"SIGTERM", SIGTERM}, Signal{"SIGINT", SIGINT},
                                           Signal{"SIGHUP", SIGHUP}),
                         [](const ::testing::TestParamInfo<Signal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace selvanta
