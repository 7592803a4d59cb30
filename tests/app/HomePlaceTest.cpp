// The home place's zone: the state of the place, not the country's own rows,
// from the first-run chooser, the configuration file and File New on.
#include "../dialogs/EntryDialogs.h"
#include "RunningProgram.h"

#include "dialogs/CityFileDlg.h"
#include "dialogs/LanguageDlg.h"
#include "dialogs/NewChartDlg.h"
#include "model/Chart.h"
#include "model/DateFunctions.h"
#include "storage/Options.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace selvanta {
namespace {

using test::click;
using test::showActive;
using test::typeInto;

// A home place of the small atlas and its offsets (west positive, IANA
// zone data) at noon on 15 January and 15 July 2024 and on 1 January and
// 1 July 1990. The country's own rows give 5.00/4.00 (United States, Canada),
// -3.00 (Russia) and -10.00 (Australia).
struct HomePlace {
    const char* name;
    const char* search;
    int32_t country, state;
    double winter2024, summer2024, january1990, july1990;
};

void PrintTo(const HomePlace& p, std::ostream* os) { *os << p.name; }

class HomePlaceZone : public test::RunningProgram, public ::testing::WithParamInterface<HomePlace> {
protected:
    // The first-run steps answered as a person does: OK to the language,
    // then search typed into the locality chooser and OK.
    void answerFirstRun(const QString& search)
    {
        dialogs.onExec = [=, this](QDialog& d) {
            if (qobject_cast<TLanguageDlg*>(&d)) {
                d.show();
                QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
                return d.result();
            }
            EXPECT_NE(qobject_cast<TCityFileDlg*>(&d), nullptr) << d.metaObject()->className();
            d.show();
            QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("FindEd")), search);
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
            return d.result();
        };
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activation);
        QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);  // the flow follows the activation
        dialogs.onExec = nullptr;
    }
    // File New at the place offered, dated day at noon, zone left "auto".
    TAstroBaseWindow* fileNew(const QString& name, TDT day)
    {
        dialogs.onExec = [&](QDialog& d) {
            if (!qobject_cast<TNewChartDlg*>(&d))
                return 0;
            showActive(d);
            EXPECT_EQ(test::field(d, "AdjustEd")->text(), QStringLiteral("auto"));
            typeInto(d, "Name1", name);
            typeInto(d, "DateEd", DToC(day));
            typeInto(d, "TimeEd", QStringLiteral("1200"));
            click(d, "OkBtn");
            return d.result();
        };
        const int before = form->ownedWindows().size();
        window->item("FileNewItem")->trigger();
        dialogs.onExec = nullptr;
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
        EXPECT_EQ(form->ownedWindows().size(), before + 1);
        return qobject_cast<TAstroBaseWindow*>(form->ownedWindows().last());
    }
};

TEST_P(HomePlaceZone, TheChartsAtTheHomePlaceHaveItsStatesOffset)
{
    const HomePlace& p = GetParam();
    // The first start: the chooser, then the first page moved to the place.
    clock.set(QDateTime(QDate(2024, 1, 15), QTime(12, 0)));
    start();
    answerFirstRun(QString::fromUtf8(p.search));
    ASSERT_EQ(MainOptions->GetBirthPlace(), QString::fromUtf8(p.name));
    EXPECT_EQ(MainOptions->STATE, p.state);
    EXPECT_EQ(window->CHART->STATE, p.state);
    EXPECT_DOUBLE_EQ(window->CHART->ADJUST, p.winter2024);
    messages.shown.clear();  // the first run's two questions

    // The next start reads the state from the configuration file.
    quit();
    clock.set(QDateTime(QDate(2024, 7, 15), QTime(12, 0)));
    start();
    ASSERT_EQ(window->CHART->BIRTHPLACE, QString::fromUtf8(p.name));
    EXPECT_EQ(window->CHART->STATE, p.state);
    EXPECT_DOUBLE_EQ(window->CHART->ADJUST, p.summer2024);

    // File New at the place offered, in winter and in summer; the state is saved.
    const TAstroBaseWindow* january = fileNew(QStringLiteral("January"), TDT{1990, 1, 1, 0, 0});
    ASSERT_NE(january, nullptr);
    EXPECT_EQ(january->CHART->STATE, p.state);
    EXPECT_DOUBLE_EQ(january->CHART->ADJUST, p.january1990);
    TAstroBaseWindow* july = fileNew(QStringLiteral("July"), TDT{1990, 7, 1, 0, 0});
    ASSERT_NE(july, nullptr);
    EXPECT_EQ(july->CHART->STATE, p.state);
    EXPECT_DOUBLE_EQ(july->CHART->ADJUST, p.july1990);
    messages.answers = {mbYes};
    july->item("FileSaveItem")->trigger();
    const QString stored = QStringLiteral("select %1 from CHARTS where NAME = 'July'");
    const QString charts = root.dbFile(QStringLiteral("charts.adb"));
    EXPECT_EQ(test::storedValue(charts, stored.arg(QStringLiteral("STATE"))).toInt(), p.state);
    EXPECT_DOUBLE_EQ(test::storedValue(charts, stored.arg(QStringLiteral("ADJUST"))).toDouble(), p.july1990);
}

const HomePlace kHomePlaces[] = {
    {"Los Angeles", "Los Angeles", 840, 1000000442, 8.00, 7.00, 8.00, 7.00},
    {"Denver", "Denver", 840, 1000000456, 7.00, 6.00, 7.00, 6.00},
    {"Chicago", "Chicago", 840, 1000000669, 6.00, 5.00, 6.00, 5.00},
    {"Novosibirsk", "Novosibirsk", 643, 53, -7.00, -7.00, -7.00, -8.00},
    {"Perth", "Perth", 36, 8, -8.00, -8.00, -8.00, -8.00},
    {"Vancouver", "Vancouver", 124, 2, 8.00, 7.00, 8.00, 7.00},
};

INSTANTIATE_TEST_SUITE_P(Places, HomePlaceZone, ::testing::ValuesIn(kHomePlaces),
                         [](const ::testing::TestParamInfo<HomePlace>& info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

// The home coordinates of the configuration file follow the editors' range
// rule: one that cannot be is named with its key, and the home place is set
// aside as if the file had none (the first activation then asks for it).
class HomeCoordinates : public test::RunningProgram {};

TEST_F(HomeCoordinates, AnImpossibleValueIsNamedAndTheHomePlaceSetAside)
{
    struct Row {
        const char* name;
        const char* latitude;
        const char* longitude;
        const char* message;  // empty: the home place is taken
    };
    const char* const rule = ": it lies between %1 and %2, in degrees.minutes with at most 59 minutes. "
                             "The home place is asked for again.";
    const Row rows[] = {
        {"85 minutes", "48.85", "-2.20", "Latitude in astro.cfg cannot be 48.85"},
        {"minutes just below 60 shown as 60", "48.52", "-6.5999", "Longitude in astro.cfg cannot be -6.5999"},
        {"beyond the pole", "95", "-2.20", "Latitude in astro.cfg cannot be 95"},
        {"beyond the date line", "48.52", "180.01", "Longitude in astro.cfg cannot be 180.01"},
        {"letters", "abc", "-2.20", "Latitude in astro.cfg cannot be abc"},
        {"a decimal comma", "48,51", "-2.20", "Latitude in astro.cfg cannot be 48,51"},
        {"empty", "", "-2.20", "Latitude in astro.cfg cannot be empty"},
        {"not a number", "48.51", "nan", "Longitude in astro.cfg cannot be nan"},
        {"infinite", "inf", "-2.20", "Latitude in astro.cfg cannot be inf"},
        {"beyond a double", "48.51", "1e999", "Longitude in astro.cfg cannot be 1e999"},
        {"a number and more", "48.51;x", "-2.20", "Latitude in astro.cfg cannot be 48.51;x"},
        {"the pole and the date line", "-90", "180", ""},
        {"59 minutes", "48.59", "-2.59", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        start(QStringLiteral("[Parameters]\nBirthplace=Paris\nCountry=250\nState=11\nLatitude=%1\nLongitude=%2\n")
                  .arg(QLatin1String(row.latitude), QLatin1String(row.longitude))
                  .toUtf8());
        const bool refused = *row.message != 0;
        if (refused) {
            ASSERT_EQ(messages.shown.size(), 1);
            const bool latitude = QString::fromUtf8(row.message).startsWith(QLatin1String("Latitude"));
            EXPECT_EQ(messages.shown[0].text,
                      QString::fromUtf8(row.message)
                          + QString::fromUtf8(rule).arg(latitude ? QStringLiteral("-90.00") : QStringLiteral("-180.00"),
                                                        latitude ? QStringLiteral("90.00") : QStringLiteral("180.00")));
            EXPECT_TRUE(MainOptions->GetBirthPlace().isEmpty());
            EXPECT_EQ(MainOptions->COUNTRY, 0);
            EXPECT_EQ(MainOptions->STATE, 0);
        } else {
            EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
            EXPECT_EQ(MainOptions->GetBirthPlace(), QStringLiteral("Paris"));
            EXPECT_EQ(MainOptions->LAT, QString::fromUtf8(row.latitude).toDouble());
            EXPECT_EQ(MainOptions->LONG, QString::fromUtf8(row.longitude).toDouble());
        }
        EXPECT_EQ(window->CHART->LT, MainOptions->LAT);
        EXPECT_EQ(window->CHART->LG, MainOptions->LONG);
        messages.shown.clear();
        quit();
        if (refused) {
            // The refused text does not stay to be refused at every start.
            QFile cfg(root.path() + QStringLiteral("astro.cfg"));
            ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
            const QString message = QString::fromUtf8(row.message);
            const QString line = message.startsWith(QLatin1String("Latitude"))
                                     ? QStringLiteral("Latitude=") + QLatin1String(row.latitude)
                                     : QStringLiteral("Longitude=") + QLatin1String(row.longitude);
            EXPECT_FALSE(QString::fromUtf8(cfg.readAll()).contains(line + QLatin1Char('\n'))) << line.toStdString();
        }
    }
}

}  // namespace
}  // namespace selvanta
