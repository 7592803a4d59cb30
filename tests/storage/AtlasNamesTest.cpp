#include "AtlasCheck.h"
#include "DataModuleFixture.h"

namespace selvanta::test {
namespace {

// The names people type, each through the place pickers' locality search on the
// small atlas of the test files: ASCII spellings of letters the collation keeps
// (ł ø ı đ ß), umlauts as ue/oe, and names in other languages.
TEST_F(DataModuleTest, TypedNamesFindTheirPlaces)
{
    const auto table = readTypedNames(QStringLiteral(SELVANTA_ATLAS_NAMES), true);
    for (const TypedName& t : table) {
        SCOPED_TRACE((t.typed + QStringLiteral(" -> ") + t.place).toStdString());
        const SearchOutcome o = searchTypedName(*data, t);
        EXPECT_TRUE(o.placeInAtlas);
        EXPECT_TRUE(o.found) << o.rowsListed << " rows listed";
    }
    EXPECT_GE(table.size(), 25u);
}

}  // namespace
}  // namespace selvanta::test
