/*
 * Drives the Sun return dialog through the exec hook of ProgramEnv, which answers both the dialog
 * and any city chooser it opens on the spot. Each table row starts from fresh parameters at Paris
 * with age 34. The first test checks what the dialog shows on opening and what it writes into
 * BIRTHPLACE and PERIOD on OK or Cancel. The second probes the age bounds: an age out of range
 * shows one message, moves focus back to AgeEd and keeps the dialog open until Cancel.
 */
#include "EntryDialogs.h"

#include "dialogs/CityChDlg.h"
#include "dialogs/SunReturnDlg.h"
#include "model/Parms.h"
#include "support/ProgramEnv.h"

#include <QLabel>

#include <functional>

namespace selvanta {
namespace {

using namespace test;

using Action = std::function<void(QDialog&)>;

// What a Sun return command hands over: the chart's place and birth date,
// the age reached this year.
void fillParms(tParms& p)
{
    // The birth year sets the bounds the second test probes: 1980 + 8019 = 9999 is the last age
    // accepted, and 1980 - 1979 = 1 is the first.
    p.DT = TDT{1980, 5, 4, 10, 30};
    test::atParis(p);
    // Every row expects AgeEd to open showing this value, "34".
    p.PERIOD = 34;
}

TEST(SunReturnDialog, PlaceThroughTheChooserAndTheAgeAsTyped)
{
    struct Row {
        const char* name;
        QString typedPlace;      // empty: the place is left alone
        // Runs inside the nested chooser. It is left empty whenever typedPlace is empty, since the
        // chooser then never opens.
        Action chooser;
        QString age;             // typed into AgeEd; empty: left as shown
        const char* button;
        int result;
        QString place;           // in the parameters afterwards
        int32_t period;
    };
    // The age is written whichever button closes the dialog ("7" with Cancel still gives 7). Only
    // the leading digits count, so "12 years" gives 12.
    const Row rows[] = {
        {"the age as shown", {}, {}, {}, "OkBtn", QDialog::Accepted, QStringLiteral("Paris"), 34},
        {"a place from the chooser",
         QStringLiteral("z"),
         [](QDialog& d) {
             QTest::keyClicks(field(d, "CityEd"), QStringLiteral("ur"));
             click(d, "OkBtn");
         },
         QStringLiteral("40"), "OkBtn", QDialog::Accepted, QStringLiteral("Zürich"), 40},
        {"the chooser cancelled keeps the old place",
         QStringLiteral("z"), [](QDialog& d) { click(d, "CancelBtn"); }, {}, "OkBtn", QDialog::Accepted,
         QStringLiteral("Paris"), 34},
        {"the age read from its leading digits", {}, {}, QStringLiteral("12 years"), "OkBtn", QDialog::Accepted,
         QStringLiteral("Paris"), 12},
        {"a negative age", {}, {}, QStringLiteral("-5"), "OkBtn", QDialog::Accepted, QStringLiteral("Paris"), -5},
        {"Cancel writes the age too", {}, {}, QStringLiteral("7"), "CancelBtn", QDialog::Rejected,
         QStringLiteral("Paris"), 7},
    };
    // One environment serves all rows, so onExec is replaced for each row and the message list
    // must stay empty throughout.
    ProgramEnv env;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Fresh parameters per row keep one row's written age or place from leaking into the next.
        tParms parms;
        fillParms(parms);
        QString shownPlace, shownAge, focus, placeAfter, caption, label;
        int choosers = 0;
        // The hook runs for every dialog put through exec, including the nested chooser. The
        // qobject_cast sends the chooser to its own branch.
        env.dialogs.onExec = [&](QDialog& d) {
            showActive(d);
            if (qobject_cast<TCityChdlg*>(&d)) {
                ++choosers;
                // The chooser opens already holding the one character typed into CityED.
                EXPECT_EQ(field(d, "CityEd")->text(), row.typedPlace);
                row.chooser(d);
                // Hands the chooser's own result back to the dialog waiting on it.
                return d.result();
            }
            // Read before anything is typed, so the checks after exec see the dialog as it opened.
            shownPlace = field(d, "CityED")->text();
            shownAge = field(d, "AgeEd")->text();
            focus = focusName(d);
            caption = d.windowTitle();
            label = field<QLabel>(d, "Label1")->text();
            if (!row.typedPlace.isEmpty()) {
                typeInto(d, "CityED", row.typedPlace);  // the first character opens the chooser
                // Read after the chooser has closed: this is the chosen city, or "Paris" again
                // when the chooser was cancelled.
                placeAfter = field(d, "CityED")->text();
            }
            if (!row.age.isEmpty())
                typeInto(d, "AgeEd", row.age);
            click(d, row.button);
            return d.result();
        };
        EXPECT_EQ(execAndFree(new TSunReturnDlg(nullptr, parms)), row.result);
        EXPECT_EQ(shownPlace, QStringLiteral("Paris"));
        EXPECT_EQ(shownAge, QStringLiteral("34"));
        EXPECT_EQ(focus, QStringLiteral("HelpBtn"));
        EXPECT_EQ(caption, QStringLiteral("Solar return"));
        EXPECT_EQ(label, QStringLiteral("Age"));
        // One typed place opens exactly one chooser.
        EXPECT_EQ(choosers, row.typedPlace.isEmpty() ? 0 : 1);
        if (!row.typedPlace.isEmpty()) {
            EXPECT_EQ(placeAfter, row.place);
        }
        EXPECT_EQ(parms.BIRTHPLACE, row.place);
        EXPECT_EQ(parms.PERIOD, row.period);
        EXPECT_TRUE(env.messages.shown.isEmpty());
    }
}

// Ages whose year falls outside 1 to 9999 (see fillParms) are refused with one message, and the
// dialog stays open.
TEST(SunReturnDialog, AnAgeOutsideTheCalculatorsYearsKeepsItOpen)
{
    struct Row {
        const char* name;
        QString age;
        bool refused;
    };
    const Row rows[] = {
        {"the last year", QStringLiteral("8019"), false},
        {"past the last year", QStringLiteral("8020"), true},
        {"the first year", QStringLiteral("-1979"), false},
        {"before the first year", QStringLiteral("-1980"), true},
        {"far too large to be a number of years", QStringLiteral("2000000000"), true},
    };
    ProgramEnv env;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tParms parms;
        fillParms(parms);
        bool open = false;
        QString focus;
        env.dialogs.onExec = [&](QDialog& d) {
            showActive(d);
            typeInto(d, "AgeEd", row.age);
            click(d, "OkBtn");
            // A dialog still visible after OK means the age was refused.
            open = d.isVisible();
            focus = focusName(d);
            // Cancel closes the refused dialog so exec can return, which makes the result
            // Rejected.
            if (open)
                click(d, "CancelBtn");
            return d.result();
        };
        const int result = execAndFree(new TSunReturnDlg(nullptr, parms));
        EXPECT_EQ(open, row.refused);
        EXPECT_EQ(env.messages.shown.size(), row.refused ? 1 : 0);
        if (row.refused) {
            EXPECT_EQ(focus, QStringLiteral("AgeEd"));
            EXPECT_EQ(result, QDialog::Rejected);
        } else {
            EXPECT_EQ(result, QDialog::Accepted);
            // Reached only when the age was accepted, so toInt never sees the huge value.
            EXPECT_EQ(parms.PERIOD, row.age.toInt());
        }
        // The environment is shared, so one row's message would otherwise count against the next.
        env.messages.shown.clear();
    }
}

}  // namespace
}  // namespace selvanta
