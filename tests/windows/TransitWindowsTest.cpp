/*
 * GoogleTest checks of the transits and previsions windows opened from a natal window. Each setup
 * fills a chart, opens its natal window and installs an onExec callback that fills the real
 * dialog's fields and clicks a button. It then triggers a menu item and picks the new window out
 * of the natal window's owned windows. Tests compare the window's search results, its generated
 * HTML page against expected strings, and the layout the panel gives that page. They also check
 * the child windows its commands open and what closes along with it. The callback must be
 * installed before the trigger, and a test may replace it for a later dialog.
 */
#include "ProgramData.h"
#include "WindowFixture.h"
#include "../dialogs/EntryDialogs.h"

#include "calc/AspectOptions.h"
#include "calc/Calc2.h"
#include "dialogs/HtmlPanel.h"
#include "dialogs/PrevisionsDlg.h"
#include "dialogs/TransChooseDlg.h"
#include "dialogs/TransitsDlg.h"
#include "interpretation/Analysis.h"
#include "model/ChartOptions.h"
#include "model/DateFunctions.h"
#include "support/ClickLink.h"
#include "windows/CompareDayWindow.h"
#include "windows/NatalWindow.h"
#include "windows/PrevisionsWindow.h"
#include "windows/TransAnalysisWindow.h"
#include "windows/TransitsWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QListWidget>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QToolButton>

#include <gtest/gtest.h>

namespace selvanta {
namespace {

using test::click;
using test::DataPlanets;
using test::field;
using test::ProgramData;
using test::showActive;
using test::typeInto;
using test::WindowEnv;

TNatalWindow* openNatal(WindowEnv& env, tChart& chart)
{
    // No second chart is given, so the natal window holds the one chart only.
    return CreateNatalWindow(env.owner, TChartParm{&chart, nullptr}, false);
}

// Keeps the owner's windows that dynamic_cast finds to be of kind W, in the order ownedWindows
// gives them, so an empty list means no window of that kind is open.
template <class W>
QList<W*> owned(WindowOwner& owner)
{
    QList<W*> out;
    for (TBaseForm* w : owner.ownedWindows())
        if (auto* k = dynamic_cast<W*>(w))
            out << k;
    return out;
}

// With SELVANTA_SHOTS naming a folder, a picture of the window or dialog
// for a person to look at (under a real X server).
void shot(QWidget& w, const char* name)
{
    // Returns at once when the variable is unset or empty, so ordinary runs save nothing.
    const QString dir = qEnvironmentVariable("SELVANTA_SHOTS");
    if (dir.isEmpty())
        return;
    // Activation comes first so the picture shows the menus of this window's kind; the 50 ms wait
    // lets pending painting finish before the grab.
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &activation);
    QTest::qWait(50);
    w.grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// The window comes to the front: its menus follow its kind.
void activate(QWidget& w)
{
    QEvent e(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &e);
}

QString rebuild(TAstroBaseWindow& w)
{
    // The content is cleared first so the returned text holds only what this Display call wrote,
    // which lets a test rebuild the page after changing the list or the display options.
    w.CONTENT.Clear();
    w.Display();
    return w.CONTENT.TEXT;
}

QString transitsAnalysis(const tChart& chart, const tTransitsCollection& trans)
{
    // Builds the expected interpretation text from the program's transits section and environment,
    // so tests compare against the program's own output rather than fixed wording.
    TProgramAnalysis& program = *Interpretation;
    return tAnalysis(chart, program.Section(AM_TRANSITS), program.Env()).Transits(trans);
}

void clickLine(QDialog& d, const char* list, int row)
{
    // Clicks the centre of the row's rectangle in the viewport, so the selection changes through
    // the list's own mouse handling, as it would for a user's click.
    auto* lb = field<QListWidget>(d, list);
    QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, lb->visualItemRect(lb->item(row)).center());
}

// Jane Doe's natal window, Chart 2 Transits: the Sun and Venus (object 4) over two months
// from 7 March 2026. The window holds one search, weighed, and shows it.
struct TransitsSetup {
    ProgramData program;
    WindowEnv env;
    DataPlanets planets;
    tChart chart;
    // Stays null when the trigger opens no transits window or more than one; every test asserts on
    // it first.
    TNatalWindow* natal = nullptr;
    TTransitsWindow* transits = nullptr;

    // months and every body (a year of transits) or the Sun and Venus;
    // texts of the program's own wording where the test needs them.
    explicit TransitsSetup(const QString& months = QStringLiteral("2"), bool everyBody = false,
                           std::map<int32_t, QString> texts = {})
    {
        // The given texts go into the environment before anything is opened.
        env.texts.given = std::move(texts);
        WindowEnv::fillChart(chart);
        // A row index other than -1, so tests can tell the person's chart apart from the moment
        // charts, which carry -1.
        chart.INDEX = 42;
        env.options.display[dtTransits] = {"name", "aspects", "list", "analysis"};
        natal = openNatal(env, chart);
        // Captured by copy, so months and everyBody are still valid when the dialog runs the
        // callback after the constructor's arguments are gone.
        env.dialogs.onExec = [=](QDialog& d) {
            showActive(d);
            EXPECT_TRUE(qobject_cast<TTransitsDlg*>(&d));
            EXPECT_EQ(field(d, "CityED")->text(), QStringLiteral("Paris"));
            auto* bodies = field<QListWidget>(d, "PlanetsLB");
            for (int row = 0; row < bodies->count(); ++row)
                if (row == 0 || (everyBody && !bodies->item(row)->isSelected()))
                    clickLine(d, "PlanetsLB", row);
            // The date is typed month first: March 7.
            typeInto(d, "DateEd", QStringLiteral("03/07/2026"));
            typeInto(d, "StepED", months);
            shot(d, "transits-dialog");
            click(d, "OkBtn");
            // The dialog's result is returned as exec's result, so the window opens only when the
            // dialog is accepted.
            return d.result();
        };
        natal->item("TransitsItem")->trigger();
        const auto opened = owned<TTransitsWindow>(*natal);
        if (opened.size() == 1)
            transits = opened[0];
    }
};

TEST(TransitsWindow, TheCommandSearchesOnceWeighsAndShowsTheSections)
{
    TransitsSetup s;
    ASSERT_NE(s.transits, nullptr);
    TTransitsWindow& w = *s.transits;
    activate(w);
    shot(w, "transits-window");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("*75: Doe Jane"));
    EXPECT_EQ(w.HelpContext(), 5011);
    EXPECT_EQ(w.PARMS.DT, (TDT{2026, 3, 7, 14, 5}));  // the chart's hour and minute kept
    EXPECT_EQ(w.PARMS.PERIOD, 2);
    ASSERT_GT(w.TRANS.Count(), 0);
    // A copy of the list is weighed again with the current orbs; equal worths show the window
    // weighed its own search with those same orbs.
    tTransitsCollection weighed = w.TRANS;
    Compute.TransitsWorth(weighed, AspectOrbs::of(AspectOptions::current()));
    const TDT first{2026, 3, 6, 0, 0}, last{2026, 5, 10, 0, 0};  // a day before, 2 x 32 days on
    for (int i = 0; i < w.TRANS.Count(); ++i) {
        const tTransitrec& t = w.TRANS[i];
        SCOPED_TRACE(i);
        // Only bodies 1 and 4 were chosen, so no other first body may appear.
        EXPECT_TRUE(t.PLANET1 == 1 || t.PLANET1 == 4);
        EXPECT_GE(t.DT, first);
        EXPECT_LE(t.DT, last);
        EXPECT_EQ(t.WORTH, weighed[i].WORTH);
    }
    const QString page = w.CONTENT.TEXT;
    // The page starts with the name and then the heading of the aspects table; the list table's
    // date and time headings follow, and the interpretation text comes last.
    EXPECT_TRUE(page.startsWith(QStringLiteral("Doe Jane<br><br>\n<table><tr><th colspan=2>*297</th>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<th>*265</th><th>*266</th>")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</TABLE><br><br>\n") + transitsAnalysis(*w.CHART, w.TRANS)));
    // The menus of the transits row.
    EXPECT_FALSE(w.item("MidPointsItem")->isVisible());
    EXPECT_FALSE(w.item("List3")->isVisible());
    EXPECT_TRUE(w.item("Transitslinegraph")->isVisible());
    EXPECT_EQ(w.item("Chart31")->text(), QStringLiteral("*75"));
    EXPECT_FALSE(w.findChild<QToolButton*>(QStringLiteral("SaveBtn"))->isEnabled());
    EXPECT_TRUE(w.findChild<QToolButton*>(QStringLiteral("AnalysisBtn"))->isEnabled());
}

// A year of every body: hundreds of transits, each table of the page holds
// at most 20 of them under the same heading row, and the window shows the
// whole page as a panel given it at once does.
TEST(TransitsWindow, AYearOfTransitsComesInTablesOfTwentyAndWhole)
{
    TransitsSetup s(QStringLiteral("12"), true, {{13, QStringLiteral("R")}});  // the retrograde mark
    ASSERT_NE(s.transits, nullptr);
    TTransitsWindow& w = *s.transits;
    // A year with every body makes well over 300 transits, enough for many tables.
    ASSERT_GT(w.TRANS.Count(), 300);
    const QString page = w.CONTENT.TEXT;
    // The aspects section ends at the first table closed by the double break, and the list section
    // follows it.
    const QString aspects = page.left(page.indexOf(QStringLiteral("</table><br><br>")));
    // Splitting at each boundary between two tables gives one string per table.
    const QStringList tables = aspects.split(QStringLiteral("</table>\n<table>"));
    const qsizetype headingAt = tables.front().indexOf(QStringLiteral("<tr><th"));
    // The heading row runs from its first th cell to its first closing tag; the 5 is the length of
    // "</tr>".
    const QString heading = tables.front().mid(headingAt, tables.front().indexOf(QStringLiteral("</tr>")) + 5 - headingAt);
    // The table count rounds up: 301 transits make (301 + 19) / 20 = 16 tables, the last one
    // holding a single transit.
    EXPECT_EQ(tables.size(), (w.TRANS.Count() + 19) / 20);
    int entries = 0;
    for (const QString& t : tables) {
        const int n = int(t.count(QStringLiteral("<tr><td class=\"glyph\">")));
        EXPECT_LE(n, 20);
        EXPECT_EQ(t.count(QStringLiteral("<td class=\"ttransitdata\"")), n);  // each with its dates row
        // Each under the same heading row: the viewer sizes a table's columns by its own cells.
        EXPECT_TRUE(t.contains(heading)) << t.left(300).toStdString();
        // Angle, orb, the retrograde mark and worth each under a heading of its own.
        EXPECT_EQ(t.count(QStringLiteral("<th")), 7);
        entries += n;
    }
    // The entries add up to the whole list, so no transit is lost or repeated across tables.
    EXPECT_EQ(entries, w.TRANS.Count());
    // The search goes body by body; the page goes day by day.
    for (int i = 1; i < w.TRANS.Count(); ++i)
        EXPECT_LE(w.TRANS[i - 1].DT, w.TRANS[i].DT) << i;

    // The window's panel is polled until its text matches a panel given the whole page at once;
    // qWaitFor gives up after its default timeout.
    tHtmlPanel& shown = *w.HtmlPanel();
    tHtmlPanel whole;
    whole.SetHtmlFromStr(page, QString(), s.env.options.font.name, s.env.options.font.size);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.toPlainText() == whole.toPlainText(); }));
    // The tables read as one: every column starts where it does in the first
    // table (a retrograde mark may widen its narrow column by a pixel).
    QTextDocument& doc = *shown.document();
    // Row 1 is the first entry row below the heading; the x of each cell's first block is where
    // that column starts.
    const auto columnStarts = [&doc](const QTextTable& t) {
        std::vector<double> x;
        for (int c = 0; c < t.columns(); ++c)
            x.push_back(doc.documentLayout()->blockBoundingRect(t.cellAt(1, c).firstCursorPosition().block()).x());
        return x;
    };
    std::vector<double> first;
    int shownTables = 0;
    for (QTextFrame* f : doc.rootFrame()->childFrames()) {
        const auto* t = qobject_cast<QTextTable*>(f);
        // The seven heading cells, three of them two columns wide, make 10 columns, which picks
        // out the aspects tables.
        if (!t || t->columns() != 10 || t->cellAt(1, 0).firstCursorPosition().block().text().isEmpty())
            continue;  // the list's tables and the dates rows
        const std::vector<double> x = columnStarts(*t);
        // The first aspects table shown sets the reference column positions.
        if (first.empty())
            first = x;
        for (size_t c = 0; c < x.size(); ++c)
            EXPECT_NEAR(x[c], first[c], 1.0) << "table " << shownTables << ", column " << c;
        ++shownTables;
    }
    // Each aspects table of the page must appear as one table in the panel.
    EXPECT_EQ(shownTables, tables.size());
}

TEST(TransitsWindow, CancelOrNoPlanetOpensNothing)
{
    // "no planet" is not a button name: in that case the callback turns off the one selected body
    // and accepts the dialog.
    for (const char* button : {"CancelBtn", "no planet"}) {
        SCOPED_TRACE(button);
        ProgramData program;
        WindowEnv env;
        tChart chart;
        WindowEnv::fillChart(chart);
        TNatalWindow* natal = openNatal(env, chart);
        env.dialogs.onExec = [button](QDialog& d) {
            showActive(d);
            if (std::string(button) == "no planet") {
                clickLine(d, "PlanetsLB", 3);  // Venus, the one selected, off
                click(d, "OkBtn");
            } else {
                click(d, button);
            }
            return d.result();
        };
        // The menu item runs the no-planet case and the side-menu button runs the cancel case, so
        // both routes are covered.
        if (std::string(button) == "no planet")
            natal->item("TransitsItem")->trigger();
        else  // the side menu's button
            natal->findChild<QAbstractButton*>(QStringLiteral("SMTransits"))->click();
        // One dialog, no window and no message: an empty choice of bodies ends quietly, just like
        // a cancel.
        EXPECT_EQ(env.dialogs.execs, 1);
        EXPECT_TRUE(natal->ownedWindows().isEmpty());
        EXPECT_TRUE(env.messages.shown.isEmpty());
    }
}

// Fills a transit record field by field; begin, exact and end become the three dates that the
// dates row prints.
tTransitrec transit(int32_t p1, int32_t sort, int32_t p2, double orb, double worth, bool retro, TDT begin, TDT exact,
                    TDT end)
{
    tTransitrec t;
    t.PLANET1 = p1;
    t.SORT = sort;
    t.PLANET2 = p2;
    t.ORB = orb;
    t.WORTH = worth;
    t.RETRO = retro;
    t.BEGINDT = begin;
    t.DT = exact;
    t.ENDDT = end;
    return t;
}

// Object 4 conjunct the Sun (the conjunction's second entry, 360) and Saturn
// opposite the Moon, retrograde.
tTransitsCollection twoTransits()
{
    tTransitsCollection trans;
    trans.Add(transit(4, 2, 1, 1.5, 2.5, false, {2026, 3, 5, 6, 0}, {2026, 3, 7, 0, 0}, {2026, 3, 9, 18, 30}));
    trans.Add(transit(7, 9, 2, 0.25, -3.5, true, {2026, 4, 1, 0, 0}, {2026, 4, 20, 12, 5}, {2026, 5, 2, 23, 59}));
    return trans;
}

TEST(TransitsWindow, GoldenAspectsTableWithItsDatesRowAndList)
{
    TransitsSetup s;
    ASSERT_NE(s.transits, nullptr);
    TTransitsWindow& w = *s.transits;
    w.TRANS = twoTransits();
    // The aspect glyphs come from the current options, so the expected text uses whatever
    // characters aspects 1 and 5 carry.
    const QString conj = MainOptions->GetAspect(1).FONTCHAR, opp = MainOptions->GetAspect(5).FONTCHAR;
    // Only the aspects section is shown, so the page is that table alone.
    s.env.options.display[dtTransits] = {"aspects"};
    // Orbs print as degrees and minutes (1.5 as 1.30, 0.25 as 0.15) and worths as whole numbers
    // (2.5 as 2, -3.5 as -4); each entry row is followed by its row of begin, exact and end dates
    // and times.
    const QString aspects =
        QStringLiteral(R"~(<table><tr><th colspan=2>*297</th><th colspan=2>*298</th><th colspan=2>*299</th><th>*996</th><th>*95</th><th>&nbsp;</th><th>*302</th></tr>)~")
        + R"~(<tr><td class="glyph">g4</td><td class="planetname" width=100>P4</td><td class="glyph" width=15>)~" + conj
        + R"~(</td><td class="aspectname" width=100>*141</td><td class="glyph">g1</td><td class="planetname" width=100>P1</td><td class="float" width=60>360</td><td class="float" width=60> 1.30</td><td class="retro" width=15>&nbsp;</td><td class="float" width=60>  2</td></tr>)~" "\n"
          R"~(<tr><td>&nbsp;</td><td class="transitdata">&nbsp;</td><td class="ttransitdata" colspan=2>03/05/2026<br>03/07/2026<br>03/09/2026</td><td class="transitdata" colspan=2>06:00 GMT<br>00:00 GMT = 0<br>18:30 GMT</td><td class="transitdata" colspan=4>&nbsp;</td></tr>)~" "\n"
          R"~(<tr><td class="glyph">g7</td><td class="planetname" width=100>P7</td><td class="glyph" width=15>)~" + opp
        + R"~(</td><td class="aspectname" width=100>*145</td><td class="glyph">g2</td><td class="planetname" width=100>P2</td><td class="float" width=60>-180</td><td class="float" width=60> 0.15</td><td class="retro" width=15>*13</td><td class="float" width=60> -4</td></tr>)~" "\n"
          R"~(<tr><td>&nbsp;</td><td class="transitdata">&nbsp;</td><td class="ttransitdata" colspan=2>04/01/2026<br>04/20/2026<br>05/02/2026</td><td class="transitdata" colspan=2>00:00 GMT<br>12:05 GMT = 0<br>23:59 GMT</td><td class="transitdata" colspan=4>&nbsp;</td></tr>)~" "\n"
          R"~(</table><br><br>)~" "\n";
    EXPECT_EQ(rebuild(w).toStdString(), aspects.toStdString());
    // The list section adds date and time columns for the exact moment and has no dates rows.
    s.env.options.display[dtTransits] = {"list"};
    const QString list =
        QStringLiteral(R"~(<table><tr><th colspan=2>*297</th><th colspan=2>*298</th><th colspan=2>*299</th><th>*265</th><th>*266</th><th>*996</th><th>*95</th><th>&nbsp;</th><th>*302</th></tr>)~")
        + R"~(<tr><td class="glyph">g4</td><td class="planetname" width=100>P4</td><td class="glyph" width=15>)~" + conj
        + R"~(</td><td class="aspectname" width=100>*141</td><td class="glyph">g1</td><td class="planetname" width=100>P1</td><td class="date" width=100>03/07/2026</td><td class="time" width=60>00:00</td><td class="float" width=60>360</td><td class="float" width=60> 1.30</td><td class="retro" width=15>&nbsp;</td><td class="float" width=60>  2</td></tr>)~" "\n"
          R"~(<tr><td class="glyph">g7</td><td class="planetname" width=100>P7</td><td class="glyph" width=15>)~" + opp
        + R"~(</td><td class="aspectname" width=100>*145</td><td class="glyph">g2</td><td class="planetname" width=100>P2</td><td class="date" width=100>04/20/2026</td><td class="time" width=60>12:05</td><td class="float" width=60>-180</td><td class="float" width=60> 0.15</td><td class="retro" width=15>*13</td><td class="float" width=60> -4</td></tr>)~" "\n"
          R"~(</TABLE><br><br>)~" "\n";
    EXPECT_EQ(rebuild(w).toStdString(), list.toStdString());
    // An empty list: the headings only.
    w.TRANS.Clear();
    // An empty list keeps the heading row and the table's closing, with nothing between them.
    EXPECT_EQ(rebuild(w), list.left(list.indexOf(QStringLiteral("<tr><td"))) + QStringLiteral("</TABLE><br><br>\n"));
}

// The Chart 3 commands on a chosen transit's moment.
TEST(TransitsWindow, MomentCommandsOpenTheChosenMomentOrNothing)
{
    struct Row {
        const char* name;
        const char* item;
        const char* button;  // in the choice dialog; "" for a double click on line 1
        const char* kind;    // the window opened, nullptr for none
        ChartType chartType;  // of the moment
    };
    // Compare uses a natal-type moment and Second Chart a transit-moment one; a cancel still
    // leaves a natal-type moment but opens nothing.
    const Row rows[] = {
        {"Compare 2 charts", "Compare2charts", "OkBtn", "selvanta::TCompareDayWindow", ChartType::Natal},
        {"Second Chart", "SecondChart3", "OkBtn", "selvanta::TNatalWindow", ChartType::TransitMoment},
        {"a double click", "SecondChart3", "", "selvanta::TNatalWindow", ChartType::TransitMoment},
        {"Cancel", "Compare2charts", "CancelBtn", nullptr, ChartType::Natal},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TransitsSetup s;
        ASSERT_NE(s.transits, nullptr);
        TTransitsWindow& w = *s.transits;
        ASSERT_GT(w.TRANS.Count(), 1);
        QStringList lines;
        // Replaces the setup's callback: the next dialog is the transit choice, and row 1 is
        // picked in every case.
        s.env.dialogs.onExec = [&](QDialog& d) {
            showActive(d);
            EXPECT_TRUE(qobject_cast<TTransChooseDlg*>(&d));
            auto* lb = field<QListWidget>(d, "ListBox1");
            lines << QString::number(lb->count());
            clickLine(d, "ListBox1", 1);
            shot(d, "transit-choice");
            // An empty button name selects the double click instead.
            if (*row.button)
                click(d, row.button);
            else
                QTest::mouseDClick(lb->viewport(), Qt::LeftButton, {}, lb->visualItemRect(lb->item(1)).center());
            return d.result();
        };
        w.item(row.item)->trigger();
        // The choice dialog opened once and listed one row per transit.
        EXPECT_EQ(lines, QStringList{QString::number(w.TRANS.Count())});
        EXPECT_TRUE(s.env.messages.shown.isEmpty());
        const QList<TBaseForm*> opened = w.ownedWindows();
        // The moment chart exists even after a cancel, so it is checked before the row's kind.
        ASSERT_NE(w.CHART2, nullptr);
        const tChart& moment = *w.CHART2;
        EXPECT_EQ(moment.INDEX, -1);  // never the person's row
        EXPECT_EQ(moment.CHARTTYPE, row.chartType);
        if (!row.kind) {
            EXPECT_TRUE(opened.isEmpty());
            continue;
        }
        ASSERT_EQ(opened.size(), 1);
        EXPECT_STREQ(opened[0]->metaObject()->className(), row.kind);
        EXPECT_EQ(moment.DT, w.TRANS[1].DT);
        EXPECT_EQ(moment.ADJUST, 0.0);  // the moments are universal time
        EXPECT_EQ(moment.LT, 48.51);
        if (auto* day = qobject_cast<TCompareDayWindow*>(opened[0])) {
            EXPECT_EQ(day->CHART->NAME, QStringLiteral("Doe"));
            EXPECT_EQ(day->CHART2->DT, w.TRANS[1].DT);
        } else {
            auto* natal = qobject_cast<TNatalWindow*>(opened[0]);
            EXPECT_EQ(natal->CHART->DT, w.TRANS[1].DT);
            EXPECT_EQ(natal->CHART->INDEX, -1);
            EXPECT_FALSE(natal->MODIFIED());
            EXPECT_EQ(w.CP.CHART, w.CHART);  // the window's own pair keeps its chart first
        }
    }
}

// Without the graphic windows installed, the transit line graph says so
// after its dialog and opens nothing.
TEST(TransitsWindow, AnUninstalledLineGraphSaysSoAndOpensNothing)
{
    TransitsSetup s;
    ASSERT_NE(s.transits, nullptr);
    for (const char* name : {"Transitslinegraph"}) {
        SCOPED_TRACE(name);
        s.env.messages.shown.clear();
        s.transits->item(name)->trigger();
        ASSERT_EQ(s.env.messages.shown.size(), 1);
        EXPECT_EQ(s.env.messages.shown[0].text, QStringLiteral("This command is not available yet."));
        EXPECT_TRUE(s.transits->ownedWindows().isEmpty());
        EXPECT_EQ(s.env.dialogs.execs, 1);  // the transits dialog only
    }
}

// The interpretation window reads the transits window's list: closing the
// transits window (or its owner) takes it first.
TEST(TransitsWindow, AnalysisShowsTheListAndClosesWithTheWindow)
{
    // Runs twice, closing either the transits window or its owner.
    for (const bool closeOwner : {false, true}) {
        SCOPED_TRACE(closeOwner ? "the natal window closes" : "the transits window closes");
        TransitsSetup s;
        ASSERT_NE(s.transits, nullptr);
        s.transits->findChild<QToolButton*>(QStringLiteral("AnalysisBtn"))->click();
        const auto analyses = owned<TTransAnalysisWindow>(*s.transits);
        ASSERT_EQ(analyses.size(), 1);
        QPointer<TTransAnalysisWindow> analysis = analyses[0];
        activate(*analysis);
        shot(*analysis, "transit-analysis");
        // The same address: the analysis window reads the transits window's list, not a copy of
        // it.
        EXPECT_EQ(&analysis->TRANS, &s.transits->TRANS);
        EXPECT_EQ(analysis->HelpContext(), 5012);
        EXPECT_EQ(analysis->CONTENT.TEXT, transitsAnalysis(*s.transits->CHART, s.transits->TRANS));
        EXPECT_FALSE(analysis->findChild<QToolButton*>(QStringLiteral("AnalysisBtn"))->isEnabled());
        // The list the analysis window reads must still be there when it goes
        // (a freed list shows under ASan).
        const tTransitsCollection* list = &analysis->TRANS;
        ASSERT_GT(list->Count(), 0);
        const int32_t firstBody = (*list)[0].PLANET1;
        int32_t bodyAtTheEnd = 0;
        // The list is read from the destroyed signal, so it must outlive the analysis window
        // whichever window is closed.
        QObject::connect(analysis, &QObject::destroyed, [&] { bodyAtTheEnd = (*list)[0].PLANET1; });
        QPointer<TTransitsWindow> transits = s.transits;
        (closeOwner ? static_cast<QWidget*>(s.natal) : transits.data())->close();
        // Deletion is deferred; flushing the posted deletions lets the guarded pointers show that
        // both windows are gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(transits.isNull());
        EXPECT_TRUE(analysis.isNull());
        EXPECT_EQ(bodyAtTheEnd, firstBody);
    }
}

// Jane Doe's natal window, Chart 2 Previsions: 7 March 2026 10:00, steps
// of 1 day 6 hours.
struct PrevisionsSetup {
    ProgramData program;
    WindowEnv env;
    DataPlanets planets;
    tChart chart;
    TNatalWindow* natal = nullptr;
    TPrevisionsWindow* previsions = nullptr;

    explicit PrevisionsSetup(const QString& step = QStringLiteral("1.06"), const QString& num = QStringLiteral("3"))
    {
        WindowEnv::fillChart(chart);
        chart.INDEX = 42;
        env.options.display[dtCompareDay] = {"name", "aspects"};
        natal = openNatal(env, chart);
        // Fills date, time, step and count, then accepts.
        env.dialogs.onExec = [=](QDialog& d) {
            showActive(d);
            EXPECT_TRUE(qobject_cast<TPrevisionsDlg*>(&d));
            typeInto(d, "DateEd", QStringLiteral("03/07/2026"));
            typeInto(d, "TimeED", QStringLiteral("1000"));
            typeInto(d, "StepED", step);
            typeInto(d, "NumED", num);
            shot(d, "previsions-dialog");
            click(d, "OkBtn");
            return d.result();
        };
        natal->item("PrevisionsItem")->trigger();
        const auto opened = owned<TPrevisionsWindow>(*natal);
        if (opened.size() == 1)
            previsions = opened[0];
    }
};

TEST(PrevisionsWindow, StepsFromTheStartAtTheChartsOwnPlaceAndZone)
{
    PrevisionsSetup s;
    ASSERT_NE(s.previsions, nullptr);
    TPrevisionsWindow& w = *s.previsions;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("*77: Doe Jane"));
    EXPECT_EQ(w.HelpContext(), 5031);
    ASSERT_EQ(w.PREV.size(), 3u);
    // A step of 1.06 adds 1 day 6 hours each time: 10:00 on 7 March, 16:00 on 8 March, then 22:00
    // on 9 March.
    EXPECT_EQ(w.PREV[0].DT, (TDT{2026, 3, 7, 10, 0}));
    EXPECT_EQ(w.PREV[1].DT, (TDT{2026, 3, 8, 16, 0}));
    EXPECT_EQ(w.PREV[2].DT, (TDT{2026, 3, 9, 22, 0}));
    // The dialog gave only a place name: the day chart is the chart's place.
    const tChart& day = *w.CHART2;
    EXPECT_EQ(day.ADJUST, -1.0);
    EXPECT_EQ(day.LT, 48.51);
    EXPECT_EQ(day.LG, -2.21);
    EXPECT_EQ(day.INDEX, -1);
    EXPECT_EQ(day.CHARTTYPE, ChartType::Day);
    for (const tPrevisionRec& r : w.PREV)
        EXPECT_DOUBLE_EQ(r.SUM, r.POS + r.NEG);
    activate(w);
    // After activation the menus follow the previsions kind.
    EXPECT_FALSE(w.item("Chart31")->isVisible());
    EXPECT_TRUE(w.item("PrevisionsGraphItem")->isVisible());
    w.item("PrevisionsGraphItem")->trigger();
    ASSERT_EQ(s.env.messages.shown.size(), 1);  // no graphic windows in this program
    EXPECT_EQ(s.env.messages.shown[0].text, QStringLiteral("This command is not available yet."));
}

TEST(PrevisionsWindow, GoldenTableAndALinkOpensThatMomentsDayComparison)
{
    PrevisionsSetup s;
    ASSERT_NE(s.previsions, nullptr);
    TPrevisionsWindow& w = *s.previsions;
    const tPrevisionRec computed = w.PREV[1];
    // A row pushed by hand with year 999 checks that the date pads to four digits while the link
    // key stays unpadded; its 12.5 prints as 12.
    w.PREV.push_back({12.5, 0.0, 12.5, TDT{999, 3, 7, 0, 0}});  // a year of three digits
    const char* expected =
        R"~(<TABLE><TR><TH>*265</th><th>*266</th><th>*303</th><th>*304</th><th>*305</TH></TR>)~";
    const QString page = rebuild(w);
    EXPECT_TRUE(page.startsWith(QLatin1String(expected)));
    EXPECT_TRUE(page.endsWith(QStringLiteral(
        R"~(<TR><TD class="date" width=100><a href="999-3-7-0-0">03/07/0999</a></td><td class="time" width=70>00:00</td><td class="integer" width=60>    12</td><td class="integer" width=60>     0</td><td class="integer" width=60>    12</TD></TR>)~"
        "\n</TABLE><br><br>\n")));
    EXPECT_TRUE(page.contains(QStringLiteral(R"~(<a href="2026-3-8-16-0">03/08/2026</a></td><td class="time" width=70>16:00</td>)~")));
    // The panel loads the page, and processing events makes its links available to clickLink.
    w.SetHtml();
    QCoreApplication::processEvents();
    shot(w, "previsions-window");
    struct Row {
        const char* href;
        TDT moment;
    };
    for (const Row& row : {Row{"2026-3-8-16-0", TDT{2026, 3, 8, 16, 0}}, Row{"999-3-7-0-0", TDT{999, 3, 7, 0, 0}}}) {
        SCOPED_TRACE(row.href);
        // The count is taken before each click, so each link must add exactly one window.
        const auto before = owned<TCompareDayWindow>(*s.natal).size();
        ASSERT_TRUE(test::clickLink(*w.HtmlPanel(), QString::fromLatin1(row.href)));
        EXPECT_TRUE(s.env.messages.shown.isEmpty());
        const auto days = owned<TCompareDayWindow>(*s.natal);  // owned by the previsions window's owner
        ASSERT_EQ(days.size(), before + 1);
        TCompareDayWindow& day = *days.last();
        shot(day, row.moment.YEAR == 2026 ? "previsions-link-compareday" : "previsions-link-year999");
        EXPECT_EQ(day.CHART2->DT, row.moment);
        EXPECT_EQ(day.CHART2->ADJUST, -1.0);
        EXPECT_EQ(day.CHART2->LT, 48.51);
        EXPECT_EQ(day.CHART2->INDEX, -1);
        EXPECT_EQ(day.CHART2->CHARTTYPE, ChartType::Day);
        if (row.moment.YEAR == 2026) {
            // The same sky as the table's row: the sums agree.
            double pos = 0, neg = 0;
            // Sums the day window's aspect worths by sign; agreement with the computed row means
            // the link rebuilt the same sky.
            for (const tAspectrec& a : day.ASPECTS)
                (a.WORTH > 0.0 ? pos : neg) += a.WORTH;
            EXPECT_DOUBLE_EQ(pos, computed.POS);
            EXPECT_DOUBLE_EQ(neg, computed.NEG);
        }
    }
    // The previsions window owns nothing itself, because the day windows went to the natal window.
    EXPECT_TRUE(w.ownedWindows().isEmpty());
}

// A moment within three days of start at which body of the day chart at
// the chart's place makes an aspect to the chart.
TDT momentWithAnAspectOf(const tChart& chart, int32_t body, TDT start)
{
    // The day chart copies the given chart, so only its moment changes.
    tChart day;
    day.Assign(chart);
    // Steps hour by hour over 72 hours; the increment moves start along with h.
    for (int h = 0; h < 72; ++h, start.addHours(1)) {
        day.DT = start;
        Compute.Calc_Chart(day);
        tAspectsCollection aspects;
        // Compares the chart with the recalculated day chart using the current orbs; the first
        // aspect whose second planet is body ends the search.
        Compute.CompareDay(chart, day, aspects, AspectOrbs::of(AspectOptions::current()), ChartOptions::current());
        for (const tAspectrec& a : aspects)
            if (a.PLANET2 == body)
                return start;
    }
    // With no aspect in the span, a failure is recorded and the moment 72 hours after start is
    // returned.
    ADD_FAILURE() << "no aspect of body " << body;
    return start;
}

// Long steps leave the fast bodies out of the aspects; their flags come back.
TEST(PrevisionsWindow, TheMoonAndMercuryLeaveTheAspectsOfLongSteps)
{
    struct Row {
        int32_t step;
        int32_t body;
        bool inAspects;
    };
    // The boundaries: step 168 keeps body 2 in the aspects and 169 drops it; 1440 keeps body 3 and
    // 1441 drops it.
    const Row rows[] = {{168, 2, true}, {169, 2, false}, {1440, 3, true}, {1441, 3, false}};
    ProgramData program;
    WindowEnv env;
    DataPlanets planets;
    tChart chart;
    WindowEnv::fillChart(chart);
    Compute.Calc_Chart(chart);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        tParms parms;
        // Each moment is one where the body does aspect the chart, so a missing aspect can come
        // only from the step.
        parms.DT = momentWithAnAspectOf(chart, row.body, TDT{2026, 3, 7, 10, 0});
        parms.STEP = row.step;
        parms.NUM = 1;  // the one moment: only the step differs
        // The chart is passed as both the first and the second chart.
        auto* w = makeWindow<TPrevisionsWindow>(&env.owner, TChartParm{&chart, &chart}, parms);
        bool seen = false;
        for (const tAspectrec& a : w->ASPECTS)
            seen = seen || a.PLANET2 == row.body;
        EXPECT_EQ(seen, row.inAspects);
        // Bodies 2 and 3 have their aspect flags set again on the window's second chart once the
        // calculation is done.
        EXPECT_TRUE(w->CHART2->GetPlanet(2)->FSHOWASPECT);
        EXPECT_TRUE(w->CHART2->GetPlanet(3)->FSHOWASPECT);
        w->close();
    }
}

TEST(PrevisionsWindow, LinkKeysSplitAtTheDash)
{
    // Link keys join year, month, day, hour and minute with dashes, without padding.
    EXPECT_EQ(TPrevisionsWindow::LinkKey(TDT{2026, 3, 7, 0, 0}), QStringLiteral("2026-3-7-0-0"));
    EXPECT_EQ(TPrevisionsWindow::ReadLinkKey(QStringLiteral("2026-12-31-23-59")), (TDT{2026, 12, 31, 23, 59}));
    EXPECT_EQ(TPrevisionsWindow::ReadLinkKey(QStringLiteral("12-1-2-3-4")), (TDT{12, 1, 2, 3, 4}));
    // Fewer or more than five parts, a part that is not a number, or an empty key each throw
    // ConvertError.
    for (const char* bad : {"2026-3-7-0", "2026-3-7-0-x", "", "2026-3-7-0-0-1"})
        EXPECT_THROW(TPrevisionsWindow::ReadLinkKey(QString::fromLatin1(bad)), ConvertError) << bad;
}

}  // namespace
}  // namespace selvanta
