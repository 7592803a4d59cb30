/*
 * Reads the table of typed place names and, for each one, runs the atlas's locality search to see
 * whether the intended place appears among the rows it lists. readTypedNames keeps the rows that
 * hold for the chosen atlas. searchTypedName first gathers the coordinates of every CITY row with
 * the place's own name and country. It then opens the shared CitySelQuery with the typed text and
 * matches listed rows by country and exact coordinates. The query is closed both before and after
 * the search, so it starts fresh and is left closed.
 */
#include "AtlasCheck.h"

#include "CsvReader.h"
#include "model/Error.h"
#include "platform/FbStatement.h"
#include "storage/Data.h"

#include <QSet>

#include <utility>

namespace selvanta {

std::vector<TypedName> readTypedNames(const QString& csvPath, bool smallAtlas)
{
    CsvReader csv = CsvReader::fromFile(csvPath);
    const auto header = csv.next();
    if (!header)
        throw SelvantaError(QStringLiteral("%1 is empty").arg(csvPath));
    // Columns are found by header name, so their order in the file does not matter. FIRST and
    // SHOWN may be absent (index -1), and then read as false and a null string.
    const qsizetype typed = header->indexOf(QStringLiteral("TYPED")), place = header->indexOf(QStringLiteral("PLACE")),
                    country = header->indexOf(QStringLiteral("COUNTRY")), atlas = header->indexOf(QStringLiteral("ATLAS")),
                    first = header->indexOf(QStringLiteral("FIRST")), shown = header->indexOf(QStringLiteral("SHOWN"));
    if (typed < 0 || place < 0 || country < 0 || atlas < 0)
        throw SelvantaError(QStringLiteral("%1 lacks TYPED, PLACE, COUNTRY or ATLAS").arg(csvPath));
    const QString own = smallAtlas ? QStringLiteral("small") : QStringLiteral("full");
    std::vector<TypedName> out;
    while (auto rec = csv.next()) {
        const QString which = rec->value(atlas);
        // Rows marked "both" are kept for either atlas. Any other ATLAS value must match: with
        // smallAtlas false, "small" rows are dropped.
        if (which == QLatin1String("both") || which == own)
            out.push_back({rec->value(typed), rec->value(place), rec->value(country).toInt(),
                           first >= 0 && rec->value(first) == QLatin1String("1"), shown >= 0 ? rec->value(shown) : QString()});
    }
    return out;
}

SearchOutcome searchTypedName(TData& data, const TypedName& name)
{
    SearchOutcome out;
    // Where the place lies: the rows of its other names share its coordinates.
    QSet<std::pair<double, double>> at;
    {
        fb::FbStatement s(data.AstroTrans);
        s.setSql(QStringLiteral("select LATITUDE, LONGITUDE from CITY where CITY = ? and COUNTRY = ?"));
        s.setParam(0, name.place);
        s.setParam(1, name.country);
        s.execute();
        // Several CITY rows may share a name and country, and each distinct coordinate pair is
        // kept. An empty set makes placeInAtlas false, and then no listed row can match.
        while (s.fetch())
            at.insert({s.value(0).toDouble(), s.value(1).toDouble()});
    }
    out.placeInAtlas = !at.isEmpty();

    fb::FbDataSet& q = data.CitySelQuery;
    q.close();
    q.setParam(QStringLiteral("city"), name.typed);
    q.open();
    q.fetchAll();
    out.rowsListed = q.fetchedCount();
    for (q.first(); !q.eof(); q.next()) {
        const QString row = q.fieldByName(QStringLiteral("NCITY")).asString();
        // firstRow is null until the loop stores one, so isFirst holds only for the first row
        // listed.
        const bool isFirst = out.firstRow.isNull();
        if (isFirst)
            out.firstRow = row;
        if (q.fieldByName(QStringLiteral("COUNTRY")).asInteger() == name.country
            && at.contains({q.fieldByName(QStringLiteral("NLAT")).asFloat(), q.fieldByName(QStringLiteral("NLONG")).asFloat()})) {
            out.found = true;
            out.listedFirst = isFirst;
            out.foundAs = row;
            // The loop stops at the first row at the place, so foundAs is that row. rowsListed
            // still counts every fetched row.
            break;
        }
    }
    q.close();
    return out;
}

}  // namespace selvanta
