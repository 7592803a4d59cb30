/*
 * Drives the date-and-time dialog and the place chooser through ProgramEnv's dialog hook: answer
 * installs one handler that tells the two dialogs apart by type and plays a scripted user on each.
 * A FixedClock pins the present moment, so the date and time the dialog starts with are known.
 * Place gathers a tParms' place fields for one-step comparison, with paris as fillParms leaves
 * them and zurich as the chooser writes for its first match. Each test checks what reaches the
 * parameters after OK, after Cancel, and after input that does not read.
 */
#include "EntryDialogs.h"

#include "dialogs/CityChDlg.h"
#include "dialogs/DateTimeDlg.h"
#include "dialogs/CitySearch.h"
#include "model/Clock.h"
#include "model/DateFunctions.h"
#include "model/Parms.h"
#include "platform/DbGrid.h"
#include "storage/Data.h"
#include "support/ProgramEnv.h"

#include <functional>

namespace selvanta {
namespace {

using namespace test;

using Action = std::function<void(QDialog&)>;

// Parameters at Paris, as a window copies them from its chart.
void fillParms(tParms& p)
{
    // The date set here differs from the clock's, which shows that the dialog starts from the
    // present moment and not from DT.
    p.DT = TDT{1990, 3, 15, 14, 5};
    test::atParis(p);
}

struct Place {
    QString name;
    int32_t country, state;
    double lt, lg;
    static Place of(const tParms& p) { return {p.BIRTHPLACE, p.COUNTRY, p.STATE, p.LT, p.LG}; }
    // The defaulted comparison checks all five fields, the doubles exactly.
    friend bool operator==(const Place&, const Place&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Place& p)
    {
        return os << p.name.toStdString() << "|" << p.country << "|" << p.state << "|" << p.lt << "|" << p.lg;
    }
};

// Matches what fillParms leaves, as the Cancel and refused rows expect.
const Place paris{QStringLiteral("Paris"), 250, 11, 48.51, -2.21};
const Place zurich{QStringLiteral("Zürich"), 756, 1000001277, 47.22, -8.33};

// Answers the date dialog with onDate and the chooser it opens with onChooser.
void answer(ProgramEnv& env, const Action& onDate, const Action& onChooser, QString* chooserStart = nullptr)
{
    // Copies the actions and the chooserStart pointer into the handler, so the QString it points
    // to must outlive every exec.
    env.dialogs.onExec = [=](QDialog& d) {
        showActive(d);
        if (qobject_cast<TCityChdlg*>(&d)) {
            if (chooserStart)
                *chooserStart = field(d, "CityEd")->text();
            onChooser(d);
        } else {
            onDate(d);
        }
        return d.result();
    };
}

TEST(DateTimeDialog, PlaceChooserFillsTheParametersOrRestoresTheOldName)
{
    struct Row {
        const char* name;
        Action chooser;  // what the user does in the chooser
        Place expected;
    };
    const Row rows[] = {
        {"a row of its own search",
         [](QDialog& d) {
             QTest::keyClicks(field(d, "CityEd"), QStringLiteral("ur"));
             click(d, "OkBtn");
         },
         zurich},
        {"Cancel", [](QDialog& d) { click(d, "CancelBtn"); }, paris},
        {"OK before any search of its own", [](QDialog& d) { click(d, "OkBtn"); }, paris},
    };
    ProgramEnv env;
    // 18:17:42 is shown as "18:17 " and stored as 18:17, with the seconds dropped.
    FixedClock clock{QDateTime(QDate(2024, 4, 8), QTime(18, 17, 42))};
    ScopedClock scopedClock{clock};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows left by this search must not be taken: OK in the chooser before its own search
        // writes nothing.
        SearchCities(QStringLiteral("Zürich (Kreis 1"));  // an earlier search elsewhere left rows
        tParms parms;
        fillParms(parms);
        QString chooserStart, shownDate, shownTime, placeAfter;
        answer(
            env,
            [&](QDialog& d) {
                shownDate = field(d, "DateEd")->text();
                shownTime = field(d, "TimeED")->text();
                EXPECT_EQ(field(d, "CityED")->text(), QStringLiteral("Paris"));
                // The first typed character opens the chooser, which starts with "z".
                typeInto(d, "CityED", QStringLiteral("z"));  // the first character opens the chooser
                placeAfter = field(d, "CityED")->text();
                click(d, "OkBtn");
            },
            row.chooser, &chooserStart);
        EXPECT_EQ(execAndFree(new TDateTimeDlg(nullptr, parms)), QDialog::Accepted);
        EXPECT_EQ(chooserStart, QStringLiteral("z"));
        EXPECT_EQ(Place::of(parms), row.expected);
        // After the chooser closes, the place edit shows the chosen name or, on Cancel or an empty
        // OK, "Paris" again.
        EXPECT_EQ(placeAfter, row.expected.name);
        // It starts at the present moment, not at the parameters' date.
        EXPECT_EQ(shownDate, QStringLiteral("04/08/2024"));
        EXPECT_EQ(shownTime, QStringLiteral("18:17 "));
        EXPECT_EQ(parms.DT, (TDT{2024, 4, 8, 18, 17}));
        EXPECT_TRUE(env.messages.shown.isEmpty());
    }
}

TEST(DateTimeDialog, TypedDateAndTimeOrAFieldThatDoesNotRead)
{
    struct Row {
        const char* name;
        QString date, time;
        bool accepted;
        const char* focus;
    };
    const Row rows[] = {
        {"date and time", QStringLiteral("12/31/1999"), QStringLiteral("2359"), true, ""},
        {"not a time", QStringLiteral("12/31/1999"), QStringLiteral("2460"), false, "TimeED"},
        {"not a date", QStringLiteral("31/12/1999"), QStringLiteral("1200"), false, "DateEd"},
    };
    ProgramEnv env;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tParms parms;
        fillParms(parms);
        QString focus;
        bool open = false;
        answer(
            env,
            [&](QDialog& d) {
                // Clearing the place edit must not open the chooser; its handler fails the test if
                // it runs.
                typeInto(d, "CityED", QString());  // clearing the place opens nothing
                typeInto(d, "DateEd", row.date);
                typeInto(d, "TimeED", row.time);
                click(d, "OkBtn");
                open = d.isVisible();
                focus = focusName(d);
                // Cancel closes a dialog that OK left open, so exec returns.
                if (open)
                    click(d, "CancelBtn");
            },
            [](QDialog&) { ADD_FAILURE() << "the chooser opened"; });
        const int result = execAndFree(new TDateTimeDlg(nullptr, parms));
        // The place stays Paris in every row, even though the edit was emptied.
        EXPECT_EQ(Place::of(parms), paris);
        if (row.accepted) {
            EXPECT_EQ(result, QDialog::Accepted);
            EXPECT_EQ(parms.DT, (TDT{1999, 12, 31, 23, 59}));
            EXPECT_TRUE(env.messages.shown.isEmpty());
        } else {
            EXPECT_TRUE(open);
            EXPECT_EQ(focus, QLatin1String(row.focus));
            EXPECT_EQ(parms.DT, (TDT{1990, 3, 15, 14, 5}));  // nothing written, not even the date
            EXPECT_EQ(env.messages.shown.size(), 1);
        }
        env.messages.shown.clear();
    }
}

TEST(CityChooser, OffersOnlyItsOwnSearchAndOkTakesItsCurrentRow)
{
    ProgramEnv env;
    struct Row {
        const char* name;
        QString start;
        Action act;
        int result;
        Place expected;
    };
    // "zurich" finds "Zürich"; row 2 of the grid is a different district; one letter and a search
    // without match both leave the grid empty, so OK rejects and only the start text is written.
    const Row rows[] = {
        {"the start text searches", QStringLiteral("zurich"), [](QDialog&) {}, QDialog::Accepted, zurich},
        {"a clicked row",
         QStringLiteral("Zürich (Kreis 10)"),
         [](QDialog& d) {
             auto* grid = field<fb::DbGrid>(d, "CityDBGrid");
             QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                               grid->visualRect(grid->model()->index(2, 0)).center());
         },
         QDialog::Accepted,
         {QStringLiteral("Zürich (Kreis 10) / Rütihof"), 756, 1000001277, 47.25, -8.29}},
        {"one letter: no search, an empty list, nothing written", QStringLiteral("Z"),
         [](QDialog& d) { EXPECT_EQ(field<fb::DbGrid>(d, "CityDBGrid")->model()->rowCount(), 0); },
         QDialog::Rejected, {QStringLiteral("Z"), 250, 11, 48.51, -2.21}},
        {"a search without match", QStringLiteral("Qxqx"), [](QDialog&) {}, QDialog::Rejected,
         {QStringLiteral("Qxqx"), 250, 11, 48.51, -2.21}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An earlier search elsewhere whose rows the chooser must not offer.
        SearchCities(QStringLiteral("Paris"));
        tParms parms;
        fillParms(parms);
        parms.BIRTHPLACE = row.start;
        QString focus;
        env.dialogs.onExec = [&](QDialog& d) {
            showActive(d);
            focus = focusName(d);
            row.act(d);
            // OK is clicked after every action; the result is Rejected when the grid has no
            // current row.
            click(d, "OkBtn");
            return d.result();
        };
        EXPECT_EQ(execAndFree(new TCityChdlg(nullptr, parms)), row.result);
        // The chooser opens with focus on its search edit.
        EXPECT_EQ(focus, QStringLiteral("CityEd"));
        EXPECT_EQ(Place::of(parms), row.expected);
    }
}

}  // namespace
}  // namespace selvanta
