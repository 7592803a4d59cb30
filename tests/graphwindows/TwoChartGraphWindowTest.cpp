// The bi-wheel and side-by-side windows as the two-chart text windows and
// the transits window open them: kinds, captions, help, colours, cusps,
// menus, popup, printing; and a pair without a second chart.
#include "GraphWindowFixture.h"
#include "../dialogs/EntryDialogs.h"

#include "dialogs/TransChooseDlg.h"
#include "dialogs/TransitsDlg.h"
#include "graphics/Drawing.h"
#include "graphwindows/TwoChartGraphWindows.h"
#include "model/Error.h"
#include "windows/Compare2Window.h"
#include "windows/CompareDayWindow.h"
#include "windows/ProgCompareWindow.h"
#include "windows/RevCompareWindow.h"
#include "windows/TransitsWindow.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <typeindex>

namespace selvanta::test {

namespace {

// Jane Doe and Rick Roe.
struct Pair {
    // The first chart is the fixture's chart as it stands. The second is a fresh copy renamed and
    // moved to another date, so the two charts differ by name and moment.
    std::unique_ptr<tChart> first;
    std::unique_ptr<tChart> second;
    explicit Pair(const GraphWindowEnv& env) : first(env.chart()), second(env.chart())
    {
        second->NAME = QStringLiteral("Roe");
        second->FIRSTNAME = QStringLiteral("Rick");
        second->DT = TDT{2001, 6, 30, 8, 15};
    }
    // Hands out raw pointers that the Pair keeps owning, so the Pair must outlive any window made
    // from it.
    TChartParm cp() const { return {first.get(), second.get()}; }
};

// Fits the Row table's opener signature, so a window class can stand in a row as a function
// pointer.
template <class W>
TTwoChartWindow* openKind(GraphWindowEnv& env, const Pair& pair)
{
    return makeWindow<W>(&env.owner, pair.cp());
}

// Changes the second chart through a const Pair: the unique_ptr is const but the chart it points
// to is not. The chart type is set before the window is made from the pair.
TTwoChartWindow* openReturnCompare(GraphWindowEnv& env, const Pair& pair)
{
    pair.second->CHARTTYPE = ChartType::SolarReturn;
    return makeWindow<TRevCompareWindow>(&env.owner, pair.cp());
}

// Sends the activation event synchronously, so handlers that react to activation run without the
// platform giving the window focus.
void activate(QWidget& w)
{
    QEvent e(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &e);
}

// Returns null when there are no owned windows, when there is more than one, or when the one is
// not a graphic window, so a stray extra window fails the caller's ASSERT.
TAstroGraphicWindow* onlyOwned(TBaseForm& w)
{
    const QList<TBaseForm*> owned = w.ownedWindows();
    return owned.size() == 1 ? dynamic_cast<TAstroGraphicWindow*>(owned[0]) : nullptr;
}

// The cusps but Ascendant and Midheaven.
bool hiddenCusp(int32_t n)
{
    // Hides 14 to 24 except 22. For example, 15 is hidden, 22 is kept, and 13 lies outside the
    // range, so it is never hidden.
    return n >= 14 && n <= 24 && n != 22;
}

}  // namespace

// Each two-chart window opens its bi-wheels and side-by-side windows, owned
// by it: kind, caption, help context, colour positions, cusps, page, popup,
// the graphic kinds' menus with the side menu hidden; the popup's chart
// items do nothing, its Copy copies the square page; closing the text
// window closes the graphic.
TEST(TwoChartGraphics, TextWindowCommandsOpenTheirKinds)
{
    // Each row gives the opener, the menu item to trigger, the expected window and page types, the
    // text id of the caption's prefix and the expected help context.
    struct Row {
        const char* name;
        TTwoChartWindow* (*open)(GraphWindowEnv&, const Pair&);
        const char* item;
        std::type_index kind;
        std::type_index page;
        int32_t caption;
        int32_t help;
    };
    using T = std::type_index;
    const Row rows[] = {
        {"day comparison", openKind<TCompareDayWindow>, "DaisyWheel31", T(typeid(tCompareDayGWindow)), T(typeid(tTwoGraph)), 76, 3015},
        {"day comparison 2", openKind<TCompareDayWindow>, "DaisyWheel32", T(typeid(tCompareDayGUSWindow)), T(typeid(tUSTwoGraph)), 76, 3016},
        {"synastry", openKind<TCompare2Window>, "DaisyWheel31", T(typeid(tCompare2GWindow)), T(typeid(tTwoGraph)), 78, 3015},
        {"synastry 2", openKind<TCompare2Window>, "DaisyWheel32", T(typeid(tCompare2GUSWindow)), T(typeid(tUSTwoGraph)), 78, 3016},
        {"progression comparison", openKind<TProgCompareWindow>, "DaisyWheel31", T(typeid(tCompareDayGWindow)), T(typeid(tTwoGraph)), 76, 3015},
        {"return comparison 2", openReturnCompare, "DaisyWheel32", T(typeid(tCompareDayGUSWindow)), T(typeid(tUSTwoGraph)), 76, 3016},
        {"synastry side by side", openKind<TCompare2Window>, "SidebysideItem", T(typeid(TSideBySideWindow)), T(typeid(tSideBySideGraph)), 102, 304},
        {"day comparison side by side 2", openKind<TCompareDayWindow>, "Sidebyside2Item", T(typeid(TUSSideBySideWindow)), T(typeid(tUSSideBySideGraph)), 102, 304},
    };
    // A fresh environment for each row keeps options, messages and owned windows from carrying
    // over between rows.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GraphWindowEnv env;
        // The side menu is switched on here so that the later hidden check shows the graphic
        // window hides it by itself.
        MainOptions->SIDEMENU = true;
        const Pair pair(env);
        TTwoChartWindow* text = row.open(env, pair);
        // Colour positions the graphic does not keep.
        text->CHART->CPOS = 1;
        // The two positions differ, so the swap checked on bi-wheels below is visible.
        text->CHART2->CPOS = 2;
        text->show();
        activate(*text);
        text->item(row.item)->trigger();
        // value(0) is used rather than [0] because the list is expected to be empty, and value
        // returns a default entry then.
        EXPECT_TRUE(env.program.messages.shown.isEmpty()) << env.program.messages.shown.value(0).text.toStdString();
        TAstroGraphicWindow* w = onlyOwned(*text);
        ASSERT_NE(w, nullptr);
        // Tracks the graphic window, so the test can see it deleted when the text window goes.
        QPointer<TAstroGraphicWindow> alive(w);
        EXPECT_EQ(std::type_index(typeid(*w)), row.kind);
        ASSERT_NE(w->GRAPHPROC, nullptr);
        EXPECT_EQ(std::type_index(typeid(*w->GRAPHPROC)), row.page);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), LText->GetString(row.caption) + QStringLiteral(": ") + text->CHART->NAME);
        EXPECT_EQ(w->HelpContext(), row.help);
        ASSERT_NE(w->CHART2, nullptr);
        EXPECT_NE(w->CHART, text->CHART);  // the window's own copies
        EXPECT_EQ(w->CHART->NAME, text->CHART->NAME);  // the text window's pair in its order
        EXPECT_EQ(w->CHART2->NAME, text->CHART2->NAME);
        // The colour-position and popup-action checks apply only to bi-wheels. Side-by-side
        // windows use their context menu instead.
        const bool biWheel = dynamic_cast<TBiWheelWindow*>(w) != nullptr;
        // Help context 3015 marks the first-style bi-wheels, the only ones that hide cusps.
        const bool firstStyle = row.help == 3015;
        if (biWheel) {
            // The graphic holds the text window's positions swapped: 1 and 2 become 2 and 1.
            EXPECT_EQ(w->CHART->CPOS, 2);
            EXPECT_EQ(w->CHART2->CPOS, 1);
        }
        // Each cusp shows only if the text window shows it and the first style does not hide it.
        // For n = 15 in the first style it is hidden; for n = 22 it follows the text window.
        for (int32_t n = 13; n <= 24; ++n) {
            EXPECT_EQ(w->CHART->RequirePlanet(n).SHOWPLANET,
                      !(firstStyle && hiddenCusp(n)) && text->CHART->RequirePlanet(n).SHOWPLANET) << n;
            EXPECT_EQ(w->CHART2->RequirePlanet(n).SHOWPLANET,
                      !(firstStyle && hiddenCusp(n)) && text->CHART2->RequirePlanet(n).SHOWPLANET) << n;
        }
        EXPECT_TRUE(w->CHART->RequirePlanet(15).SHOWPLANET || firstStyle);  // the second style hides none here
        // Bi-wheels answer with their two-chart popup, the other kinds with the plain context
        // menu.
        EXPECT_EQ(w->PopupMenu(), biWheel ? w->TwoChartPopup() : w->ContextMenu());

        activate(*w);
        // The graphic windows hide these menus, whichever window opened them.
        for (const char* menu : {"Chart1", "Chart21", "Graphics1"})
            EXPECT_FALSE(w->item(menu)->isVisible()) << menu;
        // Save stays disabled, and the buttons that open other views are hidden.
        EXPECT_FALSE(w->findChild<QToolButton*>(QStringLiteral("SaveBtn"))->isEnabled());
        for (const char* button : {"ListBtn", "AspectsBtn", "AnalysisBtn", "GraphicBtn", "LinegraphBtn"})
            EXPECT_TRUE(w->findChild<QToolButton*>(QLatin1String(button))->isHidden()) << button;
        EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("SideMenu"))->isHidden());

        if (biWheel) {
            // The page pointer and its element count are kept to show that the chart-options items
            // neither rebuild nor grow the page.
            const tDrawing* page = w->GRAPHPROC.get();
            const size_t children = page->ELEMENTS.size();
            for (const char* item : {"BirthOptions", "OtherChartOptions"})
                w->TwoChartPopup()->findChild<QAction*>(QLatin1String(item))->trigger();
            EXPECT_TRUE(env.program.messages.shown.isEmpty());
            // The options items open no window under the graphic, and the text window still owns
            // only the graphic.
            EXPECT_TRUE(w->ownedWindows().isEmpty());
            EXPECT_EQ(w->GRAPHPROC.get(), page);
            EXPECT_EQ(page->ELEMENTS.size(), children);
            EXPECT_EQ(text->ownedWindows().size(), 1);
            // Clearing first means the size check can only see what Copy put on the clipboard.
            QGuiApplication::clipboard()->clear();
            w->TwoChartPopup()->findChild<QAction*>(QStringLiteral("CopyItem3"))->trigger();
            // The copied picture is the square page's 2000 by 2000 size.
            EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(2000, 2000));
        }
        // Screenshots are taken for three kinds only.
        if (std::string_view(row.name) == "synastry")
            saveShot(*w, QStringLiteral("synastry-biwheel"));
        if (row.kind == std::type_index(typeid(TSideBySideWindow)))
            saveShot(*w, QStringLiteral("synastry-sidebyside"));
        if (row.kind == std::type_index(typeid(TUSSideBySideWindow)))
            saveShot(*w, QStringLiteral("compareday-sidebyside2"));
        // Deleting the text window must take its owned graphic with it, which nulls the QPointer.
        delete text;
        EXPECT_TRUE(alive.isNull());
    }
}

// A disabled tool button looks disabled: its glyph is drawn faded, in the
// two-chart text windows and in their graphic windows alike.
TEST(TwoChartGraphics, DisabledToolButtonsLookDisabled)
{
    GraphWindowEnv env;
    const Pair pair(env);
    // A synastry text window and its first bi-wheel give two windows whose tool buttons can be
    // checked.
    TTwoChartWindow* text = openKind<TCompare2Window>(env, pair);
    text->show();
    activate(*text);
    text->item("DaisyWheel31")->trigger();
    TAstroGraphicWindow* graphic = onlyOwned(*text);
    ASSERT_NE(graphic, nullptr);
    activate(*graphic);
    // Sums the alpha of every pixel. A faded glyph has less total coverage than the normal one.
    auto ink = [](const QImage& image) {
        double sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += qAlpha(image.pixel(x, y));
        return sum;
    };
    int disabled = 0;
    for (QWidget* w : {static_cast<QWidget*>(text), static_cast<QWidget*>(graphic)}) {
        for (QToolButton* b : w->findChildren<QToolButton*>()) {
            // Only disabled, visible buttons with an icon are measured.
            if (b->isEnabled() || b->isHidden() || b->icon().isNull())
                continue;
            SCOPED_TRACE(b->objectName().toStdString());
            ++disabled;
            const double normal = ink(b->icon().pixmap(b->iconSize(), QIcon::Normal).toImage());
            const double faded = ink(b->icon().pixmap(b->iconSize(), QIcon::Disabled).toImage());
            EXPECT_GT(normal, 0);
            // The disabled rendering must carry under half the normal glyph's ink.
            EXPECT_LT(faded, 0.5 * normal);
        }
    }
    EXPECT_GE(disabled, 3);  // the list among them
    saveShot(*text, QStringLiteral("synastry-text-toolbar"));
}

// Every kind refuses a pair without a second chart with a message of its
// own, and no window is left behind.
TEST(TwoChartGraphics, APairWithoutASecondChartIsRefused)
{
    GraphWindowEnv env;
    // Only one chart is made; the null second pointer below is the case under test.
    const auto chart = env.chart();
    using K = WindowKind;
    // Eight kinds, each turned into its numeric code by graphicCode for CreatePairWindow.
    for (WindowKind kind : {K::TransitsBiWheel, K::TransitsUsBiWheel, K::CompareDayBiWheel, K::CompareDayUsBiWheel,
                            K::Compare2BiWheel, K::Compare2UsBiWheel, K::SideBySide, K::UsSideBySide}) {
        const int32_t code = graphicCode(kind);
        SCOPED_TRACE(code);
        try {
            // A null second chart must throw before any window is created.
            CreatePairWindow(&env.owner, TChartParm{chart.get(), nullptr}, code);
            // Reached only when no exception was thrown.
            ADD_FAILURE() << "accepted";
        } catch (const SelvantaError& e) {
            EXPECT_STREQ(e.what(), "This graphic needs a second chart.");
        }
        // Checked after each kind, so a window left behind is caught by the kind that left it.
        EXPECT_TRUE(env.owner.ownedWindows().isEmpty());
    }
}

// A side-by-side window prints one page like a square wheel page: the same
// paper, both labels in the screen's proportions, the second at the bottom
// right of the first.
TEST(TwoChartGraphics, SideBySidePrintsLikeASquarePage)
{
    GraphWindowEnv env;
    const Pair pair(env);
    QTemporaryDir dir;
    // While the scoped PdfPrinter lives, printing goes to the named file. Each window is deleted
    // after printing, and keepFile stores the file under the given name.
    auto print = [&](const QString& name, int32_t code) {
        const QString file = dir.filePath(name);
        PdfPrinter pdf(file);
        TAstroGraphicWindow* w = CreatePairWindow(&env.owner, pair.cp(), code);
        w->show();
        w->item("PrintWindowItem")->trigger();
        EXPECT_TRUE(env.program.messages.shown.isEmpty());
        delete w;
        keepFile(file, name);
        return file;
    };
    // Code 1 is the square wheel whose page is the reference for the side-by-side pages.
    const QString square = print(QStringLiteral("square.pdf"), 1);
    for (int32_t code : {graphicCode(WindowKind::SideBySide), graphicCode(WindowKind::UsSideBySide)}) {
        SCOPED_TRACE(code);
        const QString file = print(QStringLiteral("sidebyside-%1.pdf").arg(code), code);
        const PdfPage page = pdfPage(file);
        const PdfPage squarePage = pdfPage(square);
        EXPECT_EQ(page.pages, 1);
        EXPECT_EQ(page.width, squarePage.width);
        EXPECT_EQ(page.height, squarePage.height);
        const QList<PdfWord> words = pdfWords(file);
        // Finds the first word with exactly this text, or end() if there is none.
        auto word = [&](const char* text) {
            return std::find_if(words.begin(), words.end(),
                                [&](const PdfWord& w) { return w.text == QLatin1String(text); });
        };
        const auto doe = word("Doe");
        const auto roe = word("Roe");
        ASSERT_NE(doe, words.end());
        ASSERT_NE(roe, words.end());
        for (const auto& w : {*doe, *roe}) {
            // Both labels must be of a readable size, neither tiny nor oversized.
            EXPECT_GT(w.height, 5.0);
            EXPECT_LT(w.height, 40.0);
        }
        // Both coordinates of the second label are compared with half the page width, placing it
        // in the lower right.
        EXPECT_GT(roe->left, page.width / 2);
        EXPECT_GT(roe->top, page.width / 2);
        // The first label lies in the leftmost tenth of the page.
        EXPECT_LT(doe->left, page.width / 10);
        EXPECT_TRUE(pdfHasColour(file));
    }
}

// The transits window's four graphic commands ask for one transit and open
// the transits kinds on its moment, owned by the transits window; the first
// bi-wheel keeps the moment's chart type, the others make it a transit
// moment. Cancel opens nothing.
TEST(TwoChartGraphics, TransitMomentCommandsOpenTheTransitsKinds)
{
    struct Row {
        const char* item;
        const char* button;
        std::type_index kind;
        ChartType chartType;
        int32_t help;
    };
    using T = std::type_index;
    // In the last row, help 0 marks the cancelled choice, which expects no window.
    const Row rows[] = {
        {"DaisyWheel31", "OkBtn", T(typeid(tTransitsGWindow)), ChartType::Natal, 308},
        {"DaisyWheel32", "OkBtn", T(typeid(tTransitsGUSWindow)), ChartType::TransitMoment, 308},
        {"SidebysideItem", "OkBtn", T(typeid(TSideBySideWindow)), ChartType::TransitMoment, 304},
        {"Sidebyside2Item", "OkBtn", T(typeid(TUSSideBySideWindow)), ChartType::TransitMoment, 304},
        {"DaisyWheel31", "CancelBtn", T(typeid(void)), ChartType::Natal, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.item) + " " + row.button);
        GraphWindowEnv env;
        const auto chart = env.chart();
        TNatalWindow* natal = env.openNatal(*chart);
        // Answers the transits dialog opened by the natal window: it picks the first planet, sets
        // a date and a step of 2, and confirms.
        env.program.dialogs.onExec = [](QDialog& d) {
            showActive(d);
            auto* planets = field<QListWidget>(d, "PlanetsLB");
            QTest::mouseClick(planets->viewport(), Qt::LeftButton, {},
                              planets->visualItemRect(planets->item(0)).center());
            typeInto(d, "DateEd", QStringLiteral("03/07/2026"));
            typeInto(d, "StepED", QStringLiteral("2"));
            click(d, "OkBtn");
            return d.result();
        };
        // The transits window opens owned by the natal window, so it is looked up there.
        natal->item("TransitsItem")->trigger();
        TTransitsWindow* transits = nullptr;
        for (TBaseForm* w : natal->ownedWindows())
            if (auto* t = dynamic_cast<TTransitsWindow*>(w))
                transits = t;
        ASSERT_NE(transits, nullptr);
        // At least two transits are needed because the chooser below picks the entry at index 1.
        ASSERT_GT(transits->TRANS.Count(), 1);
        // Replaces the dialog handler for the choose dialog. It selects the second entry and
        // presses the row's button; row is captured by reference.
        env.program.dialogs.onExec = [&](QDialog& d) {
            showActive(d);
            EXPECT_TRUE(qobject_cast<TTransChooseDlg*>(&d));
            auto* lb = field<QListWidget>(d, "ListBox1");
            QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, lb->visualItemRect(lb->item(1)).center());
            click(d, row.button);
            return d.result();
        };
        transits->item(row.item)->trigger();
        EXPECT_TRUE(env.program.messages.shown.isEmpty()) << env.program.messages.shown.value(0).text.toStdString();
        // After Cancel, the transits window must own nothing.
        if (row.help == 0) {
            EXPECT_TRUE(transits->ownedWindows().isEmpty());
            continue;
        }
        TAstroGraphicWindow* w = onlyOwned(*transits);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(std::type_index(typeid(*w)), row.kind);
        EXPECT_EQ(w->HelpContext(), row.help);
        ASSERT_NE(w->CHART2, nullptr);
        // The second chart carries the chosen transit's moment, the entry at index 1.
        EXPECT_EQ(w->CHART2->DT, transits->TRANS[1].DT);
        EXPECT_EQ(w->CHART2->CHARTTYPE, row.chartType);
        EXPECT_EQ(w->CHART->NAME, QStringLiteral("Doe"));
        // The caption is checked only for the bi-wheels, whose prefix is text 75.
        if (row.help == 308) {
            EXPECT_EQ(w->windowTitle(), LText->GetString(75) + QStringLiteral(": Doe"));
        }
    }
}

}  // namespace selvanta::test
