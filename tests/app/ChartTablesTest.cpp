// Select chart file on the running program: the chart tables dialog driven
// as a person does, and what the program works on afterwards.
#include "RunningProgram.h"

#include "dialogs/ChartTableDlg.h"
#include "platform/FbDatabase.h"
#include "storage/ChartTableSql.h"
#include "storage/Options.h"

#include <QAction>
#include <QDate>
#include <QTime>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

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

}  // namespace
}  // namespace selvanta
