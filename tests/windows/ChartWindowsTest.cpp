// The list, aspects and analysis windows, the Chart menu commands that open
// them and the natal print commands.
#include "support/PdfText.h"
#include "ProgramData.h"
#include "WindowFixture.h"

#include "dialogs/DisplayDlg.h"
#include "dialogs/HtmlPanel.h"
#include "windows/AnalysisWindow.h"
#include "windows/AspWindow.h"
#include "windows/ListWindow.h"
#include "windows/ServiceAdapters.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace selvanta::test {
namespace {

// The window kinds that are shown while the filter lives.
class ShownKinds : public QObject {
public:
    // Sees the events of every object in the application while it lives; the destructor removes it
    // so later code is not watched.
    ShownKinds() { qApp->installEventFilter(this); }
    ~ShownKinds() override { qApp->removeEventFilter(this); }
    QStringList kinds;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Records only Show events of TBaseForm windows, by class name, such as
        // selvanta::TAnalysisWindow; returning false lets every event pass on unchanged.
        if (e->type() == QEvent::Show && qobject_cast<TBaseForm*>(o))
            kinds.append(QString::fromLatin1(o->metaObject()->className()));
        return false;
    }
};

// Prints into a PDF file while it lives; the shared printer is put back after.
class PdfPrinter {
public:
    // Keeps the printer's output format and file name for the destructor, then points the printer
    // at the PDF file.
    explicit PdfPrinter(const QString& file)
        : printer_(tHtmlPanel::currentPrinter()), format_(printer_.outputFormat()), file_(printer_.outputFileName())
    {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(file);
    }
    ~PdfPrinter()
    {
        printer_.setOutputFileName(file_);
        printer_.setOutputFormat(format_);
    }

private:
    // A reference to the printer that tHtmlPanel::currentPrinter() returns, so the changes reach
    // that printer itself and not a copy.
    QPrinter& printer_;
    QPrinter::OutputFormat format_;
    QString file_;
};

// Installs window options for a scope.
class ScopedWindowOptions {
public:
    // Whatever install returns is kept and installed again by the destructor, so nested scopes
    // unwind in order.
    explicit ScopedWindowOptions(WindowOptions& options) : previous_(WindowOptions::install(&options)) {}
    ~ScopedWindowOptions() { WindowOptions::install(previous_); }
    // Not copyable, so the earlier options cannot be reinstalled twice.
    ScopedWindowOptions(const ScopedWindowOptions&) = delete;
    ScopedWindowOptions& operator=(const ScopedWindowOptions&) = delete;

private:
    WindowOptions* previous_;
};

// Interpretation texts with a title only, so the page reads "Reading Doe".
void setTitleOnly(ProgramData& program)
{
    // The natal section gets this one text row, so the analysis page has nothing beyond its
    // heading.
    program.setTexts(Interpretation->Section(AM_NATAL), {{0, 0, 0, 0, "<h1>Reading [$N]</h1>"}});
}

// Each row presses a menu item, button or submenu command on a natal window and checks the window
// it opens: its class, caption, help context and the start of its page.
TEST(ChartWindows, ChartMenuOpensEachKindBesideTheWindow)
{
    struct Row {
        const char* item;
        const char* kind;
        const char* caption;
        int context;
        const char* page;  // the start of the page: its one section
    };
    const char* natalCaption = "CHARTS, Natal chart : Doe Jane";
    const char* listPage = "<table><tr><th colspan=\"11\">*103 : *104</th></tr><tr><th colspan=\"3\">*301</th><th colspan=\"3\">*962</th><th></th><th>*55</th><th>*54</th><th colspan=\"2\">*963</th></tr><tr><td class=\"integer\"> 1</td>";
    const char* aspectsPage = "<table><tr><th colspan=2>*301</th><th colspan=2>*298</th>";
    const char* analysisPage = "<h1>Reading Doe</h1>";
    const Row rows[] = {
        {"NewListItem", "selvanta::TListWindow", natalCaption, 401, listPage},
        {"List3", "selvanta::TListWindow", natalCaption, 401, listPage},
        {"ListBtn", "selvanta::TListWindow", natalCaption, 401, listPage},
        {"NewAspectsItem", "selvanta::TAspectsWindow", "*74: Doe Jane", 402, aspectsPage},
        {"AspectsBtn", "selvanta::TAspectsWindow", "*74: Doe Jane", 402, aspectsPage},
        {"SMAspects", "selvanta::TAspectsWindow", "*74: Doe Jane", 402, aspectsPage},
        {"NewAnalysisItem", "selvanta::TAnalysisWindow", "*73: Doe Jane", 403, analysisPage},
        {"Analysis3", "selvanta::TAnalysisWindow", "*73: Doe Jane", 403, analysisPage},
        {"AnalysisBtn", "selvanta::TAnalysisWindow", "*73: Doe Jane", 403, analysisPage},
        {"SMAnalysis", "selvanta::TAnalysisWindow", "*73: Doe Jane", 403, analysisPage},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        // Fresh data, environment and chart for each row, so the owner's window count starts from
        // the natal window alone.
        ProgramData program;
        setTitleOnly(program);
        WindowEnv env;
        tChart chart;
        WindowEnv::fillChart(chart);
        TNatalWindow* w = CreateNatalWindow(env.owner, TChartParm{&chart, nullptr}, false);
        press(*w, row.item);
        EXPECT_TRUE(env.messages.shown.isEmpty());
        ASSERT_EQ(env.owner.ownedWindows().size(), 2);  // a sibling: the window's owner owns it
        EXPECT_TRUE(w->ownedWindows().isEmpty());
        auto* opened = qobject_cast<TNatalWindow*>(env.owner.ownedWindows().last());
        ASSERT_NE(opened, nullptr);
        EXPECT_STREQ(opened->metaObject()->className(), row.kind);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_EQ(opened->windowTitle(), QString::fromUtf8(row.caption));
        EXPECT_EQ(opened->HelpContext(), row.context);
        EXPECT_TRUE(opened->CONTENT.TEXT.startsWith(QString::fromUtf8(row.page))) << opened->CONTENT.TEXT.toStdString();
        EXPECT_FALSE(opened->CONTENT.TEXT.contains(QStringLiteral("*51")));  // no header: the one section only
        // The opened window holds its own chart object, not the natal window's pointer.
        EXPECT_NE(opened->CHART, w->CHART);
    }
}

// The natal page of the options as set up ("header,table"): the table
// section ends with the sign types and the life-area values.
TEST(ChartWindows, DefaultNatalPageEndsWithSignTypesAndValues)
{
    ProgramData program;
    // Options read from MainOptions, so the page follows the stored display lists.
    WindowOptionsOf<TPCOptions> options(*MainOptions);
    WindowEnv env;
    const ScopedWindowOptions installed(options);
    tChart chart;
    WindowEnv::fillChart(chart);
    TNatalWindow* w = CreateNatalWindow(env.owner, TChartParm{&chart, nullptr}, false);
    const QString page = w->CONTENT.TEXT;
    const qsizetype signTypes = page.indexOf(QStringLiteral("<table><tr><td class=\"signtype\" width=150>*26 *27"));
    const qsizetype values = page.indexOf(QStringLiteral("<table><tr><th>*961</th><th>*303</th><th>*304</th><th>*305</th></tr><tr><td class=\"valuename\" width=100px>*339"));
    // indexOf gives -1 when a text is missing, so these order checks also fail when the sign types
    // or the values are absent.
    ASSERT_GT(signTypes, page.indexOf(QStringLiteral("<td width=15> *0 </td>")));  // after the planets in houses
    ASSERT_GT(values, signTypes);
    EXPECT_TRUE(page.endsWith(QStringLiteral("</td></tr></table><br><br>\n")));
    // Eight life-area value rows.
    EXPECT_EQ(page.count(QStringLiteral("class=\"valuename\"")), 8);
}

// Each display-configuration item opens the sections dialog of its display
// type, owned by the window's owner; what the dialog stores builds the next
// page of that kind.
TEST(ChartWindows, ConfigureDisplayOpensTheSectionsDialogOfEachKind)
{
    struct Row {
        const char* item;
        int32_t displayType;
    };
    const Row rows[] = {{"Natal1", DTNATAL},     {"Comparetoday1", DTCOMPAREDAY}, {"Synastry1", DTCOMPARE2},
                        {"TransitsSetup", DTTRANSITS}, {"Return1", DTRETURN}, {"Progression1", DTPROGRESSION},
                        {"Midpoints1", DTMIDPOINTS}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        ProgramData program;
        WindowOptionsOf<TPCOptions> options(*MainOptions);  // pages follow the stored lists
        WindowEnv env;
        const ScopedWindowOptions installed(options);
        // The natal kind and the configured kind both start with the name section alone, so after
        // the dialog adds one section the stored list is exactly name, header.
        MainOptions->SetDisplayContent(DTNATAL, {QStringLiteral("name")});
        MainOptions->SetDisplayContent(static_cast<TOptionDisplayType>(row.displayType), {QStringLiteral("name")});
        tChart chart;
        WindowEnv::fillChart(chart);
        TNatalWindow* first = CreateNatalWindow(env.owner, TChartParm{&chart, nullptr}, false);
        // A second window owned by the first, so the dialog's parent shows it goes to the owner of
        // the pressing window and not to the window itself.
        auto* w = makeWindow<TNatalWindow>(first, TChartParm{&chart, nullptr});  // owned by the first window
        int32_t type = -1;
        QObject* parent = nullptr;
        // Scripted dialog: records its display type and parent, adds one section and confirms; its
        // result is what exec returns.
        env.dialogs.onExec = [&](QDialog& d) {
            auto& dialog = dynamic_cast<TDisplayDlg&>(d);
            type = dialog.DISPLAYTYPE;
            parent = dialog.parent();
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("*109"));
            dialog.findChild<QPushButton*>(QStringLiteral("AddBtn"))->click();  // "header"
            dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
            return d.result();
        };
        press(*w, row.item);
        EXPECT_TRUE(env.messages.shown.isEmpty());
        EXPECT_EQ(env.dialogs.execs, 1);
        EXPECT_EQ(type, row.displayType);
        EXPECT_EQ(parent, first);
        EXPECT_EQ(MainOptions->GetDisplayContent(static_cast<TOptionDisplayType>(row.displayType)),
                  QStringList({QStringLiteral("name"), QStringLiteral("header")}));
        // NewChartItem opens a natal page, so the stored list is checked by a new page only for
        // DTNATAL.
        if (row.displayType == DTNATAL) {
            press(*w, "NewChartItem");
            auto* next = qobject_cast<TNatalWindow*>(first->ownedWindows().last());
            // The first window owns both w and the new window, so its last owned window must be
            // the new one.
            ASSERT_NE(next, w);
            // The name section, then the added header.
            EXPECT_TRUE(next->CONTENT.TEXT.startsWith(QStringLiteral("Doe Jane<br><br>\nDoe Jane test  *51")))
                << next->CONTENT.TEXT.toStdString();
        }
    }
}

// The aspects window names a nameless chart by its moment; the chart keeps
// its empty name, as the name section leaves it.
TEST(ChartWindows, NamelessChartsAspectsWindowShowsItsMoment)
{
    ProgramData program;
    WindowEnv env;
    tChart chart;
    WindowEnv::fillChart(chart);
    // With both name parts empty, the title uses the filled chart's moment, 03/15/1990 14:05.
    chart.NAME.clear();
    chart.FIRSTNAME.clear();
    auto* w = makeWindow<TAspectsWindow>(&env.owner, TChartParm{&chart, nullptr});
    EXPECT_EQ(w->windowTitle(), QStringLiteral("*74: 03/15/1990 14:05"));
    EXPECT_TRUE(w->CHART->NAME.isEmpty());
    EXPECT_TRUE(w->CHART->FIRSTNAME.isEmpty());
}

// The page each window prints, told by a word only that page has: the natal
// page's header, the list's zodiac heading, the aspect table's heading, the
// interpretation's title.
QString pageKind(const QStringList& words)
{
    // The first match decides, so a page with the natal header counts as natal whatever else it
    // holds; a page matching nothing gives "?".
    if (words.contains(QStringLiteral("*51")))
        return QStringLiteral("natal");
    if (words.contains(QStringLiteral("*103")))
        return QStringLiteral("list");
    if (words.contains(QStringLiteral("*301")))
        return QStringLiteral("aspects");
    if (words.contains(QStringLiteral("Reading")))
        return QStringLiteral("analysis");
    return QStringLiteral("?");
}

// One signature for every window kind, so a row can hold a plain function pointer.
template <class W>
TNatalWindow* openKind(WindowEnv& env, tChart& chart)
{
    return makeWindow<W>(&env.owner, TChartParm{&chart, nullptr});
}

TEST(ChartWindows, PrintCommandsPrintThePagesInOrderThroughHiddenWindows)
{
    struct Row {
        const char* name;
        TNatalWindow* (*open)(WindowEnv&, tChart&);
        const char* item;
        QStringList pages;
        // Windows built only for the printing, counted through the main form.
        int temporaryWindows;
    };
    const Row rows[] = {
        {"natal, all", openKind<TNatalWindow>, "PrintAllItem", {"natal", "aspects", "analysis"}, 2},
        {"list, all", openKind<TListWindow>, "PrintAllItem", {"list", "aspects", "analysis"}, 2},
        {"natal, chart and aspects", openKind<TNatalWindow>, "PrintChartAspects", {"natal", "aspects"}, 1},
        {"natal, analysis", openKind<TNatalWindow>, "PrintAnalysisItem", {"analysis"}, 1},
        {"analysis, analysis: its own page", openKind<TAnalysisWindow>, "PrintAnalysisItem", {"analysis"}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProgramData program;
        setTitleOnly(program);
        WindowEnv env;
        // The natal page is reduced to its header section.
        env.options.display[dtNatal] = {QStringLiteral("header")};
        FixtureMainForm mainForm;  // counts the windows built
        // Window construction is counted through this form; it is uninstalled after printing and
        // before mainForm goes out of scope.
        MainFormAccess::install(&mainForm);
        tChart chart;
        WindowEnv::fillChart(chart);
        chart.HOUSETYPE = NO_HOUSES;  // keeps the list on one page
        TNatalWindow* w = row.open(env, chart);
        // The count before printing, so only windows the command builds are compared.
        const int built = mainForm.placed;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
        {
            const PdfPrinter printer(pdf);
            const ShownKinds shown;
            press(*w, row.item);
            // Printing goes through hidden windows, so no window may show.
            EXPECT_TRUE(shown.kinds.isEmpty()) << shown.kinds.join(QLatin1Char(' ')).toStdString();
        }
        MainFormAccess::install(nullptr);
        EXPECT_TRUE(env.messages.shown.isEmpty());
        EXPECT_EQ(mainForm.placed - built, row.temporaryWindows);
        // The temporary windows are gone; the owner holds only the window printed from.
        EXPECT_EQ(env.owner.ownedWindows().size(), 1);
        EXPECT_TRUE(w->ownedWindows().isEmpty());

        QList<QStringList> pages;
        for (const PdfWord& word : pdfWords(pdf)) {
            // The list grows up to the word's page index, so a page without words stays an empty
            // list and reads as "?".
            while (pages.size() <= word.page)
                pages.append(QStringList());
            pages[word.page].append(word.text);
        }
        QStringList kinds;
        for (const QStringList& words : pages)
            kinds.append(pageKind(words));
        // For example, "natal, all" expects three pages in order: natal, aspects, analysis.
        EXPECT_EQ(kinds, row.pages);
    }
}

// A temporary print window is never shown and goes also when its printing
// fails; the error reaches the message box once.
TEST(ChartWindows, FailedPrintLeavesNoTemporaryWindow)
{
    ProgramData program;
    setTitleOnly(program);
    WindowEnv env;
    tChart chart;
    WindowEnv::fillChart(chart);
    TNatalWindow* w = openKind<TNatalWindow>(env, chart);
    QTemporaryDir dir;
    {
        // The folder does not exist, so writing the PDF fails.
        const PdfPrinter printer(dir.filePath(QStringLiteral("no-such-folder/print.pdf")));
        const ShownKinds shown;
        press(*w, "PrintAnalysisItem");
        EXPECT_TRUE(shown.kinds.isEmpty());
    }
    ASSERT_EQ(env.messages.shown.size(), 1);
    EXPECT_EQ(env.messages.shown[0].text, QStringLiteral("The printer cannot be used"));
    // Windows waiting for deferred deletion are deleted now, so the scan below sees only live
    // widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TAnalysisWindow*>(top), nullptr);
    // Only the natal window is left with the owner.
    EXPECT_EQ(env.owner.ownedWindows().size(), 1);
}

}  // namespace
}  // namespace selvanta::test
