#include "dialogs/LanguageDlg.h"

#include "dialogs/PrefsFixture.h"
#include "platform/DataErrorMessages.h"
#include "platform/DbGrid.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QScrollBar>
#include <QListWidget>

#include <functional>
#include <string_view>
#include <vector>

namespace selvanta {
namespace {

class LanguageDlgTest : public test::PrefsFixture {
protected:
    TLanguageDlg* open() { return showDialog(new TLanguageDlg(nullptr)); }
    // Clicks the list item with text, as a person picks it.
    static void pickName(TLanguageDlg* d, const QString& text)
    {
        auto* list = child<QListWidget>(d, "LanguageNamesLB");
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }
    static void choose(TLanguageDlg* d, const char* combo, int index)
    {
        auto* box = child<QComboBox>(d, combo);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    }
    static QString selectedName(TLanguageDlg* d)
    {
        QListWidgetItem* item = child<QListWidget>(d, "LanguageNamesLB")->currentItem();
        return item && item->isSelected() ? item->text() : QString();
    }
};

// A language picked applies at once to the options and the texts, also
// when the dialog is cancelled; the formats stay as they were.
TEST_F(LanguageDlgTest, APickedLanguageAppliesAtOnceEvenOnCancel)
{
    const int32_t dateFormat = MainOptions->GetDateFormat();
    TLanguageDlg* d = open();
    EXPECT_EQ(selectedName(d), QStringLiteral("English"));
    pickName(d, QStringLiteral("Français"));
    EXPECT_EQ(MainOptions->GetLanguage(), 33);
    EXPECT_EQ(LText->Language(), 33);
    choose(d, "DateFormatCB", 2);
    click(d, "CancelBtn");
    EXPECT_EQ(MainOptions->GetLanguage(), 33);
    EXPECT_EQ(MainOptions->GetDateFormat(), dateFormat);

    d = open();
    EXPECT_EQ(selectedName(d), QStringLiteral("Français"));
    click(d, "OkBtn");
    EXPECT_EQ(restarted()->GetLanguage(), 33);
}

// The formats and the measure unit are stored on OK, and only then.
TEST_F(LanguageDlgTest, FormatsAndMeasureUnitAreStoredOnOk)
{
    MainOptions->SetDateFormat(0);
    MainOptions->SetDateSep(QLatin1Char('/'));
    MainOptions->SetTimeFormat(0);
    MainOptions->FMEASUREUNIT = 1;
    MainOptions->WriteIniFile();
    for (const char* button : {"CancelBtn", "OkBtn"}) {
        SCOPED_TRACE(button);
        const bool ok = button == std::string("OkBtn");
        TLanguageDlg* d = open();
        choose(d, "DateFormatCB", 2);
        choose(d, "DateSepCB", 1);
        choose(d, "TimeFormatCB", 1);
        choose(d, "MeasureCB", 0);
        if (ok)
            shot(*d, "language-dlg.png");
        click(d, button);
        const std::unique_ptr<TPCOptions> again = restarted();
        for (TOptions* o : {static_cast<TOptions*>(MainOptions), static_cast<TOptions*>(again.get())}) {
            EXPECT_EQ(o->GetDateFormat(), ok ? 2 : 0);
            EXPECT_EQ(o->GetDateSep(), ok ? QLatin1Char('-') : QLatin1Char('/'));
            EXPECT_EQ(o->GetTimeFormat(), ok ? 1 : 0);
            EXPECT_EQ(o->GetMeasureUnit(), ok ? 0 : 1);
        }
    }
}

// A separator that is neither "/" nor "-" shows as "." and OK stores ".".
TEST_F(LanguageDlgTest, AnOtherDateSeparatorShowsAndStoresAsDot)
{
    MainOptions->SetDateSep(QLatin1Char(' '));
    TLanguageDlg* d = open();
    EXPECT_EQ(child<QComboBox>(d, "DateSepCB")->currentIndex(), 2);
    click(d, "OkBtn");
    EXPECT_EQ(MainOptions->GetDateSep(), QLatin1Char('.'));
}

// Options whose language has no name row and whose date format is none of
// the three: the date format shows the format dates are shown in, and OK
// stores that, never -1 (a reset leaves the number -1).
TEST_F(LanguageDlgTest, UnknownLanguageAndDateFormatAreStoredAsShown)
{
    MainOptions->SetLanguage(44);
    MainOptions->SetDateFormat(2);
    MainOptions->SetDateFormat(-1);
    TLanguageDlg* d = open();
    EXPECT_EQ(child<QComboBox>(d, "DateFormatCB")->currentIndex(), 2);
    choose(d, "MeasureCB", 0);
    click(d, "OkBtn");
    EXPECT_EQ(MainOptions->GetLanguage(), 44);
    EXPECT_EQ(MainOptions->GetDateFormat(), 2);
    EXPECT_EQ(MainOptions->GetMeasureUnit(), 0);
}

// A click on an English text moves the current language's grid to the same
// text, or leaves it where it was when that language has none.
TEST_F(LanguageDlgTest, TheRightGridFollowsAClickOnTheLeft)
{
    test::ProgramEnv::exec(Data->LangTrans,
                           QStringLiteral("insert into LANGUAGE (LANGUAGE, TYP, NUM, TEXT) values (33, 1, 74, 'Aspects')"));
    TLanguageDlg* d = open();
    pickName(d, QStringLiteral("Français"));
    auto* english = child<fb::DbGrid>(d, "DBGrid1");
    const auto clickText = [&](int num) {
        ASSERT_TRUE(Data->LangEnTable.locate(QStringLiteral("TYP;NUM"), {1, num}));
        const QModelIndex cell = english->currentIndex();
        english->scrollTo(cell);
        QTest::mouseClick(english->viewport(), Qt::LeftButton, {}, english->visualRect(cell).center());
    };
    clickText(74);
    TIBTable2& current = Data->LangTable;
    EXPECT_EQ(current.fieldByName(QStringLiteral("LANGUAGE")).asInteger(), 33);
    EXPECT_EQ(current.fieldByName(QStringLiteral("NUM")).asInteger(), 74);
    clickText(75);  // no French text 75
    EXPECT_EQ(current.fieldByName(QStringLiteral("NUM")).asInteger(), 74);
    click(d, "CancelBtn");
}

// A text typed into the current language's grid and left with Return is
// kept however the dialog is left: the program shows it at once and another
// program reads it from the file.
TEST_F(LanguageDlgTest, ATypedTextIsKeptWhateverClosesTheDialog)
{
    struct Row {
        const char* name;
        std::function<void(TLanguageDlg*)> leave;
    };
    const Row rows[] = {
        {"OkBtn", [](TLanguageDlg* d) { click(d, "OkBtn"); }},
        {"CancelBtn", [](TLanguageDlg* d) { click(d, "CancelBtn"); }},
        {"close box", [](TLanguageDlg* d) { d->close(); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const QString text = QStringLiteral("Hour not known, ") + QLatin1String(r.name);
        TLanguageDlg* d = open();
        ASSERT_TRUE(Data->LangTable.locate(QStringLiteral("LANGUAGE;TYP;NUM"), {1, 1, 15}));
        test::editCell(child<fb::DbGrid>(d, "DBGrid2"), QStringLiteral("TEXT"), text);
        r.leave(d);
        EXPECT_EQ(Data->LangTable.state(), fb::DataSetState::Browse);
        EXPECT_EQ(LText->GetString(15), text);
        const QString sql = QStringLiteral("select TEXT from LANGUAGE where LANGUAGE = 1 and TYP = 1 and NUM = 15");
        EXPECT_EQ(test::storedValue(env.root.dbFile(QStringLiteral("language.adb")), sql).toString(), text);
    }
}

// A text longer than the field holds (1,024 characters), with real boxes,
// each taking the focus from the cell's editor: one box, however the cell is
// left (OK; Return; Down, Tab or a click on another row, then OK): the row stays
// current, the text stays in its cell in edit, the dialog stays open and
// nothing is stored. Escape in the cell then drops it, and OK closes.
TEST_F(LanguageDlgTest, ARefusedTextKeepsTheDialogOpenWithOneBox)
{
    struct Row {
        const char* name;
        std::vector<const char*> steps;  // before OK
    };
    const QString sql = QStringLiteral("select TEXT from LANGUAGE where LANGUAGE = 1 and TYP = 1 and NUM = 15");
    const QString file = env.root.dbFile(QStringLiteral("language.adb"));
    const QString before = test::storedValue(file, sql).toString();
    const QString tooLong(1109, QLatin1Char('x'));
    fb::DataErrorMessages errorBoxes;  // as the program shows a refused edit
    const Row rows[] = {
        {"typed, then OK", {}},
        {"Return, then OK", {"Return"}},
        {"Return, Down, then OK", {"Return", "Down"}},
        {"Return, a click on another row, then OK", {"Return", "click"}},
        {"a click on another row, then OK", {"click"}},
        {"a click on another row, Down, then OK", {"click", "Down"}},
        {"Tab past the last cell, then OK", {"Tab"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QPointer<TLanguageDlg> d = open();
        QApplication::setActiveWindow(d);
        ASSERT_TRUE(Data->LangTable.locate(QStringLiteral("LANGUAGE;TYP;NUM"), {1, 1, 15}));
        auto* grid = child<fb::DbGrid>(d, "DBGrid2");
        grid->setFocus();
        const QModelIndex cell = grid->model()->index(grid->currentIndex().row(), 2);
        const QModelIndex other = grid->model()->index(cell.row() + 3, 2);
        grid->setCurrentIndex(cell);
        QTest::keyClick(grid, Qt::Key_F2);
        const auto editor = [grid, cell] { return qobject_cast<QLineEdit*>(grid->indexWidget(cell)); };
        ASSERT_NE(editor(), nullptr);
        QTest::keyClicks(editor(), tooLong);  // the editor takes any length

        // Real boxes, answered as they come; each one counted.
        MessageService* scripted = MessageService::install(nullptr);
        QStringList boxes;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&boxes] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes << box->text();
                box->accept();
            }
        });
        answer.start(20);
        for (const std::string_view step : row.steps) {
            if (step == "Return")
                QTest::keyClick(editor(), Qt::Key_Return);
            else if (step == "Down" || step == "Tab")
                QTest::keyClick(editor() ? static_cast<QWidget*>(editor()) : grid, step == "Tab" ? Qt::Key_Tab : Qt::Key_Down);
            else
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(other).center());
            QTest::qWait(100);
        }
        click(d, "OkBtn");
        QTest::qWait(100);
        answer.stop();
        MessageService::install(scripted);

        EXPECT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('\n')).left(400).toStdString();
        for (const QString& b : boxes)
            EXPECT_TRUE(b.contains(QStringLiteral("1024"))) << b.left(200).toStdString();
        ASSERT_FALSE(d.isNull());
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(grid->currentIndex().row(), cell.row());
        EXPECT_EQ(grid->selectionModel()->selectedRows(), QModelIndexList{grid->model()->index(cell.row(), 0)});
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(editor()->text(), tooLong);
        EXPECT_EQ(test::storedValue(file, sql).toString(), before);
        shot(*d, (std::string("language-refused-") + row.name + ".png").c_str());

        QTest::keyClick(editor(), Qt::Key_Escape);
        click(d, "OkBtn");
        EXPECT_TRUE(d.isNull() || !d->isVisible());
        EXPECT_TRUE(env.messages.shown.isEmpty());
        EXPECT_EQ(test::storedValue(file, sql).toString(), before);
    }
}

// A click on a text keeps every column of both grids in view: the text
// column takes the room the grid has beside the numbers.
TEST_F(LanguageDlgTest, TheTextColumnsFitTheirGrids)
{
    TLanguageDlg* d = open();
    for (const char* name : {"DBGrid1", "DBGrid2"}) {
        SCOPED_TRACE(name);
        auto* grid = child<fb::DbGrid>(d, name);
        const QModelIndex cell = grid->model()->index(3, 2);
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(grid->columnViewportPosition(0), 0);
        EXPECT_LE(grid->columnViewportPosition(2) + grid->columnWidth(2), grid->viewport()->width());
        EXPECT_GT(grid->columnWidth(2), 80);
    }
    shot(*d, "language-grids.png");
    click(d, "CancelBtn");
}

}  // namespace
}  // namespace selvanta
