/*
 * Checks the planet, aspect and sign settings kept as rows of the PLANETS table and read through
 * the options object. The fixture builds a PlanetRows over the data module's planet table and
 * hands it to TPCOptions::Create, which also sets the data module's database files. stored() reads
 * a row back with its own statement in the settings transaction, so it sees changes that were
 * posted but not committed. The options keep the lists until they are cleared, post each orb or
 * flag change to its row, and return fallback items when the table is empty.
 */
#include "storage/PlanetRows.h"

#include "DataModuleFixture.h"
#include "model/Formats.h"
#include "storage/Options.h"

#include <QLocale>

using namespace selvanta;
using selvanta::test::DataModuleTest;

namespace {

struct PlanetRow {
    // The four integer columns read by stored(); the defaulted equality compares a whole row at
    // once.
    int32_t ORB, COMPAREORB, TRANSITORB, VISIBLE;
    bool operator==(const PlanetRow&) const = default;
};

class PlanetRowsTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        openOptions();
    }
    void openOptions()
    {
        // Recreated on every call, so a reopen after makeData refers to the current data module's
        // table.
        rows = std::make_unique<PlanetRows>(data->PlanetTable);
        options = TPCOptions::Create(root.path(), formats, QLocale(QLocale::English), rows.get());
    }
    // Row NUM as a second statement of the settings transaction sees it.
    PlanetRow stored(int32_t num)
    {
        fb::FbStatement st(data->SettingsTrans);
        st.setSql(QStringLiteral(
            "select ORB, COMPAREORB, TRANSITORB, VISIBLE from PLANETS where NUM = ?"));
        st.setParam(0, num);
        st.execute();
        // A missing row is reported with its number.
        EXPECT_TRUE(st.fetch()) << num;
        return {st.value(0).toInt(), st.value(1).toInt(), st.value(2).toInt(), st.value(3).toInt()};
    }

    Formats formats;
    std::unique_ptr<PlanetRows> rows;
    std::unique_ptr<TPCOptions> options;
};

}  // namespace

TEST_F(PlanetRowsTest, OptionsGiveTheDataModuleItsFiles)
{
    // The folder is moved away first, so the checks show that creating the options sets all four
    // database names again.
    data->SetDatabaseFolder(QStringLiteral("/elsewhere"));
    openOptions();
    const QString folder = root.path() + QStringLiteral("dbfiles-2.5/");
    EXPECT_EQ(data->AstroDatabase.databaseName(), folder + "astro.adb");
    EXPECT_EQ(data->ChartDatabase.databaseName(), folder + "charts.adb");
    EXPECT_EQ(data->AnaDatabase.databaseName(), folder + "analysis.adb");
    EXPECT_EQ(data->LangDatabase.databaseName(), folder + "language.adb");
}

TEST_F(PlanetRowsTest, ListsHoldTheSettingsAndObjectRowsInOrder)
{
    std::vector<tOptionItem> list;
    rows->FillOptionList(list);
    ASSERT_EQ(list.size(), 63u);  // rows 0 to -62 without a gap
    for (size_t k = 0; k < list.size(); ++k)
        EXPECT_EQ(list[k].NUM, -static_cast<int32_t>(k));
    // The option list leaves the table on its first row, while the planet list below reads to the
    // end.
    EXPECT_EQ(data->PlanetTable.currentRow(), 0);

    rows->FillPlanetList(list);
    std::vector<int32_t> nums;
    for (const auto& item : list)
        nums.push_back(item.NUM);
    std::vector<int32_t> expected;
    // Rows 30 to 36 are absent, so the planet list holds 1 to 29 and then 37 to 49.
    for (int32_t n = 1; n <= 29; ++n)
        expected.push_back(n);
    for (int32_t n = 37; n <= 49; ++n)
        expected.push_back(n);
    EXPECT_EQ(nums, expected);
    EXPECT_TRUE(data->PlanetTable.eof());

    // The row's columns reach the item.
    const tOptionItem& sun = options->GetPlanet(1);
    EXPECT_EQ(sun.NAME, "Sun");
    EXPECT_EQ(sun.FONTCHAR, QString(QChar(0x2609)));
    EXPECT_EQ(sun.FONTNAME, "DejaVu Sans");
    EXPECT_TRUE(sun.SHOWPLANET);
    EXPECT_TRUE(sun.SHOWASPECT);
    EXPECT_EQ(options->GetAspect(1).NAME, "Conjunction");
    EXPECT_EQ(options->GetSign(1).FONTCHAR, QString(QChar(0x2648)));
}

TEST_F(PlanetRowsTest, ChangedOrbIsInTheRowAfterReopening)
{
    // Row -13 takes the transit settings for index 3 set below; its other columns are kept to show
    // they do not change.
    const PlanetRow aspectBefore = stored(-13);
    options->SetOrb(5, 3, 8);
    options->SetTransitOrb(0, 3, 4);
    options->SetShowTransit(3, true);

    // A dialog closed the table meanwhile: the setter opens it again.
    data->PlanetTable.close();
    // The setter opens the closed table again before posting.
    options->SetCompareOrb(5, 0, 6);

    options.reset();
    dropData();  // commits what is still open
    makeData();
    EXPECT_EQ(stored(5).ORB, 8);
    EXPECT_EQ(stored(5).COMPAREORB, 6);
    // The transit orb and the show-transit flag landed in row -13 as TRANSITORB and VISIBLE, and
    // ORB and COMPAREORB stayed as they were.
    EXPECT_EQ(stored(-13), (PlanetRow{aspectBefore.ORB, aspectBefore.COMPAREORB, 4, 1}));

    // The reopened options read the same values back through their getters.
    openOptions();
    EXPECT_EQ(options->GetOrb(5, 0), 8);
    EXPECT_EQ(options->GetTransitOrb(0, 3), 4);
    EXPECT_TRUE(options->GetShowTransit(3));
}

TEST_F(PlanetRowsTest, SeedRowsAreTheResetValues)
{
    auto snapshot = [this] {
        std::vector<PlanetRow> all;
        // Rows 30 to 36 do not exist, so the snapshot skips them.
        for (int32_t n = -62; n <= 49; ++n)
            if (n <= 29 || n >= 37)
                all.push_back(stored(n));
        return all;
    };
    const std::vector<PlanetRow> seed = snapshot();
    options->ResetOptions();
    EXPECT_EQ(snapshot(), seed);  // a reset changes nothing in fresh files

    // Orbs are zeroed for rows -31 to 13 and every negative row is hidden, so the reset below has
    // to write them back.
    exec(data->SettingsTrans, QStringLiteral("update PLANETS set ORB = 0, COMPAREORB = 0, "
                                          "TRANSITORB = 0 where NUM between -31 and 13"));
    exec(data->SettingsTrans, QStringLiteral("update PLANETS set VISIBLE = 0 where NUM < 0"));
    // Closing the table and clearing both lists leaves nothing that was read before the updates.
    data->PlanetTable.close();
    options->ClearOptionList();
    options->ClearPlanetList();
    options->ResetOptions();
    EXPECT_EQ(stored(1), (PlanetRow{10, 10, 10, 1}));
    EXPECT_EQ(stored(-13), (PlanetRow{6, 3, 1, 0}));   // square; its transit flag stays off
    EXPECT_EQ(stored(-15), (PlanetRow{9, 4, 2, 1}));   // opposition
    EXPECT_EQ(stored(-20), (PlanetRow{2, 1, 1, 0}));
    EXPECT_EQ(stored(0), (PlanetRow{0, 0, 0, 0}));     // no setting of its own
}

TEST_F(PlanetRowsTest, ListsAreReadAgainAfterClearing)
{
    EXPECT_EQ(options->GetPlanet(3).NAME, "Mercury");
    exec(data->SettingsTrans, QStringLiteral("update PLANETS set NAME = 'Hermes' where NUM = 3"));
    data->PlanetTable.close();
    // The changed name is not seen while the list is still held, even with the table closed.
    EXPECT_EQ(options->GetPlanet(3).NAME, "Mercury");
    options->ClearPlanetList();
    EXPECT_EQ(options->GetPlanet(3).NAME, "Hermes");
}

TEST_F(PlanetRowsTest, EmptyTableGivesTheFallbackEverywhere)
{
    exec(data->SettingsTrans, QStringLiteral("delete from PLANETS"));
    // Every lookup on an empty table returns the fallback item.
    EXPECT_EQ(options->GetPlanet(1).NAME, "default");
    EXPECT_EQ(options->GetAspect(1).NAME, "default");
    EXPECT_EQ(options->GetSign(1).FONTSIZE, 12);
    EXPECT_EQ(options->PlanetNames(), QStringList());
    options->SetOrb(1, 0, 5);  // no row: nothing posted, no error
    EXPECT_EQ(options->GetOrb(1, 0), 0);
}

// Settings and the atlas end apart: an atlas rollback (a cancelled locality)
// keeps the posted orbs, and a settings commit keeps a half-done atlas edit open.
TEST_F(PlanetRowsTest, SettingsOutliveAnAtlasRollbackAndLeaveTheAtlasOpen)
{
    // The orb is posted in the settings transaction, apart from the atlas transaction that the
    // city table uses.
    options->SetOrb(5, 3, 8);
    TIBTable2& city = data->CityTable;
    city.open();
    city.append();
    city.fieldByName(QStringLiteral("CITY")).setValue(QStringLiteral("Halbfertig"));
    city.post();
    // Committing the settings leaves the city table, open under the atlas transaction, active.
    data->SettingsTrans.commit();
    EXPECT_TRUE(city.active());
    data->AstroTrans.rollback();  // discards the locality only

    options->SetCompareOrb(5, 0, 6);
    // A second atlas rollback after the later orb change shows it does not undo settings posted in
    // between.
    data->AstroTrans.rollback();
    options.reset();
    dropData();
    makeData();
    EXPECT_EQ(stored(5).ORB, 8);
    EXPECT_EQ(stored(5).COMPAREORB, 6);
    data->CityTable.open();
    // The rolled-back locality is gone after the files are reopened.
    EXPECT_FALSE(data->CityTable.locate(QStringLiteral("CITY"), QStringLiteral("Halbfertig")));
}
