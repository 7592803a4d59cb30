// Stores a number of random charts in the CHARTS table of a data folder, as a
// person's chart file grows: names and first names from mixed lists (accents
// and case included), births 1800-2100, latitudes -60..66.
//
//   selvanta-fill-charts <dbfiles folder> <count> [seed]
#include "platform/FbStatement.h"
#include "storage/Data.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>

#include <cstdio>
#include <cstdlib>
#include <random>

using namespace selvanta;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <dbfiles folder> <count> [seed]\n", argv[0]);
        return 2;
    }
    const int count = QString::fromLocal8Bit(argv[2]).toInt();
    std::mt19937 random(argc > 3 ? unsigned(QString::fromLocal8Bit(argv[3]).toUInt()) : 1u);
    const QStringList names{QStringLiteral("Martin"),  QStringLiteral("Müller"),  QStringLiteral("Dubois"),
                            QStringLiteral("Østergaard"), QStringLiteral("García"), QStringLiteral("van Dijk"),
                            QStringLiteral("Smith"),   QStringLiteral("Łukasik"), QStringLiteral("Nakamura"),
                            QStringLiteral("Öztürk"),  QStringLiteral("Rossi"),   QStringLiteral("Ahn"),
                            QStringLiteral("éclair"),  QStringLiteral("Zoë"),     QStringLiteral("O'Brien"),
                            QStringLiteral("Kowalski")};
    const QStringList first{QStringLiteral("Ada"),   QStringLiteral("Émile"), QStringLiteral("Jörg"),
                            QStringLiteral("Lucía"), QStringLiteral("Sam"),   QStringLiteral("Yuki"),
                            QStringLiteral("Ines"),  QStringLiteral("Ola")};
    std::uniform_int_distribution<int> name(0, int(names.size()) - 1), firstName(0, int(first.size()) - 1);
    std::uniform_int_distribution<int> day(0, int(QDate(1800, 1, 1).daysTo(QDate(2100, 12, 31))));
    std::uniform_int_distribution<int> minute(0, 24 * 60 - 1), number(0, 999999);
    // Coordinates in whole minutes, stored as degrees.minutes as every editor
    // stores them (-6.5999 would be 6 degrees 60 minutes, a value none takes).
    std::uniform_int_distribution<int> latitude(-60 * 60, 66 * 60), longitude(-180 * 60, 180 * 60);
    const auto degreesMinutes = [](int minutes) {
        const int whole = std::abs(minutes);
        const double value = whole / 60 + (whole % 60) / 100.0;
        return minutes < 0 ? -value : value;
    };

    TData data;
    data.SetDatabaseFolder(QString::fromLocal8Bit(argv[1]));
    fb::FbStatement insert(data.ChartTrans);
    insert.setSql(QStringLiteral(
        "insert into CHARTS (NAME, FIRSTNAME, DT, TM, HOUSETYPE, ZODIAC, SEX, LONGITUDE, LATITUDE, ADJUST, COUNTRY, "
        "CHARTTYPE, JULIANCAL) values (?, ?, ?, ?, 0, 0, 1, ?, ?, 0, 0, 0, 0)"));
    for (int i = 0; i < count; ++i) {
        // A number keeps names apart, as a real file has few exact repeats.
        insert.setParam(0, names[name(random)] + QLatin1Char(' ') + QString::number(number(random)));
        insert.setParam(1, first[firstName(random)]);
        insert.setParam(2, QDate(1800, 1, 1).addDays(day(random)));
        insert.setParam(3, QTime(0, 0).addSecs(60 * minute(random)));
        insert.setParam(4, degreesMinutes(longitude(random)));
        insert.setParam(5, degreesMinutes(latitude(random)));
        insert.execute();
    }
    data.ChartTrans.commit();
    return 0;
}
