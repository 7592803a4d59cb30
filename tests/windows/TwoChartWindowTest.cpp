// The two-chart windows: the commands that open them, their menus, the
// Chart 3 commands, saving and closing.
#include "../dialogs/EntryDialogs.h"
#include "ProgramData.h"
#include "support/PdfText.h"
#include "WindowFixture.h"

#include "dialogs/DateTimeDlg.h"
#include "dialogs/HtmlPanel.h"
#include "windows/Compare2Window.h"
#include "windows/CompareDayWindow.h"
#include "windows/MidpointsWindow.h"
#include "windows/MoonReturnWindow.h"
#include "windows/ProgCompareWindow.h"
#include "windows/ProgressionWindow.h"
#include "windows/RevCompareWindow.h"
#include "windows/SunReturnWindow.h"
#include "windows/NatalWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace selvanta::test {
namespace {

// Jane Doe, stored as row 7.
void fillStoredChart(tChart& chart)
{
    WindowEnv::fillChart(chart);
    chart.INDEX = 7;
}

// Roe, born 2001-06-30 08:15.
void fillSecondChart(tChart& chart)
{
    WindowEnv::fillChart(chart);
    chart.NAME = QStringLiteral("Roe");
    chart.FIRSTNAME = QStringLiteral("Rick");
    chart.DT = TDT{2001, 6, 30, 8, 15};
    chart.INDEX = 9;
}

// Jane Doe's chart and Roe's.
struct TwoCharts {
    tChart first;
    tChart second;
    TwoCharts()
    {
        fillStoredChart(first);
        fillSecondChart(second);
    }
};

template <class W>
TTwoChartWindow* openKind(WindowEnv& env, TwoCharts& charts)
{
    return makeWindow<W>(&env.owner, TChartParm{&charts.first, &charts.second});
}

TTwoChartWindow* openSunReturn(WindowEnv& env, TwoCharts& charts)
{
    return makeWindow<TSunReturnWindow>(&env.owner, TChartParm{&charts.first, &charts.second}, 30);
}

// The comparison of a solar return: its second chart is the return chart.
TTwoChartWindow* openSolarCompare(WindowEnv& env, TwoCharts& charts)
{
    charts.second.CHARTTYPE = ChartType::SolarReturn;
    return makeWindow<TRevCompareWindow>(&env.owner, TChartParm{&charts.first, &charts.second});
}

// Chart 2 > Compare to day: the second chart becomes a day chart before the
// dialog shows; OK dates it and opens the comparison owned by the window,
// Cancel opens nothing and keeps the prepared chart.
TEST(TwoChartWindows, CompareToDayPreparesTheDayChartAndOpensTheComparison)
{
    struct Row {
        const char* name;
        const char* command;
        bool ok;
    };
    const Row rows[] = {
        {"menu item, OK", "CompareDayItem", true},
        {"side menu, OK", "SMCompday", true},
        {"Cancel", "CompareDayItem", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProgramData program;
        WindowEnv env;
        env.options.display[dtCompareDay] = {"name"};
        tChart chart;
        fillStoredChart(chart);
        TNatalWindow* w = CreateNatalWindow(env.owner, TChartParm{&chart, nullptr}, false);
        QString caption;
        env.dialogs.onExec = [&](QDialog& d) {
            if (!qobject_cast<TDateTimeDlg*>(&d))
                return 0;
            caption = d.windowTitle();
            EXPECT_NE(w->CHART2, nullptr);  // prepared before the dialog
            showActive(d);
            typeInto(d, "DateEd", QStringLiteral("12/24/2026"));
            typeInto(d, "TimeED", QStringLiteral("0930"));
            click(d, row.ok ? "OkBtn" : "CancelBtn");
            return d.result();
        };
        press(*w, row.command);
        EXPECT_TRUE(env.messages.shown.isEmpty()) << env.messages.shown.value(0).text.toStdString();
        EXPECT_EQ(env.dialogs.execs, 1);
        EXPECT_EQ(caption, QStringLiteral("*251"));
        ASSERT_NE(w->CHART2, nullptr);
        EXPECT_EQ(w->CP.CHART2, w->CHART2);
        EXPECT_EQ(w->CHART2->CHARTTYPE, ChartType::Day);
        EXPECT_EQ(w->CHART2->INDEX, -1);  // never the person's row
        EXPECT_EQ(w->CHART2->NAME, QStringLiteral("Doe"));
        EXPECT_EQ(env.owner.ownedWindows().size(), 1);
        if (!row.ok) {
            EXPECT_TRUE(w->ownedWindows().isEmpty());
            EXPECT_EQ(w->CHART2->DT, chart.DT);
            continue;
        }
        EXPECT_EQ(w->CHART2->DT, (TDT{2026, 12, 24, 9, 30}));
        ASSERT_EQ(w->ownedWindows().size(), 1);
        auto* day = qobject_cast<TCompareDayWindow*>(w->ownedWindows().first());
        ASSERT_NE(day, nullptr);
        EXPECT_TRUE(day->isVisible());
        EXPECT_EQ(day->CONTENT.TEXT, QStringLiteral("Doe Jane <-> 12/24/2026 09:30<br><br>\n"));
        EXPECT_NE(day->CHART2, w->CHART2);  // its own computed copy
        EXPECT_TRUE(day->CHART2->COMPUTED);
        EXPECT_EQ(day->CHART2->INDEX, -1);
    }
}

// The families of every two-chart kind, after the window's activation: the
// base menu set, then the kind's row; Chart 3's caption, the disabled tool
// buttons, caption, help context and the interpretation module.
TEST(TwoChartWindows, MenusCaptionsAndInterpretationOfEachKind)
{
    struct Row {
        const char* kind;
        TTwoChartWindow* (*open)(WindowEnv&, TwoCharts&);
        const char* chart3;     // nullptr: hidden
        std::vector<const char*> hidden;  // beyond the set every kind hides
        std::vector<const char*> shown;   // beyond the set every kind shows
        std::vector<const char*> disabled;
        const char* caption;
        int help;
        AnalysisModule module;
        const char* reading;  // of the conjunction of the chart's Sun and the second chart's Moon
        const char* named = "Doe";  // the chart the module text names
    };
    const std::vector<const char*> six = {"SaveBtn", "ListBtn", "AnalysisBtn", "AspectsBtn", "GraphicBtn",
                                          "LinegraphBtn"};
    // A progression or a return opens its period reading from Chart 3's
    // Analysis and the tool button.
    const std::vector<const char*> derivedHides = {"SecondChart3", "List3"};
    const std::vector<const char*> derivedShows = {"MidPointsItem", "Compare2charts", "SidebysideItem",
                                                   "Sidebyside2Item", "Analysis3"};
    const std::vector<const char*> five = {"SaveBtn", "ListBtn", "AspectsBtn", "GraphicBtn", "LinegraphBtn"};
    const std::vector<const char*> comparisonShows = {"MidPointsItem", "SecondChart3", "SidebysideItem",
                                                      "Sidebyside2Item"};
    // A derived chart (a copy of the second, Roe's) is interpreted on its own
    // aspects, not on the list.
    const Row rows[] = {
        {"day comparison", openKind<TCompareDayWindow>, "*76", {"Compare2charts", "Analysis3", "List3"},
         {"MidPointsItem", "SecondChart3", "SidebysideItem", "Sidebyside2Item"},
         {"SaveBtn", "ListBtn", "AspectsBtn", "GraphicBtn"}, "*76: Doe Jane", 502, AM_COMPAREDAY,
         "<p>Moon then Sun</p>"},
        {"synastry", openKind<TCompare2Window>, "*428", {"Compare2charts", "Analysis3", "List3"},
         {"MidPointsItem", "SecondChart3", "SidebysideItem", "Sidebyside2Item"}, six, "*78: Doe Roe", 504,
         AM_SYNASTRY, "<p>Sun then Moon</p>"},
        {"progression", openKind<TProgressionWindow>, "*80", derivedHides, derivedShows, five, "*80: Doe Jane", 508,
         AM_PROGRESSION, "", "Roe"},
        {"lunar return", openKind<TMoonReturnWindow>, "*82", derivedHides, derivedShows, five, "*82: Doe Jane", 506,
         AM_LUNARRETURN, "", "Roe"},
        {"solar return", openSunReturn, "*83", derivedHides, derivedShows, five, "*83: Doe Jane", 507,
         AM_SOLARRETURN, "", "Roe"},
        {"progression compared", openKind<TProgCompareWindow>, nullptr, {"Chart31", "Analysis3", "List3"},
         comparisonShows, six, "*81: Roe Rick", 512, AM_COMPAREPROG, "<p>Sun then Moon</p>", "Roe"},
        {"lunar return compared", openKind<TRevCompareWindow>, nullptr, {"Chart31", "Analysis3", "List3"},
         comparisonShows, six, "*96: Doe Jane", 512, AM_COMPAREMOONRET, "<p>Sun then Moon</p>", "Roe"},
        {"solar return compared", openSolarCompare, nullptr, {"Chart31", "Analysis3", "List3"}, comparisonShows,
         six, "*84: Doe Jane", 512, AM_COMPARESUNRET, "<p>Sun then Moon</p>", "Roe"},
        {"midpoints", openKind<TMidpointsWindow>, nullptr,
         {"Chart31", "Compare2charts", "SidebysideItem", "Sidebyside2Item", "Analysis3", "List3"},
         {"MidPointsItem", "SecondChart3"}, six, "*85: Roe Rick", 509, AM_MIDPOINTS, "", ""},
    };
    const char* const everyKindHides[] = {"Chart1",         "Chart21",    "DaisywheelM0", "DaisywheelM1",
                                          "DaisywheelM2",   "Aspectgrid1", "PrevisionsItem", "PrevisionsGraphItem",
                                          "Linegraph1",     "Valuespie",  "Valuesbars",   "Clock1",
                                          "Mooncycle1",     "Database1"};
    const char* const everyKindShows[] = {"Edit1", "Graphics1", "DaisyWheel31", "DaisyWheel32"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        ProgramData program;
        const int32_t section = Interpretation->Section(row.module);
        // The options give the other kinds' modules the natal or the
        // comparison section: the texts tell only these three apart.
        if (row.module <= AM_SYNASTRY) {
            for (const AnalysisModule m : {AM_NATAL, AM_COMPAREDAY, AM_SYNASTRY}) {
                if (m != row.module) {
                    ASSERT_NE(Interpretation->Section(m), section);
                }
            }
        }
        // The aspects heading, and the conjunction keyed both ways round:
        // the day comparison puts the day's object first.
        program.setTexts(section, {{3, 0, 0, 0, "<h1>Module text of [$N]</h1>"},
                                   {3, 1, 2, 1, "<p>Sun then Moon</p>"},
                                   {3, 2, 1, 1, "<p>Moon then Sun</p>"}});
        WindowEnv env;
        env.options.sideMenu = true;
        env.options.display[dtCompareDay] = {"analysis"};
        env.options.display[dtCompare2] = {"analysis"};
        env.options.display[dtProgression] = {"analysis"};
        env.options.display[dtReturn] = {"analysis"};
        env.options.display[dtMidpoints] = {"analysis"};
        TwoCharts charts;
        TTwoChartWindow* w = row.open(env, charts);
        activate(w);
        for (const char* name : everyKindHides)
            EXPECT_FALSE(w->item(name)->isVisible()) << name;
        for (const char* name : row.hidden)
            EXPECT_FALSE(w->item(name)->isVisible()) << name;
        for (const char* name : everyKindShows)
            EXPECT_TRUE(w->item(name)->isVisible()) << name;
        for (const char* name : row.shown)
            EXPECT_TRUE(w->item(name)->isVisible()) << name;
        EXPECT_EQ(w->item("Chart31")->isVisible(), row.chart3 != nullptr);
        if (row.chart3) {
            EXPECT_EQ(w->findChild<QMenu*>(QStringLiteral("Chart31"))->title(), QString::fromUtf8(row.chart3));
        }
        EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("SideMenu"))->isHidden());
        for (const char* name : six) {
            const bool disabled = std::find(row.disabled.begin(), row.disabled.end(), std::string_view(name))
                != row.disabled.end();
            auto* button = w->findChild<QToolButton*>(QLatin1String(name));
            EXPECT_TRUE(button->isVisibleTo(w)) << name;
            EXPECT_EQ(button->isEnabled(), !disabled) << name;
        }
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(row.caption));
        EXPECT_EQ(w->HelpContext(), row.help);
        w->ASPECTS = {{1, 2, 1, 1.0, 3.0}};
        w->CONTENT.Clear();
        w->Display();
        // A composite has no reading: the texts speak of a birth.
        if (row.module == AM_MIDPOINTS) {
            EXPECT_TRUE(w->CONTENT.TEXT.isEmpty()) << w->CONTENT.TEXT.toStdString();
            continue;
        }
        EXPECT_TRUE(w->CONTENT.TEXT.startsWith(QStringLiteral("<h1>Module text of %1</h1>").arg(row.named)))
            << w->CONTENT.TEXT.toStdString();
        EXPECT_TRUE(w->CONTENT.TEXT.contains(QString::fromUtf8(row.reading))) << w->CONTENT.TEXT.toStdString();
    }
}

// Chart 3 in a two-chart window opens further windows on the same pair,
// owned by the window; the wheels say they are missing.
TEST(TwoChartWindows, Chart3CommandsOpenWindowsOnThePair)
{
    struct Row {
        const char* name;
        TTwoChartWindow* (*open)(WindowEnv&, TwoCharts&);
        const char* item;
        const char* opened;  // class name, nullptr: "not available"
    };
    const Row rows[] = {
        {"second chart of a synastry", openKind<TCompare2Window>, "SecondChart3", "selvanta::TNatalWindow"},
        {"second chart of a day comparison", openKind<TCompareDayWindow>, "SecondChart3", "selvanta::TNatalWindow"},
        {"compare 2 charts of a day comparison", openKind<TCompareDayWindow>, "Compare2charts",
         "selvanta::TCompare2Window"},
        {"mid-points", openKind<TCompare2Window>, "MidPointsItem", "selvanta::TMidpointsWindow"},
        {"bi-wheel", openKind<TCompareDayWindow>, "DaisyWheel31", nullptr},
        {"bi-wheel 2", openKind<TCompare2Window>, "DaisyWheel32", nullptr},
        {"side by side", openKind<TCompare2Window>, "SidebysideItem", nullptr},
        {"side by side 2", openKind<TCompareDayWindow>, "Sidebyside2Item", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProgramData program;
        WindowEnv env;
        TwoCharts charts;
        TTwoChartWindow* w = row.open(env, charts);
        press(*w, row.item);
        EXPECT_EQ(env.owner.ownedWindows().size(), 1);
        if (!row.opened) {
            ASSERT_EQ(env.messages.shown.size(), 1);
            EXPECT_EQ(env.messages.shown[0].text, QStringLiteral("This command is not available yet."));
            EXPECT_TRUE(w->ownedWindows().isEmpty());
            continue;
        }
        EXPECT_TRUE(env.messages.shown.isEmpty()) << env.messages.shown.value(0).text.toStdString();
        ASSERT_EQ(w->ownedWindows().size(), 1);
        auto* opened = qobject_cast<TAstroBaseWindow*>(w->ownedWindows().first());
        ASSERT_NE(opened, nullptr);
        EXPECT_STREQ(opened->metaObject()->className(), row.opened);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_FALSE(opened->MODIFIED());
        EXPECT_NE(opened->CHART, w->CHART);
        if (qobject_cast<TMidpointsWindow*>(opened)) {
            EXPECT_EQ(opened->CHART->NAME, charts.second.NAME);  // the composite is named after the second chart
            EXPECT_EQ(opened->CHART->CHARTTYPE, ChartType::Composite);
            continue;
        }
        EXPECT_EQ(opened->CHART->NAME, QStringLiteral("Doe"));
        if (auto* synastry = qobject_cast<TCompare2Window*>(opened)) {
            EXPECT_EQ(synastry->CHART2->DT, charts.second.DT);
            EXPECT_EQ(synastry->windowTitle(), QStringLiteral("*78: Doe Roe"));
        } else {
            EXPECT_EQ(opened->CHART->CHARTTYPE, ChartType::Natal);
            EXPECT_TRUE(opened->close());  // not changed: nothing to ask
            EXPECT_TRUE(env.messages.shown.isEmpty());
        }
    }
}

// A two-chart window never asks on close and records nothing; every save
// appends a row, without a question or a message.
TEST(TwoChartWindows, ClosesWithoutAQuestionAndEverySaveAppends)
{
    for (TTwoChartWindow* (*open)(WindowEnv&, TwoCharts&) :
         {openKind<TCompareDayWindow>, openKind<TCompare2Window>}) {
        ProgramData program;
        WindowEnv env;
        TwoCharts charts;
        TTwoChartWindow* w = open(env, charts);
        SCOPED_TRACE(w->metaObject()->className());
        w->setMODIFIED(true);
        press(*w, "FileSaveItem");
        press(*w, "FileSaveItem");
        EXPECT_EQ(env.store.posts, 2);
        EXPECT_EQ(env.store.rows.size(), 2u);
        EXPECT_FALSE(w->MODIFIED());
        w->setMODIFIED(true);
        EXPECT_TRUE(w->close());
        EXPECT_TRUE(env.messages.shown.isEmpty());
        EXPECT_EQ(env.options.lastChart, -99);  // nothing recorded
    }
}

// A synastry on screen and printed: the name line keeps its arrow, and its
// words and the table's are about as tall as the printed header's.
TEST(TwoChartWindows, PrintedSynastryReadsLikeTheScreen)
{
    ProgramData program;
    WindowEnv env;
    env.options.header = true;
    env.options.footer = QStringLiteral("foot");
    env.options.display[dtCompare2] = {"name", "aspects"};
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("synastry.pdf"));
    QPrinter& printer = tHtmlPanel::currentPrinter();
    const QPrinter::OutputFormat format = printer.outputFormat();
    const QString fileName = printer.outputFileName();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    TwoCharts charts;
    TTwoChartWindow* w = openKind<TCompare2Window>(env, charts);
    EXPECT_TRUE(w->HtmlPanel()->toPlainText().startsWith(QStringLiteral("Doe Jane <-> Roe Rick")));
    press(*w, "PrintBtn");
    printer.setOutputFileName(fileName);
    printer.setOutputFormat(format);
    EXPECT_TRUE(env.messages.shown.isEmpty());

    const QList<PdfWord> words = pdfWords(pdf);
    ASSERT_GE(words.size(), 4);
    EXPECT_EQ(words[0].text, QStringLiteral("Jane"));  // the header
    // pdftotext writes its words as XML text.
    for (const char* text : {"&lt;-&gt;", "Rick", "*298", "*302"}) {
        const auto word = std::find_if(words.begin(), words.end(),
                                       [text](const PdfWord& p) { return p.text == QString::fromUtf8(text); });
        ASSERT_NE(word, words.end()) << text;
        EXPECT_EQ(word->page, 0) << text;
        const double ratio = word->height / words[0].height;
        EXPECT_GT(ratio, 0.6) << text << ": " << word->height << " pt, header " << words[0].height << " pt";
        EXPECT_LT(ratio, 1.8) << text << ": " << word->height << " pt, header " << words[0].height << " pt";
    }
}

}  // namespace
}  // namespace selvanta::test
