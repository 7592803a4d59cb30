// The clock and line-graph windows, opened from a natal window's Chart menu
// through the clock dialog as a person does.
#include "GraphWindowFixture.h"

#include "calc/Calc2.h"
#include "chartgraphics/GPlanet.h"
#include "chartgraphics/LineGrid.h"
#include "chartgraphics/TextElement.h"
#include "chartgraphics/TimePages.h"
#include "dialogs/ClockDlg.h"
#include "model/Formats.h"
#include "dialogs/CityFileDlg.h"
#include "dialogs/DateEdit.h"
#include "dialogs/TimeFileDlg.h"
#include "storage/Data.h"
#include "dialogs/TransLineGraphDlg.h"
#include "dialogs/TransitsDlg.h"
#include "windows/TransitsWindow.h"
#include "graphwindows/TimeGraphWindows.h"
#include "model/DateFunctions.h"
#include "../dialogs/EntryDialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace selvanta::test {

namespace {

struct ClockAnswer {
    QStringList steps;  // typed in turn; OK after each (a refused step keeps the dialog open)
    bool ok = true;
    QString date = {}, time = {};  // typed first unless empty
};

// Answers the clock dialog: remembers what it showed, types each step and
// presses OK, or Cancel.
struct ClockDialogScript {
    QString city, time, step, label;
    QDate date;
    int refusedOks = 0;
};

void answerClock(GraphWindowEnv& env, ClockAnswer answer, ClockDialogScript* seen = nullptr)
{
    env.program.dialogs.onExec = [&env, answer, seen](QDialog& d) {
        if (!qobject_cast<TClockDlg*>(&d))
            return 0;
        showActive(d);
        if (seen) {
            seen->city = field(d, "CityED")->text();
            seen->date = field<DateEdit>(d, "DateED")->date();
            seen->time = field(d, "TimeED")->text();
            seen->step = field(d, "StepEd")->text();
            seen->label = field<QLabel>(d, "Label1")->text();
        }
        if (!answer.ok) {
            click(d, "CancelBtn");
            return d.result();
        }
        if (!answer.date.isEmpty())
            typeInto(d, "DateED", answer.date);
        if (!answer.time.isEmpty())
            typeInto(d, "TimeED", answer.time);
        for (const QString& s : answer.steps) {
            const auto before = env.program.messages.shown.size();
            typeInto(d, "StepEd", s);
            click(d, "OkBtn");
            if (seen && env.program.messages.shown.size() > before && d.isVisible())
                ++seen->refusedOks;
        }
        return d.result();
    };
}

TClockWindow* openClock(GraphWindowEnv& env, TNatalWindow* natal, const QString& step = QStringLiteral("1"))
{
    answerClock(env, {{step}});
    natal->item("Clock1")->trigger();
    if (natal->ownedWindows().size() != 1)
        return nullptr;
    return dynamic_cast<TClockWindow*>(natal->ownedWindows().first());
}

QString momentOf(const TDT& dt)
{
    return DToC(dt) + QLatin1Char(' ') + TToC(dt);
}

}  // namespace

// The dialog opened by the clock command: the chart's own place, date and
// time, step 1;
// 1.5 gives 2 hours; zero, letters and too large steps are refused with a
// message and the dialog stays open; a backward clock is allowed.
TEST(ClockWindow, DialogDefaultsAndSteps)
{
    struct Row {
        QStringList typed;
        int refused;
        int32_t minutes;  // 0: no window
    };
    const Row rows[] = {
        {{"1.5"}, 0, 120},
        {{"0", "abc", "8785", "3"}, 3, 180},
        {{"-2"}, 0, -120},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed.join(QLatin1Char(',')).toStdString());
        GraphWindowEnv env;
        MainOptions->BIRTHPLACE = QStringLiteral("Lyon");
        const auto chart = env.chart();
        TNatalWindow* natal = env.openNatal(*chart);
        ClockDialogScript seen;
        answerClock(env, {row.typed}, &seen);
        natal->item("Clock1")->trigger();
        EXPECT_EQ(seen.city, QStringLiteral("Paris"));
        EXPECT_EQ(seen.date, QDate(1990, 3, 15));
        EXPECT_EQ(seen.time.trimmed(), TToC(TDT{1990, 3, 15, 14, 5}));
        EXPECT_EQ(seen.step, QStringLiteral("1"));
        EXPECT_EQ(seen.label, QStringLiteral("Step in hours"));
        EXPECT_EQ(seen.refusedOks, row.refused);
        EXPECT_EQ(env.program.messages.shown.size(), row.refused);
        ASSERT_EQ(natal->ownedWindows().size(), 1);
        auto* w = dynamic_cast<TClockWindow*>(natal->ownedWindows().first());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->CLSTEP, row.minutes);
    }
}

// Under a date format with month names ("15 Mar 1990", as the C locale
// writes it) the dialog takes its own default date: its field held only
// ten characters and cut the year.
TEST(ClockWindow, TakesItsDefaultDateWrittenWithAMonthName)
{
    GraphWindowEnv env;
    Formats::current().shortDateFormat = QStringLiteral("d mmm yyyy");
    const auto chart = env.chart();
    TNatalWindow* natal = env.openNatal(*chart);
    ClockDialogScript seen;
    answerClock(env, {{QStringLiteral("1")}}, &seen);
    natal->item("Clock1")->trigger();
    EXPECT_EQ(seen.date, QDate(1990, 3, 15));
    for (const auto& m : env.program.messages.shown)
        ADD_FAILURE() << m.text.toStdString();
    EXPECT_EQ(natal->ownedWindows().size(), 1);
}

// The clock and the line graph start at the moment the dialog shows: a date
// ten years after the birth is the clock's first moment (its first tick one
// step on) and the line graph's first column; the person's chart stays.
TEST(ClockWindow, ClockAndLineGraphStartAtTheDialogsMoment)
{
    for (const char* item : {"Clock1", "Linegraph1"}) {
        SCOPED_TRACE(item);
        GraphWindowEnv env;
        const auto chart = env.chart();
        const TDT birth = chart->DT;
        TNatalWindow* natal = env.openNatal(*chart);
        ClockAnswer answer{{QStringLiteral("1")}};
        answer.date = QStringLiteral("06/20/2000");
        answer.time = QStringLiteral("10:30 am");
        answerClock(env, answer);
        natal->item(item)->trigger();
        ASSERT_EQ(natal->ownedWindows().size(), 1) << env.program.messages.shown.value(0).text.toStdString();
        auto* w = dynamic_cast<TAstroGraphicWindow*>(natal->ownedWindows().first());
        ASSERT_NE(w, nullptr);
        const TDT start{2000, 6, 20, 10, 30};
        tChart expected(*Data);
        expected.Assign(*chart);
        expected.DT = start;
        Data->FindAdjust(expected);
        Compute.Calc_Chart(expected);
        EXPECT_EQ(natal->CHART->DT, birth);
        EXPECT_EQ(w->CHART->INDEX, -1);  // no longer the person's row
        if (auto* clock = dynamic_cast<TClockWindow*>(w)) {
            EXPECT_EQ(w->CHART->DT, start);
            EXPECT_DOUBLE_EQ(w->CHART->GetPlanetLG(1), expected.GetPlanetLG(1));
            clock->OnTimer();
            EXPECT_EQ(w->CHART->DT, (TDT{2000, 6, 20, 11, 30}));
            saveShot(*w, QStringLiteral("clock"));
        } else {
            std::shared_ptr<tElement> grid;
            for (const auto& e : w->GRAPHPROC->ELEMENTS)
                if (dynamic_cast<tLineGrid*>(e.get()))
                    grid = e;
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(static_cast<tLineGrid&>(*grid).DATES[0], QStringLiteral("20/6"));
            EXPECT_EQ(static_cast<tLineGrid&>(*grid).DATES[1], QStringLiteral("21/6"));
            saveShot(*w, QStringLiteral("linegraph-default-size"));
        }
    }
}

// Typing into the place field opens the locality atlas on the text typed so
// far; OK there puts the atlas row's place into the field, Cancel brings the
// old place back.
TEST(ClockWindow, PlaceFieldOpensTheLocalityAtlas)
{
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        GraphWindowEnv env;
        MainOptions->BIRTHPLACE = QStringLiteral("Paris");
        const auto chart = env.chart();
        TNatalWindow* natal = env.openNatal(*chart);
        QStringList atlasTexts;
        QString placeAfter, rowCity;
        env.program.dialogs.onExec = [&](QDialog& d) {
            if (qobject_cast<TCityFileDlg*>(&d)) {
                atlasTexts << field(d, "FindEd")->text();
                QApplication::processEvents();
                click(d, ok ? "OkBtn" : "CancelBtn");
                if (Data->CityTable.active() && !Data->CityTable.isEmpty())
                    rowCity = Data->CityTable.fieldByName(QStringLiteral("CITY")).value().toString();
                return d.result();
            }
            if (!qobject_cast<TClockDlg*>(&d))
                return 0;
            showActive(d);
            auto* city = field(d, "CityED");
            city->setFocus();
            city->selectAll();
            QTest::keyClicks(city, QStringLiteral("B"));
            placeAfter = city->text();
            click(d, "CancelBtn");
            return d.result();
        };
        natal->item("Clock1")->trigger();
        ASSERT_EQ(atlasTexts.size(), 1);
        EXPECT_EQ(atlasTexts[0], QStringLiteral("B"));
        if (ok) {
            EXPECT_FALSE(rowCity.isEmpty());
            EXPECT_EQ(placeAfter, rowCity);
        } else {
            EXPECT_EQ(placeAfter, QStringLiteral("Paris"));
        }
        EXPECT_TRUE(natal->ownedWindows().isEmpty());
    }
}

// The window: a renamed copy of the chart, caption, help, a running
// four-second timer and the clock menu as its pop-up.
TEST(ClockWindow, OpensOnARenamedUnsavedCopy)
{
    GraphWindowEnv env;
    const auto chart = env.chart();
    chart->INDEX = 7;
    TNatalWindow* natal = env.openNatal(*chart);
    TClockWindow* w = openClock(env, natal);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->CLSTEP, 60);
    EXPECT_TRUE(w->RUNNING);
    EXPECT_EQ(w->CHART->NAME, QStringLiteral("Clock"));
    EXPECT_EQ(w->CHART->INDEX, -1);
    EXPECT_EQ(chart->NAME, QStringLiteral("Doe"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Clock: Clock"));
    EXPECT_EQ(w->HelpContext(), 306);
    EXPECT_TRUE(w->ISO);
    ASSERT_NE(w->TIMER, nullptr);
    EXPECT_TRUE(w->TIMER->isActive());
    EXPECT_EQ(w->TIMER->interval(), 4000);
    EXPECT_EQ(w->PopupMenu(), w->ClockMenu());
    activate(w);
    for (const char* hidden : {"Chart1", "Chart21", "Graphics1"})
        EXPECT_FALSE(w->item(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(w->item("Graphicbar1")->isVisible());
    EXPECT_FALSE(w->findChild<QToolButton*>(QStringLiteral("SaveBtn"))->isEnabled());
    w->resize(900, 760);
    for (int k = 0; k < 3; ++k) {
        saveShot(*w, QStringLiteral("clock-tick%1").arg(k));
        w->OnTimer();
    }
}

// Each tick moves the moment by the step (the zone looked up again, the page
// text following); a tick that would leave the years 0..65535 pauses the
// clock, keeps the chart and says so once.
TEST(ClockWindow, TicksMoveTheMoment)
{
    struct Row {
        const char* name;
        TDT start;
        int32_t step;
        std::vector<TDT> after;  // one per tick
        bool stops = false;
    };
    const Row rows[] = {
        {"+60 twice", {1990, 3, 10, 22, 0}, 60, {{1990, 3, 10, 23, 0}, {1990, 3, 11, 0, 0}, {1990, 3, 11, 1, 0}}},
        {"-60 into February", {1990, 3, 1, 0, 30}, -60, {{1990, 2, 28, 23, 30}}},
        {"-60 into a leap February", {1992, 3, 1, 0, 30}, -60, {{1992, 2, 29, 23, 30}}},
        {"-60 into the old year", {1990, 1, 1, 0, 0}, -60, {{1989, 12, 31, 23, 0}, {1989, 12, 31, 22, 0}}},
        {"+90", {1990, 3, 10, 22, 0}, 90, {{1990, 3, 10, 23, 30}}},
        {"-90", {1990, 3, 10, 22, 0}, -90, {{1990, 3, 10, 20, 30}}},
        {"past year 65535", {65535, 12, 31, 23, 0}, 120, {{65535, 12, 31, 23, 0}, {65535, 12, 31, 23, 0}}, true},
        {"before year 0", {0, 1, 1, 0, 30}, -60, {{0, 1, 1, 0, 30}, {0, 1, 1, 0, 30}}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GraphWindowEnv env;
        const auto chart = env.chart();
        TNatalWindow* natal = env.openNatal(*chart);
        TClockWindow* w = openClock(env, natal);
        ASSERT_NE(w, nullptr);
        w->CHART->DT = row.start;
        w->CLSTEP = row.step;
        auto* page = dynamic_cast<tClockGraph*>(w->GRAPHPROC.get());
        ASSERT_NE(page, nullptr);
        for (const TDT& expected : row.after) {
            w->OnTimer();
            EXPECT_EQ(w->CHART->DT, expected) << momentOf(w->CHART->DT).toStdString();
            if (!row.stops) {
                page = dynamic_cast<tClockGraph*>(w->GRAPHPROC.get());
                ASSERT_TRUE(page && page->TEXT);
                EXPECT_EQ(page->TEXT->TEXT, momentOf(expected));
            }
        }
        EXPECT_EQ(w->RUNNING, !row.stops);
        EXPECT_EQ(env.program.messages.shown.size(), row.stops ? 1 : 0);
        EXPECT_EQ(w->ClockMenu()->findChild<QAction*>(QStringLiteral("PauseItem"))->isChecked(), row.stops);
    }
}

// An open time-zone editor keeps its pending edit and row while the clock
// looks zones up at every tick.
TEST(ClockWindow, TicksLeaveAnOpenZoneEditorsEditAlone)
{
    GraphWindowEnv env;
    const auto chart = env.chart();
    chart->COUNTRY = 276;
    TNatalWindow* natal = env.openNatal(*chart);
    auto editor = std::make_unique<TTimeFileDlg>(nullptr);
    editor->show();
    TIBTable2& zones = Data->Time1Table;
    ASSERT_TRUE(zones.active());
    ASSERT_TRUE(zones.locate(QStringLiteral("COUNTRY;STATE;DT"), {276, 0, QDate(1947, 6, 29)}));
    zones.edit();
    zones.fieldByName(QStringLiteral("ADJUST")).setValue(-3.0);
    TClockWindow* w = openClock(env, natal, QStringLiteral("-8760"));
    ASSERT_NE(w, nullptr);
    for (int k = 0; k < 5; ++k)
        w->OnTimer();
    EXPECT_EQ(w->CHART->DT.YEAR, 1985);
    EXPECT_TRUE(env.program.messages.shown.isEmpty());
    EXPECT_EQ(zones.state(), fb::DataSetState::Edit);
    EXPECT_EQ(zones.fieldByName(QStringLiteral("ADJUST")).value().toDouble(), -3.0);
    EXPECT_EQ(zones.fieldByName(QStringLiteral("DT")).value().toDate(), QDate(1947, 6, 29));
    zones.cancel();
}

// Slower halves to the even neighbour down to 2; Faster doubles up to a
// year; Reverse turns the direction; Pause stops the ticks with a check mark.
TEST(ClockWindow, MenuChangesTheStep)
{
    GraphWindowEnv env;
    const auto chart = env.chart();
    TNatalWindow* natal = env.openNatal(*chart);
    TClockWindow* w = openClock(env, natal);
    ASSERT_NE(w, nullptr);
    auto item = [w](const char* name) { return w->ClockMenu()->findChild<QAction*>(QLatin1String(name)); };
    std::vector<int32_t> seen;
    for (int k = 0; k < 6; ++k) {
        item("SlowerItem")->trigger();
        seen.push_back(w->CLSTEP);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{30, 15, 8, 4, 2, 2}));
    w->CLSTEP = 60;
    item("ReverseItem")->trigger();
    EXPECT_EQ(w->CLSTEP, -60);
    seen.clear();
    for (int k = 0; k < 6; ++k) {
        item("SlowerItem")->trigger();
        seen.push_back(w->CLSTEP);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{-30, -15, -8, -4, -2, -2}));

    w->CLSTEP = 60;
    item("FasterItem")->trigger();
    EXPECT_EQ(w->CLSTEP, 120);
    w->CLSTEP = 300000;
    item("FasterItem")->trigger();
    EXPECT_EQ(w->CLSTEP, 300000);
    EXPECT_EQ(env.program.messages.shown.size(), 1);
    w->CLSTEP = -262800;
    item("FasterItem")->trigger();
    EXPECT_EQ(w->CLSTEP, -525600);

    w->CLSTEP = 60;
    const TDT start = w->CHART->DT;
    item("PauseItem")->trigger();
    EXPECT_FALSE(w->RUNNING);
    EXPECT_TRUE(item("PauseItem")->isChecked());
    w->OnTimer();
    EXPECT_EQ(w->CHART->DT, start);
    item("PauseItem")->trigger();
    EXPECT_TRUE(w->RUNNING);
    EXPECT_FALSE(item("PauseItem")->isChecked());
    w->OnTimer();
    EXPECT_EQ(w->CHART->DT, TDT(start).addMinutes(60));
}

// Show chart opens the natal window of the moment shown, owned by the
// clock's owner; its chart is no stored person's row.
TEST(ClockWindow, ShowChartOpensTheMomentsNatalWindow)
{
    GraphWindowEnv env;
    const auto chart = env.chart();
    chart->INDEX = 7;
    TNatalWindow* natal = env.openNatal(*chart);
    TClockWindow* w = openClock(env, natal);
    ASSERT_NE(w, nullptr);
    w->OnTimer();
    const TDT shown = w->CHART->DT;
    w->ClockMenu()->findChild<QAction*>(QStringLiteral("ShowchartItem"))->trigger();
    ASSERT_EQ(natal->ownedWindows().size(), 2);
    auto* moment = dynamic_cast<TNatalWindow*>(natal->ownedWindows().last());
    ASSERT_NE(moment, nullptr);
    EXPECT_TRUE(moment->isVisible());
    EXPECT_EQ(moment->CHART->DT, shown);
    EXPECT_EQ(moment->CHART->NAME, QStringLiteral("Clock"));
    EXPECT_EQ(moment->CHART->INDEX, -1);
    w->OnTimer();
    EXPECT_EQ(moment->CHART->DT, shown);  // its own copy
}

// The line graph: step in days from the same dialog, forward only; the page
// gets minutes; the side panel keeps the point buttons and the zoom.
TEST(LineGraphWindow, OpensFromTheChartMenuWithItsStep)
{
    GraphWindowEnv env;
    const auto chart = env.chart();
    TNatalWindow* natal = env.openNatal(*chart);
    ClockDialogScript seen;
    answerClock(env, {{"-1", "0", "x", "7"}}, &seen);
    natal->item("Linegraph1")->trigger();
    EXPECT_EQ(seen.step, QStringLiteral("7"));
    EXPECT_EQ(seen.label, QStringLiteral("Step in days"));
    EXPECT_EQ(seen.refusedOks, 3);
    ASSERT_EQ(natal->ownedWindows().size(), 1);
    auto* w = dynamic_cast<TLineGraphWindow*>(natal->ownedWindows().first());
    ASSERT_NE(w, nullptr);
    auto* page = dynamic_cast<tLineGraph*>(w->GRAPHPROC.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->CLSTEP, 10080);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Line graph: Doe"));
    EXPECT_EQ(w->HelpContext(), 307);
    EXPECT_FALSE(w->ISO);
    activate(w);
    EXPECT_FALSE(w->item("Graphicbar1")->isVisible());
    for (const char* b : {"AAPlusSB", "AAMinusSB", "APlusSB", "AMinusSB", "OrbSE", "AscSB", "MidHSB", "HousesSB", "Label2"})
        EXPECT_TRUE(w->findChild<QWidget*>(QLatin1String(b))->isHidden()) << b;
    for (const char* b : {"SpeedButton1", "SpeedButton12", "ZoomSE"})
        EXPECT_FALSE(w->findChild<QWidget*>(QLatin1String(b))->isHidden()) << b;
    w->resize(1100, 760);
    saveShot(*w, QStringLiteral("linegraph"));

    // Cancel from the tool button opens nothing.
    answerClock(env, {{}, false});
    natal->findChild<QToolButton*>(QStringLiteral("LinegraphBtn"))->click();
    EXPECT_EQ(natal->ownedWindows().size(), 1);
}

namespace {

TTransitsWindow* openTransits(GraphWindowEnv& env, TNatalWindow* natal)
{
    env.program.dialogs.onExec = [](QDialog& d) {
        showActive(d);
        auto* planets = field<QListWidget>(d, "PlanetsLB");
        QTest::mouseClick(planets->viewport(), Qt::LeftButton, {}, planets->visualItemRect(planets->item(0)).center());
        typeInto(d, "DateEd", QStringLiteral("03/07/2026"));
        typeInto(d, "StepED", QStringLiteral("1"));
        click(d, "OkBtn");
        return d.result();
    };
    natal->item("TransitsItem")->trigger();
    for (TBaseForm* w : natal->ownedWindows())
        if (auto* t = dynamic_cast<TTransitsWindow*>(w))
            return t;
    return nullptr;
}

void clickEntry(QDialog& d, int row)
{
    auto* list = field<QListWidget>(d, "PlanetLB");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

}  // namespace

// The transit line-graph dialog from the transits window: 7.00 shown, all
// planets, today and now; steps as days.hours; the point as the list and the
// check box leave it; refused steps keep it open.
TEST(TransLineGraph, DialogGivesStepAndPoint)
{
    EXPECT_EQ(TTransLineGraphDlg::StepText(168), QStringLiteral(" 7.00"));
    EXPECT_EQ(TTransLineGraphDlg::StepText(36), QStringLiteral(" 1.12"));
    struct Row {
        const char* name;
        QStringList steps;  // typed in turn, OK after each
        std::function<void(QDialog&)> act;
        int32_t step;
        int32_t planet;  // as object number
        int refused;
    };
    const Row rows[] = {
        {"defaults", {}, nullptr, 168, 0, 0},
        {"0.30", {"0.30"}, nullptr, 30, 0, 0},
        {"1.5", {"1.5"}, nullptr, 74, 0, 0},
        {"the Moon", {}, [](QDialog& d) { clickEntry(d, 1); }, 168, 2, 0},
        {"the Moon, then all", {}, [](QDialog& d) { clickEntry(d, 1); click(d, "AllCB"); }, 168, 0, 0},
        {"all unchecked", {}, [](QDialog& d) { click(d, "AllCB"); }, 168, 1, 0},
        {"the Ascendant", {}, [](QDialog& d) { clickEntry(d, 12); }, 168, 13, 0},
        {"refused steps", {"0", "-1", "x", "2"}, nullptr, 48, 0, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GraphWindowEnv env;
        const auto chart = env.chart();
        TNatalWindow* natal = env.openNatal(*chart);
        TTransitsWindow* transits = openTransits(env, natal);
        ASSERT_NE(transits, nullptr);
        transits->PARMS.PLANET = 5;  // an earlier choice
        QString shownStep, shownTime;
        QDate shownDate;
        bool allChecked = false;
        int refused = 0;
        int32_t planetWhileOpen = -1;
        env.program.dialogs.onExec = [&](QDialog& d) {
            if (!qobject_cast<TTransLineGraphDlg*>(&d))
                return 0;
            showActive(d);
            shownStep = field(d, "StepED")->text();
            shownDate = field<DateEdit>(d, "DateEd")->date();
            shownTime = field(d, "TimeED")->text();
            allChecked = field<QCheckBox>(d, "AllCB")->isChecked();
            if (row.act) {
                row.act(d);
                planetWhileOpen = transits->PARMS.PLANET;
            }
            const QStringList steps = row.steps.isEmpty() ? QStringList{QString()} : row.steps;
            for (const QString& s : steps) {
                if (!s.isEmpty())
                    typeInto(d, "StepED", s);
                const auto before = env.program.messages.shown.size();
                click(d, "OkBtn");
                if (env.program.messages.shown.size() > before && d.isVisible())
                    ++refused;
            }
            return d.result();
        };
        transits->item("Transitslinegraph")->trigger();
        EXPECT_EQ(shownStep, QStringLiteral(" 7.00"));
        EXPECT_TRUE(allChecked);
        EXPECT_EQ(shownDate, QDate(2026, 12, 12));
        EXPECT_EQ(shownTime.trimmed(), TimeToString(QTime(14, 30)).trimmed());
        if (row.act && std::string(row.name) != "all unchecked") {  // that one is read at OK
            EXPECT_EQ(planetWhileOpen, row.planet);
        }
        EXPECT_EQ(refused, row.refused);
        EXPECT_EQ(transits->PARMS.STEP, row.step);
        EXPECT_EQ(transits->PARMS.PLANET, row.planet);
        ASSERT_EQ(transits->ownedWindows().size(), 1);
        auto* w = dynamic_cast<TTransLineGraphWindow*>(transits->ownedWindows().first());
        ASSERT_NE(w, nullptr);
        auto* page = dynamic_cast<tTransLineGraph*>(w->GRAPHPROC.get());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->CLSTEP, row.step * 60);
        EXPECT_EQ(page->PL, row.planet);
        EXPECT_EQ(w->HelpContext(), 3081);
        EXPECT_EQ(w->CHART2->NAME, QStringLiteral("Transits"));
        if (row.planet == 13) {
            // The chosen point shows whatever its number; 1 to 12 do not.
            EXPECT_TRUE(w->CHART->GetPlanet(13)->SHOWPLANET);
            EXPECT_FALSE(w->CHART->GetPlanet(1)->SHOWPLANET);
        }
        if (row.planet == 0) {
            w->resize(1100, 760);
            saveShot(*w, QStringLiteral("translinegraph-all"));
        }
    }
}

// The moving chart shows the points the transits window shows: without
// Pluto there, no moving Pluto line.
TEST(TransLineGraph, MovingChartKeepsTheCallersPoints)
{
    GraphWindowEnv env;
    const auto chart = env.chart();
    TNatalWindow* natal = env.openNatal(*chart);
    TTransitsWindow* transits = openTransits(env, natal);
    ASSERT_NE(transits, nullptr);
    env.program.dialogs.onExec = [](QDialog& d) {
        showActive(d);
        click(d, "OkBtn");
        return d.result();
    };
    transits->item("Transitslinegraph")->trigger();
    ASSERT_NE(transits->CHART2, nullptr);
    transits->CHART2->GetPlanet(10)->SHOWPLANET = false;  // the second chart hides Pluto
    transits->findChild<QToolButton*>(QStringLiteral("LinegraphBtn"))->click();
    ASSERT_EQ(transits->ownedWindows().size(), 2);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        auto* w = dynamic_cast<TTransLineGraphWindow*>(transits->ownedWindows()[k]);
        ASSERT_NE(w, nullptr);
        tElement& grid = *w->GRAPHPROC->ELEMENTS.at(0);
        auto* pluto = dynamic_cast<tGPlanet*>(grid.ELEMENTS.at(9).get());
        ASSERT_NE(pluto, nullptr);
        EXPECT_EQ(pluto->PLANET, w->CHART2->GetPlanet(10));
        EXPECT_EQ(pluto->VISIBLE, k == 0);
        EXPECT_TRUE(grid.ELEMENTS.at(8)->VISIBLE);
    }
}

}  // namespace selvanta::test
