#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <tuple>
#include <vector>

namespace selvanta::test {

// (SECTION, TYP, PLANET1, PLANET2, ASPECT)
using ContentKey = std::tuple<int, int, int, int, int>;

struct PlanetRow {
    int num = 0;
    bool visible = false;
    bool aspects = false;
};

// The rows of the content tables as the set-up's generator put them into the
// data files of a test document root (English texts only).
struct ContentData {
    QMap<ContentKey, QString> texts;                  // ANALYSIS, language 1
    QMap<ContentKey, std::array<int, 8>> values;      // VAL
    std::vector<PlanetRow> planets;                   // PLANETS rows numbered 1 or more
    std::vector<QVariantList> stars;                  // STARS: NAME, NUM, TYP, PLUS1, PLUS2, MINUS, LONGITUDE, LATITUDE, MAGNITUDE
    QMap<int, QString> help;                          // HELP, language 1
    QStringList captions;                             // LANGUAGE interface texts (TYP 1), English
    QMap<int, QString> byNumber;                      // the same texts by number

    static ContentData load(const QString& dbDir);
};

// The rows as the set-up ships them, read once per test program.
const ContentData& shippedContent();

}  // namespace selvanta::test
