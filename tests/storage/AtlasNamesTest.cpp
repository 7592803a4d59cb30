#include "AtlasCheck.h"
#include "DataModuleFixture.h"

namespace selvanta::test {
namespace {

// Runs the locality search of the place pickers for typed.
fb::FbDataSet& search(TData& data, const char* typed)
{
    fb::FbDataSet& q = data.CitySelQuery;
    q.close();
    q.setParam(QStringLiteral("city"), QString::fromUtf8(typed));
    q.open();
    return q;
}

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

// Among places of the same name the largest comes first, also where it is found
// by another name; every row shows the place's own name once.
TEST_F(DataModuleTest, SearchListsTheLargestPlaceOfANameFirst)
{
    struct Row { const char* typed; const char* first; int country; };
    const Row rows[] = {
        {"Madras", "Madras (Chennai)", 356},        // before Madras, Oregon
        {"Calcutta", "Calcutta (Kolkata)", 356},    // before Calcutta, Ohio
        {"Geneva", "Geneva (Genève)", 756},         // before the towns in the United States
        {"Paris", "Paris", 250},                    // before Paris, Ontario and Paris, Texas
        {"Bruxelles", "Bruxelles (Brussels)", 56},  // before the districts
        {"Brussels", "Brussels", 56},               // before Brussels, Ontario
        {"St. Petersburg", "Saint Petersburg", 643},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        fb::FbDataSet& q = search(*data, r.typed);
        ASSERT_FALSE(q.isEmpty());
        q.first();
        EXPECT_EQ(q.fieldByName(QStringLiteral("NCITY")).asString().toStdString(), r.first);
        EXPECT_EQ(q.fieldByName(QStringLiteral("COUNTRY")).asInteger(), r.country);
        q.fetchAll();
        EXPECT_GE(q.fetchedCount(), 2);  // the smaller place of the name is listed too
        for (q.first(); !q.eof(); q.next()) {
            const QString name = q.fieldByName(QStringLiteral("NCITY")).asString();
            const qsizetype bracket = name.lastIndexOf(QStringLiteral(" ("));
            if (bracket > 0) {
                EXPECT_FALSE(name.left(bracket).contains(name.mid(bracket + 1))) << name.toStdString();
            }
        }
    }
    data->CitySelQuery.close();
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
        {"Lord Howe Island", 36, "New South Wales"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.place);
        fb::FbDataSet& q = search(*data, r.place);
        ASSERT_TRUE(q.locate(QStringLiteral("NCITY;COUNTRY"), {QString::fromUtf8(r.place), r.country}));
        EXPECT_EQ(q.fieldByName(QStringLiteral("NSTATE")).asString(), QString::fromUtf8(r.state));
    }
    data->CitySelQuery.close();
}

}  // namespace
}  // namespace selvanta::test
