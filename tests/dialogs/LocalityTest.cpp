/*
 * Drives the atlas dialogs: the locality list (`TCityFileDlg`), with its search box, country
 * filter and "All" switch, and the locality and state editors opened from it. Each modal dialog is
 * answered by a script installed in `env.dialogs.onExec`, which clicks and types in the dialog and
 * returns its result. Outcomes are checked against the `CityTable` cursor and against committed
 * database rows read by `committed` and `committedCount`. This shows which of OK, Cancel and the
 * nested editors commit or roll back the atlas and settings transactions. The last test checks the
 * grid's headers and the text shown for places sharing a name.
 */
#include "AtlasFixture.h"

#include "dialogs/CityFileDlg.h"
#include "dialogs/CountryDlg.h"
#include "dialogs/NewCityDlg.h"
#include "dialogs/StateFileDlg.h"
#include "platform/DbGrid.h"
#include "storage/Data.h"
#include "storage/Options.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace selvanta {
namespace {

using test::AtlasFixture;
using test::ProgramEnv;

// Lower case without accents, as the search compares.
QString folded(const QString& s)
{
    // Decomposing to form D splits each accented letter into base plus combining mark; dropping
    // the marks and lowering turns "Mün" into "mun" and "éd" into "ed".
    QString out;
    for (QChar c : s.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toLower();
    return out;
}

// Adds helpers for reading the current locality and scripting modal dialogs on top of the atlas
// fixture.
class Localities : public AtlasFixture {
protected:
    // Reads the name at the table's cursor, which the dialog's search moves.
    QString city() const { return Data->CityTable.fieldByName(QStringLiteral("CITY")).value().toString(); }
    // Answers the next modal dialog of type D with script, which presses its buttons.
    template <class D>
    void onDialog(std::function<void(D*)> script)
    {
        // The handler stays installed until replaced, so any later exec is answered by the same
        // script; a dialog of another type fails the expectation and gets 0.
        env.dialogs.onExec = [script](QDialog& d) {
            auto* dlg = qobject_cast<D*>(&d);
            EXPECT_NE(dlg, nullptr) << d.metaObject()->className();
            if (!dlg)
                return 0;
            dlg->show();
            // The script may close and delete the dialog; then the handler reports Accepted
            // instead of reading a freed object.
            QPointer<QDialog> alive(dlg);
            script(dlg);
            return alive ? alive->result() : QDialog::Accepted;
        };
    }
    TCityFileDlg* openAtlas()
    {
        // Clears any filter left by an earlier test so the list starts on the whole atlas.
        Data->CityTable.SetFiltered(false);
        auto* dlg = new TCityFileDlg(nullptr, QString(), 0);
        dlg->show();
        return dlg;
    }
};

TEST_F(Localities, SearchMovesFromTwoLettersWhateverCaseAndAccents)
{
    TCityFileDlg* dlg = openAtlas();
    auto* find = child<QLineEdit>(dlg, "FindEd");
    auto* grid = child<fb::DbGrid>(dlg, "DBGrid1");
    const QString first = city();
    QTest::keyClicks(find, QStringLiteral("z"));
    // A single typed letter does not move the cursor.
    EXPECT_EQ(city(), first);  // one letter moves nothing
    // Upper case, lower case with an umlaut, and an accented first letter must each land on a name
    // starting with the same folded letters.
    for (const char* typed : {"MU", "mün", "ZWE", "éd"}) {
        SCOPED_TRACE(typed);
        find->clear();
        keys(find, QString::fromUtf8(typed));
        EXPECT_TRUE(folded(city()).startsWith(folded(QString::fromUtf8(typed)))) << city().toStdString();
        // The grid's current row must follow the table's cursor.
        EXPECT_EQ(grid->currentIndex().row(), Data->CityTable.currentRow());
    }
    click(dlg, "OkBtn");
}

TEST_F(Localities, CountryFilterAndAll)
{
    TCityFileDlg* dlg = openAtlas();
    // Installed before the click, since `FilterBtn` opens the country dialog modally.
    onDialog<TCountryDlg>([](TCountryDlg* countries) {
        QTest::keyClicks(child<QLineEdit>(countries, "FindEd"), QStringLiteral("Germany"));
        click(countries, "OkBtn");
    });
    click(dlg, "FilterBtn");
    EXPECT_EQ(env.dialogs.execs, 1);
    auto* all = child<QCheckBox>(dlg, "AllCB");
    EXPECT_FALSE(all->isChecked());
    // Walks the whole filtered table, moving its cursor, and collects every country code it meets.
    auto countries = [] {
        QSet<int> codes;
        TIBTable2& t = Data->CityTable;
        for (t.first(); !t.eof(); t.next())
            codes << t.fieldByName(QStringLiteral("COUNTRY")).asInteger();
        return codes;
    };
    // Choosing Germany leaves only rows with country 276.
    EXPECT_EQ(countries(), QSet<int>{276});
    QTest::keyClicks(child<QLineEdit>(dlg, "FindEd"), QStringLiteral("mue"));
    EXPECT_EQ(city(), QStringLiteral("Muelheim"));

    QTest::mouseClick(all, Qt::LeftButton);
    EXPECT_TRUE(all->isChecked());
    EXPECT_GT(countries().size(), 1);
    // Checking All removes the filter without asking for a country again.
    EXPECT_EQ(env.dialogs.execs, 1);  // the country stays chosen
    click(dlg, "OkBtn");
}

// A filtered table with no country chosen asks for the country at once; a
// search text on an unfiltered table does not.
TEST_F(Localities, FilteredTableWithoutCountryAsksForOne)
{
    Data->CityTable.SetFiltered(false);
    // A search text on an unfiltered table opens no country dialog, checks All and moves straight
    // to the match.
    auto* searched = new TCityFileDlg(nullptr, QStringLiteral("Mün"), 0);
    EXPECT_EQ(env.dialogs.execs, 0);
    EXPECT_TRUE(child<QCheckBox>(searched, "AllCB")->isChecked());
    EXPECT_EQ(city(), QStringLiteral("München (Munich)"));
    click(searched, "OkBtn");

    Data->CityTable.SetFilterText(QStringLiteral("COUNTRY=826"));
    Data->CityTable.SetFiltered(true);
    // A cancelled country dialog still leaves All unchecked.
    onDialog<TCountryDlg>([](TCountryDlg* countries) { click(countries, "CancelBtn"); });
    auto* dlg = new TCityFileDlg(nullptr, QString(), 0);
    EXPECT_EQ(env.dialogs.execs, 1);
    EXPECT_FALSE(child<QCheckBox>(dlg, "AllCB")->isChecked());
    click(dlg, "CancelBtn");
}

TEST_F(Localities, AddedLocalityIsCommittedByOk)
{
    TCityFileDlg* dlg = openAtlas();
    onDialog<TNewCityDlg>([](TNewCityDlg* edit) {
        type(edit, "CityDBEd", QStringLiteral("Testhausen"));
        type(edit, "CountryDBEd", QStringLiteral("276"));
        // A negative latitude shows South; the negative longitude below shows East.
        type(edit, "LatDBEd", QStringLiteral("-50.30"));
        EXPECT_EQ(child(edit, "NSBtn")->text(), QStringLiteral("South"));
        type(edit, "LongDBEd", QStringLiteral("-2.20"));
        EXPECT_EQ(child(edit, "EWBtn")->text(), QStringLiteral("East"));
        EXPECT_EQ(child(edit, "PlusBtn")->text(), QStringLiteral("-"));
        // -2.20 is read as 2°20', and 140 arc minutes divided by 15 gives 9.33 time minutes, shown
        // as 00:09.
        EXPECT_EQ(child<QLineEdit>(edit, "LongTEd")->text(), QStringLiteral("00:09"));
        // Back to the north, so the committed latitude is the positive 50.3 while the longitude
        // stays -2.2.
        click(edit, "NSBtn");  // back to the north
        click(edit, "OkBtn");
    });
    click(dlg, "AddBtn");
    // Counting committed rows proves that the locality editor's OK commits the atlas transaction.
    EXPECT_EQ(committedCount(QStringLiteral("CITY where CITY = 'Testhausen' and COUNTRY = 276 and LATITUDE = 50.3 "
                                            "and LONGITUDE = -2.2")), 1);
    EXPECT_EQ(city(), QStringLiteral("Testhausen"));  // the table opened again on the new row
    click(dlg, "OkBtn");
}

// 00:09 typed as a time of an eastern longitude stores -2.15.
TEST_F(Localities, LongitudeTypedAsTimeKeepsTheHemisphere)
{
    ProgramEnv::exec(Data->AstroTrans, QStringLiteral("insert into CITY (CITY, COUNTRY, STATE, LATITUDE, LONGITUDE) "
                                                      "values ('Ostdorf', 276, 0, 50.0, -2.20)"));
    // Commits the inserted row so the freshly opened list can find it.
    Data->EndAtlasTransaction(true);
    TCityFileDlg* dlg = openAtlas();
    QTest::keyClicks(child<QLineEdit>(dlg, "FindEd"), QStringLiteral("Ostd"));
    ASSERT_EQ(city(), QStringLiteral("Ostdorf"));
    onDialog<TNewCityDlg>([](TNewCityDlg* edit) {
        EXPECT_EQ(child(edit, "EWBtn")->text(), QStringLiteral("East"));
        auto* time = child<QLineEdit>(edit, "LongTEd");
        time->setFocus();
        time->selectAll();
        QTest::keyClicks(time, QStringLiteral("0009"));
        // Sending the focus-out event directly runs the time-to-longitude conversion without
        // moving focus elsewhere.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(time, &out);
        // 00:09 is 9 minutes times 15 = 135 arc minutes = 2°15', and the East button keeps the
        // sign negative: -2.15.
        EXPECT_EQ(child<QLineEdit>(edit, "LongDBEd")->text().toDouble(), -2.15);
        click(edit, "OkBtn");
    });
    click(dlg, "ModifyBtn");
    EXPECT_EQ(committed(QStringLiteral("select LONGITUDE from CITY where CITY = 'Ostdorf'")).toDouble(), -2.15);
    click(dlg, "OkBtn");
}

// Cancel of a new locality rolls back every uncommitted atlas change, and
// only those: settings live in a transaction of their own.
TEST_F(Localities, CancelledLocalityRollsBackTheAtlasButNotTheSettings)
{
    // Left uncommitted in the atlas transaction, so the cancel below must roll it back with the
    // new locality.
    ProgramEnv::exec(Data->AstroTrans, QStringLiteral("insert into COUNTRY (COUNTRY, CODE, LANGUAGE) values ('Utopia', 999, 1)"));
    const int32_t orb = env.options().GetOrb(5, 3);
    // A settings change made in the settings transaction, which the atlas rollback must not touch.
    env.options().SetOrb(5, 3, orb + 1);
    TCityFileDlg* dlg = openAtlas();
    onDialog<TNewCityDlg>([](TNewCityDlg* edit) {
        type(edit, "CityDBEd", QStringLiteral("Nirgendwo"));
        click(edit, "CancelBtn");
    });
    click(dlg, "AddBtn");
    EXPECT_EQ(Data->CityTable.state(), fb::DataSetState::Browse);
    // Commits whatever is left in the atlas transaction; the counts below show that both inserts
    // were already gone.
    Data->EndAtlasTransaction(true);
    EXPECT_EQ(committedCount(QStringLiteral("CITY where CITY = 'Nirgendwo'")), 0);
    EXPECT_EQ(committedCount(QStringLiteral("COUNTRY where CODE = 999")), 0);
    Data->SettingsTrans.commit();
    // The orb change survives because it lives in the settings transaction.
    EXPECT_EQ(committed(QStringLiteral("select ORB from PLANETS where NUM = 5")).toInt(), orb + 1);
    click(dlg, "CancelBtn");
}

// A state added in the state editor opened from the locality editor and
// confirmed with OK is posted, and its code becomes the locality's state;
// the locality's OK commits both.
TEST_F(Localities, StateAddedFromTheLocalityBecomesItsState)
{
    TCityFileDlg* dlg = openAtlas();
    // One handler answers both dialogs by type, because the state editor's exec starts inside the
    // locality editor's script when `StateBtn` is clicked.
    env.dialogs.onExec = [](QDialog& d) {
        d.show();
        if (qobject_cast<TStateFileDlg*>(&d)) {
            click(&d, "AddBtn");
            type(&d, "CodeDBEd", QStringLiteral("88"));
            type(&d, "LanguageDBEd", QStringLiteral("276"));
            type(&d, "CountryDBEd", QStringLiteral("Neumark"));
            click(&d, "OkBtn");
        } else if (qobject_cast<TNewCityDlg*>(&d)) {
            type(&d, "CityDBEd", QStringLiteral("Neustadt im Test"));
            type(&d, "CountryDBEd", QStringLiteral("276"));
            click(&d, "StateBtn");
            click(&d, "OkBtn");
        }
        return d.result();
    };
    click(dlg, "AddBtn");
    // Two modal runs: the locality editor and the state editor nested in it.
    EXPECT_EQ(env.dialogs.execs, 2);
    EXPECT_EQ(committedCount(QStringLiteral("STATE where CODE = 88 and COUNTRY = 276 and STATE = 'Neumark'")), 1);
    EXPECT_EQ(committedCount(QStringLiteral("CITY where CITY = 'Neustadt im Test' and STATE = 88")), 1);
    click(dlg, "OkBtn");
}

TEST_F(Localities, OkReportsOneAndCancelTwo)
{
    // `ShowModal` must return 1 after OK and 2 after Cancel.
    for (const auto& [button, expected] : {std::pair{"OkBtn", 1}, std::pair{"CancelBtn", 2}}) {
        SCOPED_TRACE(button);
        env.dialogs.onExec = [button](QDialog& d) {
            d.show();
            click(&d, button);
            return d.result();
        };
        EXPECT_EQ(TCityFileDlg::ShowModal(nullptr, QStringLiteral("Mu"), 0), expected);
    }
}

// Places of one name differ by what a person reads in the grid: the state
// and the country by name beside their codes, and the coordinates in degrees
// and minutes with their hemisphere.
TEST_F(Localities, GridNamesStatesAndCountriesAndShowsReadableCoordinates)
{
    struct Row {
        const char* city;
        int state;  // finds the row among places of the same name
        QStringList shown;  // place, state, country, latitude, longitude, country code, state code
    };
    const Row rows[] = {
        {"Bloomington", 1000000669,
         {"Bloomington", "Illinois", "United States", "40°29' N", "89°00' W", "840", "1000000669"}},
        {"Bloomington", 1000000671,
         {"Bloomington", "Indiana", "United States", "39°10' N", "86°32' W", "840", "1000000671"}},
        {"Geneva (Genève)", 1000000590,
         {"Geneva (Genève)", "Geneva", "Switzerland", "46°12' N", "6°09' E", "756", "1000000590"}},
        {"Armidale", 2, {"Armidale", "New South Wales", "Australia", "30°30' S", "151°40' E", "36", "2"}},
    };
    TCityFileDlg* dlg = openAtlas();
    auto* label = child<QLabel>(dlg, "FindLbl");
    EXPECT_EQ(label->text(), QStringLiteral("Search"));
    EXPECT_EQ(label->buddy(), child<QLineEdit>(dlg, "FindEd"));
    auto* grid = child<fb::DbGrid>(dlg, "DBGrid1");
    QStringList headers;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        headers << grid->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{QStringLiteral("Place"), QStringLiteral("State"), QStringLiteral("Country"),
                                    QStringLiteral("Latitude"), QStringLiteral("Longitude"),
                                    QStringLiteral("Country code"), QStringLiteral("State code")}));
    for (const Row& r : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(r.city)).arg(r.state).toStdString());
        // Only the places of that name: the atlas holds more rows than one read brings.
        TIBTable2& cities = Data->CityTable;
        // The filter is switched off before the text changes and on again afterwards, so the new
        // text applies.
        cities.SetFiltered(false);
        cities.SetFilterText(QStringLiteral("CITY = '%1'").arg(QString::fromUtf8(r.city)));
        cities.SetFiltered(true);
        // The state code tells the two Bloomingtons apart.
        ASSERT_TRUE(Data->CityTable.locate(QStringLiteral("CITY;STATE"), {QString::fromUtf8(r.city), r.state}));
        const int row = Data->CityTable.currentRow();
        QStringList shown;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            shown << grid->model()->index(row, c).data().toString();
        EXPECT_EQ(shown, r.shown);
    }
    // Widened only so the screenshot shows every column.
    dlg->resize(900, 300);
    shot(*dlg, "atlas-names.png");
    click(dlg, "OkBtn");
}

}  // namespace
}  // namespace selvanta
