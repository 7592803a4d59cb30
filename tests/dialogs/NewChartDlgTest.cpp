/*
 * Drives the new-chart entry dialog through its widgets by setting a hook on the test
 * environment's dialog runner, so that user actions run inside the modal exec; the tests then
 * check what the dialog wrote into the chart. Each test fills a reference chart with fillChart and
 * snapshots the fields that matter with Written::of. After the dialog closes, a second snapshot is
 * compared against the first as a whole, so one wrong field shows as one difference. The table
 * tests state each case as a change to the start chart, an action, and a change to the expected
 * snapshot. Refused OKs are checked for an open dialog, the focused field, one critical message
 * and an unchanged chart.
 */
#include "EntryDialogs.h"

#include "dialogs/HelpDlg.h"
#include "dialogs/NewChartDlg.h"
#include "model/Chart.h"
#include "model/Clock.h"
#include "platform/DbGrid.h"
#include "storage/Data.h"
#include "storage/Language.h"
#include "storage/Options.h"
#include "support/ProgramEnv.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace selvanta {
namespace {

using test::click;
using test::showActive;
using test::field;
using test::focusName;
using test::ProgramEnv;
using test::typeInto;

// A chart of 1990-03-15 14:05 in Paris.
void fillChart(tChart& c)
{
    c.NAME = QStringLiteral("Doe");
    c.FIRSTNAME = QStringLiteral("Jane");
    c.COMMENT = QStringLiteral("test");
    c.REF = QStringLiteral("R1");
    c.SEX = true;
    c.BIRTHPLACE = QStringLiteral("Paris");
    c.COUNTRY = 250;
    c.STATE = 11;
    c.DT = TDT{1990, 3, 15, 14, 5};
    // A zone of 0 is shown as auto and looked up (see the zone-0 row); this -1.0 is a typed zone,
    // and the dialog keeps it unless the user changes it.
    c.ADJUST = -1.0;
    // Coordinates are degrees.minutes. The longitude-as-time row keeps this negative sign as east,
    // and the manual rows write typed longitudes as positive west.
    c.LT = 48.51;
    c.LG = -2.21;
    // 0 is a house type with houses; the time-unknown rows switch between it and NO_HOUSES.
    c.HOUSETYPE = 0;
}

// What the dialog writes, compared as a whole.
struct Written {
    // Only these chart fields are compared, so a change the dialog makes elsewhere in tChart goes
    // unnoticed here.
    QString name, firstName, comment, ref, place;
    bool sex;
    int32_t country, state;
    double lt, lg, adjust;
    TDT dt;
    int32_t houseType;

    static Written of(const tChart& c)
    {
        // The aggregate initialiser follows the member order above, so reordering the members
        // without reordering this list would swap values silently.
        return {c.NAME, c.FIRSTNAME, c.COMMENT, c.REF, c.BIRTHPLACE, c.SEX, c.COUNTRY, c.STATE,
                c.LT, c.LG, c.ADJUST, c.DT, c.HOUSETYPE};
    }
    // Member-wise comparison with exact double equality, so expected coordinates and zones must be
    // the exact values the dialog writes.
    friend bool operator==(const Written&, const Written&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Written& w)
    {
        // Lets gtest print both snapshots on a failed EXPECT_EQ, one field per bar-separated part.
        return os << w.name.toStdString() << "|" << w.firstName.toStdString() << "|" << w.comment.toStdString() << "|"
                  << w.ref.toStdString() << "|" << w.place.toStdString() << "|sex " << w.sex << "|country "
                  << w.country << "|state " << w.state << "|lt " << w.lt << "|lg " << w.lg << "|zone " << w.adjust
                  << "|" << w.dt.YEAR << "-" << w.dt.MONTH << "-" << w.dt.DAY << " " << w.dt.HOUR << ":" << w.dt.MIN
                  << "|houses " << w.houseType;
    }
};

using Action = std::function<void(QDialog&)>;

// Opens the dialog on chart as its callers do, lets the user act, presses OK
// (and, when OK was refused, Cancel). Returns the dialog's result; refused
// tells whether the OK left it open.
int runDialog(ProgramEnv& env, tChart& chart, const Action& act, bool* refused = nullptr)
{
    // The hook replaces any earlier one and runs for every exec in the environment, including
    // nested ones such as the help viewer.
    env.dialogs.onExec = [&](QDialog& d) {
        if (!qobject_cast<TNewChartDlg*>(&d))
            return 0;  // the help viewer
        showActive(d);
        act(d);
        // After OK, a still visible dialog means the input was refused; an accepted one has
        // closed.
        click(d, "OkBtn");
        if (refused)
            *refused = d.isVisible();
        // Cancel closes a refused dialog so the exec returns and the test does not hang.
        if (d.isVisible())
            click(d, "CancelBtn");
        return d.result();
    };
    // Returns QDialog::Accepted or Rejected, which the hook took from d.result().
    return execAndFree(new TNewChartDlg(nullptr, chart));
}

TEST(ChartEntry, OkWritesTheFieldsIntoTheChart)
{
    // Row: start and expect are applied on top of fillChart and Written::of; a null start keeps
    // the Paris chart.
    struct Row {
        const char* name;
        std::function<void(tChart&)> start;  // how the chart differs from the Paris one
        Action act;
        std::function<void(Written&)> expect;  // how the result differs from the start
    };
    const Row rows[] = {
        {"untouched: the chart keeps its place, not the first atlas match", [](tChart& c) { c.LT = 1.02; c.LG = 3.04; },
         [](QDialog&) {}, [](Written&) {}},
        {"names, sex and reference", nullptr,
         [](QDialog& d) {
             typeInto(d, "Name1", QStringLiteral("Roe"));
             typeInto(d, "FirstName1", QStringLiteral("Ann"));
             typeInto(d, "Comment1", QStringLiteral("twin"));
             typeInto(d, "Ref1", QStringLiteral("X-9"));
             click(d, "FemaleBtn");
         },
         [](Written& w) {
             w.name = QStringLiteral("Roe");
             w.firstName = QStringLiteral("Ann");
             w.comment = QStringLiteral("twin");
             w.ref = QStringLiteral("X-9");
             w.sex = false;
         }},
        {"typed search without accents takes the first match", nullptr,
         [](QDialog& d) { typeInto(d, "CityEd", QStringLiteral("zur")); },
         [](Written& w) {
             // The three unaccented letters are matched against the accented name, and the first
             // row of the list is taken along with its country, state and coordinates.
             w.place = QStringLiteral("Zürich");
             w.country = 756;
             w.state = 1000001277;
             w.lt = 47.22;
             w.lg = -8.33;
             w.adjust = -1.0;  // typed zone kept
         }},
        {"a clicked row of the list", nullptr,
         [](QDialog& d) {
             // The full name narrows the list so that its second row, index 1 below, is a known
             // neighbourhood rather than the first match.
             typeInto(d, "CityEd", QStringLiteral("ZÜRICH (KREIS 10)"));
             auto* grid = field<fb::DbGrid>(d, "CityDBGrid");
             const QModelIndex second = grid->model()->index(1, 0);
             QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(second).center());
         },
         [](Written& w) {
             w.place = QStringLiteral("Zürich (Kreis 10) / Höngg");
             w.country = 756;
             w.state = 1000001277;
             w.lt = 47.24;
             w.lg = -8.30;
         }},
        {"manual, typed: north and west unless toggled",
         [](tChart& c) { c.LT = 10.0; c.LG = 10.0; },
         [](QDialog& d) {
             // Manual mode enables the typed place and coordinates and disables the atlas search.
             click(d, "DontLookupCB");
             typeInto(d, "CityEd1", QStringLiteral("Camp"));
             typeInto(d, "LatEd", QStringLiteral("48.50"));
             // Degrees may be typed with three digits; with no toggle pressed the value is stored
             // as it stands, 2.20 west.
             typeInto(d, "LongEd", QStringLiteral("002.20"));
         },
         [](Written& w) {
             w.place = QStringLiteral("Camp");
             w.lt = 48.50;
             w.lg = 2.20;
         }},
        {"manual, south and east by the toggles",
         [](tChart& c) { c.LT = 10.0; c.LG = 10.0; },
         [](QDialog& d) {
             click(d, "DontLookupCB");
             typeInto(d, "LatEd", QStringLiteral("48.50"));
             // Each toggle flips a sign: latitude 48.50 becomes -48.50, and the chart's longitude
             // 10.0 becomes -10.0.
             click(d, "NSBtn");
             click(d, "PlusBtn");
         },
         [](Written& w) {
             w.lt = -48.50;
             w.lg = -10.0;
         }},
        {"manual, another place, zone auto: its own state's zone",
         [](tChart& c) {
             c.BIRTHPLACE = QStringLiteral("Los Angeles");
             c.COUNTRY = 840;
             c.STATE = 1000000442;
             c.LT = 34.03;
             c.LG = 118.15;
             // ADJUST 0 asks for the zone to be looked up at OK rather than taken from the field.
             c.ADJUST = 0;
         },
         [](QDialog& d) {
             click(d, "DontLookupCB");
             typeInto(d, "CityEd1", QStringLiteral("Chicago"));
             typeInto(d, "LatEd", QStringLiteral("41.51"));
             typeInto(d, "LongEd", QStringLiteral("087.39"));
         },
         [](Written& w) {
             w.place = QStringLiteral("Chicago");
             // The state changes although only a name and coordinates were typed, and the
             // looked-up zone follows that state rather than the chart's earlier one.
             w.state = 1000000669;
             w.lt = 41.51;
             w.lg = 87.39;
             w.adjust = 6.00;  // Central, not Pacific 8.00
         }},
        {"manual, untouched: the fields start from the chart",
         [](tChart& c) { c.LT = -33.51; c.LG = -151.02; },
         [](QDialog& d) { click(d, "DontLookupCB"); }, [](Written&) {}},
        {"longitude typed as time", nullptr,
         [](QDialog& d) {
             click(d, "DontLookupCB");
             // Longitude as time: 01:02 is 1 h × 15 = 15° and 2 min × 15 = 30′, written 15.30,
             // with the chart's east sign giving -15.30.
             auto* t = field(d, "LongTEd");
             t->setFocus();
             t->selectAll();
             QTest::keyClicks(t, QStringLiteral("01:02"));
             // The conversion runs when the field loses focus, so the click elsewhere must come
             // before OK.
             QTest::mouseClick(field(d, "LatEd"), Qt::LeftButton);  // leaving the field converts it
         },
         [](Written& w) { w.lg = -15.30; }},  // the chart's east stays
        {"date and 24-hour time", nullptr,
         [](QDialog& d) {
             // The date is read in the mm/dd/yyyy format that the captions test sees on the label;
             // 2000 is a leap year, so 29 February is accepted.
             typeInto(d, "DateEd", QStringLiteral("02/29/2000"));
             // Four digits without a colon are read as hours and minutes, 09:30.
             typeInto(d, "TimeEd", QStringLiteral("0930"));
         },
         [](Written& w) { w.dt = TDT{2000, 2, 29, 9, 30}; }},
        {"only the first five characters read as a time", nullptr,
         [](QDialog& d) { typeInto(d, "TimeEd", QStringLiteral("1405am")); },
         [](Written& w) { w.dt = TDT{1990, 3, 15, 14, 5}; }},
        {"time unknown: noon, no houses", nullptr,
         [](QDialog& d) {
             click(d, "NoTimeBtn");
             // Checking the box writes noon into the time field and locks it.
             EXPECT_EQ(field(d, "TimeEd")->text(), QStringLiteral("12:00 "));
             EXPECT_FALSE(field(d, "TimeEd")->isEnabled());
         },
         [](Written& w) {
             w.dt.HOUR = 12;
             w.dt.MIN = 0;
             w.houseType = NO_HOUSES;
         }},
        {"time-unknown box starts unchecked for a chart without houses", [](tChart& c) { c.HOUSETYPE = NO_HOUSES; },
         [](QDialog& d) { EXPECT_FALSE(field<QCheckBox>(d, "NoTimeBtn")->isChecked()); },
         [](Written& w) { w.houseType = 0; }},
        {"typed zone", nullptr, [](QDialog& d) { typeInto(d, "AdjustEd", QStringLiteral("-5.30")); },
         [](Written& w) { w.adjust = -5.30; }},
        {"zone 0 shows auto and is looked up", [](tChart& c) { c.ADJUST = 0; },
         [](QDialog& d) { EXPECT_EQ(field(d, "AdjustEd")->text(), QStringLiteral("auto")); },
         [](Written& w) { w.adjust = -1.0; }},
        {"zone 5.30 shows right-aligned and is kept", [](tChart& c) { c.ADJUST = 5.30; },
         [](QDialog& d) { EXPECT_EQ(field(d, "AdjustEd")->text(), QStringLiteral("  5.30")); }, [](Written&) {}},
    };
    // One environment serves every row, so the message list is cleared at the end of each row.
    ProgramEnv env;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tChart chart;
        fillChart(chart);
        if (row.start)
            row.start(chart);
        Written expected = Written::of(chart);
        row.expect(expected);
        // Starts true so that a hook that never reached OK still fails the check below.
        bool refused = true;
        EXPECT_EQ(runDialog(env, chart, row.act, &refused), QDialog::Accepted);
        EXPECT_FALSE(refused);
        EXPECT_EQ(Written::of(chart), expected);
        // No valid input in the table may raise any message.
        EXPECT_TRUE(env.messages.shown.isEmpty());
        env.messages.shown.clear();
    }
}

TEST(ChartEntry, TwelveHourTimesReadAndShow)
{
    ProgramEnv env;
    // A copy of the current formats with a 12-hour short time; ScopedFormats installs it for this
    // test.
    Formats twelve = Formats::current();
    twelve.shortTimeFormat = QStringLiteral("hh:nn am/pm");
    ScopedFormats scoped(twelve);
    tChart chart;
    fillChart(chart);
    QString shown;
    runDialog(env, chart, [&](QDialog& d) {
        // Read before typing: the chart's 14:05 is shown as 02:05 pm.
        shown = field(d, "TimeEd")->text();
        // The pm suffix adds twelve hours, 09:30 becoming 21:30.
        typeInto(d, "TimeEd", QStringLiteral("0930pm"));
    });
    EXPECT_EQ(shown, QStringLiteral("02:05 pm"));
    EXPECT_EQ(chart.DT, (TDT{1990, 3, 15, 21, 30}));
}

// A refused OK keeps the dialog open with the focus on the field, reports
// why, and leaves the chart as it was, also for the names typed before it.
TEST(ChartEntry, RefusedOkKeepsTheDialogOpenAndTheChartUntouched)
{
    struct Row {
        const char* name;
        Action act;
        const char* focus;
        // A null message skips the text check; the count and icon are still checked.
        const char* message = nullptr;  // checked where given
    };
    const Row rows[] = {
        {"not a date", [](QDialog& d) { typeInto(d, "DateEd", QStringLiteral("13/45/1990")); }, "DateEd"},
        {"a day the calendar lacks", [](QDialog& d) { typeInto(d, "DateEd", QStringLiteral("02/29/1900")); }, "DateEd"},
        {"not a time", [](QDialog& d) { typeInto(d, "TimeEd", QStringLiteral("2599")); }, "TimeEd"},
        {"latitude above 90",
         [](QDialog& d) {
             click(d, "DontLookupCB");
             // 91 lies outside -90..90 degrees.
             typeInto(d, "LatEd", QStringLiteral("91.00"));
         },
         "LatEd",
         "Latitude cannot be 91.00: it lies between -90.00 and 90.00, in degrees.minutes with at most 59 minutes."},
        {"minutes above 59",
         [](QDialog& d) {
             click(d, "DontLookupCB");
             // 48.75 has 75 minutes, more than 59, even though 48.75 lies inside the degree range.
             typeInto(d, "LatEd", QStringLiteral("48.75"));
         },
         "LatEd",
         "Latitude cannot be 48.75: it lies between -90.00 and 90.00, in degrees.minutes with at most 59 minutes."},
        {"longitude above 180",
         [](QDialog& d) {
             click(d, "DontLookupCB");
             typeInto(d, "LongEd", QStringLiteral("180.10"));
         },
         "LongEd",
         "Longitude cannot be 180.10: it lies between -180.00 and 180.00, in degrees.minutes with at most 59 "
         "minutes."},
        {"no latitude at all",
         [](QDialog& d) {
             click(d, "DontLookupCB");
             // An empty field is refused as well, not read as zero.
             typeInto(d, "LatEd", QString());
         },
         "LatEd"},
        {"a place that matches no locality", [](QDialog& d) { typeInto(d, "CityEd", QStringLiteral("Qxqx")); },
         "CityEd",
         "No locality of the atlas starts with \"Qxqx\". Choose a row of the list, or choose Manual and enter the "
         "latitude, the longitude and the time zone by hand."},
        {"unreadable zone", [](QDialog& d) { typeInto(d, "AdjustEd", QStringLiteral("abc")); }, "AdjustEd"},
        {"zone minutes above 59", [](QDialog& d) { typeInto(d, "AdjustEd", QStringLiteral("5.75")); }, "AdjustEd"},
    };
    ProgramEnv env;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tChart chart;
        fillChart(chart);
        const Written before = Written::of(chart);
        QString focus;
        env.dialogs.onExec = [&](QDialog& d) {
            showActive(d);
            // A valid name is typed first to prove that a refusal commits none of the fields, not
            // only the bad one.
            typeInto(d, "Name1", QStringLiteral("Changed"));
            row.act(d);
            click(d, "OkBtn");
            // Every refusal keeps the dialog open for correction.
            EXPECT_TRUE(d.isVisible());
            focus = focusName(d);
            click(d, "CancelBtn");
            return d.result();
        };
        // Rejected, because the hook ends each row with Cancel.
        EXPECT_EQ(execAndFree(new TNewChartDlg(nullptr, chart)), QDialog::Rejected);
        EXPECT_EQ(focus, QLatin1String(row.focus));
        EXPECT_EQ(Written::of(chart), before);
        // Exactly one critical message per refusal; a second would mean the OK reported twice.
        ASSERT_EQ(env.messages.shown.size(), 1);
        EXPECT_EQ(env.messages.shown[0].icon, MsgIcon::Critical);
        if (row.message) {
            EXPECT_EQ(env.messages.shown[0].text, QString::fromUtf8(row.message));
        }
        env.messages.shown.clear();
    }
}

TEST(ChartEntry, UnsureZoneLookupShowsTheValueAndWaitsForConfirmation)
{
    ProgramEnv env;
    tChart chart;
    fillChart(chart);
    chart.ADJUST = 0;
    // With no zone rows the lookup cannot be sure of its result.
    chart.COUNTRY = 4242;  // no time-zone rows
    QString zone, focus;
    bool stayed = false;
    env.dialogs.onExec = [&](QDialog& d) {
        showActive(d);
        // The first OK does not close: it fills the looked-up value into the field and waits.
        click(d, "OkBtn");
        stayed = d.isVisible();
        zone = field(d, "AdjustEd")->text();
        focus = focusName(d);
        // The user confirms by leaving or changing the shown value; the second OK then accepts
        // with it.
        typeInto(d, "AdjustEd", QStringLiteral("-1.00"));
        click(d, "OkBtn");
        return d.result();
    };
    EXPECT_EQ(execAndFree(new TNewChartDlg(nullptr, chart)), QDialog::Accepted);
    EXPECT_TRUE(stayed);
    EXPECT_NE(zone, QStringLiteral("auto"));
    EXPECT_EQ(focus, QStringLiteral("AdjustEd"));
    ASSERT_EQ(env.messages.shown.size(), 1);
    // The same warning text as for clock times a change skipped or repeated.
    EXPECT_EQ(env.messages.shown[0].text, env.texts().GetString(269));
    EXPECT_EQ(chart.ADJUST, -1.0);
}

// A birth in a clock time that a change skipped or repeated gets the offset
// in force before the change, and the warning: on both hemispheres, and on
// the day Samoa skipped.
TEST(ChartEntry, SkippedOrRepeatedClockTimeWarnsWithTheOldOffset)
{
    struct Row { const char* name; int country, state; TDT dt; const char* zone; };
    const Row rows[] = {
        {"Zurich, spring forward", 756, 1000001277, TDT{2020, 3, 29, 2, 30}, "-1.00"},
        {"New York, the hour repeated in autumn", 840, 1000000862, TDT{2020, 11, 1, 1, 30}, "4.00"},
        {"Sydney, the hour repeated in April", 36, 2, TDT{2020, 4, 5, 2, 30}, "-11.00"},
        {"Apia, 30 December 2011 did not occur", 882, 10, TDT{2011, 12, 30, 12, 0}, "10.00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh environment for each row, so the message count starts at zero without clearing.
        ProgramEnv env;
        tChart chart;
        fillChart(chart);
        // A zone of 0 makes the dialog look the zone up for each row's date.
        chart.ADJUST = 0;
        chart.COUNTRY = row.country;
        chart.STATE = row.state;
        chart.DT = row.dt;
        QString zone;
        bool stayed = false;
        env.dialogs.onExec = [&](QDialog& d) {
            showActive(d);
            click(d, "OkBtn");
            stayed = d.isVisible();
            // Trimmed because zones are shown right-aligned with leading spaces, as the 5.30 row
            // shows.
            zone = field(d, "AdjustEd")->text().trimmed();
            click(d, "CancelBtn");
            return d.result();
        };
        // Only the warning and the filled zone are checked, not the dialog's result.
        execAndFree(new TNewChartDlg(nullptr, chart));
        EXPECT_TRUE(stayed);
        EXPECT_EQ(zone, QString::fromLatin1(row.zone));
        ASSERT_EQ(env.messages.shown.size(), 1u);
        EXPECT_EQ(env.messages.shown[0].text, env.texts().GetString(269));
    }
}

TEST(ChartEntry, CaptionsHemispheresAndSetupOnFirstShowOnly)
{
    ProgramEnv env;
    tChart chart;
    fillChart(chart);
    chart.LT = 10;
    chart.LG = 10;
    env.dialogs.onExec = [&](QDialog& d) {
        // Returning 0 at once for the help viewer lets HelpBtn return without a window.
        if (!qobject_cast<TNewChartDlg*>(&d))
            return 0;  // the help viewer closes at once
        showActive(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Enter a new chart"));
        EXPECT_EQ(field<QPushButton>(d, "NSBtn")->text(), QStringLiteral("North"));
        EXPECT_EQ(field<QPushButton>(d, "EWBtn")->text(), QStringLiteral("West"));
        EXPECT_EQ(field<QPushButton>(d, "PlusBtn")->text(), QStringLiteral("+"));
        EXPECT_EQ(field<QLabel>(d, "dformatLbl")->text(), QStringLiteral("mm/dd/yyyy"));
        // While atlas lookup is on, the coordinate fields are disabled.
        EXPECT_FALSE(field(d, "LatEd")->isEnabled());
        click(d, "DontLookupCB");
        EXPECT_TRUE(field(d, "LatEd")->isEnabled());
        EXPECT_FALSE(field(d, "CityEd")->isEnabled());
        click(d, "NSBtn");
        click(d, "EWBtn");
        EXPECT_EQ(field<QPushButton>(d, "NSBtn")->text(), QStringLiteral("South"));
        EXPECT_EQ(field<QPushButton>(d, "EWBtn")->text(), QStringLiteral("East"));
        // After both toggles the sign button shows minus, matching the flipped east-west state.
        EXPECT_EQ(field<QPushButton>(d, "PlusBtn")->text(), QStringLiteral("-"));
        typeInto(d, "Name1", QStringLiteral("Typed"));
        // The help viewer runs through the same hook, which is why two execs are counted below.
        click(d, "HelpBtn");  // the viewer closes; what was typed stays
        d.hide();
        // Showing again must not rerun the first-show setup, which would reload the fields from
        // the chart and lose the typed name.
        showActive(d);
        EXPECT_EQ(field(d, "Name1")->text(), QStringLiteral("Typed"));
        click(d, "OkBtn");
        return d.result();
    };
    EXPECT_EQ(execAndFree(new TNewChartDlg(nullptr, chart)), QDialog::Accepted);
    EXPECT_EQ(env.dialogs.execs, 2);
    EXPECT_EQ(chart.NAME, QStringLiteral("Typed"));
    // The chart's 10 and 10 come back negated because both hemisphere buttons were toggled.
    EXPECT_EQ(chart.LT, -10.0);
    EXPECT_EQ(chart.LG, -10.0);
}

TEST(ChartEntry, CancelLeavesTheChartAndAnEmptyDefaultPlaceIsFilled)
{
    ProgramEnv env;
    // An empty default place in the options is what the dialog fills.
    env.options().BIRTHPLACE.clear();
    tChart chart;
    fillChart(chart);
    const Written before = Written::of(chart);
    env.dialogs.onExec = [&](QDialog& d) {
        showActive(d);
        typeInto(d, "Name1", QStringLiteral("Other"));
        typeInto(d, "CityEd", QStringLiteral("zur"));
        // Escape rejects just as Cancel does.
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    };
    EXPECT_EQ(execAndFree(new TNewChartDlg(nullptr, chart)), QDialog::Rejected);
    EXPECT_EQ(Written::of(chart), before);
    // The default place is taken from the chart's place even though the dialog was cancelled.
    EXPECT_EQ(env.options().GetBirthPlace(), QStringLiteral("Paris"));
}

}  // namespace
}  // namespace selvanta
