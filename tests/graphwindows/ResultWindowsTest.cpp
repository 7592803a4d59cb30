// The value, previsions, moon-phase and aspect-table windows, opened from a
// natal window's menus as a person does.
#include "GraphWindowFixture.h"

#include "calc/Calc2.h"
#include "chartgraphics/ChartTexts.h"
#include "chartgraphics/MoonGrid.h"
#include "chartgraphics/ResultPages.h"
#include "dialogs/DateTimeDlg.h"
#include "graphics/Drawing.h"
#include "graphwindows/GraphSurface.h"
#include "graphwindows/ResultWindows.h"
#include "graphwindows/WheelAsp.h"
#include "model/DateFunctions.h"
#include "interpretation/Values.h"
#include "model/Parms.h"
#include "../dialogs/EntryDialogs.h"
#include "windows/PrevisionsWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <typeinfo>

namespace selvanta::test {

namespace {

// Answers the date and time dialog.
void answerDate(GraphWindowEnv& env, const QString& date, const QString& time, bool ok = true)
{
    env.program.dialogs.onExec = dateTimeAnswer(date, time, ok);
}

template <class W>
W* onlyOwned(TBaseForm& w)
{
    EXPECT_EQ(w.ownedWindows().size(), 1);
    return w.ownedWindows().isEmpty() ? nullptr : dynamic_cast<W*>(w.ownedWindows().first());
}

bool hiddenWidget(QWidget& w, const char* name)
{
    auto* child = w.findChild<QWidget*>(QLatin1String(name));
    return child && child->isHidden();
}

}  // namespace

// Each command opens its kind owned by the window it came from: the zoom
// factor, caption, help context and trimming of the kind; no Chart, Chart 2
// or Graphics menu, no separator before Quit, no Preferences.
TEST(ResultWindows, CommandsOpenTheirKind)
{
    struct Row {
        const char* item;
        const std::type_info& kind;
        double zoom;       // times the options' 1.5
        int titleText;     // 0: none
        bool titleName;    // ": Doe" follows
        int help;
        bool graphicBarItem;
        bool sideMenu;
    };
    const Row rows[] = {
        {"Valuespie", typeid(TValuePieWindow), 0.8, 90, true, 310, false, true},
        {"Valuesbars", typeid(TValueBarWindow), 0.75, 90, true, 310, false, true},
        {"PrevisionsGraphItem", typeid(TPrevGraphWindow), 1, 77, true, 303, false, false},
        {"Mooncycle1", typeid(TMoonGraphWindow), 1, 100, false, 309, false, true},
        {"Aspectgrid1", typeid(TAspectTableWindow), 1, 74, true, 521, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        GraphWindowEnv env;
        MainOptions->ZOOM = 1.5;
        MainOptions->SIDEMENU = true;
        answerDate(env, QStringLiteral("01/02/2020"), QStringLiteral("12:00 pm"));
        const auto chart = env.chart();
        TNatalWindow* natal = env.openNatal(*chart);
        natal->item(row.item)->trigger();
        EXPECT_TRUE(env.program.messages.shown.isEmpty());
        auto* w = onlyOwned<TGraphicWindow>(*natal);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(typeid(*w), row.kind);
        EXPECT_TRUE(w->isVisible());
        EXPECT_DOUBLE_EQ(w->ZOOM, 1.5 * row.zoom);
        EXPECT_EQ(w->windowTitle(), LText->GetString(row.titleText) + (row.titleName ? QStringLiteral(": Doe") : QString()));
        EXPECT_EQ(w->HelpContext(), row.help);
        EXPECT_FALSE(w->ISO);
        ASSERT_NE(w->GRAPHPROC, nullptr);
        EXPECT_EQ(w->GRAPHPROC->ELEMENTS.size(), 1u);
        activate(w);
        for (const char* hidden : {"Chart1", "Chart21", "Graphics1", "N1"})
            EXPECT_FALSE(w->item(hidden)->isVisible()) << hidden;
        EXPECT_FALSE(w->ContextMenu()->findChild<QAction*>(QStringLiteral("Preferences"))->isVisible());
        EXPECT_EQ(w->item("Graphicbar1")->isVisible(), row.graphicBarItem);
        EXPECT_EQ(!hiddenWidget(*w, "SideMenu"), row.sideMenu);
        EXPECT_FALSE(w->findChild<QToolButton*>(QStringLiteral("SaveBtn"))->isEnabled());
        for (const char* button : {"ListBtn", "AspectsBtn", "AnalysisBtn", "GraphicBtn", "LinegraphBtn"})
            EXPECT_TRUE(hiddenWidget(*w, button)) << button;
        if (row.kind == typeid(TAspectTableWindow)) {
            for (const char* b : {"APlusSB", "AMinusSB", "SpeedButton11", "SpeedButton12", "HousesSB"})
                EXPECT_TRUE(hiddenWidget(*w, b)) << b;
            for (const char* b : {"SpeedButton1", "SpeedButton10", "AscSB", "MidHSB", "AAPlusSB", "AAMinusSB", "OrbSE",
                                  "ZoomSE"})
                EXPECT_FALSE(hiddenWidget(*w, b)) << b;
        }
        w->ZOOM /= 1.5;  // the picture at the options' usual zoom
        w->resize(1100, 700);
        saveShot(*w, QStringLiteral("%1").arg(row.item));
    }
}

// The value commands sum the chart's life areas in the values section of
// the module its chart type calls for; the window keeps copies of the sums.
TEST(ResultWindows, ValuesFromTheChartTypesModule)
{
    for (const ChartType type : {ChartType::Natal, ChartType::SolarReturn}) {
        SCOPED_TRACE(chartTypeCode(type));
        GraphWindowEnv env;
        auto chart = env.chart();
        chart->CHARTTYPE = type;
        TNatalWindow* natal = env.openNatal(*chart);
        natal->item("Valuesbars")->trigger();
        auto* w = onlyOwned<TValueBarWindow>(*natal);
        ASSERT_NE(w, nullptr);
        auto* page = dynamic_cast<tValueBar*>(w->GRAPHPROC.get());
        ASSERT_NE(page, nullptr);
        tValueRec plus, minus;
        tValues(natal->CHART, Interpretation->Section(ValuesModule(type)), Interpretation->Values(),
                Interpretation->Aspects())
            .Totals(plus, minus);
        EXPECT_EQ(page->PLUS, plus);
        EXPECT_EQ(page->MINUS, minus);
    }
}

// The base curve: twenty daily moments from now, each the day comparison's
// sums. The window keeps its own copy, so the command's series may go.
TEST(ResultWindows, BaseCurveIsTwentyDaysFromNow)
{
    GraphWindowEnv env;
    const auto chart = env.chart();
    TNatalWindow* natal = env.openNatal(*chart);
    natal->item("PrevisionsGraphItem")->trigger();
    auto* w = onlyOwned<TPrevGraphWindow>(*natal);
    ASSERT_NE(w, nullptr);
    const tPrevCollection& series = w->Series();
    ASSERT_EQ(series.size(), 20u);
    TDT expected = NowTDT();
    for (const tPrevisionRec& r : series) {
        EXPECT_EQ(r.DT, expected);
        EXPECT_DOUBLE_EQ(r.SUM, r.POS + r.NEG);
        expected.addDays(1);
    }
    EXPECT_EQ(natal->CHART2->DT, expected);  // the day after the last point
    w->SetPaint();
}

// The previsions window's curve shows its series and keeps it when the
// previsions window's own list changes.
TEST(ResultWindows, PrevisionsWindowOpensItsCurve)
{
    GraphWindowEnv env;
    const auto chart = env.chart();
    tParms parms;
    parms.STEP = 24;
    parms.NUM = 5;
    auto* previsions = makeWindow<TPrevisionsWindow>(&env.owner, TChartParm{chart.get(), nullptr}, parms);
    activate(previsions);
    previsions->item("PrevisionsGraphItem")->trigger();
    EXPECT_TRUE(env.program.messages.shown.isEmpty());
    auto* w = onlyOwned<TPrevGraphWindow>(*previsions);
    ASSERT_NE(w, nullptr);
    const tPrevCollection shown = previsions->PREV;
    previsions->PREV.clear();
    ASSERT_EQ(w->Series().size(), 5u);
    for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(w->Series()[k].DT, shown[k].DT);
    w->SetPaint();
    saveShot(*w, QStringLiteral("previsions-curve-5"));
}

// Moon cycle: the date dialog dates the second chart, the phases run from
// it; Cancel opens nothing. A window opened without a second chart takes
// the phases of the first chart's moment.
TEST(ResultWindows, MoonPhasesFromTheChosenMomentOrTheChart)
{
    {
        GraphWindowEnv env;
        answerDate(env, QStringLiteral("01/02/2020"), QStringLiteral("12:00 pm"), false);
        const auto chart = env.chart();
        TNatalWindow* natal = env.openNatal(*chart);
        natal->item("Mooncycle1")->trigger();
        EXPECT_TRUE(natal->ownedWindows().isEmpty());
    }
    {
        GraphWindowEnv env;
        answerDate(env, QStringLiteral("01/02/2020"), QStringLiteral("12:00 pm"));
        const auto chart = env.chart();
        TNatalWindow* natal = env.openNatal(*chart);
        natal->item("Mooncycle1")->trigger();
        auto* w = onlyOwned<TMoonGraphWindow>(*natal);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->CHART2->DT, (TDT{2020, 1, 2, 12, 0}));
        EXPECT_LE(w->MP.TIME[0], w->CHART2->TIME);
        EXPECT_GE(w->MP.TIME[8], w->CHART2->TIME);
    }
    {
        GraphWindowEnv env;
        const auto chart = env.chart();
        auto* w = makeWindow<TMoonGraphWindow>(&env.owner, TChartParm{chart.get(), nullptr});
        ASSERT_NE(w->CHART2, nullptr);
        EXPECT_NE(w->CHART2, w->CHART);
        EXPECT_EQ(w->CHART2->DT, w->CHART->DT);
        TMoonPhase expected;
        Compute.MoonPhase(*w->CHART, expected);
        EXPECT_EQ(w->MP.TIME, expected.TIME);
        auto* page = dynamic_cast<tMoonGraph*>(w->GRAPHPROC.get());
        ASSERT_NE(page, nullptr);
        auto* grid = dynamic_cast<tMoonGrid*>(page->ELEMENTS.at(0).get());
        ASSERT_NE(grid, nullptr);
        EXPECT_GE(grid->MarkX(), -4000);
        EXPECT_LE(grid->MarkX(), 4000);
    }
}

// The four plain windows stretch the page to their drawing area; the aspect
// table too (its proportions are not kept either).
TEST(ResultWindows, ResizingStretchesThePage)
{
    GraphWindowEnv env;
    const auto chart = env.chart();
    TNatalWindow* natal = env.openNatal(*chart);
    answerDate(env, QStringLiteral("01/02/2020"), QStringLiteral("12:00 pm"));
    for (const char* item : {"Valuespie", "Valuesbars", "PrevisionsGraphItem", "Mooncycle1"})
        natal->item(item)->trigger();
    ASSERT_EQ(natal->ownedWindows().size(), 4);
    for (TBaseForm* form : natal->ownedWindows()) {
        auto* w = dynamic_cast<TGraphicWindow*>(form);
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(typeid(*w).name());
        w->resize(1600, 500);
        QCoreApplication::processEvents();
        // The page takes the drawing area, what the bars and panels leave.
        const QSize area = w->Surface()->size();
        const Viewport vp = w->ScreenView();
        const double across = vp.XRatio * vp.XAspect / 100.0;
        const double down = vp.YRatio * vp.YAspect / 100.0;
        EXPECT_NEAR(across / down, double(area.width()) / area.height(), 0.05);
    }
}

// A click on the aspect table's page corner opens the wheel-aspects dialog
// on the chart; its Info + shows the natal texts of the chart's aspects.
TEST(ResultWindows, AspectTablePageOpensTheWheelAspects)
{
    GraphWindowEnv env;
    const auto chart = env.chart();
    TNatalWindow* natal = env.openNatal(*chart);
    natal->item("Aspectgrid1")->trigger();
    auto* w = onlyOwned<TAspectTableWindow>(*natal);
    ASSERT_NE(w, nullptr);
    w->SetPaint();
    const IntPoint at = w->GRAPHPROC->ABSPOS;
    QTest::mouseClick(w->Surface(), Qt::LeftButton, {}, QPoint(at.x, at.y));
    auto* dialog = w->findChild<TWheelAspects*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ELEMENT.lock(), w->GRAPHPROC);
    QString title;
    EXPECT_EQ(w->GRAPHPROC->ExInfoWindow(title), AspectsOnlyText(*w->CHART));

    // The side panel's Sun button takes the Sun off the grid, rebuilt at once.
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
    const auto& grid = *w->GRAPHPROC->ELEMENTS.at(0);
    ASSERT_FALSE(grid.ELEMENTS.empty());
    EXPECT_FALSE(grid.ELEMENTS.front()->VISIBLE);  // the Sun's glyph on the diagonal
    EXPECT_EQ(dialog->ELEMENT.lock(), w->GRAPHPROC);  // the page itself is not freed
}

// Printed, a value or previsions page is one page in colour whose name
// line and labels keep the screen's proportions.
TEST(ResultWindows, PrintKeepsTheTextsReadable)
{
    for (const char* item : {"Valuesbars", "PrevisionsGraphItem"}) {
        SCOPED_TRACE(item);
        GraphWindowEnv env;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("result.pdf"));
        {
            PdfPrinter pdf(file);
            const auto chart = env.chart();
            TNatalWindow* natal = env.openNatal(*chart);
            natal->item(item)->trigger();
            auto* w = onlyOwned<TGraphicWindow>(*natal);
            ASSERT_NE(w, nullptr);
            w->item("PrintWindowItem")->trigger();
            EXPECT_TRUE(env.program.messages.shown.isEmpty());
        }
        keepFile(file, QStringLiteral("print-%1.pdf").arg(item));
        EXPECT_EQ(pdfPage(file).pages, 1);
        EXPECT_TRUE(pdfHasColour(file));
        const QList<PdfWord> words = pdfWords(file);
        const auto name = std::find_if(words.begin(), words.end(), [](const PdfWord& p) { return p.text == QStringLiteral("Doe"); });
        ASSERT_NE(name, words.end());
        EXPECT_GT(name->height, 8.0);
        EXPECT_LT(name->height, 40.0);
        // A label: an area name, or the zero of the curve's scale.
        const QString label = item == std::string("Valuesbars") ? LText->GetString(339) : QStringLiteral("0");
        const auto found = std::find_if(words.begin(), words.end(), [&](const PdfWord& p) { return p.text == label; });
        ASSERT_NE(found, words.end());
        EXPECT_GT(found->height, 5.0);
        EXPECT_LT(found->height, name->height * 1.5);
    }
}

}  // namespace selvanta::test
