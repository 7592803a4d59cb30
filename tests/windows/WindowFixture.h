#pragma once

#include "../model/ChartFixture.h"

#include "commands/MenuCommands.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/Clock.h"
#include "model/Error.h"
#include "model/Formats.h"
#include "model/PlanetNames.h"
#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "windows/BaseForm.h"
#include "windows/WindowOwner.h"
#include "windows/WindowServices.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace selvanta::test {

// Settings as plain fields.
struct FixtureOptions : WindowOptions {
    QString dbCharts = QStringLiteral("CHARTS");
    int32_t language = 1;
    int32_t dateFormat = 1;
    QString birthPlace = QStringLiteral("Paris");
    QString documentRoot;
    WindowFont font{QStringLiteral("DejaVu Sans"), 12};
    bool toolbar = true;
    bool sideMenu = true;
    bool graphicBar = false;
    int32_t defaultGraphic = 0;
    bool header = false;
    QString footer;
    QMargins margins{1270, 1270, 1270, 1270};
    FixedChartOptions chartOptions;  // house orb and centring, shared with the charts
    // -99 means SetLastChart was never called; tests check that it stays -99 when a window should
    // record nothing.
    int32_t lastChart = -99;
    // ResetOptions only counts its calls here; no field is restored to its default.
    int resets = 0;
    // GetDisplayContent reads through operator[], so asking for a type that was never set inserts
    // it and returns an empty list; only type 0 starts filled.
    std::map<int32_t, QStringList> display{{0, {QStringLiteral("header"), QStringLiteral("planets")}}};

    QString GetDBCharts() override { return dbCharts; }
    int32_t GetLanguage() override { return language; }
    int32_t GetDateFormat() override { return dateFormat; }
    QString GetBirthPlace() override { return birthPlace; }
    QString GetDocumentRoot() override { return documentRoot; }
    WindowFont GetFont() override { return font; }
    void SetFont(const WindowFont& f) override { font = f; }
    bool Toolbar() override { return toolbar; }
    void SetToolbar(bool on) override { toolbar = on; }
    bool SideMenu() override { return sideMenu; }
    void SetSideMenu(bool on) override { sideMenu = on; }
    bool GraphicBar() override { return graphicBar; }
    int32_t DefaultGraphic() override { return defaultGraphic; }
    void SetDefaultGraphic(int32_t code) override { defaultGraphic = code; }
    bool Header() override { return header; }
    QString Footer() override { return footer; }
    QMargins Margins() override { return margins; }
    int32_t HouseOrb() override { return chartOptions.houseOrb; }
    bool HouseCentered() override { return chartOptions.houseCentered; }
    void SetLastChart(int32_t index) override { lastChart = index; }
    void ResetOptions() override { ++resets; }
    QStringList GetDisplayContent(int32_t type) override { return display[type]; }
    QString PlanetGlyph(int32_t n) override { return QStringLiteral("g%1").arg(n); }
    QString SignGlyph(int32_t s) override { return QStringLiteral("s%1").arg(s); }
};

// An empty language table: every text is "*" and its number, but for the
// few a test gives; a prefix set by a test stands for another language.
struct FixtureTexts : WindowTexts, PlanetNames {
    QString prefix = QStringLiteral("*");
    std::map<int32_t, QString> given;
    // Any number missing from given yields prefix plus the number: with the default prefix, 78
    // gives "*78", the form the window captions in the tests are checked against.
    QString GetString(int32_t n) override
    {
        const auto it = given.find(n);
        return it != given.end() ? it->second : prefix + QString::number(n);
    }
    QString GetSignName(int32_t s) override { return QStringLiteral("Sg%1").arg(s); }
    QString GetPlanetName(int32_t n) override { return QStringLiteral("P%1").arg(n); }
    QString GetPlanetShortName(int32_t n) override { return QStringLiteral("p%1").arg(n); }
};

// A chart table in memory: rows by key.
struct FixtureStore : ChartStore {
    std::map<int32_t, QString> rows;  // key -> NAME
    // Each Append post takes the next key (100, then 101, and so on) and writes it back into
    // chart.INDEX.
    int32_t nextKey = 100;
    // UnloadAndPost throws unless EditCurrent or Append came first, and it resets mode to None
    // afterwards, so every post needs its own Edit or Append call.
    enum class Mode { None, Edit, Append } mode = Mode::None;
    int32_t current = -1;
    int posts = 0;
    // When set, LocateChart throws SelvantaError before it changes current.
    bool failLocate = false;
    std::map<std::pair<int32_t, int32_t>, QString> help;  // (language, idx)

    QString ChartTableName() override { return QStringLiteral("CHARTS"); }
    // current is recorded even when no row has that key, so a following Edit post creates the row
    // under that key.
    bool LocateChart(int32_t index) override
    {
        if (failLocate)
            throw SelvantaError("table cannot be opened");
        current = index;
        return rows.count(index) != 0;
    }
    void EditCurrent() override { mode = Mode::Edit; }
    void Append() override { mode = Mode::Append; }
    void UnloadAndPost(tChart& chart) override
    {
        if (mode == Mode::Append) {
            chart.INDEX = nextKey++;
            rows[chart.INDEX] = chart.NAME;
        } else if (mode == Mode::Edit) {
            rows[current] = chart.NAME;
        } else {
            throw SelvantaError("not in edit mode");
        }
        mode = Mode::None;
        ++posts;
    }
    QString FindCountry(int32_t code, int32_t) override { return QStringLiteral("Country%1").arg(code); }
    QString FindState(int32_t country, int32_t code) override
    {
        // Code 0 gives an empty state name.
        return code == 0 ? QString() : QStringLiteral("State%1-%2").arg(country).arg(code);
    }
    std::optional<QString> HelpPage(int32_t language, int32_t idx) override
    {
        // Tries the requested language first and then language 1: if (2, 5) is absent but (1, 5)
        // is present, asking for (2, 5) returns the language-1 page.
        for (const int32_t l : {language, 1})
            if (auto it = help.find({l, idx}); it != help.end())
                return it->second;
        return std::nullopt;
    }
};

struct FixtureMainForm : MainFormAccess {
    WindowCascade cascade;
    int closes = 0;
    int placed = 0;  // windows built while installed
    // Only GetNewLeft increments placed, so placed counts calls of GetNewLeft, not calls of
    // GetNewTop.
    int GetNewLeft() override
    {
        ++placed;
        return cascade.GetNewLeft();
    }
    int GetNewTop() override { return cascade.GetNewTop(); }
    // Close only counts calls; nothing is closed.
    void Close() override { ++closes; }
};

// Objects 1..24, Chiron, the first house ruler and a stored extra point.
inline NumberedPlanets& fixturePlanets()
{
    // A single static instance, so every WindowEnv in the process installs the same 27 numbers.
    static NumberedPlanets planets{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                   17, 18, 19, 20, 21, 22, 23, 24, 25, 37, 60};
    return planets;
}

// Clicks the named button of a window, or triggers its named menu item.
inline void press(TBaseForm& w, const char* name)
{
    // A button takes precedence over a menu item with the same name. FAIL() returns only from
    // press, so the calling test keeps running after the fatal failure is recorded.
    if (auto* button = w.findChild<QAbstractButton*>(QLatin1String(name)))
        button->click();
    else if (QAction* a = w.item(name))
        a->trigger();
    else
        FAIL() << "no component " << name;
}

// What the window system sends when the user brings a window to the front.
inline void activate(QWidget* w)
{
    // sendEvent delivers the event synchronously, so the window's activation handling has finished
    // when this returns.
    QEvent e(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w, &e);
}

// Every service a window reaches, installed for one test; windows owned by
// `owner` go before the services do.
class WindowEnv {
public:
    FixtureOptions options;
    FixtureTexts texts;
    FixtureStore store;
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    // A fixed clock, so anything a window derives from the current time is repeatable.
    FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(14, 30))};
    WindowOwner owner;

    WindowEnv()
        : formats_(pinnedFormats()),
          clock_(clock),
          messages_(messages),
          dialogs_(dialogs),
          chartOptions_(options.chartOptions)
    {
        // Each install returns the pointer it replaced; these are kept so the destructor can
        // restore them.
        prev_ = {WindowOptions::install(&options), WindowTexts::install(&texts), ChartStore::install(&store)};
        // The same FixtureTexts serves as both WindowTexts and PlanetNames, so both kinds of
        // lookup come from one object.
        prevNames_ = PlanetNames::install(&texts);
        prevSource_ = PlanetSource::install(&fixturePlanets());
        // Returns the previous command table, which the destructor reinstalls with
        // InstallCommandTable.
        prevCommands_ = InstallMenuCommands();
    }
    ~WindowEnv()
    {
        // Runs before any install is undone, so the owned windows are torn down while this
        // fixture's services are still in place.
        owner.destroyOwnedWindows();
        InstallCommandTable(prevCommands_);
        WindowOptions::install(prev_.options);
        WindowTexts::install(prev_.texts);
        ChartStore::install(prev_.store);
        PlanetNames::install(prevNames_);
        PlanetSource::install(prevSource_);
    }

    // A chart of 1990-03-15 14:05 in Paris with equal houses.
    static void fillChart(tChart& c)
    {
        c.NAME = QStringLiteral("Doe");
        c.FIRSTNAME = QStringLiteral("Jane");
        c.COMMENT = QStringLiteral("test");
        c.BIRTHPLACE = QStringLiteral("Paris");
        c.COUNTRY = 33;
        c.DT = TDT{1990, 3, 15, 14, 5};
        c.ADJUST = -1.0;
        c.LT = 48.51;
        c.LG = -2.21;
        c.HOUSETYPE = 0;
    }

private:
    // Pinned date and time formats make expected strings such as "12/24/2026 09:30" independent of
    // the machine's locale.
    static Formats pinnedFormats()
    {
        Formats f;
        f.shortDateFormat = QStringLiteral("mm/dd/yyyy");
        f.shortTimeFormat = QStringLiteral("hh:nn");
        return f;
    }
    struct Prev {
        WindowOptions* options;
        WindowTexts* texts;
        ChartStore* store;
    } prev_{};
    PlanetNames* prevNames_ = nullptr;
    PlanetSource* prevSource_ = nullptr;
    const CommandTable* prevCommands_ = nullptr;
    // These scoped members are declared after the public services they refer to, so they are
    // constructed after those services and destroyed before them.
    ScopedFormats formats_;
    ScopedClock clock_;
    ScopedMessages messages_;
    ScopedDialogs dialogs_;
    ScopedOptions chartOptions_;
};

}  // namespace selvanta::test
