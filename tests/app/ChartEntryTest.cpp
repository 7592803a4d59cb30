/*
 * Drives the running program's chart commands from menu items, tool buttons and the side menu. The
 * chart entry and open-chart dialogs are answered through the dialog service's onExec hook, and
 * the message service records every box shown. Each test then checks the windows the main form or
 * a window owns, the chart they hold, their page text and captions, and the rows stored in the
 * chart table. Table-driven tests loop over rows under SCOPED_TRACE against one program and
 * database, so each row clears the recorded messages before the next.
 */
#include "../dialogs/EntryDialogs.h"
#include "CountRows.h"

#include "RunningProgram.h"
#include "app/MainForm.h"
#include "dialogs/NewChartDlg.h"
#include "dialogs/OpenChartDlg.h"
#include "platform/DbGrid.h"
#include "platform/DbNavigator.h"
#include "platform/FbStatement.h"
#include "model/Chart.h"
#include "model/Clock.h"
#include "model/DateFunctions.h"
#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "storage/Data.h"
#include "storage/DocumentRoot.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"
#include "support/TestDocRoot.h"
#include "windows/AstroBaseWindow.h"
#include "windows/Compare2Window.h"
#include "windows/NatalWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>
#include <memory>

namespace selvanta {
namespace {

using test::click;
using test::field;
using test::showActive;
using test::typeInto;

// The program as started on fresh data files, with the first natal window
// open. A home place is set: the first-run question stays out of these tests.
class ChartCommands : public test::RunningProgram {
protected:
    // The options text gives a birthplace with its country and coordinates, and the window the
    // program opened first is kept as first, because later commands append windows to the form's
    // list.
    void SetUp() override
    {
        start("[Parameters]\nBirthplace=Paris\nCountry=250\nLatitude=48.52\nLongitude=-2.20\n");
        first = window;
    }
    // Answers the chart entry dialog with act, then OK (ok) or Cancel.
    void answerEntry(const std::function<void(QDialog&)>& act, bool ok = true)
    {
        // The hook is called for every dialog the program runs; any dialog that is not the chart
        // entry dialog gets 0 without being shown, and the caption is read before the test's
        // action runs.
        dialogs.onExec = [act, ok, this](QDialog& d) {
            if (!qobject_cast<TNewChartDlg*>(&d))
                return 0;
            caption = d.windowTitle();
            showActive(d);
            act(d);
            click(d, ok ? "OkBtn" : "CancelBtn");
            // The dialog's own result goes back to the command, so a press of OK that the dialog's
            // checks refuse is not reported as accepted.
            return d.result();
        };
    }
    // Rows of the chart table with that name.
    int rowsNamed(const QString& name)
    {
        // Closing and reopening the table re-reads it, so rows posted since the last open are
        // counted, and fetchAll lets fetchedCount cover every row.
        TIBTable2& t = Data->ChartTable;
        t.close();
        t.open();
        t.fetchAll();
        int n = 0;
        for (int i = 0; i < t.fetchedCount(); ++i) {
            t.moveTo(i);
            // The comparison adds 1 for each row whose name matches exactly.
            n += t.fieldByName(QStringLiteral("NAME")).asString() == name;
        }
        return n;
    }

    TAstroBaseWindow* first = nullptr;
    QString caption;
};

TEST_F(ChartCommands, FileNewOpensTheEnteredChartModifiedAndSaveStoresIt)
{
    // House type 3 and a non-zero zodiac option are set, so the entered chart's house type and its
    // sidereal offset can be told from the defaults.
    MainOptions->HOUSETYPE = 3;
    MainOptions->ZODIAC = 1;
    struct Row {
        const char* name;
        const char* item;  // the menu item or button the user chooses
        bool noTime;
        int32_t houseType;
    };
    const Row rows[] = {
        {"menu, houses from the options", "FileNewItem", false, 3},
        {"tool button, time unknown keeps no houses", "NewBtn", true, NO_HOUSES},
        {"side menu", "SMNewChart", false, 3},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row uses its own name (Entered1, Entered2, Entered3), so rowsNamed counts only the
        // row that row saved.
        const QString name = QStringLiteral("Entered%1").arg(++n);
        QString shownDate;
        answerEntry([&](QDialog& d) {
            shownDate = field(d, "DateEd")->text();
            typeInto(d, "Name1", name);
            typeInto(d, "CityEd", QStringLiteral("zur"));
            typeInto(d, "DateEd", DToC(TDT{1985, 7, 1, 0, 0}));
            typeInto(d, "TimeEd", QStringLiteral("0615"));
            // With time unknown ticked, the typed 06:15 is expected to become 12:00 and the chart
            // to have NO_HOUSES, as the checks on DT and HOUSETYPE below assume.
            if (row.noTime)
                click(d, "NoTimeBtn");
        });
        const int before = form->ownedWindows().size();
        // A tool button or side-menu entry is found as a child button of the window; any other
        // name is triggered as the window's menu item.
        if (auto* b = first->findChild<QAbstractButton*>(QLatin1String(row.item)))
            b->click();
        else
            first->item(row.item)->trigger();
        ASSERT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
        EXPECT_EQ(shownDate, DToC(TDT{2024, 4, 8, 0, 0}));  // a new chart is dated now
        EXPECT_EQ(caption, QStringLiteral("Enter a new chart"));
        ASSERT_EQ(form->ownedWindows().size(), before + 1);
        auto* w = qobject_cast<TAstroBaseWindow*>(form->ownedWindows().last());
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->MODIFIED());
        const tChart& c = *w->CHART;
        EXPECT_EQ(c.NAME, name);
        EXPECT_EQ(c.BIRTHPLACE, QStringLiteral("Zürich"));
        EXPECT_EQ(c.COUNTRY, 756);
        EXPECT_EQ(c.DT, (TDT{1985, 7, 1, uint16_t(row.noTime ? 12 : 6), uint16_t(row.noTime ? 0 : 15)}));
        EXPECT_EQ(c.ADJUST, -2.0);  // summer time in Zurich
        EXPECT_EQ(c.HOUSETYPE, row.houseType);
        EXPECT_NE(c.ZODIAC, 0.0);  // sidereal, computed
        EXPECT_TRUE(c.COMPUTED);
        EXPECT_TRUE(w->CONTENT.TEXT.contains(name));

        // The queued Yes serves the message box that Save shows, so the test is not left waiting
        // on it.
        messages.answers = {mbYes};
        w->item("FileSaveItem")->trigger();
        EXPECT_FALSE(w->MODIFIED());
        // The appended row gives the chart its key, so INDEX turns positive only once the chart is
        // stored.
        EXPECT_GT(w->CHART->INDEX, 0);
        EXPECT_EQ(rowsNamed(name), 1);
        // Cleared so the next row's check that no message was shown starts from nothing.
        messages.shown.clear();
    }
}

// The name holds 40 characters as the chart table counts them, an emoji
// (two UTF-16 units) as one: 40 are stored whole, 41 refused at OK with the
// field's message and the dialog stays open with them.
TEST_F(ChartCommands, FileNewTakesFortyCharactersOfAnyKindAsName)
{
    // An emoji of two UTF-16 units: forty of them make a QString of length 80, while the chart
    // table's name field counts 40 characters.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString forty = emoji.repeated(40);
    struct Row {
        const char* name;
        QString typed;
        bool refused;
    };
    const Row rows[] = {{"40 emoji", forty, false}, {"41 emoji", forty + emoji, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QString kept;
        bool stillOpen = false;
        // This hook does not check the dialog's type, as File New is expected to run only the
        // entry dialog here.
        dialogs.onExec = [&](QDialog& d) {
            showActive(d);
            typeInto(d, "Name1", row.typed);
            click(d, "OkBtn");
            // A dialog still visible after OK has refused the input and stayed open with the typed
            // text.
            stillOpen = d.isVisible();
            kept = field(d, "Name1")->text();
            // Cancel closes the refused dialog, so its result is a rejection and the command opens
            // nothing.
            if (stillOpen)
                click(d, "CancelBtn");
            return d.result();
        };
        const int before = form->ownedWindows().size();
        first->item("FileNewItem")->trigger();
        EXPECT_EQ(kept, row.typed);
        EXPECT_EQ(stillOpen, row.refused);
        if (row.refused) {
            ASSERT_EQ(messages.shown.size(), 1);
            // The message quotes the forty characters followed by an ellipsis and gives the count
            // as 41.
            EXPECT_EQ(messages.shown[0].text, QStringLiteral("\"%1…\" is too long for Name: it has 41 characters, the "
                                                             "field holds at most 40 characters.")
                                                  .arg(forty));
            EXPECT_EQ(form->ownedWindows().size(), before);
            messages.shown.clear();
            continue;
        }
        ASSERT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
        ASSERT_EQ(form->ownedWindows().size(), before + 1);
        auto* w = qobject_cast<TAstroBaseWindow*>(form->ownedWindows().last());
        ASSERT_NE(w, nullptr);
        // The forty-emoji name must reach the table whole for rowsNamed to find exactly one row
        // with it.
        w->item("FileSaveItem")->trigger();
        EXPECT_EQ(rowsNamed(forty), 1);
        messages.shown.clear();
    }
}

// A control character pasted into any text field of the chart (a NUL shows
// as a blank there) is refused at OK with a message naming the field, and
// the dialog stays open with the focus on it.
TEST_F(ChartCommands, FileNewRefusesControlCharactersInItsTextFields)
{
    struct Row {
        const char* field;
        QString pasted;
        QString message;
    };
    // Each row puts one kind of control character into one field: NUL, a leading tab, ESC, the C1
    // code U+0085 and DEL; the message names the field and either quotes the text before the
    // character or says the text starts with one.
    const Row rows[] = {
        {"Name1", QStringLiteral("Ab") + QChar(0) + QStringLiteral("cd"),
         QStringLiteral("Name holds a control character (U+0000) after \"Ab\": remove it.")},
        {"FirstName1", QStringLiteral("\tJane"), QStringLiteral("First name starts with a control character (U+0009): remove it.")},
        {"Comment1", QStringLiteral("red\x1B[0m"),
         QStringLiteral("Comment holds a control character (U+001B) after \"red\": remove it.")},
        {"Ref1", QStringLiteral("r") + QChar(0x85), QStringLiteral("Reference holds a control character (U+0085) after \"r\": remove it.")},
        {"CityEd1", QStringLiteral("Par\x7Fis"),
         QStringLiteral("Place holds a control character (U+007F) after \"Par\": remove it.")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        QString kept;
        bool stillOpen = false;
        bool focused = false;
        dialogs.onExec = [&](QDialog& d) {
            showActive(d);
            // For the place row DontLookupCB is ticked before the paste, so that field is checked
            // with it on.
            if (QByteArray(row.field) == "CityEd1")
                click(d, "DontLookupCB");
            QLineEdit* e = field(d, row.field);
            // The text goes in by Ctrl+V over a full selection, as a user would paste it, so the
            // field afterwards holds exactly the pasted text.
            QGuiApplication::clipboard()->setText(row.pasted);
            e->setFocus();
            e->selectAll();
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            click(d, "OkBtn");
            stillOpen = d.isVisible();
            kept = e->text();
            focused = e->hasFocus();
            click(d, "CancelBtn");
            return d.result();
        };
        const int before = form->ownedWindows().size();
        first->item("FileNewItem")->trigger();
        EXPECT_EQ(kept, row.pasted);
        EXPECT_TRUE(stillOpen);
        EXPECT_TRUE(focused);
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].text, row.message);
        EXPECT_EQ(form->ownedWindows().size(), before);
        messages.shown.clear();
    }
}

// The list of places shows each whole name: in its column, or on hover.
TEST_F(ChartCommands, FileNewPlaceListShowsWholeNames)
{
    // Collects every name that neither fits its column nor appears in full as the tooltip on
    // hover; the test expects none.
    QStringList cut;
    int rows = 0;
    answerEntry(
        [&](QDialog& d) {
            typeInto(d, "CityEd", QStringLiteral("Zurich (Kreis"));
            auto* grid = field<fb::DbGrid>(d, "CityDBGrid");
            rows = grid->model()->rowCount();
            for (int r = 0; r < rows; ++r) {
                const QModelIndex cell = grid->model()->index(r, 0);
                const QString name = cell.data().toString();
                const QPoint at = grid->visualRect(cell).center();
                QHelpEvent hover(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
                QApplication::sendEvent(grid->viewport(), &hover);
                // A name counts as shown whole when its width in the viewport's font is below the
                // column width minus 6 pixels; otherwise the tooltip must carry the full name.
                const bool whole = grid->viewport()->fontMetrics().horizontalAdvance(name) < grid->columnWidth(0) - 6;
                if (!whole && QToolTip::text() != name)
                    cut << name;
            }
        },
        false);
    first->item("FileNewItem")->trigger();
    EXPECT_GT(rows, 0);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(", ")).toStdString();
}

TEST_F(ChartCommands, FileNewCancelledOpensNothing)
{
    answerEntry([](QDialog& d) { typeInto(d, "Name1", QStringLiteral("Never")); }, false);
    first->item("FileNewItem")->trigger();
    // Only the first window remains owned by the form.
    EXPECT_EQ(form->ownedWindows().size(), 1);
    EXPECT_TRUE(messages.shown.isEmpty());
}

// A place typed that matches no locality is refused by name, never taken as
// the place before it (Paris here): the dialog stays, nothing is opened or
// stored.
TEST_F(ChartCommands, FileNewRefusesAPlaceThatMatchesNoLocality)
{
    struct Row {
        const char* name;
        QString typed;
        QString named;  // what the field holds: it takes 30 characters
    };
    // The thousand-character row shows that the field keeps its first 30 characters, and both the
    // label and the message quote those 30.
    const QString thousand(1000, QLatin1Char('q'));
    const Row rows[] = {
        {"a misspelt name", QStringLiteral("Lyonn"), QStringLiteral("Lyonn")},
        {"quotes and a comment", QStringLiteral("%%%%' or 1=1 --"), QStringLiteral("%%%%' or 1=1 --")},
        {"a thousand characters", thousand, thousand.left(30)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bool stayed = false;
        QString note;
        dialogs.onExec = [&](QDialog& d) {
            if (!qobject_cast<TNewChartDlg*>(&d))
                return 0;
            showActive(d);
            typeInto(d, "Name1", QStringLiteral("Nowhere"));
            typeInto(d, "CityEd", row.typed);
            auto* label = d.findChild<QLabel*>(QStringLiteral("NoMatchLbl"));
            // A missing or hidden label leaves the note empty, so the check on its text fails.
            note = label && label->isVisible() ? label->text() : QString();
            click(d, "OkBtn");
            stayed = d.isVisible();
            click(d, "CancelBtn");
            return d.result();
        };
        first->item("FileNewItem")->trigger();
        EXPECT_TRUE(stayed);
        EXPECT_EQ(note, QStringLiteral("No locality starts with \"%1\".").arg(row.named));
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_TRUE(messages.shown[0].text.startsWith(
            QStringLiteral("No locality of the atlas starts with \"%1\". Choose a row").arg(row.named)))
            << messages.shown[0].text.toStdString();
        EXPECT_EQ(form->ownedWindows().size(), 1);
        EXPECT_EQ(rowsNamed(QStringLiteral("Nowhere")), 0);
        messages.shown.clear();
    }
}

// The captions name the chart as it is now: the window's, the Quit
// question's, after Modify and after Save.
TEST_F(ChartCommands, ModifyRecomputesMarksRebuildsThePageAndCaptionsCancelChangesNothing)
{
    // The page, date and Sun longitude before Modify, to compare with after each attempt.
    const QString page = first->CONTENT.TEXT;
    const TDT dt = first->CHART->DT;
    const double sun = first->CHART->GetPlanetLG(1);

    answerEntry([](QDialog& d) { typeInto(d, "Name1", QStringLiteral("Nobody")); }, false);
    first->item("FileModifyItem")->trigger();
    EXPECT_FALSE(first->MODIFIED());
    EXPECT_EQ(first->CONTENT.TEXT, page);
    // The cancelled Modify leaves the name as the first chart's empty one.
    EXPECT_EQ(first->CHART->NAME, QString());

    answerEntry([](QDialog& d) {
        typeInto(d, "Name1", QStringLiteral("Renamed"));
        typeInto(d, "DateEd", DToC(TDT{2024, 1, 15, 0, 0}));
        typeInto(d, "AdjustEd", QStringLiteral("-1.00"));  // the first chart's place has no zone
    });
    first->item("FileModifyItem")->trigger();
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
    EXPECT_EQ(caption, QStringLiteral("Modify"));
    EXPECT_TRUE(first->MODIFIED());
    EXPECT_EQ(first->CHART->NAME, QStringLiteral("Renamed"));
    // Only the date was retyped: the hour and minute are still those of the chart before Modify.
    EXPECT_EQ(first->CHART->DT, (TDT{2024, 1, 15, dt.HOUR, dt.MIN}));
    EXPECT_NE(first->CHART->GetPlanetLG(1), sun);  // computed again
    EXPECT_NE(first->CONTENT.TEXT, page);
    EXPECT_TRUE(first->CONTENT.TEXT.contains(QStringLiteral("Renamed")));
    EXPECT_EQ(form->ownedWindows().size(), 1);

    const QString named = QStringLiteral("Natal chart : Renamed");
    EXPECT_TRUE(first->windowTitle().endsWith(named)) << first->windowTitle().toStdString();
    // Cancel answers the Quit question so the program keeps running; only the question's caption
    // is checked.
    messages.answers = {mbCancel};
    first->item("Quit1")->trigger();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].caption.endsWith(named)) << messages.shown[0].caption.toStdString();
    messages.shown.clear();
    // A Modify then Save: the window title must carry the name the chart has after both.
    answerEntry([](QDialog& d) { typeInto(d, "Name1", QStringLiteral("Saved as")); });
    first->item("FileModifyItem")->trigger();
    first->item("FileSaveItem")->trigger();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Chart saved!"));
    EXPECT_TRUE(first->windowTitle().endsWith(QStringLiteral("Natal chart : Saved as")))
        << first->windowTitle().toStdString();
}

// File Modify keeps the chart's house system: a Koch chart renamed keeps its
// cusps and its heading, whatever system the options hold; only an unknown
// time chosen in the dialog takes the houses away, and a time known again
// brings the options' system back, as File New does.
TEST_F(ChartCommands, ModifyKeepsTheChartsHouseSystem)
{
    // Language text 16 plus a house system's number is that system's heading, so Koch's is text
    // 20, Placidus's 16 and equal houses' 19.
    constexpr int32_t koch = 4, placidus = 0, equal = 3;
    MainOptions->HOUSETYPE = koch;
    answerEntry([](QDialog& d) {
        typeInto(d, "Name1", QStringLiteral("Koch chart"));
        // The adjustment is typed because the first chart's place has no zone.
        typeInto(d, "AdjustEd", QStringLiteral("-1.00"));
    });
    first->item("FileNewItem")->trigger();
    auto* w = qobject_cast<TAstroBaseWindow*>(form->ownedWindows().last());
    ASSERT_NE(w, first);
    ASSERT_EQ(w->CHART->HOUSETYPE, koch);
    std::vector<double> cusps;
    // The Koch cusps as first computed, compared below after a rename under other options.
    for (int h = 1; h <= 12; ++h)
        cusps.push_back(w->CHART->GetHouseLG(h));
    ASSERT_TRUE(w->CONTENT.TEXT.contains(LText->GetString(16 + koch)));

    struct Row {
        const char* name;
        int32_t options;      // the options' house system when Modify runs
        bool unknownTime;     // the dialog's "time unknown" box ticked
        int32_t houseType;
    };
    // The rows depend on their order: the second ticks time unknown, and the third unticks it to
    // bring houses back from the options.
    const Row rows[] = {
        {"renamed under other options", placidus, false, koch},
        {"time unknown: no houses", placidus, true, NO_HOUSES},
        {"time known again: the options' system", equal, false, equal},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MainOptions->HOUSETYPE = row.options;
        answerEntry([&row](QDialog& d) {
            typeInto(d, "Name1", QString::fromUtf8(row.name));
            auto* noTime = field<QAbstractButton>(d, "NoTimeBtn");
            // The box is clicked only when its state differs from the row's, whatever the row
            // before left it at.
            if (noTime->isChecked() != row.unknownTime)
                click(d, "NoTimeBtn");
        });
        w->item("FileModifyItem")->trigger();
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
        EXPECT_EQ(w->CHART->NAME, QString::fromUtf8(row.name));
        EXPECT_EQ(w->CHART->HOUSETYPE, row.houseType);
        if (row.houseType != NO_HOUSES) {
            EXPECT_TRUE(w->CONTENT.TEXT.contains(LText->GetString(16 + row.houseType)));
        }
        // A kept Koch system must give the same cusps and a page without the Placidus heading the
        // options now name.
        if (row.houseType == koch) {
            for (int h = 1; h <= 12; ++h)
                EXPECT_DOUBLE_EQ(w->CHART->GetHouseLG(h), cusps[h - 1]) << "house " << h;
            EXPECT_FALSE(w->CONTENT.TEXT.contains(LText->GetString(16 + placidus)));
        }
    }
}

// File Modify in a list, aspects or analysis window rebuilds that window's
// one section for the corrected chart; the window it was opened from keeps
// its own chart.
TEST_F(ChartCommands, ModifyInASingleSectionWindowRebuildsItsSection)
{
    struct Row {
        const char* command;
        const char* page;  // how the page starts
    };
    // page holds how each window's page starts, which tells the list, aspects and analysis pages
    // apart.
    const Row rows[] = {
        {"ListBtn", "<table><tr><th colspan=\"11\">"},
        {"AspectsBtn", "<table><tr><th colspan=2>"},
        {"AnalysisBtn", "<h1>Interpretation"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        messages.shown.clear();
        // The first window's page is taken before each command, to show Modify in the new window
        // leaves it alone.
        const QString firstPage = first->CONTENT.TEXT;
        first->findChild<QAbstractButton*>(QLatin1String(row.command))->click();
        auto* w = qobject_cast<TAstroBaseWindow*>(form->ownedWindows().last());
        ASSERT_NE(w, first);
        const QString page = w->CONTENT.TEXT;
        answerEntry([](QDialog& d) {
            typeInto(d, "Name1", QStringLiteral("Renamed"));
            typeInto(d, "DateEd", DToC(TDT{2024, 1, 15, 0, 0}));
            typeInto(d, "AdjustEd", QStringLiteral("-1.00"));
        });
        w->item("FileModifyItem")->trigger();
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
        EXPECT_TRUE(w->MODIFIED());
        EXPECT_TRUE(w->CONTENT.TEXT.startsWith(QString::fromUtf8(row.page))) << w->CONTENT.TEXT.toStdString();
        EXPECT_NE(w->CONTENT.TEXT, page);
        EXPECT_EQ(first->CONTENT.TEXT, firstPage);
        // No answers the closing question, so the modified chart is not stored and the window goes
        // before the next row.
        messages.answers = {mbNo};  // do not save on closing
        w->close();
    }
}

// Inserts one chart row through the chart transaction with fixed sex, place, zone, houses and
// birth data and the given name, reference and chart type; the caller commits.
void insertChart(const QString& name, const QString& ref, int type)
{
    fb::FbStatement s(Data->ChartTrans);
    s.setSql(QStringLiteral("insert into CHARTS (NAME, REFERENCE, CHARTTYPE, SEX, COUNTRY, STATE, LATITUDE, LONGITUDE, "
                            "ADJUST, HOUSETYPE, ZODIAC, DT, TM) values (?, ?, ?, 1, 250, 11, 48.51, -2.21, -1, 0, 0, "
                            "'1990-03-15', '14:05')"));
    s.setParam(0, name);
    s.setParam(1, ref);
    s.setParam(2, type);
    s.execute();
}

fb::DbGrid& grid(QDialog& d)
{
    return *field<fb::DbGrid>(d, "DBGrid1");
}

// Clicks the column title of the field.
void clickTitle(QDialog& d, const char* fieldName)
{
    fb::DbGrid& g = grid(d);
    // Columns are matched by the data field behind each one; with no such column the test fails.
    for (int c = 0; c < g.model()->columnCount(); ++c) {
        const fb::DataField* f = g.dataModel()->columnField(c);
        if (f && f->fieldName() == QLatin1String(fieldName)) {
            QHeaderView* h = g.horizontalHeader();
            g.scrollTo(g.model()->index(0, c));  // as a person scrolls to the column
            // The click point is the middle of the column's header section, in header viewport
            // coordinates after the scroll.
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2));
            return;
        }
    }
    ADD_FAILURE() << "no column " << fieldName;
}

// Clicks the list's entry at that row with the mouse, which the dialog takes as a chart type
// filter.
void chooseType(QDialog& d, int row)
{
    auto* list = field<QListWidget>(d, "TypeLB");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// A plain click selects the row; with twice, a double click on the same point follows it.
void clickRow(QDialog& d, int row, bool twice = false)
{
    fb::DbGrid& g = grid(d);
    const QPoint at = g.visualRect(g.model()->index(row, 0)).center();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at);
    if (twice)  // the second press of a double click
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, at);
}

TEST_F(ChartCommands, FileOpenOpensTheChosenChartAndLeavesNoFilter)
{
    // 1100 filler charts, Aab0000 to Aab1099 with four zero-padded digits, so later names lie
    // beyond the dialog's row limit.
    for (int i = 0; i < 1100; ++i)
        insertChart(QStringLiteral("Aab%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("F%1").arg(i), 0);
    insertChart(QStringLiteral("Miller"), QStringLiteral("R-1"), 0);
    insertChart(QStringLiteral("Müller"), QStringLiteral("R-2"), 0);
    // The two charts of type 1 are the two rows left after choosing the type list's third entry.
    insertChart(QStringLiteral("Solar one"), QStringLiteral("S-1"), 1);
    insertChart(QStringLiteral("Solar two"), QStringLiteral("S-2"), 1);
    insertChart(QStringLiteral("Zed"), QStringLiteral("Z-1"), 0);
    // Committed so the open dialog reads all the inserted rows.
    Data->ChartTrans.commit();

    struct Row {
        const char* name;
        const char* command;
        std::function<void(QDialog&)> act;
        bool ok;             // OK, else Cancel
        const char* opened;  // NAME of the chart that opens, nullptr for none
    };
    // Every row runs on the same table and its end checks that no filter was left behind.
    const Row rows[] = {
        {"a typed name, accents ignored", "FileOpenItem", [](QDialog& d) { typeInto(d, "FindEd", "mu"); }, true,
         "Müller"},
        {"beyond the row limit", "OpenBtn", [](QDialog& d) { typeInto(d, "FindEd", "Ze"); }, true, "Zed"},
        {"solar returns only",
         "SMOpen",
         [](QDialog& d) {
             // Row 1 of the two filtered rows is the second type 1 chart, which OK then opens.
             chooseType(d, 2);
             EXPECT_EQ(grid(d).model()->rowCount(), 2);
             clickRow(d, 1);
         },
         true, "Solar two"},
        {"a type filter switched off does not come back with a search",
         "FileOpenItem",
         [](QDialog& d) {
             chooseType(d, 2);
             chooseType(d, 0);
             typeInto(d, "FindEd", "Ze");
         },
         true, "Zed"},
        {"a type without charts", "FileOpenItem", [](QDialog& d) { chooseType(d, 5); }, true, nullptr},
        {"the navigator's Last, then OK",
         "FileOpenItem",
         [](QDialog& d) {
             typeInto(d, "FindEd", "Mi");
             // Last moves to the final row of the narrowed grid, which OK then opens.
             QTest::mouseClick(field<fb::DbNavigator>(d, "DBNavigator1")->button(fb::DbNavigator::Last),
                               Qt::LeftButton);
         },
         true, "Müller"},
        {"a double click", "FileOpenItem", [](QDialog& d) { clickRow(d, 2, true); }, false, "Aab0002"},
        {"sorted by reference, searched by reference",
         "FileOpenItem",
         [](QDialog& d) {
             // Sorting by date uses no collation, by name the case and accent insensitive
             // unicode_ci_ai collation, and by reference makes REFERENCE the index field.
             clickTitle(d, "DT");
             EXPECT_EQ(Data->ChartTable.Collate(), QString());
             clickTitle(d, "NAME");
             EXPECT_EQ(Data->ChartTable.Collate(), QStringLiteral("unicode_ci_ai"));
             clickTitle(d, "REFERENCE");
             EXPECT_EQ(Data->ChartTable.IndexFieldNames(), QStringLiteral("REFERENCE"));
             // Found among the first thousand by reference, not by name; no narrowing.
             typeInto(d, "FindEd", "f1000");
         },
         true, "Aab1000"},
        {"Cancel", "FileOpenItem", [](QDialog& d) { typeInto(d, "FindEd", "Mi"); }, false, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QString caption;
        // Only the open-chart dialog is answered; a row's action may already close the dialog, as
        // the double click does, so OK or Cancel is clicked only while it is still visible.
        dialogs.onExec = [&](QDialog& d) {
            if (!qobject_cast<TOpenChartDlg*>(&d))
                return 0;
            caption = d.windowTitle();
            showActive(d);
            row.act(d);
            if (d.isVisible())
                click(d, row.ok ? "OkBtn" : "CancelBtn");
            return d.result();
        };
        const int before = form->ownedWindows().size();
        if (auto* b = first->findChild<QAbstractButton*>(QLatin1String(row.command)))
            b->click();
        else
            first->item(row.command)->trigger();
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
        EXPECT_EQ(caption, QStringLiteral("Open CHARTS"));
        if (row.opened) {
            ASSERT_EQ(form->ownedWindows().size(), before + 1);
            auto* w = qobject_cast<TAstroBaseWindow*>(form->ownedWindows().last());
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->CHART->NAME, QString::fromUtf8(row.opened));
            EXPECT_FALSE(w->MODIFIED());
            EXPECT_TRUE(w->CHART->COMPUTED);
            EXPECT_GT(w->CHART->INDEX, 0);
        } else {
            EXPECT_EQ(form->ownedWindows().size(), before);
        }
        // Every row, opened or not, must leave the chart table with no filter set.
        EXPECT_EQ(Data->ChartTable.Filter(), QString());
        EXPECT_FALSE(Data->ChartTable.Filtered());
        messages.shown.clear();
    }
}

// Chart 2 > Compare 2 persons: the second chart starts as a computed copy of
// the window's chart; OK loads the chosen row into it, commits the chart
// table's transaction and opens the synastry owned by the window; Cancel
// opens nothing. Each save in the synastry appends a committed row.
TEST_F(ChartCommands, Compare2PersonsOpensTheSynastryWithTheChosenChart)
{
    insertChart(QStringLiteral("Miller"), QStringLiteral("R-1"), 0);
    insertChart(QStringLiteral("Zed"), QStringLiteral("Z-1"), 0);
    Data->ChartTrans.commit();
    struct Row {
        const char* name;
        const char* command;
        const char* search;
        bool ok;
    };
    const Row rows[] = {
        {"menu item", "Compare2Item", "Ze", true},
        {"side menu", "SMCompare2", "Mi", true},
        {"Cancel", "Compare2Item", "Mi", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dialogs.onExec = [&](QDialog& d) {
            if (!qobject_cast<TOpenChartDlg*>(&d))
                return 0;
            // By the time the dialog runs, the second chart exists as a computed copy of the
            // window's own chart.
            EXPECT_NE(first->CHART2, nullptr);
            EXPECT_EQ(first->CHART2->NAME, first->CHART->NAME);  // the copy, before the choice
            EXPECT_TRUE(first->CHART2->COMPUTED);
            showActive(d);
            typeInto(d, "FindEd", QString::fromLatin1(row.search));
            click(d, row.ok ? "OkBtn" : "CancelBtn");
            return d.result();
        };
        // The synastry is owned by the window, so the window's list is counted, not the form's.
        const int before = first->ownedWindows().size();
        if (auto* b = first->findChild<QAbstractButton*>(QLatin1String(row.command)))
            b->click();
        else
            first->item(row.command)->trigger();
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
        EXPECT_EQ(Data->ChartTable.Filter(), QString());
        if (!row.ok) {
            EXPECT_EQ(first->ownedWindows().size(), before);
            EXPECT_EQ(first->CHART2->NAME, first->CHART->NAME);
            continue;
        }
        EXPECT_FALSE(Data->ChartTrans.inTransaction());  // committed, also what was pending
        // The two searches pick the two inserted charts, one each.
        const QString chosen = QString::fromLatin1(row.search == std::string_view("Ze") ? "Zed" : "Miller");
        EXPECT_EQ(first->CHART2->NAME, chosen);
        ASSERT_EQ(first->ownedWindows().size(), before + 1);
        auto* w = qobject_cast<TCompare2Window*>(first->ownedWindows().last());
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->CHART2->NAME, chosen);
        EXPECT_TRUE(w->CHART2->COMPUTED);
        // The title joins the prefix, the window's chart name, a space and the chosen chart's
        // name.
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Synastry: ") + first->CHART->NAME + QLatin1Char(' ') + chosen);
        EXPECT_FALSE(w->ASPECTS.empty());
        EXPECT_TRUE(w->CONTENT.TEXT.contains(QStringLiteral(" <-> ") + chosen)) << w->CONTENT.TEXT.toStdString();

        // Seen from another attachment: committed.
        const QString file = root.dbFile(QStringLiteral("charts.adb"));
        const QString count = QStringLiteral("select count(*) from CHARTS where NAME = '%1'").arg(w->CHART->NAME);
        // countRows reads through an attachment of its own, so it sees only committed rows; two
        // saves must add two.
        const int rowsBefore = countRows(file, count);
        w->item("FileSaveItem")->trigger();
        w->item("FileSaveItem")->trigger();
        EXPECT_EQ(countRows(file, count), rowsBefore + 2);
        EXPECT_TRUE(messages.shown.isEmpty());
    }
}

}  // namespace
}  // namespace selvanta
