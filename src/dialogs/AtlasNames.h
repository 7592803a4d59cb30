#pragma once

#include <QHash>
#include <QString>

#include <cstdint>

namespace selvanta {

// Names of the atlas codes, for people: each code is looked up once, through
// the data module's own statements, so the table an editor shows is not moved.
class AtlasNames {
public:
    explicit AtlasNames(int32_t language) : language_(language) {}

    QString Country(int32_t code);
    QString State(int32_t country, int32_t code);  // empty for 0, the country's own row

private:
    int32_t language_;
    QHash<int32_t, QString> countries_;
    QHash<qint64, QString> states_;
};

// A stored degrees.minutes latitude or longitude as a person reads it:
// "46°12' N" for 46.12, "19°28' E" for -19.28 (west and north positive).
QString LatitudeText(double packed);
QString LongitudeText(double packed);

}  // namespace selvanta
