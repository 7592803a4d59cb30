/*
 * Reads the English content rows from the analysis, astro and language database files of one
 * directory into a single ContentData. A local helper runs one fixed query and passes each result
 * row to a callback, and each callback folds the row into its map or list. shippedContent loads
 * this data once from a test document root and returns that same object for the rest of the
 * program.
 */
#include "ContentData.h"

#include "support/StoredRows.h"
#include "support/TestDocRoot.h"

namespace selvanta::test {

namespace {

// Calls row once per result, in the order StoredRows yields them, until next reports no more.
template <class Row>
void select(const QString& file, const QString& sql, Row&& row)
{
    StoredRows s(file, sql);
    while (s.next())
        row(s);
}

}  // namespace

ContentData ContentData::load(const QString& dbDir)
{
    ContentData d;
    select(dbDir + QStringLiteral("analysis.adb"),
           QStringLiteral("select SECTION, TYP, PLANET1, PLANET2, ASPECT, TEXT from ANALYSIS where LANGUAGE = 1"),
           [&](const StoredRows& s) {
               // QMap::insert replaces an existing value, so if two rows share a key, the last one
               // read wins.
               d.texts.insert({s.value(0).toInt(), s.value(1).toInt(), s.value(2).toInt(), s.value(3).toInt(),
                               s.value(4).toInt()},
                              s.value(5).toString());
           });
    const QString astro = dbDir + QStringLiteral("astro.adb");
    select(astro,
           QStringLiteral("select SECTION, TYP, PLANET1, PLANET2, ASPECT, INTELLECT, ACT, SENSIBILITY, LOVE, HEALTH, "
                          "SOCIAL, JOB, MONEY from VAL"),
           [&](const StoredRows& s) {
               // Columns 5 to 12 hold the eight life-area scores in query order, INTELLECT first
               // and MONEY last.
               std::array<int, 8> v{};
               for (int j = 0; j < 8; ++j)
                   v[j] = s.value(5 + j).toInt();
               d.values.insert({s.value(0).toInt(), s.value(1).toInt(), s.value(2).toInt(), s.value(3).toInt(),
                                s.value(4).toInt()},
                               v);
           });
    // The filter and sort keep planets ascending by number and leave out rows numbered below 1.
    select(astro, QStringLiteral("select NUM, VISIBLE, ASPECTS from PLANETS where NUM >= 1 order by NUM"),
           [&](const StoredRows& s) {
               d.planets.push_back({s.value(0).toInt(), s.value(1).toInt() != 0, s.value(2).toInt() != 0});
           });
    select(astro,
           QStringLiteral("select NAME, NUM, TYP, PLUS1, PLUS2, MINUS, LONGITUDE, LATITUDE, MAGNITUDE from STARS"),
           [&](const StoredRows& s) {
               QVariantList row;
               for (int j = 0; j < 9; ++j)
                   row << s.value(j);
               d.stars.push_back(row);
           });
    select(dbDir + QStringLiteral("language.adb"), QStringLiteral("select IDX, TEXT from HELP where LANGUAGE = 1"),
           [&](const StoredRows& s) { d.help.insert(s.value(0).toInt(), s.value(1).toString()); });
    select(dbDir + QStringLiteral("language.adb"),
           QStringLiteral("select TEXT, NUM from LANGUAGE where LANGUAGE = 1 and TYP = 1"),
           [&](const StoredRows& s) {
               d.captions << s.value(0).toString();
               // A repeated NUM keeps only its last text here, while captions keeps every text.
               d.byNumber.insert(s.value(1).toInt(), s.value(0).toString());
           });
    return d;
}

const ContentData& shippedContent()
{
    // The function-local static runs the loader on the first call only; the document root exists
    // only during that load.
    static const ContentData d = [] {
        TestDocRoot root;
        return ContentData::load(root.dbDir());
    }();
    return d;
}

}  // namespace selvanta::test
