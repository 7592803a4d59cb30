// The progression, return and midpoints windows: the Chart 2 commands that
// open them, their pages, their comparisons and the charts they derive.
#include "../dialogs/EntryDialogs.h"
#include "ProgramData.h"
#include "WindowFixture.h"

#include "calc/Midpoints.h"
#include "dialogs/DateTimeDlg.h"
#include "dialogs/SunReturnDlg.h"
#include "windows/Compare2Window.h"
#include "windows/MidpointsWindow.h"
#include "windows/MoonReturnWindow.h"
#include "windows/NatalWindow.h"
#include "windows/ProgCompareWindow.h"
#include "windows/ProgressionWindow.h"
#include "windows/RevCompareWindow.h"
#include "windows/SunReturnWindow.h"
#include "model/AngleFunctions.h"
#include "model/DateFunctions.h"
#include "model/Formats.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace selvanta::test {
namespace {

// Jane Doe, stored as row 7, with the chart type of a chart made earlier.
void fillStoredChart(tChart& chart, ChartType type = ChartType::Natal)
{
    WindowEnv::fillChart(chart);
    chart.INDEX = 7;
    chart.CHARTTYPE = type;
}

// Answers the date and time dialog with a date and a time.
void answerDate(WindowEnv& env, const QString& date, const QString& time, bool ok = true)
{
    env.dialogs.onExec = dateTimeAnswer(date, time, ok);
}

// Objects 1 to 24, every one shown with its aspects, so derived charts
// have aspects of their own.
struct ShownPlanets : PlanetSource {
    void FillChartPlanets(tChart& chart) override
    {
        for (int32_t n = 1; n <= 24; ++n) {
            tPlanet& p = chart.AddPlanet(n);
            p.SHOWPLANET = true;
            p.FSHOWASPECT = true;
        }
    }
};

template <class W>
W* onlyOwned(TBaseForm& w)
{
    EXPECT_EQ(w.ownedWindows().size(), 1);
    return w.ownedWindows().isEmpty() ? nullptr : qobject_cast<W*>(w.ownedWindows().first());
}

// Chart 2 > Progression, Moon return: the second chart is prepared before
// the dialog (a copy with the kind's chart type, never the person's row);
// OK opens the kind owned by the window on it, CHART keeps its data.
TEST(DerivedWindows, ProgressionAndMoonReturnCommands)
{
    struct Row {
        const char* name;
        const char* command;
        ChartType type;
        bool ok;
    };
    const Row rows[] = {
        {"progression from the menu", "ProgressionItem", ChartType::Progression, true},
        {"progression from the side menu", "SMProgression", ChartType::Progression, true},
        {"progression cancelled", "ProgressionItem", ChartType::Progression, false},
        {"Moon return from the menu", "MoonreturnItem", ChartType::LunarReturn, true},
        {"Moon return from the side menu", "SMMoonReturn", ChartType::LunarReturn, true},
        {"Moon return cancelled", "MoonreturnItem", ChartType::LunarReturn, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProgramData program;
        WindowEnv env;
        env.options.display[dtProgression] = {"header"};
        env.options.display[dtReturn] = {"header"};
        tChart chart;
        fillStoredChart(chart);
        TNatalWindow* w = CreateNatalWindow(env.owner, TChartParm{&chart, nullptr}, false);
        answerDate(env, QStringLiteral("03/15/2020"), QStringLiteral("1200"), row.ok);
        press(*w, row.command);
        EXPECT_TRUE(env.messages.shown.isEmpty()) << env.messages.shown.value(0).text.toStdString();
        EXPECT_EQ(env.dialogs.execs, 1);
        ASSERT_NE(w->CHART2, nullptr);
        EXPECT_NE(w->CHART2, w->CHART);
        EXPECT_EQ(w->CP.CHART2, w->CHART2);
        EXPECT_EQ(w->CHART2->CHARTTYPE, row.type);
        EXPECT_EQ(w->CHART2->INDEX, -1);
        EXPECT_EQ(w->CHART->DT, chart.DT);  // CHART keeps its data
        EXPECT_EQ(w->CHART->INDEX, 7);
        if (!row.ok) {
            EXPECT_TRUE(w->ownedWindows().isEmpty());
            continue;
        }
        EXPECT_EQ(w->CHART2->DT, (TDT{2020, 3, 15, 12, 0}));
        auto* opened = onlyOwned<TDerivedChartWindow>(*w);
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_EQ(opened->CHART->CHARTTYPE, row.type);
        EXPECT_EQ(opened->CHART->INDEX, -1);
        EXPECT_EQ(opened->CHART2->DT, chart.DT);  // the natal copy
        if (row.type == ChartType::Progression) {
            auto* p = qobject_cast<TProgressionWindow*>(opened);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->DT, (TDT{2020, 3, 15, 12, 0}));
            EXPECT_EQ(p->CHART->DT, (TDT{1990, 4, 14, 14, 5}));  // thirty days after birth
            EXPECT_EQ(p->windowTitle(), QStringLiteral("*80: Doe Jane"));
            EXPECT_EQ(p->CHART2->NAME, QStringLiteral("Doe"));  // only the caption says "Progression"
            EXPECT_EQ(p->HelpContext(), 508);
            // The comparison and its reading name the natal chart as it is named.
            press(*p, "Compare2charts");
            auto* c = onlyOwned<TProgCompareWindow>(*p);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->CHART2->NAME, QStringLiteral("Doe"));
            EXPECT_EQ(c->CHART2->CHARTTYPE, ChartType::Natal);
        } else {
            auto* m = qobject_cast<TMoonReturnWindow*>(opened);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->AGE, 30);
            EXPECT_EQ(m->windowTitle(), QStringLiteral("*82: Doe Jane"));
            EXPECT_EQ(m->HelpContext(), 506);
            // Within half a lunar month of the chosen date.
            const QDateTime start(QDate(2020, 3, 15), QTime(12, 0));
            const QDateTime found(toQDate(m->CHART->DT), toQTime(m->CHART->DT));
            EXPECT_LE(std::abs(start.secsTo(found)), 15 * 86400);
        }
    }
}

// A progression to a date before birth says why and opens nothing.
TEST(DerivedWindows, ProgressionBeforeBirthOpensNothing)
{
    ProgramData program;
    WindowEnv env;
    tChart chart;
    fillStoredChart(chart);
    TNatalWindow* w = CreateNatalWindow(env.owner, TChartParm{&chart, nullptr}, false);
    answerDate(env, QStringLiteral("03/14/1990"), QStringLiteral("2300"));
    press(*w, "ProgressionItem");
    ASSERT_EQ(env.messages.shown.size(), 1);
    EXPECT_TRUE(env.messages.shown[0].text.contains(QStringLiteral("before the birth date")));
    EXPECT_TRUE(w->ownedWindows().isEmpty());
    EXPECT_EQ(env.owner.ownedWindows().size(), 1);
}

// Chart 2 > Sun return: the dialog offers the age reached this year; OK
// opens the solar return of the age typed, owned by the window.
TEST(DerivedWindows, SunReturnCommandOffersThisYearsAge)
{
    struct Row {
        const char* name;
        const char* command;
        int birthYear;
        QString typed;  // empty: the age as offered
        const char* offered;
        bool ok;
        int32_t age;
    };
    const Row rows[] = {
        {"born 1980, run in 2014", "SunreturnItem", 1980, {}, "34", true, 34},
        {"side menu, another age", "SMSunReturn", 1980, QStringLiteral("20"), "34", true, 20},
        {"a chart dated in the future", "SunreturnItem", 2020, {}, "-6", true, -6},
        {"cancelled", "SunreturnItem", 1980, {}, "34", false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProgramData program;
        WindowEnv env;
        env.clock.set(QDateTime(QDate(2014, 1, 2), QTime(10, 0)));
        env.options.display[dtReturn] = {"header"};
        tChart chart;
        fillStoredChart(chart, ChartType::Progression);  // whatever type the source had
        chart.DT.YEAR = static_cast<uint16_t>(row.birthYear);
        TNatalWindow* w = CreateNatalWindow(env.owner, TChartParm{&chart, nullptr}, false);
        QString offered;
        env.dialogs.onExec = [&](QDialog& d) {
            if (!qobject_cast<TSunReturnDlg*>(&d))
                return 0;
            EXPECT_EQ(w->CHART2 ? w->CHART2->INDEX : 0, -1);  // prepared before the dialog
            showActive(d);
            offered = field(d, "AgeEd")->text();
            if (!row.typed.isEmpty())
                typeInto(d, "AgeEd", row.typed);
            click(d, row.ok ? "OkBtn" : "CancelBtn");
            return d.result();
        };
        press(*w, row.command);
        EXPECT_TRUE(env.messages.shown.isEmpty()) << env.messages.shown.value(0).text.toStdString();
        EXPECT_EQ(offered, QLatin1String(row.offered));
        if (!row.ok) {
            EXPECT_TRUE(w->ownedWindows().isEmpty());
            continue;
        }
        auto* s = onlyOwned<TSunReturnWindow>(*w);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->AGE, row.age);
        EXPECT_EQ(s->CHART->CHARTTYPE, ChartType::SolarReturn);
        EXPECT_EQ(s->CHART->INDEX, -1);
        EXPECT_EQ(s->CHART->DT.YEAR, row.birthYear + row.age);
        EXPECT_NEAR(s->CHART->GetPlanetLG(OBJ_SUN), s->CHART2->GetPlanetLG(OBJ_SUN), 0.001);
        EXPECT_EQ(s->windowTitle(), QStringLiteral("*83: Doe Jane"));
        EXPECT_EQ(s->HelpContext(), 507);
    }
}

// The three-line headers: line 1 the derived chart's name, line 2 the birth
// moment, line 3 the derived moment, with the long date, the place with its
// state's name (none without a state) and the country name; a return's
// moment says its zone. The line ends of each kind.
TEST(DerivedWindows, HeadersNameTheBirthAndTheDerivedMoment)
{
    ProgramData program;
    WindowEnv env;
    env.options.display[dtProgression] = {"header"};
    env.options.display[dtReturn] = {"header"};
    tChart natal, target;
    fillStoredChart(natal);
    fillStoredChart(target);
    target.INDEX = -1;
    target.NAME = QStringLiteral("Roe");  // the derived chart's own name, on line 1 only
    target.DT = TDT{2020, 3, 15, 0, 0};
    target.BIRTHPLACE = QStringLiteral("Lyon <Rhône>");
    target.STATE = 12;
    target.COUNTRY = 34;
    auto* p = makeWindow<TProgressionWindow>(&env.owner, TChartParm{&natal, &target});
    EXPECT_EQ(p->CONTENT.TEXT.toStdString(),
              "*80: Roe Jane<br>\n"
              "*90: Thursday 15 March 1990 14:05 Paris Country33<br>\n"
              "*80: Saturday 14 April 1990 14:05 Lyon &lt;Rhône&gt; State34-12 Country34<br><br>\n");
    auto longMoment = [](const tChart& c) {
        return Formats::current().locale.toString(toQDate(c.DT), QStringLiteral("dddd d MMMM yyyy")) + QLatin1Char(' ')
            + TToC(c.DT);
    };
    // Both returns give their moment in the zone of the chart they start
    // from (-1.00: an hour east of Greenwich), as the table and the wheels do.
    auto* s = makeWindow<TSunReturnWindow>(&env.owner, TChartParm{&natal, &target}, 30);
    auto* m = makeWindow<TMoonReturnWindow>(&env.owner, TChartParm{&natal, &target});
    EXPECT_EQ(s->CONTENT.TEXT.toStdString(),
              (QStringLiteral("*83: Roe Jane<br>*90: Thursday 15 March 1990 14:05 Paris Country33<br>*83: ")
               + longMoment(*s->CHART) + QStringLiteral(" GMT+01:00 Lyon &lt;Rhône&gt; State34-12 Country34<br><br>\n"))
                  .toStdString());
    EXPECT_EQ(s->CHART->ADJUST, target.ADJUST);
    EXPECT_EQ(m->CONTENT.TEXT,
              QStringLiteral("*82: Roe Jane<br>*90: Thursday 15 March 1990 14:05 Paris Country33<br>*82: ")
                  + longMoment(*m->CHART)
                  + QStringLiteral(" GMT+01:00 Lyon &lt;Rhône&gt; State34-12 Country34<br><br>\n"));
    EXPECT_TRUE(longMoment(*s->CHART).contains(QStringLiteral(" 2020 "))) << longMoment(*s->CHART).toStdString();
    // The captions name the natal chart.
    EXPECT_EQ(p->windowTitle(), QStringLiteral("*80: Doe Jane"));
    EXPECT_EQ(s->windowTitle(), QStringLiteral("*83: Doe Jane"));
}

// The reading of a progression names the date the user chose beside the
// progressed moment, right after its title.
TEST(DerivedWindows, ProgressionReadingNamesTheChosenDate)
{
    ProgramData program;
    WindowEnv env;
    env.texts.given[980] = QStringLiteral("Made for %1 from %2.");
    env.options.display[dtProgression] = {"analysis"};
    program.setTexts(Interpretation->Section(AM_PROGRESSION), {{0, 0, 0, 0, QStringLiteral("<h1>Period</h1>")}});
    tChart natal, target;
    fillStoredChart(natal);
    fillStoredChart(target);
    target.DT = TDT{2020, 3, 15, 0, 0};
    auto* p = makeWindow<TProgressionWindow>(&env.owner, TChartParm{&natal, &target});
    const QLocale& locale = Formats::current().locale;
    const QString expected = QStringLiteral("<h1>Period</h1><p>Made for ")
        + locale.toString(QDate(2020, 3, 15), QLocale::LongFormat) + QStringLiteral(" from ")
        + locale.toString(toQDate(p->CHART->DT), QLocale::LongFormat) + QStringLiteral(".</p>");
    EXPECT_TRUE(p->CONTENT.TEXT.startsWith(expected)) << p->CONTENT.TEXT.toStdString();
}

// With the display the options give by default, a progression and both
// returns show their period reading on the page, and their Analysis
// command (the tool button and the item of the window's own menu, both
// there once the window is active) reads the window's own chart with the
// period texts, never the birth reading; the reading names the period.
TEST(DerivedWindows, PeriodReadingShownAndBehindTheAnalysisCommand)
{
    ProgramData program;
    WindowEnv env;
    env.texts.given[980] = QStringLiteral("Progressed for %1.");
    env.texts.given[994] = QStringLiteral("The year from %1.");
    env.texts.given[995] = QStringLiteral("The month from %1.");
    for (const int32_t type : {dtProgression, dtReturn})
        env.options.display[type] = {QStringLiteral("header"), QStringLiteral("planets"), QStringLiteral("analysis")};
    program.setTexts(Interpretation->Section(AM_NATAL), {{0, 0, 0, 0, QStringLiteral("<h1>Birth</h1>")}});
    program.setTexts(Interpretation->Section(AM_PROGRESSION), {{0, 0, 0, 0, QStringLiteral("<h1>Period</h1>")}});
    tChart natal, target;
    fillStoredChart(natal);
    fillStoredChart(target);
    target.DT = TDT{2020, 3, 15, 0, 0};
    struct Row {
        const char* name;
        std::function<TDerivedChartWindow*()> open;
        const char* period;
    };
    const Row rows[] = {
        {"progression", [&] { return makeWindow<TProgressionWindow>(&env.owner, TChartParm{&natal, &target}); },
         "Progressed for "},
        {"solar return", [&] { return makeWindow<TSunReturnWindow>(&env.owner, TChartParm{&natal, &target}, 40); },
         "The year from "},
        {"lunar return", [&] { return makeWindow<TMoonReturnWindow>(&env.owner, TChartParm{&natal, &target}); },
         "The month from "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(Interpretation->Section(AM_SOLARRETURN), Interpretation->Section(AM_PROGRESSION));
        TDerivedChartWindow* w = row.open();
        const QString page = w->CONTENT.TEXT;
        EXPECT_TRUE(page.contains(QStringLiteral("<h1>Period</h1><p>") + QLatin1String(row.period)))
            << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("Birth")));
        activate(w);
        EXPECT_TRUE(w->item("Analysis3")->isVisible());
        for (const char* command : {"AnalysisBtn", "Analysis3"}) {
            SCOPED_TRACE(command);
            press(*w, command);
            auto* reading = onlyOwned<TAstroBaseWindow>(*w);
            ASSERT_NE(reading, nullptr);
            EXPECT_TRUE(
                reading->CONTENT.TEXT.startsWith(QStringLiteral("<h1>Period</h1><p>") + QLatin1String(row.period)))
                << reading->CONTENT.TEXT.toStdString();
            delete reading;
        }
        delete w;
    }
}

// Progression again from a progression window, whose CHART is its own copy
// of the second chart: the second chart becomes a new copy, CHART keeps the
// progressed chart, and the new window progresses that.
TEST(DerivedWindows, ProgressionFromAProgressionKeepsItsChart)
{
    ProgramData program;
    WindowEnv env;
    tChart natal, target;
    fillStoredChart(natal);
    fillStoredChart(target);
    target.DT = TDT{2020, 3, 15, 0, 0};
    auto* p = makeWindow<TProgressionWindow>(&env.owner, TChartParm{&natal, &target});
    const TDT progressed = p->CHART->DT;
    answerDate(env, QStringLiteral("03/15/1991"), QStringLiteral("0000"));
    press(*p, "ProgressionItem");
    EXPECT_TRUE(env.messages.shown.isEmpty()) << env.messages.shown.value(0).text.toStdString();
    EXPECT_NE(p->CHART2, p->CHART);
    EXPECT_EQ(p->CHART->DT, progressed);
    EXPECT_EQ(p->CHART->CHARTTYPE, ChartType::Progression);
    EXPECT_EQ(p->CHART2->DT, (TDT{1991, 3, 15, 0, 0}));
    auto* again = onlyOwned<TProgressionWindow>(*p);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->CHART2->DT, progressed);  // its birth moment is the progressed one
}

// The aspect section lists the aspects within the derived chart under
// column headings: the progression in a bordered table, the returns after a
// break; the sum row says what it sums.
TEST(DerivedWindows, AspectTablesOfTheDerivedChart)
{
    ProgramData program;
    WindowEnv env;
    env.options.display[dtProgression] = {"aspects"};
    env.options.display[dtReturn] = {"aspects"};
    ShownPlanets shown;
    PlanetSource* previous = PlanetSource::install(&shown);
    tChart natal, target;
    fillStoredChart(natal);
    fillStoredChart(target);
    target.DT = TDT{2020, 3, 15, 0, 0};
    std::vector<TDerivedChartWindow*> windows = {
        makeWindow<TProgressionWindow>(&env.owner, TChartParm{&natal, &target}),
        makeWindow<TMoonReturnWindow>(&env.owner, TChartParm{&natal, &target}),
        makeWindow<TSunReturnWindow>(&env.owner, TChartParm{&natal, &target}, 30)};
    const QString starts[] = {QStringLiteral("<table border=\"1\">"), QStringLiteral("<table><br>\n"),
                              QStringLiteral("<table><br>\n")};
    for (size_t k = 0; k < windows.size(); ++k) {
        TDerivedChartWindow* w = windows[k];
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_FALSE(w->ASPECTS.empty()) << w->CONTENT.TEXT.toStdString();
        QString rows;
        int32_t plus = 0, minus = 0;
        for (const tAspectrec& r : w->ASPECTS) {
            const int32_t worth = static_cast<int32_t>(std::nearbyint(r.WORTH));
            (r.WORTH > 0.0 ? plus : minus) += worth;
            rows += QStringLiteral("<tr><td>P%1</td><td>%2</td><td>P%3</td><td>%4</td><td>%5</td></tr>\n")
                        .arg(r.PLANET1)
                        .arg(LText->GetAspectName(r.SORT))
                        .arg(r.PLANET2)
                        .arg(DegreeStr(decimalToDegMin(r.ORB)))
                        .arg(worth, 4);
        }
        const QString heading = QStringLiteral("<tr><th>*301</th><th>*298</th><th>*301</th><th>*95</th><th>*302</th></tr>\n");
        const QString sums = QStringLiteral("<tr><td colspan=\"2\">*960</td><td>%1</td><td>%2</td><td>%3</td></tr>\n")
                                 .arg(plus, 7)
                                 .arg(minus, 7)
                                 .arg(plus + minus, 7);
        EXPECT_EQ(w->CONTENT.TEXT, starts[k] + heading + rows + sums + QStringLiteral("</table><br><br>\n"));
    }
    env.owner.destroyOwnedWindows();
    PlanetSource::install(previous);
}

// Chart 3 > Compare 2 charts of each derived window: the comparison of the
// derived chart with the natal chart, owned by the window; chart types 1
// and 2 decide the solar or lunar kind whatever the source chart had.
TEST(DerivedWindows, ComparisonsWithTheNatalChart)
{
    struct Row {
        const char* name;
        TDerivedChartWindow* (*open)(WindowEnv&, tChart&, tChart&);
        const char* caption;
        ChartType type;
    };
    const Row rows[] = {
        {"progression",
         [](WindowEnv& e, tChart& n, tChart& t) -> TDerivedChartWindow* {
             return makeWindow<TProgressionWindow>(&e.owner, TChartParm{&n, &t});
         },
         "*81: Doe Jane", ChartType::Progression},
        {"solar return",
         [](WindowEnv& e, tChart& n, tChart& t) -> TDerivedChartWindow* {
             return makeWindow<TSunReturnWindow>(&e.owner, TChartParm{&n, &t}, 30);
         },
         "*84: *80: Doe Jane", ChartType::SolarReturn},
        {"lunar return",
         [](WindowEnv& e, tChart& n, tChart& t) -> TDerivedChartWindow* {
             return makeWindow<TMoonReturnWindow>(&e.owner, TChartParm{&n, &t});
         },
         "*96: *80: Doe Jane", ChartType::LunarReturn},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProgramData program;
        WindowEnv env;
        env.options.display[dtCompareDay] = {"name"};
        tChart natal, target;
        fillStoredChart(natal, ChartType::Progression);
        natal.NAME = QStringLiteral("*80: Doe");  // a natal chart of any type and name
        fillStoredChart(target, ChartType::SolarReturn);
        target.DT = TDT{2020, 3, 15, 0, 0};
        TDerivedChartWindow* w = row.open(env, natal, target);
        activate(w);
        EXPECT_EQ(w->findChild<QMenu*>(QStringLiteral("Chart31"))->title(),
                  QStringLiteral("*%1").arg(w->CHART->CHARTTYPE == ChartType::Progression ? 80
                                            : w->CHART->CHARTTYPE == ChartType::SolarReturn ? 83 : 82));
        EXPECT_FALSE(w->item("SecondChart3")->isVisible());
        EXPECT_EQ(w->CHART->CHARTTYPE, row.type);
        press(*w, "Compare2charts");
        EXPECT_TRUE(env.messages.shown.isEmpty()) << env.messages.shown.value(0).text.toStdString();
        auto* c = onlyOwned<TDerivedCompareWindow>(*w);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->windowTitle().toStdString(), std::string(row.caption));
        EXPECT_EQ(c->HelpContext(), 512);
        EXPECT_EQ(c->CHART->CHARTTYPE, row.type);
        EXPECT_EQ(c->CHART2->DT, natal.DT);
        EXPECT_EQ(c->CP.CHART, c->CHART);
        EXPECT_EQ(c->CP.CHART2, c->CHART2);
        EXPECT_EQ(bool(qobject_cast<TProgCompareWindow*>(c)), row.type == ChartType::Progression);
        activate(c);
        EXPECT_FALSE(c->item("Chart31")->isVisible());
    }
}

// The comparison of a derived chart with the natal one heads each chart's
// columns by what the chart is, as the mid-points page of a progression
// names its two lines: both charts carry the person's name.
TEST(DerivedWindows, DerivedPairsAreHeadedByWhatEachChartIs)
{
    struct Row {
        const char* name;
        TDerivedChartWindow* (*open)(WindowEnv&, tChart&, tChart&);
        std::function<QString(const tChart& shown)> derived;  // heading of the derived chart
    };
    auto date = [](const TDT& dt) { return Formats::current().locale.toString(toQDate(dt), QStringLiteral("d MMM yyyy")); };
    const Row rows[] = {
        {"progression",
         [](WindowEnv& e, tChart& n, tChart& t) -> TDerivedChartWindow* {
             return makeWindow<TProgressionWindow>(&e.owner, TChartParm{&n, &t});
         },
         [](const tChart&) { return QStringLiteral("Progressed to 15 Mar 2020"); }},
        {"solar return",
         [](WindowEnv& e, tChart& n, tChart& t) -> TDerivedChartWindow* {
             return makeWindow<TSunReturnWindow>(&e.owner, TChartParm{&n, &t}, 30);
         },
         [&date](const tChart& c) { return QStringLiteral("*83 ") + date(c.DT); }},
        {"lunar return",
         [](WindowEnv& e, tChart& n, tChart& t) -> TDerivedChartWindow* {
             return makeWindow<TMoonReturnWindow>(&e.owner, TChartParm{&n, &t});
         },
         [&date](const tChart& c) { return QStringLiteral("*82 ") + date(c.DT); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProgramData program;
        WindowEnv env;
        env.texts.given[997] = QStringLiteral("Progressed to %1");
        env.options.display[dtCompareDay] = {"aspects"};
        env.options.display[dtMidpoints] = {"header"};
        tChart natal, target;
        fillStoredChart(natal);
        fillStoredChart(target);
        target.DT = TDT{2020, 3, 15, 0, 0};
        TDerivedChartWindow* w = row.open(env, natal, target);
        press(*w, "Compare2charts");
        auto* c = onlyOwned<TDerivedCompareWindow>(*w);
        ASSERT_NE(c, nullptr);
        const QString derived = row.derived(*c->CHART);
        EXPECT_TRUE(c->CONTENT.TEXT.startsWith(QStringLiteral("<table><tr><th colspan=2>") + derived
                                               + QStringLiteral("</th><th colspan=2>*298</th><th colspan=2>*299</th>")))
            << c->CONTENT.TEXT.left(200).toStdString();
        press(*w, "MidPointsItem");
        ASSERT_EQ(w->ownedWindows().size(), 2);
        auto* m = qobject_cast<TMidpointsWindow*>(w->ownedWindows().last());
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->CONTENT.TEXT.startsWith(QStringLiteral("*85: ") + derived + QStringLiteral(" <-> *299<br>\n")
                                               + derived + QStringLiteral(": ")))
            << m->CONTENT.TEXT.toStdString();
        EXPECT_TRUE(m->CONTENT.TEXT.contains(QStringLiteral("<br>\n*299: ")));
    }
}

// The midpoints window of a synastry: the composite of the two charts,
// named after the second, type 4, not recomputed; its header names both
// charts with their moments and places; nothing of it is retrograde; its
// aspect section finds no aspects and writes the heading and a row of zero
// sums.
TEST(DerivedWindows, MidpointsWindowShowsTheComposite)
{
    ProgramData program;
    WindowEnv env;
    env.options.display[dtCompare2] = {"name"};
    env.options.display[dtMidpoints] = {"name", "header", "aspects"};
    tChart first, second;
    fillStoredChart(first);
    fillStoredChart(second);
    second.NAME = QStringLiteral("Roe");
    second.FIRSTNAME = QStringLiteral("Rick");
    second.DT = TDT{2001, 6, 30, 8, 15};
    second.INDEX = 9;
    auto* synastry = makeWindow<TCompare2Window>(&env.owner, TChartParm{&first, &second});
    press(*synastry, "MidPointsItem");
    auto* m = onlyOwned<TMidpointsWindow>(*synastry);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("*85: Roe Rick"));
    EXPECT_EQ(m->HelpContext(), 509);
    EXPECT_EQ(m->CHART->CHARTTYPE, ChartType::Composite);
    EXPECT_EQ(m->CHART->INDEX, -1);  // never the second person's row
    EXPECT_EQ(m->CHART->DT, second.DT);
    for (const int32_t n : {1, 2, 10, 13, 14}) {
        const double a = synastry->CHART->GetPlanetLG(n), b = synastry->CHART2->GetPlanetLG(n);
        EXPECT_NEAR(m->CHART->GetPlanetLG(n), MidpointLongitude(a, b), 1e-9) << n;
    }
    for (const auto& item : m->CHART->LIST)
        EXPECT_FALSE(item->RETRO) << item->NUM;
    EXPECT_EQ(m->CONTENT.TEXT.toStdString(),
              "Roe Rick <-> Doe Jane<br><br>\n"
              "*85: Roe Rick <-> Doe Jane<br>\n"
              "Roe Rick: Saturday 30 June 2001 08:15 Paris Country33<br>\n"
              "Doe Jane: Thursday 15 March 1990 14:05 Paris Country33<br>\n<br>\n"
              "<table><tr><th colspan=2>Roe</th><th colspan=2>*298</th><th colspan=2>03/15/1990</th><th>*95</th>"
              "<th>*302</th></tr>"
              "<tr><th colspan=5 align=left>*960</th><th align=right>      0</th><th align=right>      0</th>"
              "<th align=right>      0</th></tr>\n</table><br><br>\n");
    activate(m);
    EXPECT_FALSE(m->item("Chart31")->isVisible());
    EXPECT_FALSE(m->item("Compare2charts")->isVisible());
    EXPECT_TRUE(m->item("DaisyWheel31")->isVisible());
}

// A derived chart saved from a natal window opened on it is a new row; the
// person's row stays as it was.
TEST(DerivedWindows, SavingADerivedChartAppendsARow)
{
    ProgramData program;
    WindowEnv env;
    env.store.rows[7] = QStringLiteral("Doe");
    tChart natal, target;
    fillStoredChart(natal);
    fillStoredChart(target);
    target.DT = TDT{2020, 3, 15, 0, 0};
    std::vector<TTwoChartWindow*> derived = {
        makeWindow<TProgressionWindow>(&env.owner, TChartParm{&natal, &target}),
        makeWindow<TSunReturnWindow>(&env.owner, TChartParm{&natal, &target}, 30)};
    derived.push_back(makeWindow<TMidpointsWindow>(&env.owner, TChartParm{&natal, &target}));
    for (TTwoChartWindow* w : derived) {
        SCOPED_TRACE(w->metaObject()->className());
        env.store.rows = {{7, QStringLiteral("Doe")}};
        TNatalWindow* n = CreateNatalWindow(env.owner, TChartParm{w->CHART, nullptr}, true);
        press(*n, "FileSaveItem");
        // No question whether to overwrite a saved chart: only the report.
        ASSERT_EQ(env.messages.shown.size(), 1);
        EXPECT_TRUE(env.messages.shown[0].text.startsWith(QStringLiteral("Chart saved")));
        env.messages.shown.clear();
        EXPECT_EQ(env.store.rows.size(), 2u);
        EXPECT_EQ(env.store.rows[7], QStringLiteral("Doe"));
        EXPECT_NE(n->CHART->INDEX, 7);
    }
}

}  // namespace
}  // namespace selvanta::test
