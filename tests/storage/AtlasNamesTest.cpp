#include "AtlasCheck.h"
#include "DataModuleFixture.h"

namespace selvanta::test {
namespace {

// The names people type, each through the place pickers' locality search on the
// small atlas of the test files: ASCII spellings of letters the collation keeps
// (ł ø ı đ ß), umlauts as ue/oe, names in other languages, former names and
// exonyms (shown with the place's own name), "St"/"Ste" for "Saint"/"Sainte";
// where the table says so, the place is the first one listed.
TEST_F(DataModuleTest, TypedNamesFindTheirPlaces)
{
    const auto table = readTypedNames(QStringLiteral(SELVANTA_ATLAS_NAMES), true);
    for (const TypedName& t : table) {
        SCOPED_TRACE((t.typed + QStringLiteral(" -> ") + t.place).toStdString());
        const SearchOutcome o = searchTypedName(*data, t);
        EXPECT_TRUE(o.placeInAtlas);
        EXPECT_TRUE(o.found) << o.rowsListed << " rows listed";
        if (t.first) {
            EXPECT_TRUE(o.listedFirst) << o.firstRow.toStdString() << " is listed first";
        }
        if (!t.shown.isEmpty()) {
            EXPECT_EQ(o.foundAs, t.shown);
        }
    }
    EXPECT_GE(table.size(), 25u);
}

// Each place is shown with the name of its own state: codes and names from one
// snapshot, and a place with a zone of its own keeps its state's name.
TEST_F(DataModuleTest, SearchShowsEachPlaceWithItsStatesName)
{
    struct Row { const char* place; int country; const char* state; };
    const Row rows[] = {
        {"Hanoi", 704, "Hanoi"},
        {"Ho Chi Minh City", 704, "Ho Chi Minh City (HCMC)"},
        {"Oslo", 578, "Oslo"},
        {"Gary", 840, "Indiana"},
        {"Broken Hill", 36, "New South Wales"},
    };
    fb::FbDataSet& q = data->CitySelQuery;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.place);
        q.close();
        q.setParam(QStringLiteral("city"), QString::fromUtf8(r.place));
        q.open();
        ASSERT_TRUE(q.locate(QStringLiteral("NCITY;COUNTRY"), {QString::fromUtf8(r.place), r.country}));
        EXPECT_EQ(q.fieldByName(QStringLiteral("NSTATE")).asString(), QString::fromUtf8(r.state));
    }
    q.close();
}

}  // namespace
}  // namespace selvanta::test
