#include "RunningProgram.h"

#include "dialogs/CityFileDlg.h"
#include "dialogs/LanguageDlg.h"
#include "model/Chart.h"
#include "model/Clock.h"
#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "storage/Data.h"
#include "storage/DocumentRoot.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"
#include "support/TestDocRoot.h"
#include "windows/AstroBaseWindow.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QAbstractItemView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace selvanta {
namespace {

// The real program on fresh files, where no home place is set yet.
class FirstRun : public test::RunningProgram {
protected:
    void SetUp() override { start(); }
    // The window activated, as the windowing system does it.
    void activate()
    {
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activation);
        // The flow starts once the activation is over.
        QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
    }
    // Answers the language step with OK (after language, when given, is
    // picked) and the locality chooser: types search, then presses button.
    void answerChooser(const QString& search, const char* button, const QString& language = {})
    {
        dialogs.onExec = [=, this](QDialog& d) {
            if (qobject_cast<TLanguageDlg*>(&d)) {
                ++languageSteps;
                EXPECT_EQ(d.parent(), window);
                d.show();
                if (!language.isEmpty()) {
                    auto* list = d.findChild<QListWidget*>(QStringLiteral("LanguageNamesLB"));
                    const QListWidgetItem* item = list->findItems(language, Qt::MatchExactly).value(0);
                    EXPECT_NE(item, nullptr);
                    if (item)
                        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
                }
                QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
                return d.result();
            }
            EXPECT_NE(qobject_cast<TCityFileDlg*>(&d), nullptr) << d.metaObject()->className();
            EXPECT_EQ(d.parent(), nullptr);  // owned by the application
            d.show();
            activate();  // the chooser's own boxes and closing re-activate the window
            QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("FindEd")), search);
            QTest::mouseClick(d.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
            return d.result();
        };
    }
    int chooserRuns() const { return dialogs.execs - languageSteps; }
    QStringList shownTexts() const
    {
        QStringList out;
        for (const auto& m : messages.shown)
            out << m.caption + QStringLiteral(": ") + m.text;
        return out;
    }

    int languageSteps = 0;
};

const QStringList kQuestions{QStringLiteral("Information: Please check your local information"),
                             QStringLiteral("Information: Please select a default birthplace")};

// OK in the chooser makes the locality the home place: the options keep it,
// the first page moves there from 0°/0°, the configuration file has it, and
// no later activation asks again.
TEST_F(FirstRun, ChosenLocalityBecomesTheHomePlace)
{
    EXPECT_EQ(window->CHART->LT, 0.0);
    EXPECT_EQ(window->CHART->LG, 0.0);
    answerChooser(QStringLiteral("Munich"), "OkBtn");
    activate();
    EXPECT_EQ(chooserRuns(), 1);  // never inside itself
    EXPECT_EQ(shownTexts(), kQuestions);
    EXPECT_EQ(MainOptions->GetBirthPlace(), QStringLiteral("Munich"));
    EXPECT_EQ(MainOptions->COUNTRY, 276);
    EXPECT_EQ(MainOptions->LAT, 48.08);
    EXPECT_EQ(MainOptions->LONG, -11.35);
    EXPECT_EQ(window->CHART->BIRTHPLACE, QStringLiteral("Munich"));
    EXPECT_EQ(window->CHART->LT, 48.08);
    EXPECT_EQ(window->CHART->LG, -11.35);
    EXPECT_EQ(window->CHART->ADJUST, -2.0);  // German summer time on 2024-04-08
    EXPECT_FALSE(window->MODIFIED());

    activate();
    activate();
    EXPECT_EQ(chooserRuns(), 1);
    quit();
    QFile cfg(root.path() + QStringLiteral("astro.cfg"));
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(cfg.readAll()).contains(QStringLiteral("Birthplace=Munich")));
}

// The first run ended as a signal ends it (the close query, then the end)
// right after the home place is chosen: the first page moved there is no
// chart the user saved, so no row is stored and nobody is asked.
TEST_F(FirstRun, EndingRightAfterTheHomePlaceStoresNoChart)
{
    answerChooser(QStringLiteral("Munich"), "OkBtn");
    activate();
    ASSERT_EQ(MainOptions->GetBirthPlace(), QStringLiteral("Munich"));
    messages.shown.clear();
    messages.answers = {mbYes, mbYes, mbYes};  // a question would be answered Yes
    quit();
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(test::storedValue(root.dbFile(QStringLiteral("charts.adb")), QStringLiteral("select count(*) from CHARTS"))
                  .toInt(),
              0);
}

// Cancel stores nothing, whatever row the chooser stood on; the activation
// that follows the chooser's closing does not ask again, the next one does.
TEST_F(FirstRun, CancelStoresNothingAndTheNextActivationAsksAgain)
{
    answerChooser(QStringLiteral("Mun"), "CancelBtn");
    activate();
    EXPECT_EQ(chooserRuns(), 1);
    EXPECT_TRUE(MainOptions->GetBirthPlace().isEmpty());
    EXPECT_EQ(MainOptions->LAT, 0.0);
    EXPECT_TRUE(window->CHART->BIRTHPLACE.isEmpty());

    activate();  // the chooser's closing gives the activation back
    EXPECT_EQ(chooserRuns(), 1);
    activate();
    EXPECT_EQ(chooserRuns(), 2);
    EXPECT_EQ(shownTexts(), kQuestions + kQuestions);
}

// Names as a person types them into the chooser, then Return: the row the
// search highlights is the place Return takes home, the place meant
// (accents, case, blanks, hyphens, apostrophes and points aside, the
// largest of a name, a place by its own name before a place of about its
// size by another name, a former name), and a name that matches nothing
// says so and takes nothing. Names no one types are not listed.
TEST_F(FirstRun, TypedNamesHighlightThePlaceThatReturnTakes)
{
    struct Row {
        const char* typed;
        const char* place;  // the row highlighted and taken; empty: none
        int country;
        const char* unlisted = "";  // a row the search must not list
    };
    const Row rows[] = {
        {"Sao Paulo", "São Paulo", 76},                  // not Luanda's old name
        {"Hanover", "Hanover (Hannover)", 276},          // not the towns in the United States
        {"Roma", "Roma (Rome)", 380},                    // not Roma in Texas
        {"Geneva", "Geneva (Genève)", 756},              // not Geneva in Illinois
        {"Bruxelles", "Bruxelles (Brussels)", 56},       // not the district of Anderlecht
        {"St Gallen", "St. Gallen (Sankt Gallen)", 756},  // St for St.
        {"Salonica", "Salonica (Thessaloníki)", 300},    // former names
        {"Salonika", "Salonika (Thessaloníki)", 300},
        {"St Johns", "St. John's", 124},                     // not Saint Johns in the United States
        {"St. Johns", "St. John's", 124},
        {"Saint John", "Saint John", 124},                   // not St. John's, by its other name
        {"Fort Lamy", "Fort-Lamy (N'Djamena)", 148},
        {"N Djamena", "N'Djamena", 148},
        {"Saint Quentin", "Saint-Quentin", 250},
        {"Garmisch Partenkirchen", "Garmisch-Partenkirchen", 276},
        {"Quebec", "Québec", 124, "Quebec Hiria (Québec)"},  // Basque
        {"Krakow", "Kraków", 616, "Krakòwò (Kraków)"},         // Kashubian
        {"Lyonn", "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        const QString typed = QString::fromUtf8(row.typed);
        QString highlighted;
        QString note;
        dialogs.onExec = [&](QDialog& d) {
            d.show();
            if (qobject_cast<TLanguageDlg*>(&d)) {
                QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
                return d.result();
            }
            auto* find = d.findChild<QLineEdit*>(QStringLiteral("FindEd"));
            QTest::keyClicks(find, typed);
            const auto* grid = d.findChild<QAbstractItemView*>(QStringLiteral("DBGrid1"));
            const QModelIndex current = grid->currentIndex();
            highlighted = current.isValid() ? grid->model()->index(current.row(), 0).data().toString() : QString();
            for (int r = 0; r < grid->model()->rowCount(); ++r)
                EXPECT_NE(grid->model()->index(r, 0).data().toString(), QString::fromUtf8(row.unlisted));
            if (Data->CityTable.active() && !Data->CityTable.isEmpty()) {
                EXPECT_EQ(current.row(), Data->CityTable.currentRow());
            }
            const auto* label = d.findChild<QLabel*>(QStringLiteral("NoMatchLbl"));
            note = label && label->isVisible() ? label->text() : QString();
            QTest::keyClick(find, Qt::Key_Return);
            return d.result();
        };
        MainOptions->BIRTHPLACE.clear();
        const int runs = dialogs.execs;
        for (int i = 0; i < 2 && dialogs.execs == runs; ++i)
            activate();  // the first may be the echo of the last chooser closing
        ASSERT_EQ(dialogs.execs, runs + 2);  // the language step and the chooser
        EXPECT_EQ(highlighted, QString::fromUtf8(row.place));
        EXPECT_EQ(MainOptions->GetBirthPlace(), QString::fromUtf8(row.place));
        if (*row.place) {
            EXPECT_EQ(MainOptions->COUNTRY, row.country);
            EXPECT_TRUE(note.isEmpty()) << note.toStdString();
        } else {
            EXPECT_EQ(note, QStringLiteral("No locality starts with \"%1\".").arg(typed));
        }
    }
}

// The language step comes between the two messages: a language picked there
// applies at once.
TEST_F(FirstRun, LanguageStepAppliesTheChosenLanguage)
{
    answerChooser(QStringLiteral("Munich"), "OkBtn", QStringLiteral("Deutsch"));
    activate();
    EXPECT_EQ(languageSteps, 1);
    EXPECT_EQ(chooserRuns(), 1);
    EXPECT_EQ(MainOptions->GetLanguage(), 49);
    EXPECT_EQ(LText->Language(), 49);
    EXPECT_EQ(MainOptions->GetBirthPlace(), QStringLiteral("Munich"));
}

}  // namespace
}  // namespace selvanta
