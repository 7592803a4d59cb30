// Select chart file on the running program: the chart tables dialog driven
// as a person does, and what the program works on afterwards.
#include "RunningProgram.h"

#include "calc/Calc2.h"
#include "commands/MenuCommands.h"
#include "dialogs/ChartDBDlg.h"
#include "dialogs/ChartTableDlg.h"
#include "dialogs/CityFileDlg.h"
#include "storage/Language.h"
#include "dialogs/FilterFieldDlg.h"
#include "model/Chart.h"
#include "platform/DbGrid.h"
#include "platform/FbStatement.h"
#include "platform/FbTransaction.h"
#include "storage/ChartTableSql.h"
#include "storage/Options.h"
#include "support/StoredRows.h"

#include <QToolButton>
#include <QAction>
#include <QDate>
#include <QDir>
#include <QTime>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace selvanta {
namespace {

class ChartTables : public test::RunningProgram {
protected:
    void SetUp() override { start("[Parameters]\nBirthplace=Paris\nCountry=250\n"); }

    // Runs Select chart file from item; act works in the dialog before it
    // closes with OK (or Cancel).
    void select(const char* item, const std::function<void(QDialog&)>& act, bool ok = true)
    {
        shownNames.clear();
        dialogs.onExec = [&](QDialog& d) {
            if (!qobject_cast<TChartTableDlg*>(&d))
                return 0;
            d.show();
            auto* list = d.findChild<QListWidget*>(QStringLiteral("ListBox"));
            for (int i = 0; i < list->count(); ++i)
                shownNames << list->item(i)->text();
            act(d);
            if (d.isVisible())
                QTest::mouseClick(d.findChild<QPushButton*>(QLatin1String(ok ? "OKBtn" : "CancelBtn")), Qt::LeftButton);
            return d.result();
        };
        window->item(item)->trigger();
        dialogs.onExec = nullptr;
    }
    static void type(QDialog& d, const QString& text)
    {
        auto* e = d.findChild<QLineEdit*>(QStringLiteral("Edit"));
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    static void clickRow(QDialog& d, const QString& name)
    {
        auto* list = d.findChild<QListWidget*>(QStringLiteral("ListBox"));
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }
    static void deleteTable(QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("DeleteBtn")), Qt::LeftButton); }
    QStringList tables() { return Data->ChartTableNames(); }
    // With SELVANTA_SHOTS naming a folder, a picture of the window for a person to look at.
    static void shot(QWidget& w, const char* file)
    {
        const QString dir = qEnvironmentVariable("SELVANTA_SHOTS");
        if (!dir.isEmpty())
            w.grab().save(QDir(dir).filePath(QLatin1String(file)));
    }
    QString table() const { return Data->ChartTable.TableName(); }

    QStringList shownNames;
};

TEST_F(ChartTables, SelectCreatesSwitchesAndRefusesBadNames)
{
    struct Case {
        const char* name;
        const char* item;
        const char* typed;
        QList<MsgButton> answers;
        const char* table;  // the table in use afterwards
        QStringList tables;
        int boxes;
    };
    const Case cases[] = {
        {"an existing name in another case: no question", "FileSelectChartfile", " charts", {}, "CHARTS", {"CHARTS"}, 0},
        {"a new name answered No changes nothing", "DBSelectchartfile", "Mine", {mbNo}, "CHARTS", {"CHARTS"}, 1},
        {"a new name answered Yes is created and used", "DBSelectchartfile", "Mine", {mbYes}, "MINE", {"CHARTS", "MINE"}, 1},
        {"back to CHARTS from the list", "FileSelectChartfile", "", {}, "CHARTS", {"CHARTS", "MINE"}, 0},
        {"a name that is no table name never reaches SQL", "FileSelectChartfile", "x; drop table CHARTS", {},
         "CHARTS", {"CHARTS", "MINE"}, 1},
        {"an empty edit changes nothing", "FileSelectChartfile", " ", {}, "CHARTS", {"CHARTS", "MINE"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        messages.answers = c.answers;
        select(c.item, [&](QDialog& d) {
            if (c.answers == QList<MsgButton>{mbYes})
                shot(d, "charttables.png");
            if (*c.typed)
                type(d, QString::fromLatin1(c.typed));
            else
                clickRow(d, QStringLiteral("CHARTS"));
        });
        EXPECT_EQ(messages.shown.size(), c.boxes);
        if (c.boxes == 1 && !c.answers.isEmpty()) {
            EXPECT_EQ(messages.shown[0].caption, QLatin1String("Create table"));
            EXPECT_EQ(messages.shown[0].text, QLatin1String("Create ?"));
        }
        EXPECT_EQ(table(), QLatin1String(c.table));
        EXPECT_EQ(MainOptions->GetDBCharts(), QLatin1String(c.table));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Selvanta 9.0 - ") + QLatin1String(c.table));
        EXPECT_EQ(tables(), c.tables);
        EXPECT_FALSE(Data->ChartTrans.inTransaction());
    }
    // The new table takes charts: its key generator and trigger exist.
    Data->ChartTable.close();
    Data->ChartTable.SetTableName(QStringLiteral("MINE"));
    Data->ChartTable.open();
    Data->ChartTable.append();
    Data->ChartTable.fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("First"));
    Data->ChartTable.fieldByName(QStringLiteral("DT")).setValue(QDate(2000, 1, 1));
    Data->ChartTable.fieldByName(QStringLiteral("TM")).setValue(QTime(12, 0));
    Data->ChartTable.post();
    EXPECT_EQ(Data->ChartTable.fieldByName(QStringLiteral("IDX")).asInteger(), 1);
}

// Delete: CHARTS however spelled is never dropped and nothing is asked; the
// table in use is refused; another table goes with its generator, so its
// name can be created again.
TEST_F(ChartTables, DeleteDropsOnlyTablesNotInUse)
{
    ASSERT_TRUE(Data->CreateChartTable(QStringLiteral("OLD")));
    ASSERT_TRUE(Data->CreateChartTable(QStringLiteral("ZZZ")));

    messages.shown.clear();
    select("DBSelectchartfile", [&](QDialog& d) {
        type(d, QStringLiteral(" charts "));
        deleteTable(d);
    }, false);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(tables(), (QStringList{"CHARTS", "OLD", "ZZZ"}));

    // The table in use.
    Data->ChartTable.close();
    Data->ChartTable.SetTableName(QStringLiteral("ZZZ"));
    messages.answers = {mbYes};
    select("DBSelectchartfile", [&](QDialog& d) {
        clickRow(d, QStringLiteral("ZZZ"));
        deleteTable(d);
    }, false);
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_TRUE(messages.shown[1].text.contains(QLatin1String("in use")));
    EXPECT_EQ(tables(), (QStringList{"CHARTS", "OLD", "ZZZ"}));
    Data->ChartTable.close();
    Data->ChartTable.SetTableName(QStringLiteral("CHARTS"));

    // Another table, answered Yes.
    messages.shown.clear();
    messages.answers = {mbYes};
    QString editAfter = QStringLiteral("?");
    select("DBSelectchartfile", [&](QDialog& d) {
        clickRow(d, QStringLiteral("ZZZ"));
        deleteTable(d);
        editAfter = d.findChild<QLineEdit*>(QStringLiteral("Edit"))->text();
        auto* list = d.findChild<QListWidget*>(QStringLiteral("ListBox"));
        EXPECT_EQ(list->count(), 2);
    }, false);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].caption, QLatin1String("Delete"));
    EXPECT_EQ(messages.shown[0].text, QLatin1String("Warning : all charts will be removed!"));
    EXPECT_TRUE(editAfter.isEmpty());
    EXPECT_EQ(tables(), (QStringList{"CHARTS", "OLD"}));
    EXPECT_EQ(MainOptions->GetDBCharts(), QLatin1String("CHARTS"));  // the first listed

    // Answered No: nothing dropped.
    messages.answers = {mbNo};
    select("DBSelectchartfile", [&](QDialog& d) {
        type(d, QStringLiteral("old"));
        deleteTable(d);
    }, false);
    EXPECT_EQ(tables(), (QStringList{"CHARTS", "OLD"}));

    // Its generator went with it: the name can be created again.
    EXPECT_TRUE(Data->CreateChartTable(QStringLiteral("ZZZ")));
    EXPECT_EQ(tables(), (QStringList{"CHARTS", "OLD", "ZZZ"}));
}

void exec(fb::FbTransaction& tr, const QString& sql, const QVariantList& values = {})
{
    fb::FbStatement s(tr);
    s.setSql(sql);
    for (int i = 0; i < values.size(); ++i)
        s.setParam(i, values[i]);
    s.execute();
}

// What another attachment sees of the chart file: committed rows only.
QVariant committed(const test::TestDocRoot& root, const QString& sql)
{
    return test::storedValue(root.dbFile(QStringLiteral("charts.adb")), sql);
}

// The editor from the Database menu: typed edits and Recalculate stay in the
// row until Cancel, which posts like OK; closing commits.
TEST_F(ChartTables, ChartFileEditorPostsOnCancelAndCommitsOnClose)
{
    exec(Data->ChartTrans,
                     QStringLiteral("insert into CHARTS (NAME, DT, TM, ADJUST, LONGITUDE, LATITUDE, ZODIAC, HOUSETYPE) "
                                    "values ('Ada', '1815-12-10', '12:00', 0, 0.07, 51.3, 0, 0)"));
    Data->ChartTrans.commitRetaining();
    // A type filter and another order left by the open dialog do not carry over.
    Data->ChartTable.SetFilterText(QStringLiteral("CHARTTYPE=3"));
    Data->ChartTable.SetFiltered(true);
    window->item("DBEditchartfile")->trigger();
    QPointer<TChartDBDlg> editor = window->findChild<TChartDBDlg*>();
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->isModal());
    EXPECT_EQ(editor->windowTitle(), QLatin1String("CHARTS"));
    EXPECT_FALSE(Data->ChartTable.Filtered());
    EXPECT_EQ(Data->ChartTable.IndexFieldNames(), QLatin1String("NAME"));
    EXPECT_EQ(Data->ChartTable.fieldByName(QStringLiteral("NAME")).asString(), QLatin1String("Ada"));

    auto* name = editor->findChild<QLineEdit*>(QStringLiteral("NAMEEd"));
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Ada Lovelace"));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("ReCalcBtn")), Qt::LeftButton);
    shot(*editor, "editor.png");
    EXPECT_EQ(Data->ChartTable.state(), fb::DataSetState::Edit);
    tChart direct;
    Data->LoadChart(direct);
    Compute.Calc_Chart(direct);
    EXPECT_NEAR(Data->ChartTable.fieldByName(QStringLiteral("P1")).asFloat(), direct.GetPlanetLG(1), 1e-9);
    EXPECT_GT(direct.GetPlanetLG(1), 250.0);  // the Sun in Sagittarius
    EXPECT_EQ(committed(root, QStringLiteral("select count(*) from CHARTS where P1 is not null")).toInt(), 0);

    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("CancelBtn")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(committed(root, QStringLiteral("select NAME from CHARTS")).toString(), QLatin1String("Ada Lovelace"));
    EXPECT_NEAR(committed(root, QStringLiteral("select P1 from CHARTS")).toDouble(), direct.GetPlanetLG(1), 1e-9);
}

// Remove all deletes every row the field filter selects, past the table's
// row limit of 1000, then shows all the rest.
TEST_F(ChartTables, RemoveAllDeletesEveryFilteredRow)
{
    exec(Data->ChartTrans,
                     QStringLiteral("insert into CHARTS (NAME, CHARTTYPE) "
                                    "with recursive a(i) as (select 1 from rdb$database union all "
                                    "select i + 1 from a where i < 40) "
                                    "select 'R' || x.i || '_' || y.i, 1 from a x cross join a y"));
    for (const char* keep : {"Keep1", "Keep2", "Keep3"})
        exec(Data->ChartTrans, QStringLiteral("insert into CHARTS (NAME, CHARTTYPE) values (?, 0)"),
                         {QLatin1String(keep)});
    Data->ChartTrans.commitRetaining();
    window->item("DBEditchartfile")->trigger();
    QPointer<TChartDBDlg> editor = window->findChild<TChartDBDlg*>();
    ASSERT_TRUE(editor);

    dialogs.onExec = [](QDialog& d) {
        if (!qobject_cast<TFilterFieldDlg*>(&d))
            return 0;
        d.show();
        auto* value = d.findChild<QLineEdit*>(QStringLiteral("ValueEd9"));
        value->setFocus();
        QTest::keyClicks(value, QStringLiteral("1"));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
        return d.result();
    };
    editor->findChild<QAction*>(QStringLiteral("ByField"))->trigger();
    EXPECT_TRUE(Data->ChartTable.Filtered());
    EXPECT_EQ(Data->ChartTable.Filter(), QLatin1String("CHARTTYPE=:V9"));

    messages.answers = {mbCancel};
    editor->findChild<QAction*>(QStringLiteral("Remove1"))->trigger();
    EXPECT_EQ(committed(root, QStringLiteral("select count(*) from CHARTS")).toInt(), 1603);

    messages.answers = {mbOK};
    editor->findChild<QAction*>(QStringLiteral("Remove1"))->trigger();
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[1].caption, QLatin1String("Remove all charts"));
    EXPECT_EQ(messages.shown[1].text, QLatin1String("Confirm"));
    EXPECT_EQ(messages.shown[1].defaultButton, mbCancel);
    EXPECT_FALSE(Data->ChartTable.Filtered());
    QStringList names;
    for (Data->ChartTable.first(); !Data->ChartTable.eof(); Data->ChartTable.next())
        names << Data->ChartTable.fieldByName(QStringLiteral("NAME")).asString();
    EXPECT_EQ(names, (QStringList{"Keep1", "Keep2", "Keep3"}));
    EXPECT_EQ(committed(root, QStringLiteral("select count(*) from CHARTS")).toInt(), 3);
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
}

// A create the database refuses is reported with its cause and what to do,
// and nothing switches.
TEST_F(ChartTables, CreateThatFailsSaysWhy)
{
    struct Row {
        const char* name;
        const char* leftover;  // a statement run first, or nullptr
        const char* typed;
        const char* says;
    };
    const Row rows[] = {
        {"a generator of that name left from elsewhere", "create generator SEQTAKEN", "taken",
         "The chart table TAKEN could not be created: "},
        {"a word of the database language", nullptr, "select",
         "The chart table SELECT could not be created: SELECT is a word of the database language. Choose another name."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.leftover) {
            exec(Data->ChartTrans, QLatin1String(row.leftover));
            Data->ChartTrans.commit();
        }
        messages.shown.clear();
        messages.answers = {mbYes};
        select("FileSelectChartfile", [&](QDialog& d) { type(d, QLatin1String(row.typed)); });
        ASSERT_EQ(messages.shown.size(), 2);
        EXPECT_TRUE(messages.shown[1].text.startsWith(QLatin1String(row.says))) << messages.shown[1].text.toStdString();
        EXPECT_TRUE(messages.shown[1].text.endsWith(QLatin1String("Choose another name."))) << messages.shown[1].text.toStdString();
        EXPECT_EQ(table(), QLatin1String("CHARTS"));
        EXPECT_EQ(MainOptions->GetDBCharts(), QLatin1String("CHARTS"));
        EXPECT_EQ(tables(), QStringList{"CHARTS"});
    }
}

// After Select chart file, Save in a window whose chart came from the old
// table adds a row to the new one instead of offering to overwrite the
// unrelated chart that has the same key there.
TEST_F(ChartTables, SaveAfterSwitchingTablesAddsARow)
{
    window->item("FileSaveItem")->trigger();
    ASSERT_EQ(committed(root, QStringLiteral("select count(*) from CHARTS")).toInt(), 1);
    messages.answers = {mbYes};
    select("FileSelectChartfile", [&](QDialog& d) { type(d, QStringLiteral("OTHER")); });
    ASSERT_EQ(table(), QLatin1String("OTHER"));
    exec(Data->ChartTrans, QStringLiteral("insert into OTHER (NAME) values ('Unrelated')"));
    Data->ChartTrans.commitRetaining();

    messages.shown.clear();
    window->item("FileSaveItem")->trigger();
    for (const auto& box : messages.shown)
        EXPECT_NE(box.text, QLatin1String("Overwrite saved chart?"));
    EXPECT_EQ(committed(root, QStringLiteral("select count(*) from OTHER")).toInt(), 2);
    EXPECT_EQ(committed(root, QStringLiteral("select count(*) from OTHER where NAME = 'Unrelated'")).toInt(), 1);
    EXPECT_EQ(committed(root, QStringLiteral("select count(*) from CHARTS")).toInt(), 1);

    // Saved there, the chart's key now belongs to the new table.
    messages.shown.clear();
    messages.answers = {mbYes};
    window->item("FileSaveItem")->trigger();
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_EQ(messages.shown[0].text, QLatin1String("Overwrite saved chart?"));
    EXPECT_EQ(committed(root, QStringLiteral("select count(*) from OTHER")).toInt(), 2);
}

// File Open and Select chart file close the shared table under an open
// editor: its typed edit is posted first, and the editor comes back on its row.
TEST_F(ChartTables, EditorKeepsItsEditWhenOtherCommandsCloseTheTable)
{
    exec(Data->ChartTrans, QStringLiteral("insert into CHARTS (NAME) values ('Bea')"));
    exec(Data->ChartTrans, QStringLiteral("insert into CHARTS (NAME) values ('Ada')"));
    Data->ChartTrans.commitRetaining();
    Data->ChartTable.close();
    window->item("DBEditchartfile")->trigger();
    QPointer<TChartDBDlg> editor = window->findChild<TChartDBDlg*>();
    ASSERT_TRUE(editor);
    // Bea, the second row by name.
    QTest::mouseClick(editor->findChild<QWidget*>(QStringLiteral("DBNavigator1"))->findChild<QToolButton*>(QStringLiteral("Next")),
                      Qt::LeftButton);
    const int bea = Data->ChartTable.fieldByName(QStringLiteral("IDX")).asInteger();
    ASSERT_EQ(Data->ChartTable.fieldByName(QStringLiteral("NAME")).asString(), QLatin1String("Bea"));
    auto* name = editor->findChild<QLineEdit*>(QStringLiteral("NAMEEd"));
    auto typeName = [&](const QString& text) {
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, text);
    };

    typeName(QStringLiteral("Beatrix"));
    window->item("FileOpenItem")->trigger();  // the open dialog is cancelled
    QCoreApplication::processEvents();
    ASSERT_TRUE(Data->ChartTable.active());
    EXPECT_EQ(Data->ChartTable.fieldByName(QStringLiteral("IDX")).asInteger(), bea);
    EXPECT_EQ(Data->ChartTable.fieldByName(QStringLiteral("NAME")).asString(), QLatin1String("Beatrix"));

    typeName(QStringLiteral("Beatrice"));
    select("DBSelectchartfile", [&](QDialog& d) { clickRow(d, QStringLiteral("CHARTS")); });
    QCoreApplication::processEvents();
    ASSERT_TRUE(Data->ChartTable.active());
    EXPECT_EQ(Data->ChartTable.fieldByName(QStringLiteral("IDX")).asInteger(), bea);
    EXPECT_EQ(name->text(), QLatin1String("Beatrice"));
    EXPECT_EQ(committed(root, QStringLiteral("select NAME from CHARTS where IDX = %1").arg(bea)).toString(),
              QLatin1String("Beatrice"));
    EXPECT_TRUE(messages.shown.isEmpty());
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
}

// The handlers no menu item binds: the chart file editor after an existing
// chart file is chosen (its name unused) or after the field filter; the
// recomputation of every chart row.
TEST_F(ChartTables, UnboundHandlersOpenTheChartFileEditorAndRecomputeEveryRow)
{
    struct Row {
        const char* name;
        void (*handler)(TBaseForm&);
        std::optional<QString> file;  // the answer of the file chooser
        int choosers;
        int filters;  // field filters shown
        bool editor;
    };
    const Row rows[] = {
        {"open chart file chosen", &commands::DBOpenchartfileClick, QStringLiteral("/elsewhere/old.db"), 1, 0, true},
        {"open chart file cancelled", &commands::DBOpenchartfileClick, std::nullopt, 1, 0, false},
        {"filter chart file", &commands::FilterChartFileClick, std::nullopt, 0, 1, true},
        {"save as", &commands::SaveasClick, std::nullopt, 0, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dialogs.choosers = 0;
        dialogs.fileName = row.file;
        int filters = 0;
        dialogs.onExec = [&filters](QDialog& d) {
            filters += qobject_cast<TFilterFieldDlg*>(&d) != nullptr;
            return 0;
        };
        row.handler(*window);
        dialogs.onExec = nullptr;
        EXPECT_EQ(dialogs.choosers, row.choosers);
        EXPECT_EQ(filters, row.filters);
        QPointer<TChartDBDlg> editor = window->findChild<TChartDBDlg*>();
        ASSERT_EQ(!editor.isNull(), row.editor);
        if (editor) {
            EXPECT_FALSE(editor->isModal());
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(editor->windowTitle(), QLatin1String("CHARTS"));
            QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("CancelBtn")), Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(editor.isNull());
        }
        EXPECT_TRUE(messages.shown.isEmpty());
    }

    exec(Data->ChartTrans,
         QStringLiteral("insert into CHARTS (NAME, DT, TM, ADJUST, LONGITUDE, LATITUDE, ZODIAC, HOUSETYPE) "
                        "values ('Ada', '1815-12-10', '12:00', 0, 0.07, 51.3, 0, 0)"));
    Data->ChartTrans.commitRetaining();
    commands::Button1Click(*window);
    Data->ChartTrans.commitRetaining();
    EXPECT_GT(committed(root, QStringLiteral("select P1 from CHARTS where NAME = 'Ada'")).toDouble(), 250.0);
}

// The editor's commands on one row: Place from the atlas (the locality table
// stays as the caller had it), Time zone with an unknown country, Delete and
// Open as a natal window.
TEST_F(ChartTables, ChartFileEditorCommands)
{
    exec(Data->ChartTrans,
         QStringLiteral("insert into CHARTS (NAME, DT, TM, ADJUST, LONGITUDE, LATITUDE, COUNTRY, ZODIAC, HOUSETYPE) "
                        "values ('Cleo', '1990-06-01', '10:00', 0, 0, 0, 9999, 0, 0)"));
    exec(Data->ChartTrans, QStringLiteral("insert into CHARTS (NAME, DT, TM, ADJUST, LONGITUDE, LATITUDE, ZODIAC, "
                                          "HOUSETYPE) values ('Dora', '1991-06-01', '10:00', 0, 0, 0, 0, 0)"));
    // Stored without its state: Los Angeles, not the United States' own rows.
    exec(Data->ChartTrans,
         QStringLiteral("insert into CHARTS (NAME, BIRTHPLACE, DT, TM, ADJUST, LONGITUDE, LATITUDE, COUNTRY, STATE, "
                        "ZODIAC, HOUSETYPE) values ('Ella', 'Los Angeles', '1990-07-01', '12:00', 4, 118.15, 34.03, "
                        "840, 0, 0, 0)"));
    Data->ChartTrans.commitRetaining();
    Data->ChartTable.close();
    window->item("DBEditchartfile")->trigger();
    QPointer<TChartDBDlg> editor = window->findChild<TChartDBDlg*>();
    ASSERT_TRUE(editor);
    TIBTable2& t = Data->ChartTable;
    auto field = [&t](const char* name) { return t.fieldByName(QLatin1String(name)).value(); };
    auto press = [&](const char* button) {
        QTest::mouseClick(editor->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    };
    ASSERT_EQ(field("NAME").toString(), QLatin1String("Cleo"));

    // Time zone: no zone for the country, so text 269, and the row is still
    // computed and left in edit state with the focus on the zone.
    press("AdjustBtn");
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, LText->GetString(269));
    EXPECT_EQ(t.state(), fb::DataSetState::Edit);
    EXPECT_FALSE(field("P1").isNull());
    EXPECT_EQ(editor->focusWidget(), editor->findChild<QWidget*>(QStringLiteral("ADJUSTEd")));

    // A row without its state takes the state of its place, and its zone.
    messages.shown.clear();
    ASSERT_TRUE(t.locate(QStringLiteral("NAME"), QStringLiteral("Ella")));
    press("AdjustBtn");
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
    EXPECT_EQ(field("STATE").toInt(), 1000000442);
    EXPECT_DOUBLE_EQ(field("ADJUST").toDouble(), 7.00);
    t.first();
    ASSERT_EQ(field("NAME").toString(), QLatin1String("Cleo"));

    // Place, with and without the locality table open before.
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "locality table open" : "locality table closed");
        // The first search leaves the atlas narrowed, which would ask for a country.
        Data->CityTable.SetFiltered(false);
        if (open)
            Data->CityTable.open();
        else
            Data->CityTable.close();
        dialogs.onExec = [](QDialog& d) {
            if (!qobject_cast<TCityFileDlg*>(&d))
                return 0;
            d.show();
            auto* find = d.findChild<QLineEdit*>(QStringLiteral("FindEd"));
            find->setFocus();
            QTest::keyClicks(find, QStringLiteral("muelh"));
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
            return d.result();
        };
        press("CityBtn");
        dialogs.onExec = nullptr;
        EXPECT_EQ(field("BIRTHPLACE").toString(), QLatin1String("Muelheim"));
        EXPECT_EQ(field("COUNTRY").toInt(), 276);
        EXPECT_EQ(t.state(), fb::DataSetState::Edit);  // recalculated after the post
        EXPECT_EQ(Data->CityTable.active(), open);
    }

    // The search finds a name as it is typed.
    auto* find = editor->findChild<QLineEdit*>(QStringLiteral("FindEd"));
    find->setFocus();
    QTest::keyClicks(find, QStringLiteral("do"));
    EXPECT_EQ(field("NAME").toString(), QLatin1String("Dora"));
    find->clear();
    t.first();

    // Delete, answered Cancel and then OK.
    messages.shown.clear();
    messages.answers = {mbCancel, mbOK};
    editor->findChild<QAction*>(QStringLiteral("Delete1"))->trigger();
    EXPECT_EQ(field("NAME").toString(), QLatin1String("Cleo"));
    editor->findChild<QAction*>(QStringLiteral("Delete1"))->trigger();
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[1].caption, QLatin1String("Delete chart"));
    ASSERT_EQ(field("NAME").toString(), QLatin1String("Dora"));

    // Open: a natal window of the row, not modified; the editor closes.
    const int before = form->ownedWindows().size();
    press("OpenBtn");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
    ASSERT_EQ(form->ownedWindows().size(), before + 1);
    auto* natal = qobject_cast<TAstroBaseWindow*>(form->ownedWindows().last());
    ASSERT_NE(natal, nullptr);
    EXPECT_EQ(natal->CHART->NAME, QLatin1String("Dora"));
    EXPECT_FALSE(natal->MODIFIED());
    EXPECT_EQ(committed(root, QStringLiteral("select count(*) from CHARTS where NAME = 'Cleo'")).toInt(), 0);
}

// The chart file editor lists the table in name order: the last chart,
// which the start-up found by its key before reading the rows up to it,
// stands where its name puts it, as does a chart saved since.
class ChartFileOrder : public test::RunningProgram {
protected:
    QStringList gridNames(QDialog& editor)
    {
        auto* grid = editor.findChild<fb::DbGrid*>(QStringLiteral("DBGrid1"));
        QStringList names;
        int column = -1;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (const fb::DataField* f = grid->dataModel()->columnField(c); f && f->fieldName() == QLatin1String("NAME"))
                column = c;
        EXPECT_GE(column, 0);
        while (grid->model()->canFetchMore({}))  // as scrolling down reads them
            grid->model()->fetchMore({});
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            names << grid->model()->index(r, column).data().toString();
        return names;
    }
};

TEST_F(ChartFileOrder, TheEditorListsTheLastChartAndASavedOneInNameOrder)
{
    const QByteArray cfg = "[Parameters]\nBirthplace=Paris\nCountry=250\nLatitude=48.52\nLongitude=-2.20\n";
    start(cfg);
    QStringList expected;
    {
        fb::FbStatement ins(Data->ChartTrans);
        ins.setSql(QStringLiteral("insert into CHARTS (NAME, DT, TM, HOUSETYPE, LONGITUDE, LATITUDE, ADJUST) "
                                  "values (?, '1971-05-01', '08:30', 0, -8.32, 47.22, -1)"));
        for (int i = 0; i < 300; ++i) {
            expected << QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'));
            ins.setParam(0, expected.last());
            ins.execute();
        }
        ins.setParam(0, QStringLiteral("Tester"));
        ins.execute();
        expected << QStringLiteral("Tester");
    }
    Data->ChartTrans.commit();
    const int tester = committed(root, QStringLiteral("select IDX from CHARTS where NAME = 'Tester'")).toInt();
    quit();
    start(cfg + "LastChart=" + QByteArray::number(tester) + "\n");
    ASSERT_EQ(window->CHART->NAME, QStringLiteral("Tester"));

    window->item("DBEditchartfile")->trigger();
    QPointer<TChartDBDlg> editor = window->findChild<TChartDBDlg*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(gridNames(*editor), expected);
    EXPECT_EQ(Data->ChartTable.fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("Tester"));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A chart saved since: the first window's chart under another name.
    window->CHART->NAME = QStringLiteral("Mid");
    window->CHART->INDEX = -1;
    messages.answers = {mbYes};
    window->item("FileSaveItem")->trigger();
    ASSERT_GT(window->CHART->INDEX, 0);
    window->item("DBEditchartfile")->trigger();
    editor = window->findChild<TChartDBDlg*>();
    ASSERT_TRUE(editor);
    expected.prepend(QStringLiteral("Mid"));
    EXPECT_EQ(gridNames(*editor), expected);
    EXPECT_EQ(Data->ChartTable.fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("Mid"));
}

}  // namespace
}  // namespace selvanta
