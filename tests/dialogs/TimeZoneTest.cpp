#include "AtlasFixture.h"

#include "dialogs/TimeFileDlg.h"
#include "model/Chart.h"
#include "platform/DbGrid.h"
#include "platform/DbNavigator.h"
#include "storage/Data.h"

#include <QDate>
#include <QPointer>
#include <QToolButton>

namespace selvanta {
namespace {

using test::AtlasFixture;
using test::editCell;

class TimeZones : public AtlasFixture {
protected:
    TTimeFileDlg* openEditor()
    {
        auto* dlg = new TTimeFileDlg(nullptr);
        dlg->show();
        QApplication::setActiveWindow(dlg);
        dlg->activateWindow();
        return dlg;
    }
    // A summer noon in Germany: its zone with daylight saving.
    double germanSummerZone()
    {
        tChart chart;
        chart.COUNTRY = 276;
        chart.LG = -13.24;
        chart.DT = TDT::fromFields(2024, 7, 1, 12, 0);
        Data->FindAdjust(chart);
        return chart.ADJUST;
    }
    static void post(QWidget* dlg, const char* navigator)
    {
        QTest::mouseClick(child<fb::DbNavigator>(dlg, navigator)->button(fb::DbNavigator::Post), Qt::LeftButton);
    }
};

// Leaving the periods' grid shows the changeovers of the row left.
TEST_F(TimeZones, LeavingThePeriodsFiltersTheChangeovers)
{
    TTimeFileDlg* dlg = openEditor();
    auto* time1 = child<fb::DbGrid>(dlg, "Time1DBGrid");
    auto* time2 = child<fb::DbGrid>(dlg, "Time2DBGrid");
    ASSERT_TRUE(Data->Time1Table.locate(QStringLiteral("COUNTRY;STATE"), {276, 0}));
    // the atlas numbers its changeover tables anew on each rebuild
    const int tab = Data->Time1Table.fieldByName(QStringLiteral("TAB")).asInteger();
    const QString filter = QStringLiteral("TAB=%1").arg(tab);
    time1->setFocus();
    EXPECT_FALSE(Data->Time2Table.Filtered());
    time2->setFocus();
    EXPECT_TRUE(Data->Time2Table.Filtered());
    EXPECT_EQ(Data->Time2Table.Filter(), filter);
    time2->model()->fetchMore({});
    EXPECT_GT(time2->model()->rowCount(), 1);
    TIBTable2& t2 = Data->Time2Table;
    for (t2.first(); !t2.eof(); t2.next())
        EXPECT_EQ(t2.fieldByName(QStringLiteral("TAB")).asInteger(), tab);
    click(dlg, "CancelBtn");
    EXPECT_EQ(Data->Time2Table.Filter(), filter);  // stays on the shared table
}

// A zone row changed in the grid: OK commits it and the lookup uses it at
// once; Cancel rolls it back.
TEST_F(TimeZones, OkCommitsAZoneRowAndCancelRollsItBack)
{
    const double before = germanSummerZone();
    struct Row {
        const char* button;
        double shift;
    };
    for (const Row& r : {Row{"CancelBtn", 0.0}, Row{"OkBtn", -2.0}}) {
        SCOPED_TRACE(r.button);
        QPointer<TTimeFileDlg> dlg = openEditor();
        ASSERT_TRUE(Data->Time1Table.locate(QStringLiteral("COUNTRY;STATE;DT"), {276, 0, QDate(1947, 6, 29)}));
        auto* grid = child<fb::DbGrid>(dlg, "Time1DBGrid");
        editCell(grid, QStringLiteral("ADJUST"), QStringLiteral("-3"));
        post(dlg, "Time1DBNavigator");
        click(dlg, r.button);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dlg.isNull());
        EXPECT_EQ(committed(QStringLiteral("select ADJUST from TIME1 where COUNTRY = 276 and STATE = 0 "
                                           "and DT = '1947-06-29'")).toDouble(), r.shift == 0 ? -1.0 : -3.0);
        EXPECT_EQ(germanSummerZone(), before + r.shift);
    }
}

// A changeover added with the navigator while the grid shows one table:
// its TAB is typed, and Cancel leaves nothing behind.
TEST_F(TimeZones, AddedChangeoverIsCommittedByOkOnly)
{
    for (const char* button : {"CancelBtn", "OkBtn"}) {
        SCOPED_TRACE(button);
        TTimeFileDlg* dlg = openEditor();
        auto* time2 = child<fb::DbGrid>(dlg, "Time2DBGrid");
        time2->setFocus();
        QTest::mouseClick(child<fb::DbNavigator>(dlg, "Time2DBNavigator")->button(fb::DbNavigator::Insert),
                          Qt::LeftButton);
        EXPECT_EQ(Data->Time2Table.state(), fb::DataSetState::Insert);
        EXPECT_TRUE(Data->Time2Table.fieldByName(QStringLiteral("TAB")).value().isNull());
        editCell(time2, QStringLiteral("TAB"), QStringLiteral("4242"));
        editCell(time2, QStringLiteral("TM"), QStringLiteral("2"));
        editCell(time2, QStringLiteral("ADJUST"), QStringLiteral("-1"));
        editCell(time2, QStringLiteral("ASK"), QStringLiteral("0"));
        post(dlg, "Time2DBNavigator");
        click(dlg, button);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(committedCount(QStringLiteral("TIME2 where TAB = 4242")), button == std::string("OkBtn") ? 1 : 0);
    }
}

// The grids show offsets as hours.minutes with two decimals, as the entry
// dialog does: -5.30 is five and a half hours, which "-5.3" would not say.
TEST_F(TimeZones, OffsetsShowAsHoursAndMinutes)
{
    QPointer<TTimeFileDlg> dlg = openEditor();
    const auto shown = [&](const char* grid, const char* column) {
        auto* g = child<fb::DbGrid>(dlg, grid);
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (const fb::DataField* f = g->dataModel()->columnField(c); f && f->fieldName() == QLatin1String(column))
                return g->model()->index(g->currentIndex().row(), c).data().toString();
        return QString();
    };
    ASSERT_TRUE(Data->Time1Table.locate(QStringLiteral("COUNTRY;STATE;DT"), {356, 0, QDate(1906, 1, 1)}));
    EXPECT_EQ(shown("Time1DBGrid", "ADJUST"), QStringLiteral("-5.30"));
    Data->Time2Table.SetFiltered(false);
    ASSERT_TRUE(Data->Time2Table.locate(QStringLiteral("TAB;DT;TM"), {81, QDate(1965, 1, 1), 0}));
    EXPECT_EQ(shown("Time2DBGrid", "ADJUST"), QStringLiteral("0.30"));
    EXPECT_EQ(shown("Time2DBGrid", "TM"), QStringLiteral("0.00"));
    delete dlg.data();
}

}  // namespace
}  // namespace selvanta
