#include "ContentData.h"

#include "platform/FbDatabase.h"
#include "platform/FbStatement.h"
#include "platform/FbTransaction.h"
#include "storage/DatabaseSettings.h"
#include "support/TestDocRoot.h"

namespace selvanta::test {

namespace {

using namespace selvanta::fb;

template <class Row>
void select(const QString& file, const QString& sql, Row&& row)
{
    FbDatabase db;
    db.setDatabaseName(file);
    db.setParams({QStringLiteral("user_name=sysdba"), QStringLiteral("password=") + databasePassword(),
                  QStringLiteral("lc_ctype=UTF-8")});
    FbTransaction tr(db);
    FbStatement s(tr);
    s.setSql(sql);
    s.execute();
    while (s.fetch())
        row(s);
}

}  // namespace

ContentData ContentData::load(const QString& dbDir)
{
    ContentData d;
    select(dbDir + QStringLiteral("analysis.adb"),
           QStringLiteral("select SECTION, TYP, PLANET1, PLANET2, ASPECT, TEXT from ANALYSIS where LANGUAGE = 1"),
           [&](FbStatement& s) {
               d.texts.insert({s.value(0).toInt(), s.value(1).toInt(), s.value(2).toInt(), s.value(3).toInt(),
                               s.value(4).toInt()},
                              s.value(5).toString());
           });
    const QString astro = dbDir + QStringLiteral("astro.adb");
    select(astro,
           QStringLiteral("select SECTION, TYP, PLANET1, PLANET2, ASPECT, INTELLECT, ACT, SENSIBILITY, LOVE, HEALTH, "
                          "SOCIAL, JOB, MONEY from VAL"),
           [&](FbStatement& s) {
               std::array<int, 8> v{};
               for (int j = 0; j < 8; ++j)
                   v[j] = s.value(5 + j).toInt();
               d.values.insert({s.value(0).toInt(), s.value(1).toInt(), s.value(2).toInt(), s.value(3).toInt(),
                                s.value(4).toInt()},
                               v);
           });
    select(astro, QStringLiteral("select NUM, VISIBLE, ASPECTS from PLANETS where NUM >= 1 order by NUM"),
           [&](FbStatement& s) {
               d.planets.push_back({s.value(0).toInt(), s.value(1).toInt() != 0, s.value(2).toInt() != 0});
           });
    select(astro,
           QStringLiteral("select NAME, NUM, TYP, PLUS1, PLUS2, MINUS, LONGITUDE, LATITUDE, MAGNITUDE from STARS"),
           [&](FbStatement& s) {
               QVariantList row;
               for (int j = 0; j < 9; ++j)
                   row << s.value(j);
               d.stars.push_back(row);
           });
    select(dbDir + QStringLiteral("language.adb"), QStringLiteral("select IDX, TEXT from HELP where LANGUAGE = 1"),
           [&](FbStatement& s) { d.help.insert(s.value(0).toInt(), s.value(1).toString()); });
    select(dbDir + QStringLiteral("language.adb"),
           QStringLiteral("select TEXT from LANGUAGE where LANGUAGE = 1 and TYP = 1"),
           [&](FbStatement& s) { d.captions << s.value(0).toString(); });
    return d;
}

const ContentData& shippedContent()
{
    static const ContentData d = [] {
        TestDocRoot root;
        return ContentData::load(root.dbDir());
    }();
    return d;
}

}  // namespace selvanta::test
