/*
 * Drives the running program's Options and Language dialogs with real clicks and key presses. Each
 * test first sets a dialogs.onExec script, then triggers a menu item; the dialog that item opens
 * is handed to the script, and the script's d.result() becomes what the dialog's exec returns.
 * Options, the language text module and the data module's date field are checked while the program
 * runs. The configuration file and the PLANETS table are checked only after quit(), because quit()
 * destroys the form and the data module.
 */
#include "RunningProgram.h"

#include "dialogs/LanguageDlg.h"
#include "dialogs/OptionsDlg.h"
#include "platform/FbDatabase.h"
#include "platform/FbStatement.h"
#include "platform/FbTransaction.h"
#include "storage/DatabaseSettings.h"
#include "storage/Language.h"
#include "storage/Options.h"
#include "windows/AstroBaseWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace selvanta {
namespace {

// Utilities, Options and Language in the real program: the dialogs are
// owned by the window, and what they store is there after the program ends.
class PreferencesMenu : public test::RunningProgram {
protected:
    // Every test starts from this configuration, so Zodiac=0 is the value only the dialog can turn
    // into 1.
    void SetUp() override { start("[Parameters]\nBirthplace=Paris\nCountry=250\nZodiac=0\n"); }

    static void press(QDialog& d, const char* name)
    {
        // The button is found by object name, not caption, so it is still found after a language
        // change.
        QTest::mouseClick(d.findChild<QAbstractButton*>(QLatin1String(name)), Qt::LeftButton);
    }
    static void typeInto(QDialog& d, const char* name, const QString& text)
    {
        auto* e = d.findChild<QLineEdit*>(QLatin1String(name));
        // Focusing and selecting all first makes the typed text replace the field, so a field
        // holding 5 ends as 8, not 58.
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    QString configuration() const
    {
        // The name is appended with no separator, as start() does when it writes this same file.
        QFile f(root.path() + QStringLiteral("astro.cfg"));
        // A missing or unreadable file gives an empty string, so every contains() check on it
        // fails.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    int storedPlanet(const char* column, int num) const
    {
        // The column name is spliced into the SQL text; only the NUM value is bound as a
        // parameter.
        const QVariant v =
            storedValue(QStringLiteral("select %1 from PLANETS where NUM = ?").arg(QLatin1String(column)), {num});
        // -1 stands for no row, so a missing planet row fails the comparison instead of reading as
        // 0.
        return v.isValid() ? v.toInt() : -1;
    }
};

TEST_F(PreferencesMenu, OptionsStoresOnOkAndTheFileAndOrbsOutliveTheProgram)
{
    dialogs.onExec = [this](QDialog& d) {
        EXPECT_NE(qobject_cast<TOptionsDlg*>(&d), nullptr);
        EXPECT_EQ(d.parent(), window);
        d.show();
        auto* tropical = d.findChild<QAbstractButton*>(QStringLiteral("ZodiacRG1"));
        // The click lands six pixels from the left edge at mid height, not at the button's centre.
        QTest::mouseClick(tropical, Qt::LeftButton, {}, QPoint(6, tropical->height() / 2));
        typeInto(d, "OEd2", QStringLiteral("8"));
        press(d, "OkBtn");
        return d.result();
    };
    window->item("Options2")->trigger();
    EXPECT_EQ(dialogs.execs, 1);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(MainOptions->ZODIAC, 1);
    // Disk state is read only after this, once closing has committed everything.
    quit();
    EXPECT_TRUE(configuration().contains(QStringLiteral("Zodiac=1")));
    // The 8 typed into OEd2 must reach the ORB column of the row with NUM -12.
    EXPECT_EQ(storedPlanet("ORB", -12), 8);
}

// Language: the language picked applies at once; afterwards the data
// module's dates follow the date format chosen with OK.
TEST_F(PreferencesMenu, LanguageAppliesTheLanguageAndTheDateFormatOfTheDataModule)
{
    dialogs.onExec = [this](QDialog& d) {
        EXPECT_NE(qobject_cast<TLanguageDlg*>(&d), nullptr);
        EXPECT_EQ(d.parent(), window);
        d.show();
        auto* list = d.findChild<QListWidget*>(QStringLiteral("LanguageNamesLB"));
        QListWidgetItem* dutch = list->findItems(QStringLiteral("Nederlands"), Qt::MatchExactly).value(0);
        // value(0) gives null when nothing matches exactly; the check reports that, and the if
        // skips the click.
        EXPECT_NE(dutch, nullptr);
        if (dutch)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(dutch).center());
        // Index 2 must show up as yyyy/mm/dd on the DT field and as DateFormat=2 in the file.
        d.findChild<QComboBox*>(QStringLiteral("DateFormatCB"))->setCurrentIndex(2);
        press(d, "OkBtn");
        return d.result();
    };
    window->item("Language1")->trigger();
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(MainOptions->GetLanguage(), 31);
    EXPECT_EQ(LText->Language(), 31);
    EXPECT_EQ(Data->ChartTable.fieldByName(QStringLiteral("DT")).displayFormat(), QStringLiteral("yyyy/mm/dd"));
    quit();
    EXPECT_TRUE(configuration().contains(QStringLiteral("DateFormat=2")));
}

// Utilities > Reset options leaves no language and no format numbers set;
// the language dialog closed with OK at once takes the language it shows as
// chosen and the formats dates are shown in (never -1), and the
// interpretation reads as before the reset, not blank.
TEST_F(PreferencesMenu, ResetThenLanguageOkAtOnceKeepsTheReadingsAndFormats)
{
    // Opens one analysis window, keeps its text and closes it, so repeated calls compare readings
    // without piling up windows.
    const auto analysisPage = [this] {
        const int before = form->ownedWindows().size();
        window->item("NewAnalysisItem")->trigger();
        EXPECT_EQ(form->ownedWindows().size(), before + 1);
        auto* w = qobject_cast<TAstroBaseWindow*>(form->ownedWindows().last());
        const QString page = w ? w->CONTENT.TEXT : QString();
        // The first window stays open because later triggers and quit() use it.
        if (w && w != window)
            w->close();
        return page;
    };
    const QString reading = analysisPage();
    ASSERT_TRUE(reading.contains(QStringLiteral("<h1>"))) << reading.toStdString();

    // dd/mm/yyyy and the 12-hour clock chosen before the reset stay in use after it.
    dialogs.onExec = [](QDialog& d) {
        d.show();
        d.findChild<QComboBox*>(QStringLiteral("DateFormatCB"))->setCurrentIndex(1);
        d.findChild<QComboBox*>(QStringLiteral("TimeFormatCB"))->setCurrentIndex(1);
        press(d, "OkBtn");
        return d.result();
    };
    window->item("Language1")->trigger();
    window->item("ResetOptions")->trigger();
    QString shown, date, time;
    dialogs.onExec = [&](QDialog& d) {
        d.show();
        const QListWidgetItem* item = d.findChild<QListWidget*>(QStringLiteral("LanguageNamesLB"))->currentItem();
        // Only a current item that is also selected counts as shown, so an unselected one yields
        // an empty string.
        shown = item && item->isSelected() ? item->text() : QString();
        date = d.findChild<QComboBox*>(QStringLiteral("DateFormatCB"))->currentText();
        time = d.findChild<QComboBox*>(QStringLiteral("TimeFormatCB"))->currentText();
        press(d, "OkBtn");
        return d.result();
    };
    window->item("Language1")->trigger();
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
    EXPECT_EQ(shown, QStringLiteral("English"));
    EXPECT_EQ(date, QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(time, QStringLiteral("0 - 12 am/pm"));
    EXPECT_EQ(MainOptions->GetLanguage(), 1);
    EXPECT_EQ(analysisPage(), reading);
    quit();
    const QString file = configuration();
    // The trailing newline stops Language=10 from passing as Language=1.
    EXPECT_TRUE(file.contains(QStringLiteral("Language=1\n"))) << file.toStdString();
    EXPECT_TRUE(file.contains(QStringLiteral("DateFormat=1\n"))) << file.toStdString();
    EXPECT_TRUE(file.contains(QStringLiteral("TimeFormat=1\n"))) << file.toStdString();
}

// A language without interpretation texts of its own (German here) gives a
// reading that says so, not a blank page.
TEST_F(PreferencesMenu, ALanguageWithoutReadingsSaysSoInTheReading)
{
    dialogs.onExec = [](QDialog& d) {
        d.show();
        auto* list = d.findChild<QListWidget*>(QStringLiteral("LanguageNamesLB"));
        QListWidgetItem* german = list->findItems(QStringLiteral("Deutsch"), Qt::MatchExactly).value(0);
        EXPECT_NE(german, nullptr);
        if (german)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(german).center());
        press(d, "OkBtn");
        return d.result();
    };
    window->item("Language1")->trigger();
    // ASSERT ends the test here, since otherwise the reading below would be checked in the wrong
    // language.
    ASSERT_EQ(MainOptions->GetLanguage(), 49);
    window->item("NewAnalysisItem")->trigger();
    auto* w = qobject_cast<TAstroBaseWindow*>(form->ownedWindows().last());
    // With no new window, last() would be the first window, and its text would be checked instead.
    ASSERT_NE(w, window);
    EXPECT_TRUE(w->CONTENT.TEXT.contains(QStringLiteral("<p>There is no interpretation text in this language.")))
        << w->CONTENT.TEXT.toStdString();
}

}  // namespace
}  // namespace selvanta
