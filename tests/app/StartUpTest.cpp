#include "CountRows.h"

#include "app/MainForm.h"
#include "app/Program.h"
#include "app/StartUp.h"
#include "dialogs/HtmlPanel.h"
#include "model/Chart.h"
#include "model/Clock.h"
#include "model/Error.h"
#include "platform/FbDatabase.h"
#include "platform/FbStatement.h"
#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "storage/Data.h"
#include "storage/DatabaseSettings.h"
#include "storage/DocumentRoot.h"
#include "storage/Globals.h"
#include "storage/Options.h"
#include "support/StoredRows.h"
#include "support/TestDocRoot.h"
#include "windows/AstroBaseWindow.h"
#include "windows/BaseForm.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCursor>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <csignal>
#include <sys/stat.h>
#include <cstdio>

namespace selvanta {
namespace {

QString readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void writeFile(const QString& path, const QString& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        setDocumentRootOverride(root.path());
        scoped = std::make_unique<ScopedMessages>(messages);
    }
    void TearDown() override
    {
        form.reset();
        Data = nullptr;
        data.reset();
        scoped.reset();
        setDocumentRootOverride(QString());
    }
    void start()
    {
        data = std::make_unique<TData>();
        Data = data.get();
        form = std::make_unique<TMainForm>(root.path());
        ASSERT_TRUE(form->Start());
    }
    // Runs insert (returning IDX) and points "LastChart" at the new row.
    void storeLastChart(const QString& insert)
    {
        TData d;
        d.SetDatabaseFolder(root.dbDir());
        fb::FbStatement s(d.ChartTrans);
        s.setSql(insert);
        s.execute();
        writeFile(root.path() + QStringLiteral("astro.cfg"),
                  QStringLiteral("[Parameters]\nLastChart=%1\n").arg(s.value(0).toInt()));
    }
    TAstroBaseWindow* onlyWindow()
    {
        const auto windows = form->ownedWindows();
        EXPECT_EQ(windows.size(), 1);
        return windows.isEmpty() ? nullptr : qobject_cast<TAstroBaseWindow*>(windows.first());
    }

    test::TestDocRoot root;
    ScriptedMessages messages;
    std::unique_ptr<ScopedMessages> scoped;
    FixedClock clock{QDateTime(QDate(2024, 4, 8), QTime(18, 17, 42))};
    ScopedClock scopedClock{clock};
    std::unique_ptr<TData> data;
    std::unique_ptr<TMainForm> form;
};

TEST_F(StartUp, MissingFileStopsAtThatFile)
{
    QFile::remove(root.dbFile(QStringLiteral("analysis.adb")));
    QFile::remove(root.dbFile(QStringLiteral("language.adb")));
    QString docRoot, missing;
    EXPECT_FALSE(CheckFiles(docRoot, &missing));
    EXPECT_EQ(docRoot, root.path());
    EXPECT_EQ(missing, QStringLiteral("dbfiles-2.5/analysis.adb"));
    ASSERT_EQ(messages.shown.size(), 1);
    // Which file, and the set-up command that creates it.
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Data files are missing, please re-install")));
    EXPECT_TRUE(messages.shown[0].text.contains(root.dbFile(QStringLiteral("analysis.adb"))))
        << messages.shown[0].text.toStdString();
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("selvanta-datagen --if-missing")))
        << messages.shown[0].text.toStdString();
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Warning);
}

// Without the chart table the start-up's own message is reached: it names
// the table and its file (every start opens CHARTS).
TEST_F(StartUp, AMissingChartTableIsNamedWithItsFile)
{
    {
        TData d;
        d.SetDatabaseFolder(root.dbDir());
        d.ChartTrans.start();
        fb::FbStatement s(d.ChartTrans);
        s.setSql(QStringLiteral("drop table CHARTS"));
        s.execute();
        d.ChartTrans.commit();
    }
    data = std::make_unique<TData>();
    Data = data.get();
    form = std::make_unique<TMainForm>(root.path());
    bool started = true;
    EXPECT_NO_THROW(started = form->Start());
    EXPECT_FALSE(started);
    ASSERT_EQ(messages.shown.size(), 1);
    const QString text = messages.shown[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("chart table CHARTS"))) << text.toStdString();
    EXPECT_TRUE(text.contains(root.dbFile(QStringLiteral("charts.adb")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\"selvanta-datagen --if-missing\""))) << text.toStdString();
}

// A kill between the configuration file's temporary copy and its rename
// leaves that copy beside it (where the file system cannot make it
// unnamed): the next start removes such copies, and nothing else.
TEST_F(StartUp, TemporaryCopiesOfTheConfigurationFileGoAtStart)
{
    const QStringList leftovers = {"astro.cfg.aBcDeF", "astro.cfg.Qz0123", "astro.cfg.ZZZZZZ"};
    const QStringList kept = {"astro.cfg.bak", "astro.cfg.aBcDeFg", "astro.cfg.abc-ef", "style.cfg.aBcDeF",
                              "astro.cfgaBcDeF"};
    for (const QString& name : leftovers + kept)
        writeFile(root.path() + name, QStringLiteral("[Parameters]\nLastCh"));
    start();
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFile::exists(root.path() + name)) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(root.path() + name)) << name.toStdString();
}

TEST_F(StartUp, FirstStartOpensTheChartOfNowAndCascades)
{
    start();
    TAstroBaseWindow* w = onlyWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CHART->DT, TDT::fromFields(2024, 4, 8, 18, 17));  // seconds dropped
    EXPECT_TRUE(w->CHART->COMPUTED);
    EXPECT_EQ(w->pos(), QPoint(0, 0));
    EXPECT_TRUE(QFile::exists(root.path() + QStringLiteral("style.css")));

    const int expected[] = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 15, 45};
    for (int e : expected)
        EXPECT_EQ(form->GetNewLeft(), e);
}

// A chart file from before the name index gets it at the first start, and
// an atlas from before the search key its index, which takes seconds for a
// long file before any window shows: a note and the busy cursor are on the
// screen while it runs, and gone after.
TEST_F(StartUp, AFirstStartOnFilesWithoutTheirSearchIndexesShowsItIsBusy)
{
    {
        TData d;
        d.SetDatabaseFolder(root.dbDir());
        for (auto [tr, index] : {std::pair{&d.ChartTrans, "NAMECHARTS"}, {&d.AstroTrans, "CITY_KEY"}}) {
            fb::FbStatement drop(*tr);
            drop.setSql(QStringLiteral("drop index ") + QLatin1String(index));
            drop.execute();
            drop.free();
            tr->commit();
        }
    }
    // What the screen shows when the note comes up.
    struct Watch : QObject {
        bool noteShown = false;
        bool busyCursor = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show && o->objectName() == QLatin1String("BusyNote")) {
                noteShown = static_cast<QWidget*>(o)->isVisible();
                busyCursor = QGuiApplication::overrideCursor()
                    && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    start();
    qApp->removeEventFilter(&watch);
    EXPECT_TRUE(watch.noteShown);
    EXPECT_TRUE(watch.busyCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == QLatin1String("BusyNote") && w->isVisible());
    EXPECT_EQ(onlyWindow()->CHART->DT, TDT::fromFields(2024, 4, 8, 18, 17));

    // The next start finds the indexes and shows no note.
    form.reset();
    Data = nullptr;
    data.reset();
    EXPECT_EQ(test::storedValue(root.dbFile(QStringLiteral("astro.adb")),
                                QStringLiteral("select count(*) from RDB$INDICES where RDB$INDEX_NAME = 'CITY_KEY'"))
                  .toInt(),
              1);
    watch.noteShown = false;
    qApp->installEventFilter(&watch);
    start();
    qApp->removeEventFilter(&watch);
    EXPECT_FALSE(watch.noteShown);
}

// The window's help panel reads its page from the language file in a short
// transaction of its own: once the help transaction has ended (as the help
// editor ends it), reading pages starts it no more.
TEST_F(StartUp, HelpPanelReadsThePageAndLeavesNoTransactionOpen)
{
    start();
    TAstroBaseWindow* w = onlyWindow();
    ASSERT_NE(w, nullptr);
    Data->HelpTrans.commit();
    w->findChild<QAbstractButton*>(QStringLiteral("HelpBtn"))->click();
    EXPECT_TRUE(w->HelpHtml()->toPlainText().startsWith(QStringLiteral("Natal chart")));
    EXPECT_FALSE(Data->HelpTrans.inTransaction());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(StartUp, LastChartOfADeletedRowOpensNowAndRecordsMinusOne)
{
    writeFile(root.path() + QStringLiteral("astro.cfg"), QStringLiteral("[Parameters]\nLastChart=77\n"));
    start();
    TAstroBaseWindow* w = onlyWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CHART->DT, TDT::fromFields(2024, 4, 8, 18, 17));
    QSignalSpy finished(form.get(), &TMainForm::finished);
    form->Close();
    EXPECT_TRUE(finished.count() == 1 || finished.wait(2000));  // once the windows are gone
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(readFile(root.path() + QStringLiteral("astro.cfg")).contains(QStringLiteral("LastChart=-1")));
}

TEST_F(StartUp, LastChartOpensItsRow)
{
    storeLastChart(QStringLiteral("insert into CHARTS (NAME, DT, TM, LONGITUDE, LATITUDE) "
                                  "values ('Ada', '1815-12-10', '13:00', 0.07, 51.30) returning IDX"));
    start();
    TAstroBaseWindow* w = onlyWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CHART->NAME, QStringLiteral("Ada"));
    EXPECT_EQ(w->CHART->DT, TDT::fromFields(1815, 12, 10, 13, 0));
}

// The chart table is read once on the way to the first window: with many
// stored charts every extra open costs a read of a thousand rows. Every start
// works on CHARTS, whichever table the last run chose.
TEST_F(StartUp, TheChartTableOpensOnce)
{
    {
        TData d;
        d.SetDatabaseFolder(root.dbDir());
        ASSERT_TRUE(d.CreateChartTable(QStringLiteral("MINE")));
    }
    struct Row {
        const char* name;
        const char* configured;
        const char* table;
        int selects;  // of rows of that table
    };
    const Row rows[] = {
        {"no setting", "", "CHARTS", 1},
        {"another table chosen in the last run", "ChartTable=MINE\n", "CHARTS", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        writeFile(root.path() + QStringLiteral("astro.cfg"), QStringLiteral("[Parameters]\n") + QLatin1String(r.configured));
        QStringList selects;
        fb::FbStatement::setTraceHook([&](const QString& sql) {
            if (sql.startsWith(QStringLiteral("select \"%1\".*").arg(QLatin1String(r.table))) && !sql.contains(QLatin1String("RDB$DB_KEY =")))
                selects << sql;
        });
        start();
        fb::FbStatement::setTraceHook({});
        EXPECT_EQ(Data->ChartTable.TableName(), QLatin1String(r.table));
        EXPECT_TRUE(Data->ChartTable.active());
        EXPECT_EQ(selects.size(), r.selects) << selects.join(QLatin1Char('\n')).toStdString();
        form.reset();
        data.reset();
        Data = nullptr;
    }
}

// A stored chart that cannot be computed does not stop the start: the chart
// of the moment opens, a message names the chart and the field, and
// "LastChart" no longer points at it.
TEST_F(StartUp, LastChartThatCannotBeComputedOpensNowWithAMessage)
{
    storeLastChart(QStringLiteral("insert into CHARTS (NAME, DT, TM, LONGITUDE, LATITUDE, ADJUST) "
                                  "values ('Absurd', '1990-01-01', '12:00', 0, 0, 1e10) returning IDX"));
    start();
    TAstroBaseWindow* w = onlyWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CHART->DT, TDT::fromFields(2024, 4, 8, 18, 17));
    EXPECT_EQ(w->CHART->INDEX, -1);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("\"Absurd\""))) << messages.shown[0].text.toStdString();
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("time zone"))) << messages.shown[0].text.toStdString();
    EXPECT_EQ(MainOptions->LASTCHART, -1);
}

TEST_F(StartUp, LastWindowClosedEndsAtTheNextTick)
{
    start();
    QSignalSpy finished(form.get(), &TMainForm::finished);
    form->CloseWindow();
    EXPECT_EQ(finished.count(), 0);  // a window is still open
    onlyWindow()->close();
    QCoreApplication::processEvents();
    form->Timer1.setInterval(10);
    EXPECT_TRUE(finished.wait(2000));
    EXPECT_TRUE(form->closed());
    EXPECT_EQ(MainOptions, nullptr);
    EXPECT_EQ(LText, nullptr);
}

TEST_F(StartUp, CancelInTheCloseQueryKeepsTheProgramRunning)
{
    start();
    onlyWindow()->setMODIFIED(true);
    messages.answers = {mbCancel};
    QSignalSpy finished(form.get(), &TMainForm::finished);
    form->Close();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(form->closed());
    EXPECT_EQ(form->ownedWindows().size(), 1);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].buttons, unsigned(mbYes | mbNo | mbCancel));
}

// A chart saved while closing is the one the next start opens.
TEST_F(StartUp, ChartSavedOnQuitIsInTheFileAndOpensNextTime)
{
    start();
    TAstroBaseWindow* w = onlyWindow();
    ASSERT_NE(w, nullptr);
    w->CHART->NAME = QStringLiteral("Quit test");
    w->setMODIFIED(true);
    messages.answers = {mbYes};
    form->Close();
    ASSERT_TRUE(form->closed());
    form.reset();
    Data = nullptr;
    data.reset();
    EXPECT_EQ(countRows(root.dbFile(QStringLiteral("charts.adb")),
                        QStringLiteral("select count(*) from CHARTS where NAME = 'Quit test'")), 1);
    const int idx = countRows(root.dbFile(QStringLiteral("charts.adb")),
                              QStringLiteral("select IDX from CHARTS where NAME = 'Quit test'"));
    const QString cfg = readFile(root.path() + QStringLiteral("astro.cfg"));
    EXPECT_TRUE(cfg.contains(QStringLiteral("LastChart=%1\n").arg(idx))) << cfg.toStdString();

    messages.answers.clear();
    start();
    ASSERT_NE(onlyWindow(), nullptr);
    EXPECT_EQ(onlyWindow()->CHART->NAME, QStringLiteral("Quit test"));
}

// A new chart saved while its aspects window is open: that window shows the
// same chart, so it records the saved row when it closes too, and the chart
// opens next time whichever window closes last.
TEST_F(StartUp, ASavedChartOpensNextTimeThoughAnotherWindowShowsIt)
{
    start();
    TAstroBaseWindow* w = onlyWindow();
    ASSERT_NE(w, nullptr);
    w->CHART->NAME = QStringLiteral("Two windows");
    w->item("NewAspectsItem")->trigger();
    ASSERT_EQ(form->ownedWindows().size(), 2);
    messages.answers = {mbYes};
    w->item("FileSaveItem")->trigger();
    const QString file = root.dbFile(QStringLiteral("charts.adb"));
    const int idx = countRows(file, QStringLiteral("select IDX from CHARTS where NAME = 'Two windows'"));
    ASSERT_GT(idx, 0);
    form->Close();
    ASSERT_TRUE(form->closed());
    form.reset();
    Data = nullptr;
    data.reset();
    const QString cfg = readFile(root.path() + QStringLiteral("astro.cfg"));
    EXPECT_TRUE(cfg.contains(QStringLiteral("LastChart=%1\n").arg(idx))) << cfg.toStdString();
}

// "Chart saved!" means saved: another attachment sees the row at once, with
// nothing closed, for a new row and for an overwritten one, and the chart
// table stays open where it was.
TEST_F(StartUp, SaveCommitsBeforeItSaysSaved)
{
    start();
    TAstroBaseWindow* w = onlyWindow();
    ASSERT_NE(w, nullptr);
    const QString file = root.dbFile(QStringLiteral("charts.adb"));
    w->CHART->NAME = QStringLiteral("First");
    messages.answers = {mbYes};
    w->item("FileSaveItem")->trigger();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.last().text, QStringLiteral("Chart saved!"));
    EXPECT_EQ(countRows(file, QStringLiteral("select count(*) from CHARTS where NAME = 'First'")), 1);
    const int idx = countRows(file, QStringLiteral("select IDX from CHARTS where NAME = 'First'"));
    EXPECT_EQ(w->CHART->INDEX, idx);

    w->CHART->NAME = QStringLiteral("Second");
    messages.answers = {mbYes, mbYes};  // "Overwrite saved chart?", then OK of "Chart saved!"
    w->item("FileSaveItem")->trigger();
    ASSERT_EQ(messages.shown.size(), 3);
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("Overwrite saved chart?"));
    EXPECT_EQ(messages.shown[1].icon, MsgIcon::Question);
    EXPECT_EQ(messages.shown.last().text, QStringLiteral("Chart saved!"));
    EXPECT_EQ(messages.shown.last().buttons, unsigned(mbOK));  // an information box has OK
    EXPECT_EQ(messages.shown.last().icon, MsgIcon::Information);
    EXPECT_EQ(countRows(file, QStringLiteral("select count(*) from CHARTS where IDX = %1 and NAME = 'Second'").arg(idx)), 1);
    EXPECT_EQ(countRows(file, QStringLiteral("select count(*) from CHARTS")), 1);
    EXPECT_TRUE(Data->ChartTable.active());
    EXPECT_EQ(Data->ChartTable.fieldByName(QStringLiteral("IDX")).asInteger(), idx);
}

// A save that fails leaves no pending row behind: the message names the
// field, and the next save writes one row with the corrected chart.
TEST_F(StartUp, AFailedSaveNamesTheFieldAndTheNextSaveWorks)
{
    start();
    TAstroBaseWindow* w = onlyWindow();
    ASSERT_NE(w, nullptr);
    const QString file = root.dbFile(QStringLiteral("charts.adb"));
    w->CHART->NAME = QString(41, QLatin1Char('x'));
    w->item("FileSaveItem")->trigger();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral(" for Name:"))) << messages.shown[0].text.toStdString();
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("40"))) << messages.shown[0].text.toStdString();
    EXPECT_EQ(Data->ChartTable.state(), fb::DataSetState::Browse);

    // A control character, however it came into the chart, is never stored.
    w->CHART->NAME = QStringLiteral("Ab") + QChar(0) + QStringLiteral("cd");
    w->item("FileSaveItem")->trigger();
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("Name holds a control character (U+0000) after \"Ab\": remove it."));
    EXPECT_EQ(Data->ChartTable.state(), fb::DataSetState::Browse);
    messages.shown.removeLast();

    w->CHART->NAME = QStringLiteral("Fixed");
    messages.answers = {mbYes};
    w->item("FileSaveItem")->trigger();
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("Chart saved!"));
    EXPECT_EQ(countRows(file, QStringLiteral("select count(*) from CHARTS")), 1);
    EXPECT_EQ(countRows(file, QStringLiteral("select count(*) from CHARTS where NAME = 'Fixed'")), 1);
}

// Quit chosen in the File menu, by mouse and by keyboard, while the menu is
// still delivering it: the window that owns the menu goes only after the
// event has returned (ASan sees any later touch of the freed menu).
TEST_F(StartUp, QuitFromTheMenuEndsTheProgram)
{
    struct Row {
        const char* name;
        bool byKey;
    };
    for (const Row row : {Row{"mouse", false}, Row{"keyboard", true}}) {
        SCOPED_TRACE(row.name);
        start();
        QPointer<TAstroBaseWindow> w = onlyWindow();
        ASSERT_NE(w, nullptr);
        auto* file = w->findChild<QMenu*>(QStringLiteral("File1"));
        QAction* quit = w->item("Quit1");
        ASSERT_TRUE(file && quit);
        QSignalSpy finished(form.get(), &TMainForm::finished);
        // Qt itself is not instrumented: also see directly whether the window
        // went while the event that chose Quit was still being delivered.
        bool delivering = false;
        bool goneWhileDelivering = false;
        QObject::connect(w, &QObject::destroyed, [&] { goneWhileDelivering |= delivering; });
        // Open File in the menu bar, then choose Quit, each through the
        // window that receives it, as the windowing system delivers them.
        auto* bar = w->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
        ASSERT_NE(bar, nullptr);
        QTimer::singleShot(0, w, [w, bar, file] {
            const QPoint at = bar->mapTo(w.data(), bar->actionGeometry(file->menuAction()).center());
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
        });
        QTimer::singleShot(50, file, [&delivering, file, quit, byKey = row.byKey] {
            QWindow* popup = file->windowHandle();
            if (!popup || !file->isVisible())
                return;
            // Sent straight to the menu's window: nothing but the event runs
            // while delivering is set.
            const QPointF at = file->actionGeometry(quit).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, file->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, at, file->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            if (byKey)
                file->setActiveAction(quit);
            else
                QCoreApplication::sendEvent(popup, &press);
            delivering = true;
            QCoreApplication::sendEvent(popup, byKey ? static_cast<QEvent*>(&enter) : &release);
            delivering = false;
        });
        EXPECT_TRUE(finished.wait(5000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(goneWhileDelivering);
        EXPECT_TRUE(w.isNull());
        EXPECT_TRUE(form->closed());
        form.reset();
        Data = nullptr;
        data.reset();
    }
}

// Quit hides the windows at once and deletes them once its event is over.
// An activation still on its way in between (the first run, no home place
// yet, real dialogs) opens no box or dialog: the dialog's own loop would
// delete the window beneath it.
TEST_F(StartUp, AnActivationAfterQuitOpensNothing)
{
    start();
    QPointer<TAstroBaseWindow> w = onlyWindow();
    ASSERT_NE(w, nullptr);
    messages.shown.clear();
    w->item("Quit1")->trigger();
    ASSERT_TRUE(form->closed());
    ASSERT_FALSE(w.isNull());
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w, &activation);
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

// Starts this test program again as ProgramChild on the document root and
// waits until its chart is saved; the saved chart's key, or -1.
int startSavingChild(QProcess& child, const QString& root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SELVANTA_CHILD_ROOT"), root);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ProgramChild.SavesThenRunsUntilEnded")});
    if (!child.waitForStarted(10000))
        return -1;
    QByteArray out;
    while (!out.contains("saved ") || !out.endsWith('\n')) {
        if (!child.waitForReadyRead(60000))
            return -1;
        out += child.readAllStandardOutput();
    }
    return out.mid(out.indexOf("saved ") + 6).trimmed().split('\n').first().toInt();
}

// The child side of Program.TerminationSignalEndsItAsQuitDoes: the program on
// the document root it is given; once its window is up it saves the chart of
// the moment and says so. Skipped when not started as that child.
TEST(ProgramChild, SavesThenRunsUntilEnded)
{
    const QString folder = qEnvironmentVariable("SELVANTA_CHILD_ROOT");
    if (folder.isEmpty())
        GTEST_SKIP() << "runs as the child of Program.TerminationSignalEndsItAsQuitDoes";
    setDocumentRootOverride(folder);
    ScriptedMessages messages;
    ScopedMessages scoped(messages);
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* w = qobject_cast<TAstroBaseWindow*>(top)) {
                w->CHART->NAME = QStringLiteral("Signal test");
                w->item("FileSaveItem")->trigger();
                std::printf("saved %d\n", w->CHART->INDEX);
                std::fflush(stdout);
                return;
            }
        }
    });
    EXPECT_EQ(RunProgram(*qApp), 0);
}

// A second Selvanta on the same files is told so, with the file named.
TEST(Program, ASecondInstanceIsToldTheFilesAreInUse)
{
    test::TestDocRoot root;
    QProcess child;
    ASSERT_GT(startSavingChild(child, root.path()), 0) << child.readAllStandardError().toStdString();
    {
        TData data;
        data.SetDatabaseFolder(root.dbDir());
        try {
            data.ActivateTables();
            ADD_FAILURE() << "opened files another Selvanta holds";
        } catch (const DatabaseError& e) {
            const QString text = QString::fromUtf8(e.what());
            EXPECT_TRUE(text.contains(QStringLiteral("already in use by another Selvanta"))) << e.what();
            EXPECT_TRUE(text.contains(root.dbDir())) << e.what();
        }
    }
    ::kill(pid_t(child.processId()), SIGTERM);
    EXPECT_TRUE(child.waitForFinished(20000));
}

// "Chart saved!" holds even when the program is killed right after it.
TEST(Program, ASavedChartSurvivesAKill)
{
    test::TestDocRoot root;
    QProcess child;
    const int idx = startSavingChild(child, root.path());
    ASSERT_GT(idx, 0) << child.readAllStandardError().toStdString();
    ::kill(pid_t(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished(20000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(countRows(root.dbFile(QStringLiteral("charts.adb")),
                        QStringLiteral("select count(*) from CHARTS where IDX = %1 and NAME = 'Signal test'").arg(idx)),
              1);
}

// Logout, shutdown or Ctrl+C end the real program as Quit does: exit code 0,
// the engine still up for the commit at shut-down, the window's close
// recording the saved chart as the last one.
TEST(Program, TerminationSignalEndsItAsQuitDoes)
{
    struct Row {
        const char* name;
        int signal;
    };
    for (const Row row : {Row{"SIGTERM", SIGTERM}, Row{"SIGINT", SIGINT}, Row{"SIGHUP", SIGHUP}}) {
        SCOPED_TRACE(row.name);
        test::TestDocRoot root;
        QProcess child;
        const int idx = startSavingChild(child, root.path());
        ASSERT_GT(idx, 0) << child.readAllStandardError().toStdString();
        ::kill(pid_t(child.processId()), row.signal);
        ASSERT_TRUE(child.waitForFinished(20000));
        const QByteArray err = child.readAllStandardError();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString() << err.toStdString();
        EXPECT_FALSE(err.contains("shut-down failed")) << err.toStdString();
        EXPECT_EQ(countRows(root.dbFile(QStringLiteral("charts.adb")),
                            QStringLiteral("select count(*) from CHARTS where IDX = %1 and NAME = 'Signal test'").arg(idx)),
                  1);
        const QString cfg = readFile(root.path() + QStringLiteral("astro.cfg"));
        EXPECT_TRUE(cfg.contains(QStringLiteral("LastChart=%1\n").arg(idx))) << cfg.toStdString();
    }
}

// The child side of Program.RefusesWhatIsNoFileAtOnce and
// Program.NamesAFullDiskAndAReadOnlyFolder: the program on the document root
// it is given; once its window is up it exports the page to the file it is
// given, if any, and ends as on a termination signal. It prints every
// message shown, one a line. Skipped when not started as that child.
TEST(ProgramChild, StartsExportsAndEnds)
{
    const QString folder = qEnvironmentVariable("SELVANTA_START_ROOT");
    if (folder.isEmpty())
        GTEST_SKIP() << "runs as the child of Program.RefusesWhatIsNoFileAtOnce";
    setDocumentRootOverride(folder);
    ScriptedMessages messages;
    ScopedMessages scoped(messages);
    ScriptedDialogs dialogs;
    dialogs.fileName = qEnvironmentVariable("SELVANTA_EXPORT_TO");
    ScopedDialogs scopedDialogs(dialogs);
    QTimer::singleShot(0, [&dialogs] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<TAstroBaseWindow*>(top); w && !dialogs.fileName->isEmpty())
                w->item("FileExportFile")->trigger();
        ::raise(SIGTERM);
    });
    const int rc = RunProgram(*qApp);
    for (const ScriptedMessages::Shown& m : messages.shown)
        std::printf("message: %s\n", qPrintable(QString(m.text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    std::printf("exit %d\n", rc);
}

// Runs ProgramChild.StartsExportsAndEnds on root, under wrapper (a command
// line that ends by running what follows it) when given; what it printed,
// or an empty text when it had to be killed after a minute.
QString runStartChild(const QString& root, const QString& exportTo = {}, const QStringList& wrapper = {},
                      const QProcessEnvironment& extra = {})
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SELVANTA_START_ROOT"), root);
    env.insert(QStringLiteral("SELVANTA_EXPORT_TO"), exportTo);
    env.insert(extra);
    child.setProcessEnvironment(env);
    QStringList command = wrapper;
    command << QCoreApplication::applicationFilePath()
            << QStringLiteral("--gtest_filter=ProgramChild.StartsExportsAndEnds");
    child.start(command.takeFirst(), command);
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(child.readAllStandardOutput() + child.readAllStandardError());
}

// A file the program reads at its start that is no file (a named pipe, a
// device, a folder) is refused at once with its name: a named pipe used to
// hold the program in open() until another process wrote to it.
TEST(Program, RefusesWhatIsNoFileAtOnce)
{
    struct Row {
        const char* name;
        QString file;  // below the document root
        const char* kind;  // a named pipe, else a folder
        QString message;   // after the file's path
    };
    const Row rows[] = {
        {"configuration file", "astro.cfg", "pipe", ": it is a named pipe (FIFO), not a file."},
        {"style sheet of every page", "style.css", "pipe", ": it is a named pipe (FIFO), not a file."},
        {"a data file", "dbfiles-2.5/charts.adb", "pipe", " cannot be opened: it is a named pipe (FIFO), not a file."},
        {"configuration file as a folder", "astro.cfg", "folder", ": it is a folder, not a file."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::TestDocRoot root;
        const QString path = root.path() + row.file;
        QFile::remove(path);
        if (QByteArray(row.kind) == "pipe")
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            ASSERT_TRUE(QDir().mkdir(path));
        const QString out = runStartChild(root.path());
        ASSERT_FALSE(out.isEmpty()) << "the program hung and was killed";
        EXPECT_TRUE(out.contains(path + row.message)) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("exit 1"))) << out.toStdString();
    }
}

// The child side's wrapper: a mount namespace of its own (no root needed
// where user namespaces are allowed) in which script prepares the disks, then
// runs the child.
QStringList ownDisks(const QString& script)
{
    return {QStringLiteral("unshare"), QStringLiteral("--user"), QStringLiteral("--map-root-user"),
            QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"), script + QStringLiteral(" && exec \"$@\""),
            QStringLiteral("sh")};
}

bool canMountOwnDisks()
{
    QProcess probe;
    QStringList command = ownDisks(QStringLiteral("mount -t tmpfs tmpfs /mnt"));
    command << QStringLiteral("true");
    probe.start(command.takeFirst(), command);
    return probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

// A write onto a full disk says the disk is full, and a document root on a
// read-only disk says that folder is read-only, with no advice to move a
// data file aside (which would hide the user's data, and cannot work there).
TEST(Program, NamesAFullDiskAndAReadOnlyFolder)
{
    if (!canMountOwnDisks())
        GTEST_SKIP() << "no mount namespace of its own here (unshare --user --mount)";
    {
        test::TestDocRoot root;
        QTemporaryDir full;
        QProcessEnvironment env;
        env.insert(QStringLiteral("FULL"), full.path());
        const QString out = runStartChild(
            root.path(), full.filePath(QStringLiteral("natal")),
            ownDisks(QStringLiteral("mount -t tmpfs -o size=16k tmpfs \"$FULL\" && "
                                    "{ head -c 1048576 /dev/zero > \"$FULL/filler\" 2>/dev/null; true; }")),
            env);
        ASSERT_FALSE(out.isEmpty()) << "the program hung and was killed";
        EXPECT_TRUE(out.contains(QStringLiteral("message: Cannot write %1: the disk is full")
                                     .arg(full.filePath(QStringLiteral("natal.html")))))
            << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("exit 0"))) << out.toStdString();
    }
    {
        test::TestDocRoot root;
        ASSERT_TRUE(runStartChild(root.path()).contains(QStringLiteral("exit 0")));  // a user's files, astro.cfg too
        QTemporaryDir readOnly;
        QProcessEnvironment env;
        env.insert(QStringLiteral("FILLED"), root.path());
        env.insert(QStringLiteral("READONLY"), readOnly.path());
        const QString out = runStartChild(
            readOnly.path() + QLatin1Char('/'), {},
            ownDisks(QStringLiteral("mount -t tmpfs tmpfs \"$READONLY\" && cp -a \"$FILLED\"/. \"$READONLY\"/ && "
                                    "mount -o remount,ro \"$READONLY\"")),
            env);
        ASSERT_FALSE(out.isEmpty()) << "the program hung and was killed";
        EXPECT_TRUE(out.contains(QStringLiteral("is read-only"))) << out.toStdString();
        EXPECT_TRUE(out.contains(readOnly.path())) << out.toStdString();
        EXPECT_FALSE(out.contains(QStringLiteral("move it aside"))) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("exit 1"))) << out.toStdString();
    }
}

}  // namespace
}  // namespace selvanta
