#include "GraphWindowFixture.h"

#include "dialogs/HtmlPanel.h"
#include "graphics/Drawing.h"
#include "graphwindows/GraphSurface.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

namespace selvanta::test {

namespace {

TAstroGraphicWindow* onlyNewWindow(WindowOwner& owner, TBaseForm* except)
{
    TAstroGraphicWindow* found = nullptr;
    for (TBaseForm* w : owner.ownedWindows())
        if (w != except)
            found = dynamic_cast<TAstroGraphicWindow*>(w);
    return found;
}

}  // namespace

// Each daisy-wheel command opens its kind beside the window it came from,
// with the chart's caption and the kind's help context and page format, and
// makes its code the default; the graphic button opens the default, and a
// code outside the table opens the first landscape kind.
TEST(WheelWindows, CommandsOpenTheirKind)
{
    struct Row {
        const char* item;
        int32_t storedCode;  // the default before the command
        int32_t code;        // the kind that opens
        const std::type_info& kind;
        int help;
        PageFormat format;
    };
    const Row rows[] = {
        {"Daisywheel01", 0, 1, typeid(TDaisyGraph01Window), 301, PageFormat::Square},
        {"Daisywheel02", 0, 2, typeid(TDaisyGraph02Window), 302, PageFormat::Square},
        {"Daisywheel03", 0, 3, typeid(TDaisyGraph03Window), 301, PageFormat::Square},
        {"Daisywheel04", 0, 4, typeid(TDaisyGraph04Window), 301, PageFormat::Square},
        {"Daisywheel11", 0, 11, typeid(TDaisyGraph11Window), 301, PageFormat::Landscape},
        {"SMGraphic12", 0, 12, typeid(TDaisyGraph12Window), 301, PageFormat::Landscape},
        {"Daisywheel13", 0, 13, typeid(TDaisyGraph13Window), 301, PageFormat::Landscape},
        {"SMGraphic14", 0, 14, typeid(TDaisyGraph14Window), 301, PageFormat::Landscape},
        {"Daisywheel21", 0, 21, typeid(TDaisyGraph21Window), 301, PageFormat::Portrait},
        {"Daisywheel22", 0, 22, typeid(TDaisyGraph22Window), 301, PageFormat::Portrait},
        {"Daisywheel23", 0, 23, typeid(TDaisyGraph23Window), 301, PageFormat::Portrait},
        {"Daisywheel24", 0, 24, typeid(TDaisyGraph24Window), 301, PageFormat::Portrait},
        {"GraphicBtn", 23, 23, typeid(TDaisyGraph23Window), 301, PageFormat::Portrait},
        {"GraphicBtn", 7, 11, typeid(TDaisyGraph11Window), 301, PageFormat::Landscape},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.item) + " " + std::to_string(row.storedCode));
        GraphWindowEnv env;
        MainOptions->DEFAULTGRAPHIC = row.storedCode;
        const auto chart = env.chart();
        TNatalWindow* natal = env.openNatal(*chart);
        natal->item("Daisywheel04")->setChecked(true);  // an earlier tick
        if (auto* button = natal->findChild<QAbstractButton*>(QLatin1String(row.item)))
            button->click();
        else
            natal->item(row.item)->trigger();
        EXPECT_TRUE(env.program.messages.shown.isEmpty());
        ASSERT_EQ(env.owner.ownedWindows().size(), 2);
        TAstroGraphicWindow* w = onlyNewWindow(env.owner, natal);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(typeid(*w), row.kind);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), LText->GetString(175) + QStringLiteral(": Doe Jane"));
        EXPECT_EQ(w->HelpContext(), row.help);
        EXPECT_EQ(w->FORMAT, row.format);
        EXPECT_TRUE(w->ISO);
        EXPECT_NE(w->CHART, natal->CHART);  // its own copy
        EXPECT_EQ(MainOptions->DEFAULTGRAPHIC, row.code);
        int ticks = 0;
        for (QAction* a : natal->findChildren<QAction*>())
            ticks += a->objectName().startsWith(QLatin1String("Daisywheel")) && a->isChecked();
        EXPECT_EQ(ticks, 1);
        EXPECT_TRUE(natal->item(QByteArray("Daisywheel" + QByteArray::number(row.code).rightJustified(2, '0')).constData())
                        ->isChecked());
        ASSERT_NE(w->GRAPHPROC, nullptr);
        EXPECT_FALSE(w->GRAPHPROC->ELEMENTS.empty());
        saveShot(*w, QStringLiteral("kind%1-%2").arg(row.code, 2, 10, QLatin1Char('0')).arg(row.item));
    }
}

namespace {

// The pixels within the picture's outer band of `fraction` of each side that
// are not white (a JPEG's blur of a white margin stays above 230).
int inkInMargin(const QImage& image, double fraction)
{
    const int mx = int(image.width() * fraction), my = int(image.height() * fraction);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x < mx || y < my || x >= image.width() - mx || y >= image.height() - my)
                && qMin(qRed(image.pixel(x, y)), qMin(qGreen(image.pixel(x, y)), qBlue(image.pixel(x, y)))) < 230)
                ++ink;
    return ink;
}

}  // namespace

// Copy puts a white picture of the format's size on the clipboard, export
// writes a JPEG of that size through the save dialog, both with the page's
// margin (the name and the date as far from the edges as on the printed
// sheet), and both leave the screen's hit positions in place.
TEST(WheelWindows, CopyAndExportGiveTheFormatsPicture)
{
    struct Row {
        int32_t code;
        QSize size;
    };
    const Row rows[] = {{1, {2000, 2000}}, {12, {2000, 1500}}, {24, {1500, 2000}}};
    ASSERT_TRUE(QImageWriter::supportedImageFormats().contains("jpeg"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        GraphWindowEnv env;
        const auto chart = env.chart();
        TAstroGraphicWindow* w = CreateWheelWindow(&env.owner, TChartParm{chart.get(), nullptr}, row.code);
        w->resize(700, 500);
        w->show();
        w->SetPaint();
        const IntPoint screenPos = w->GRAPHPROC->ELEMENTS.back()->ABSPOS;

        w->item("CopyallItem")->trigger();
        const QImage copied = QGuiApplication::clipboard()->image();
        EXPECT_EQ(copied.size(), row.size);
        EXPECT_EQ(copied.pixel(2, 2), qRgb(255, 255, 255));
        EXPECT_EQ(inkInMargin(copied, 0.04), 0);
        EXPECT_EQ(w->GRAPHPROC->ELEMENTS.back()->ABSPOS, screenPos);

        QTemporaryDir dir;
        env.program.dialogs.fileName = dir.filePath(QStringLiteral("wheel"));
        w->item("FileExportFile")->trigger();
        EXPECT_TRUE(env.program.messages.shown.isEmpty());
        QImageReader reader(dir.filePath(QStringLiteral("wheel.jpg")));
        EXPECT_EQ(reader.format(), QByteArray("jpeg"));
        const QImage exported = reader.read();
        EXPECT_EQ(exported.size(), row.size);
        EXPECT_EQ(inkInMargin(exported, 0.04), 0);
        EXPECT_EQ(w->GRAPHPROC->ELEMENTS.back()->ABSPOS, screenPos);

        env.program.dialogs.fileName.reset();  // cancelled: nothing written
        w->item("FileExportFile")->trigger();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }
}

// Printing puts the page on one sheet in the format's orientation, in
// colour, with texts of a readable size, and leaves the shared printer's orientation and
// resolution as they were.
TEST(WheelWindows, PrintGoesToOnePageInTheFormatsOrientation)
{
    struct Row {
        int32_t code;
        QPageLayout::Orientation before;
        bool landscapePage;
    };
    const Row rows[] = {
        {11, QPageLayout::Portrait, true},
        {21, QPageLayout::Landscape, false},
        {1, QPageLayout::Portrait, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        GraphWindowEnv env;
        MainOptions->BW = true;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("wheel.pdf"));
        QPrinter& printer = tHtmlPanel::currentPrinter();
        printer.setPageOrientation(row.before);
        const int resolution = printer.resolution();
        {
            PdfPrinter pdf(file);
            const auto chart = env.chart();
            TAstroGraphicWindow* w = CreateWheelWindow(&env.owner, TChartParm{chart.get(), nullptr}, row.code);
            w->show();
            w->item("PrintWindowItem")->trigger();
            EXPECT_TRUE(env.program.messages.shown.isEmpty());
        }
        EXPECT_EQ(printer.pageLayout().orientation(), row.before);
        EXPECT_EQ(printer.resolution(), resolution);
        keepFile(file, QStringLiteral("print-%1.pdf").arg(row.code));
        const PdfPage page = pdfPage(file);
        EXPECT_EQ(page.pages, 1);
        EXPECT_EQ(page.width > page.height, row.landscapePage) << page.width << " x " << page.height;
        const QList<PdfWord> words = pdfWords(file);
        const auto name = std::find_if(words.begin(), words.end(), [](const PdfWord& p) { return p.text == QStringLiteral("Doe"); });
        ASSERT_NE(name, words.end());
        EXPECT_GT(name->height, 5.0);
        EXPECT_LT(name->height, 40.0);
        EXPECT_TRUE(pdfHasColour(file));  // in colour whatever the black-and-white option
        // The data grid reads as on screen: an object's name ends before its
        // position, and one row's position ends above the next row's.
        const auto word = [&](const QString& text) {
            return std::find_if(words.begin(), words.end(), [&](const PdfWord& p) { return p.text == text; });
        };
        const auto mercury = word(QStringLiteral("Mercury"));
        if (mercury == words.end())
            continue;  // a page without the data grid
        std::vector<PdfWord> degrees;
        for (const PdfWord& w : words)
            if (w.text.contains(QChar(0xB0)) && w.left > mercury->left)
                degrees.push_back(w);
        std::sort(degrees.begin(), degrees.end(), [](const PdfWord& a, const PdfWord& b) { return a.top < b.top; });
        ASSERT_GE(degrees.size(), 12u);
        for (const PdfWord& d : degrees) {
            if (std::abs(d.top - mercury->top) < mercury->height / 2) {
                EXPECT_LT(mercury->right, d.left) << d.text.toStdString();
            }
        }
        for (size_t i = 1; i < 12; ++i)
            EXPECT_LE(degrees[i - 1].bottom, degrees[i].top + 1) << degrees[i].text.toStdString();
    }
}

// A print with nowhere to print to fails with a message and leaves the
// printer as it was, so the printer set-up can choose a PDF file that the
// next print writes.
TEST(WheelWindows, AFailedPrintLeavesThePrinterForTheSetUp)
{
    GraphWindowEnv env;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("after-failure.pdf"));
    const auto chart = env.chart();
    TAstroGraphicWindow* w = CreateWheelWindow(&env.owner, TChartParm{chart.get(), nullptr}, 11);
    w->show();
    {
        PdfPrinter nowhere{QString()};
        w->item("PrintWindowItem")->trigger();
        ASSERT_EQ(env.program.messages.shown.size(), 1);
        EXPECT_EQ(env.program.messages.shown[0].text, QStringLiteral("The printer cannot be used"));
        env.program.messages.shown.clear();
        env.program.dialogs.onPrinterSetup = [&file](QPrinter& chosen) {
            chosen.setOutputFileName(file);
            return true;
        };
        w->item("Printersetup1")->trigger();
        w->item("PrintWindowItem")->trigger();
        EXPECT_TRUE(env.program.messages.shown.isEmpty());
    }
    EXPECT_EQ(pdfPage(file).pages, 1);
}

// The natal window's graphic print: the default code's wheel on a square
// page (in the printer's orientation) or a portrait page, in black and white
// when the options say so, by a window never shown and gone at once.
TEST(WheelWindows, NatalGraphicPrintUsesTheDefaultCodesPage)
{
    struct Row {
        int32_t code;
        bool landscapePage;
    };
    const Row rows[] = {{2, true}, {13, false}, {99, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        GraphWindowEnv env;
        MainOptions->DEFAULTGRAPHIC = row.code;
        MainOptions->BW = true;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("wheel.pdf"));
        tHtmlPanel::currentPrinter().setPageOrientation(QPageLayout::Landscape);
        const auto chart = env.chart();
        TNatalWindow* natal = env.openNatal(*chart);
        {
            PdfPrinter pdf(file);
            natal->item("PrintGraphic")->trigger();
        }
        keepFile(file, QStringLiteral("natal-graphic-%1.pdf").arg(row.code));
        EXPECT_TRUE(env.program.messages.shown.isEmpty());
        EXPECT_EQ(env.owner.ownedWindows().size(), 1);
        EXPECT_TRUE(natal->ownedWindows().isEmpty());
        EXPECT_EQ(tHtmlPanel::currentPrinter().pageLayout().orientation(), QPageLayout::Landscape);
        const PdfPage page = pdfPage(file);
        EXPECT_EQ(page.pages, 1);
        EXPECT_EQ(page.width > page.height, row.landscapePage);
        EXPECT_FALSE(pdfHasColour(file));  // the black-and-white option
        tHtmlPanel::currentPrinter().setPageOrientation(QPageLayout::Portrait);
    }
}

// Zooming in without end stops at a bound every paint stays within.
TEST(WheelWindows, ZoomStaysWithinBounds)
{
    GraphWindowEnv env;
    MainOptions->ZOOM = 1e9;
    const auto chart = env.chart();
    TAstroGraphicWindow* w = CreateWheelWindow(&env.owner, TChartParm{chart.get(), nullptr}, 11);
    EXPECT_EQ(w->ZOOM, TGraphicWindow::MaxZoom);
    w->show();
    for (int i = 0; i < 300; ++i)
        w->item("ZoomInItem")->trigger();
    EXPECT_EQ(w->ZOOM, TGraphicWindow::MaxZoom);
    w->resize(4000, 3000);
    saveShot(*w, QStringLiteral("landscape-zoom-max"));
    EXPECT_FALSE(w->Surface()->grab().isNull());
    for (int i = 0; i < 300; ++i)
        w->item("ZoomOutItem")->trigger();
    EXPECT_EQ(w->ZOOM, TGraphicWindow::MinZoom);
    EXPECT_FALSE(w->Surface()->grab().isNull());
    EXPECT_TRUE(env.program.messages.shown.isEmpty());
}

}  // namespace selvanta::test

namespace selvanta::test {

// The midpoint wheels show the opener's composite itself, positions as the
// opener holds them; a side-panel toggle writes into it; the window goes
// with the window that owns it and the composite.
TEST(WheelWindows, MidpointWheelsShowTheOpenersComposite)
{
    struct Row {
        const char* name;
        bool us;
    };
    for (const Row& row : {Row{"standard", false}, Row{"second style", true}}) {
        SCOPED_TRACE(row.name);
        GraphWindowEnv env;
        const auto chart = env.chart();
        TNatalWindow* opener = env.openNatal(*chart);
        auto composite = env.chart();
        composite->CHARTTYPE = ChartType::Composite;
        composite->FIRSTNAME = QStringLiteral("Mid");
        for (int32_t n = 1; n <= 12; ++n)
            composite->SetPlanetLG(n, 7.0 * n);  // no computation gives these
        const TChartParm pair{composite.get(), opener->CHART};
        TAstroGraphicWindow* w = row.us ? static_cast<TAstroGraphicWindow*>(makeWindow<TUSMidGraphWindow>(opener, pair))
                                        : makeWindow<TMidGraphWindow>(opener, pair);
        QPointer<TAstroGraphicWindow> alive(w);
        EXPECT_EQ(w->CHART, composite.get());
        EXPECT_EQ(w->CP.CHART, composite.get());
        ASSERT_NE(w->CHART2, nullptr);
        EXPECT_NE(w->CHART2, opener->CHART);
        EXPECT_EQ(w->CHART2->NAME, opener->CHART->NAME);
        EXPECT_EQ(w->HelpContext(), row.us ? 302 : 301);
        EXPECT_EQ(w->windowTitle(), LText->GetString(175) + QStringLiteral(": Doe Mid"));
        for (int32_t n = 1; n <= 12; ++n)
            EXPECT_DOUBLE_EQ(composite->GetPlanetLG(n), 7.0 * n) << n;
        const bool sun = composite->RequirePlanet(1).SHOWPLANET;
        w->show();
        QTest::mouseClick(w->GraphicPanel()->findChild<QToolButton*>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
        EXPECT_EQ(composite->RequirePlanet(1).SHOWPLANET, !sun);
        EXPECT_DOUBLE_EQ(composite->GetPlanetLG(1), 7.0);
        delete opener;
        EXPECT_TRUE(alive.isNull());
        EXPECT_EQ(composite->FIRSTNAME, QStringLiteral("Mid"));  // not freed with the window
    }
}

}  // namespace selvanta::test

namespace selvanta::test {

// Zoomed and resized, each format keeps its page's proportions: a logical
// unit is as long across as down, so the wheel stays round.
TEST(WheelWindows, ResizedAndZoomedKeepProportions)
{
    struct Row {
        int32_t code;
        QSize size;
        int zoomIns;
    };
    const Row rows[] = {
        {1, {700, 900}, 0}, {1, {1200, 600}, 2}, {13, {1200, 600}, 0},
        {13, {600, 900}, 1}, {22, {600, 1000}, 0}, {22, {1300, 700}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        GraphWindowEnv env;
        const auto chart = env.chart();
        TAstroGraphicWindow* w = CreateWheelWindow(&env.owner, TChartParm{chart.get(), nullptr}, row.code);
        w->resize(row.size);
        w->show();
        for (int i = 0; i < row.zoomIns; ++i)
            w->item("ZoomInItem")->trigger();
        w->SetPaint();
        const Viewport vp = w->ScreenView();
        // One logical unit is as long across as down: the page keeps its shape.
        const double across = vp.XRatio * vp.XAspect / 100.0;
        const double down = vp.YRatio * vp.YAspect / 100.0;
        EXPECT_NEAR(across / down, 1.0, 0.03) << across << " " << down;
        saveShot(*w, QStringLiteral("resized-%1-%2x%3-zoom%4")
                         .arg(row.code)
                         .arg(row.size.width())
                         .arg(row.size.height())
                         .arg(row.zoomIns));
    }
}

}  // namespace selvanta::test

namespace selvanta::test {

// The picture lies on the options' window colour, stored blue-green-red.
TEST(WheelWindows, BackgroundTakesTheOptionsColour)
{
    GraphWindowEnv env;
    MainOptions->Background().COLOR[0] = 0x00FF8000;  // blue 255, green 128, red 0
    const auto chart = env.chart();
    TAstroGraphicWindow* w = CreateWheelWindow(&env.owner, TChartParm{chart.get(), nullptr}, 1);
    w->show();
    w->SetPaint();
    const QImage& image = w->Backing().image();
    EXPECT_EQ(QColor(image.pixel(1, image.height() - 2)), QColor(0, 128, 255));
}

}  // namespace selvanta::test
