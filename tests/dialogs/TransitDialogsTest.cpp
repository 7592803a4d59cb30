/*
 * Tests the transits, previsions and transit-choice dialogs, each driven by run(). run() installs
 * an exec hook that answers the dialog and, if one opens, the nested city chooser. A fixed clock
 * makes the dates and times shown on opening predictable. The tests cover the opening state, the
 * values OK writes back after converting periods and steps, and refusals. A refusal keeps the
 * dialog open with one message and focus on the bad field. The choice dialog lists transits and
 * writes the picked index into NUM.
 */
#include "EntryDialogs.h"

#include "calc/TransitRec.h"
#include "dialogs/CityChDlg.h"
#include "dialogs/PrevisionsDlg.h"
#include "dialogs/TransChooseDlg.h"
#include "dialogs/TransitsDlg.h"
#include "model/Chart.h"
#include "model/Clock.h"
#include "model/Parms.h"
#include "support/ProgramEnv.h"

#include "storage/Language.h"
#include "storage/Options.h"

#include <QLabel>
#include <QListWidget>

#include <functional>

namespace selvanta {
namespace {

using namespace test;

using Action = std::function<void(QDialog&)>;

// Shown on opening as "03/07/2026" and, in the previsions dialog, "09:41 ".
const QDateTime clockNow(QDate(2026, 3, 7), QTime(9, 41, 30));

// STEP 3, NUM 99 and PERIOD 7 differ from what the dialogs show on opening, so a test can tell
// whether a field came from the parameters.
void fillParms(tParms& p)
{
    p.DT = TDT{1990, 3, 15, 14, 5};
    test::atParis(p);
    p.STEP = 3;
    p.NUM = 99;
    p.PERIOD = 7;
}

// Runs the dialog made by make, answering it with act (and a nested chooser
// with onChooser); gives the result.
int run(ProgramEnv& env, const std::function<QDialog*()>& make, const Action& act,
        const Action& onChooser = [](QDialog&) { ADD_FAILURE() << "the chooser opened"; })
{
    // Every exec'd dialog passes through here. A TCityChdlg goes to onChooser and anything else to
    // act. The default onChooser fails the test, since most tests type nothing into the place.
    env.dialogs.onExec = [&](QDialog& d) {
        showActive(d);
        if (qobject_cast<TCityChdlg*>(&d))
            onChooser(d);
        else
            act(d);
        return d.result();
    };
    return execAndFree(make());
}

QListWidget* list(QDialog& d, const char* name)
{
    return field<QListWidget>(d, name);
}

// Clicks the centre of a line in viewport coordinates. With dbl, mouseDClick adds the second
// press, so the pair reads as a double click.
void clickLine(QListWidget* lb, int row, bool dbl = false)
{
    const QPoint at = lb->visualItemRect(lb->item(row)).center();
    // A double click is a click followed by the second press.
    QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, at);
    if (dbl)
        QTest::mouseDClick(lb->viewport(), Qt::LeftButton, {}, at);
}

TEST(TransitsDialog, OpensOnThePresentDayWithObjectFourAndOneMonth)
{
    ProgramEnv env;
    FixedClock clock{clockNow};
    ScopedClock scopedClock{clock};
    tTransitParms parms;
    fillParms(parms);
    QStringList selected;
    QString date, period, place, caption, label;
    int count = 0;
    run(env, [&] { return new TTransitsDlg(nullptr, parms); }, [&](QDialog& d) {
        for (QListWidgetItem* i : list(d, "PlanetsLB")->selectedItems())
            selected << i->text();
        count = list(d, "PlanetsLB")->count();
        date = field(d, "DateEd")->text();
        period = field(d, "StepED")->text();
        place = field(d, "CityED")->text();
        caption = d.windowTitle();
        label = d.findChild<QLabel*>(QStringLiteral("Label1"))->text();
        click(d, "CancelBtn");
    });
    // The list holds ten objects. Of these, only object 4 is selected on opening.
    EXPECT_EQ(count, 10);
    EXPECT_EQ(selected, QStringList{env.texts().GetPlanetName(4)});
    // The date comes from the clock, not from DT in the parameters.
    EXPECT_EQ(date, QStringLiteral("03/07/2026"));
    // The period opens at one month even though PERIOD holds 7.
    EXPECT_EQ(period, QStringLiteral("1"));
    EXPECT_EQ(place, QStringLiteral("Paris"));
    EXPECT_EQ(caption, QStringLiteral("Transits"));
    EXPECT_EQ(label, QStringLiteral("Period in months"));
}

TEST(TransitsDialog, OkWritesPlanetsPeriodAndDateOrStaysOpen)
{
    struct Row {
        const char* name;
        QList<int> extraPlanets;  // rows clicked besides the preselected object 4 (row 3)
        QString period;
        int result;
        int months;         // written period, when accepted
        QString message;    // a refusal keeps the dialog open with it
    };
    const QString bound = QStringLiteral("The period must be a number of months from 1 to 120.");
    // Clicking row 3 toggles off the preselected object 4, which leaves no object selected.
    const Row rows[] = {
        {"one month", {}, QStringLiteral("1"), QDialog::Accepted, 1, {}},
        {"2.5 gives 2", {0, 9}, QStringLiteral("2.5"), QDialog::Accepted, 2, {}},
        {"3.5 gives 4", {1}, QStringLiteral("3.5"), QDialog::Accepted, 4, {}},
        {"ten years", {}, QStringLiteral("120"), QDialog::Accepted, 120, {}},
        {"no planet counts as Cancel", {3}, QStringLiteral("1"), QDialog::Rejected, 0, {}},
        {"no planet, even with a bad period", {3}, QStringLiteral("0"), QDialog::Rejected, 0, {}},
        {"0 months", {}, QStringLiteral("0"), QDialog::Rejected, 0, bound},
        {"0.4 rounds to 0", {}, QStringLiteral("0.4"), QDialog::Rejected, 0, bound},
        {"past ten years", {}, QStringLiteral("121"), QDialog::Rejected, 0, bound},
        {"a huge period", {}, QStringLiteral("1e12"), QDialog::Rejected, 0, bound},
        {"not a number", {}, QStringLiteral("x"), QDialog::Rejected, 0, bound},
    };
    ProgramEnv env;
    FixedClock clock{clockNow};
    ScopedClock scopedClock{clock};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tTransitParms parms;
        fillParms(parms);
        parms.YESNO[12] = true;  // flags past 10 stay
        bool openAfterOk = false;
        QString focus;
        const int result = run(env, [&] { return new TTransitsDlg(nullptr, parms); }, [&](QDialog& d) {
            for (int r : row.extraPlanets)
                clickLine(list(d, "PlanetsLB"), r);
            // Only the date is typed. The accepted DT keeps the 14:05 that fillParms set.
            typeInto(d, "DateEd", QStringLiteral("12/31/2025"));
            typeInto(d, "StepED", row.period);
            click(d, "OkBtn");
            openAfterOk = d.isVisible();
            focus = focusName(d);
            if (openAfterOk)
                click(d, "CancelBtn");
        });
        EXPECT_EQ(result, row.result);
        EXPECT_TRUE(parms.YESNO[12]);
        if (row.result == QDialog::Accepted) {
            EXPECT_FALSE(openAfterOk);
            EXPECT_EQ(parms.PERIOD, row.months);
            EXPECT_EQ(parms.DT, (TDT{2025, 12, 31, 14, 5}));  // the hour and minute kept
            // List row i - 1 stands for flag i, so row 3 is flag 4.
            for (int i = 1; i <= 10; ++i)
                EXPECT_EQ(parms.YESNO[i], i == 4 || row.extraPlanets.contains(i - 1)) << i;
            EXPECT_TRUE(env.messages.shown.isEmpty());
        } else {
            // A refused or cancelled dialog leaves every parameter as fillParms set it, with
            // object 4's flag still unset.
            EXPECT_EQ(parms.PERIOD, 7);
            EXPECT_EQ(parms.DT, (TDT{1990, 3, 15, 14, 5}));
            EXPECT_FALSE(parms.YESNO[4]);
            if (row.message.isEmpty()) {
                EXPECT_FALSE(openAfterOk);
                EXPECT_TRUE(env.messages.shown.isEmpty());
            } else {
                EXPECT_TRUE(openAfterOk);
                EXPECT_EQ(focus, QStringLiteral("StepED"));
                ASSERT_EQ(env.messages.shown.size(), 1);
                EXPECT_EQ(env.messages.shown[0].text, row.message);
            }
        }
        env.messages.shown.clear();
    }
}

TEST(TransitsDialog, FirstKeystrokeInThePlaceOpensTheChooser)
{
    struct Row {
        const char* name;
        Action chooser;
        QString place;
        double lt;
    };
    const Row rows[] = {
        {"a row of its own search",
         [](QDialog& d) {
             QTest::keyClicks(field(d, "CityEd"), QStringLiteral("ur"));
             click(d, "OkBtn");
         },
         QStringLiteral("Zürich"), 47.22},
        {"Cancel restores the old text", [](QDialog& d) { click(d, "CancelBtn"); }, QStringLiteral("Paris"), 48.51},
    };
    ProgramEnv env;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tTransitParms parms;
        fillParms(parms);
        QString chooserStart, shown;
        run(
            env, [&] { return new TTransitsDlg(nullptr, parms); },
            [&](QDialog& d) {
                // This one character opens the chooser, which starts from "z".
                typeInto(d, "CityED", QStringLiteral("z"));
                shown = field(d, "CityED")->text();
                click(d, "OkBtn");
            },
            [&](QDialog& d) {
                chooserStart = field(d, "CityEd")->text();
                row.chooser(d);
            });
        EXPECT_EQ(chooserStart, QStringLiteral("z"));
        EXPECT_EQ(shown, row.place);
        EXPECT_EQ(parms.BIRTHPLACE, row.place);
        // LT follows the chosen place along with the name, and returns to Paris's value when the
        // chooser is cancelled.
        EXPECT_EQ(parms.LT, row.lt);
    }
}

// The dialog opens on the clock's date and time, a step of "7.00" and 12 steps, whatever STEP and
// NUM hold. Cancel leaves both untouched.
TEST(PrevisionsDialog, ShowsSevenDaysAndTwelveStepsWhateverTheParametersHold)
{
    ProgramEnv env;
    FixedClock clock{clockNow};
    ScopedClock scopedClock{clock};
    tParms parms;
    fillParms(parms);
    QStringList shown;
    run(env, [&] { return new TPrevisionsDlg(nullptr, parms); }, [&](QDialog& d) {
        shown << d.windowTitle() << field(d, "DateEd")->text() << field(d, "TimeED")->text()
              << field(d, "StepED")->text() << field(d, "NumED")->text() << focusName(d);
        click(d, "CancelBtn");
    });
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Previsions"), QStringLiteral("03/07/2026"),
                                  QStringLiteral("09:41 "), QStringLiteral("7.00"), QStringLiteral("12"),
                                  QStringLiteral("DateEd")}));
    EXPECT_EQ(parms.STEP, 3);
    EXPECT_EQ(parms.NUM, 99);
}

// The step is read as days, then two digits of hours: 1.06 is 24 + 6 = 30 hours, 3.07 is 72 + 7 =
// 79, and 2.5 is 48 + 50 = 98. The step must be 1 to 87600 hours, so 3650.01 (87601) is refused.
// NUM must be 1 to 1000. Time "1000" is 10:00.
TEST(PrevisionsDialog, OkReadsStepAsDaysAndHoursWithinBounds)
{
    struct Row {
        const char* name;
        QString time, step, num;
        int step_hours;  // 0: refused
        const char* focus;
    };
    const Row rows[] = {
        {"seven days", QStringLiteral("1000"), QStringLiteral("7.00"), QStringLiteral("12"), 168, ""},
        {"1.06 gives 30", QStringLiteral("1000"), QStringLiteral("1.06"), QStringLiteral("3"), 30, ""},
        {"3.07 gives 79", QStringLiteral("1000"), QStringLiteral("3.07"), QStringLiteral("1"), 79, ""},
        {"2.5 reads .5 as 50 hours", QStringLiteral("1000"), QStringLiteral("2.5"), QStringLiteral("1000"), 98, ""},
        {"one hour", QStringLiteral("1000"), QStringLiteral("0.01"), QStringLiteral("5"), 1, ""},
        {"ten years", QStringLiteral("1000"), QStringLiteral("3650"), QStringLiteral("5"), 87600, ""},
        {"an unreadable time", QStringLiteral("2561"), QStringLiteral("7.00"), QStringLiteral("12"), 0, "TimeED"},
        {"a zero step", QStringLiteral("1000"), QStringLiteral("0"), QStringLiteral("12"), 0, "StepED"},
        {"a negative step", QStringLiteral("1000"), QStringLiteral("-1.00"), QStringLiteral("12"), 0, "StepED"},
        {"a step past ten years", QStringLiteral("1000"), QStringLiteral("3650.01"), QStringLiteral("12"), 0,
         "StepED"},
        {"no step", QStringLiteral("1000"), QStringLiteral("x"), QStringLiteral("12"), 0, "StepED"},
        {"no steps", QStringLiteral("1000"), QStringLiteral("7.00"), QStringLiteral("0"), 0, "NumED"},
        {"too many steps", QStringLiteral("1000"), QStringLiteral("7.00"), QStringLiteral("1001"), 0, "NumED"},
    };
    ProgramEnv env;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tParms parms;
        fillParms(parms);
        bool openAfterOk = false;
        QString focus;
        const int result = run(env, [&] { return new TPrevisionsDlg(nullptr, parms); }, [&](QDialog& d) {
            typeInto(d, "DateEd", QStringLiteral("3/7/2026"));
            typeInto(d, "TimeED", row.time);
            typeInto(d, "StepED", row.step);
            typeInto(d, "NumED", row.num);
            click(d, "OkBtn");
            openAfterOk = d.isVisible();
            focus = focusName(d);
            if (openAfterOk)
                click(d, "CancelBtn");
        });
        // A step_hours of zero marks a refused row.
        if (row.step_hours) {
            EXPECT_EQ(result, QDialog::Accepted);
            EXPECT_EQ(parms.STEP, row.step_hours);
            EXPECT_EQ(parms.NUM, row.num.toInt());
            EXPECT_EQ(parms.DT, (TDT{2026, 3, 7, 10, 0}));
            EXPECT_TRUE(env.messages.shown.isEmpty());
        } else {
            EXPECT_TRUE(openAfterOk);
            // Focus goes to the field that was refused.
            EXPECT_EQ(focus, QLatin1String(row.focus));
            // A refusal shows exactly one message and writes no parameter.
            EXPECT_EQ(env.messages.shown.size(), 1);
            EXPECT_EQ(parms.STEP, 3);
            EXPECT_EQ(parms.NUM, 99);
            EXPECT_EQ(parms.DT, (TDT{1990, 3, 15, 14, 5}));
        }
        env.messages.shown.clear();
    }
}

// Fills only the fields the choice dialog lists: both planets, the kind of aspect and the date.
tTransitrec transit(int32_t p1, int32_t sort, int32_t p2, TDT dt)
{
    tTransitrec t;
    t.PLANET1 = p1;
    t.SORT = sort;
    t.PLANET2 = p2;
    t.DT = dt;
    return t;
}

// Each line reads "planet - aspect - planet - date - time ". OK writes the selected line's index
// into NUM.
TEST(TransitChoice, ListsEachTransitAndWritesTheChosenIndex)
{
    ProgramEnv env;
    tChart chart;
    tTransitsCollection trans;
    trans.Add(transit(4, 2, 1, TDT{2026, 3, 7, 0, 0}));
    trans.Add(transit(10, 7, 3, TDT{2026, 4, 1, 13, 5}));
    trans.Add(transit(1, 1, 10, TDT{2026, 5, 2, 23, 59}));
    tTransitsCollection none;
    struct Row {
        const char* name;
        const tTransitsCollection* list;
        Action act;
        int result;
        int num;
    };
    // OK with no line selected, or on an empty list, is Rejected yet writes -1 into NUM. Cancel
    // leaves NUM alone.
    const Row rows[] = {
        {"a line, then OK", &trans, [](QDialog& d) { clickLine(list(d, "ListBox1"), 1); click(d, "OkBtn"); },
         QDialog::Accepted, 1},
        {"a double click is OK", &trans, [](QDialog& d) { clickLine(list(d, "ListBox1"), 2, true); },
         QDialog::Accepted, 2},
        {"OK without a line is Cancel", &trans, [](QDialog& d) { click(d, "OkBtn"); }, QDialog::Rejected, -1},
        {"an empty list", &none, [](QDialog& d) { click(d, "OkBtn"); }, QDialog::Rejected, -1},
        {"Cancel keeps NUM", &trans, [](QDialog& d) { clickLine(list(d, "ListBox1"), 0); click(d, "CancelBtn"); },
         QDialog::Rejected, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tTransitParms parms;
        // The 5 shows whether the dialog wrote NUM or left it.
        parms.NUM = 5;
        QStringList lines;
        const int result = run(env, [&] { return new TTransChooseDlg(nullptr, chart, *row.list, parms); },
                               [&](QDialog& d) {
                                   for (int i = 0; i < list(d, "ListBox1")->count(); ++i)
                                       lines << list(d, "ListBox1")->item(i)->text();
                                   row.act(d);
                               });
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(parms.NUM, row.num);
        if (row.list == &trans) {
            const QString mars = chart.GetPlanet(4)->GetName(), sun = chart.GetPlanet(1)->GetName();
            ASSERT_EQ(lines.size(), 3);
            // The aspect name comes from the options' table. The expected indices show SORT is not
            // used as that index: SORT 2 gives aspect 1 and SORT 7 gives aspect 4.
            EXPECT_EQ(lines[0], mars + " - " + env.options().GetAspect(1).NAME + " - " + sun + " - 03/07/2026 - 00:00 ");
            EXPECT_EQ(lines[1].section(QStringLiteral(" - "), 1, 1), env.options().GetAspect(4).NAME);
            EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" - 05/02/2026 - 23:59 ")));
        } else {
            EXPECT_TRUE(lines.isEmpty());
        }
    }
}

}  // namespace
}  // namespace selvanta
