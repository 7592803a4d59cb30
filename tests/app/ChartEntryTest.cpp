#include "../dialogs/EntryDialogs.h"

#include "app/MainForm.h"
#include "dialogs/NewChartDlg.h"
#include "model/Chart.h"
#include "model/Clock.h"
#include "model/DateFunctions.h"
#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "storage/Data.h"
#include "storage/DocumentRoot.h"
#include "storage/Globals.h"
#include "storage/Options.h"
#include "support/TestDocRoot.h"
#include "windows/AstroBaseWindow.h"
#include "windows/NatalWindow.h"

#include <QAbstractButton>
#include <QAction>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace selvanta {
namespace {

using test::click;
using test::field;
using test::showActive;
using test::typeInto;

// The program as started on fresh data files, with the first natal window open.
class ChartCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        setDocumentRootOverride(root.path());
        data = std::make_unique<TData>();
        Data = data.get();
        form = std::make_unique<TMainForm>(root.path());
        ASSERT_TRUE(form->Start());
        ASSERT_EQ(form->ownedWindows().size(), 1);
        first = qobject_cast<TAstroBaseWindow*>(form->ownedWindows().first());
        ASSERT_NE(first, nullptr);
    }
    void TearDown() override
    {
        form.reset();
        Data = nullptr;
        data.reset();
        setDocumentRootOverride(QString());
    }
    // Answers the chart entry dialog with act, then OK (ok) or Cancel.
    void answerEntry(const std::function<void(QDialog&)>& act, bool ok = true)
    {
        dialogs.onExec = [act, ok, this](QDialog& d) {
            if (!qobject_cast<TNewChartDlg*>(&d))
                return 0;
            caption = d.windowTitle();
            showActive(d);
            act(d);
            click(d, ok ? "OkBtn" : "CancelBtn");
            return d.result();
        };
    }
    // Rows of the chart table with that name.
    int rowsNamed(const QString& name)
    {
        TIBTable2& t = Data->ChartTable;
        t.close();
        t.open();
        t.fetchAll();
        int n = 0;
        for (int i = 0; i < t.fetchedCount(); ++i) {
            t.moveTo(i);
            n += t.fieldByName(QStringLiteral("NAME")).asString() == name;
        }
        return n;
    }

    test::TestDocRoot root;
    ScriptedMessages messages;
    ScopedMessages scopedMessages{messages};
    ScriptedDialogs dialogs;
    ScopedDialogs scopedDialogs{dialogs};
    FixedClock clock{QDateTime(QDate(2024, 4, 8), QTime(18, 17, 42))};
    ScopedClock scopedClock{clock};
    std::unique_ptr<TData> data;
    std::unique_ptr<TMainForm> form;
    TAstroBaseWindow* first = nullptr;
    QString caption;
};

TEST_F(ChartCommands, FileNewOpensTheEnteredChartModifiedAndSaveStoresIt)
{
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
        const QString name = QStringLiteral("Entered%1").arg(++n);
        QString shownDate;
        answerEntry([&](QDialog& d) {
            shownDate = field(d, "DateEd")->text();
            typeInto(d, "Name1", name);
            typeInto(d, "CityEd", QStringLiteral("zur"));
            typeInto(d, "DateEd", DToC(TDT{1985, 7, 1, 0, 0}));
            typeInto(d, "TimeEd", QStringLiteral("0615"));
            if (row.noTime)
                click(d, "NoTimeBtn");
        });
        const int before = form->ownedWindows().size();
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
        EXPECT_EQ(c.DT, (TDT{1985, 7, 1, row.noTime ? 12 : 6, row.noTime ? 0 : 15}));
        EXPECT_EQ(c.ADJUST, -2.0);  // summer time in Zurich
        EXPECT_EQ(c.HOUSETYPE, row.houseType);
        EXPECT_NE(c.ZODIAC, 0.0);  // sidereal, computed
        EXPECT_TRUE(c.COMPUTED);
        EXPECT_TRUE(w->CONTENT.TEXT.contains(name));

        messages.answers = {mbYes};
        w->item("FileSaveItem")->trigger();
        EXPECT_FALSE(w->MODIFIED());
        EXPECT_GT(w->CHART->INDEX, 0);
        EXPECT_EQ(rowsNamed(name), 1);
        messages.shown.clear();
    }
}

TEST_F(ChartCommands, FileNewCancelledOpensNothing)
{
    answerEntry([](QDialog& d) { typeInto(d, "Name1", QStringLiteral("Never")); }, false);
    first->item("FileNewItem")->trigger();
    EXPECT_EQ(form->ownedWindows().size(), 1);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(ChartCommands, ModifyRecomputesMarksAndRebuildsThePageCancelChangesNothing)
{
    const QString page = first->CONTENT.TEXT;
    const TDT dt = first->CHART->DT;
    const double sun = first->CHART->GetPlanetLG(1);

    answerEntry([](QDialog& d) { typeInto(d, "Name1", QStringLiteral("Nobody")); }, false);
    first->item("FileModifyItem")->trigger();
    EXPECT_FALSE(first->MODIFIED());
    EXPECT_EQ(first->CONTENT.TEXT, page);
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
    EXPECT_EQ(first->CHART->DT, (TDT{2024, 1, 15, dt.HOUR, dt.MIN}));
    EXPECT_NE(first->CHART->GetPlanetLG(1), sun);  // computed again
    EXPECT_NE(first->CONTENT.TEXT, page);
    EXPECT_TRUE(first->CONTENT.TEXT.contains(QStringLiteral("Renamed")));
    EXPECT_EQ(form->ownedWindows().size(), 1);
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
    const Row rows[] = {
        {"ListBtn", "<table><tr><th colspan=\"11\">"},
        {"AspectsBtn", "<table><tr><th colspan=2>"},
        {"AnalysisBtn", "<h1>Interpretation"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        messages.shown.clear();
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
        messages.answers = {mbNo};  // do not save on closing
        w->close();
    }
}

}  // namespace
}  // namespace selvanta
