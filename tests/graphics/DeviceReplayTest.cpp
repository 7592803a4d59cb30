/*
 * Replays recorded drawings onto four devices: a widget's backing image, a backing image at device
 * pixel ratio 2, an image standing in for a printer in colour or black and white, and a PDF
 * printer. Each page is a ScriptedDrawing whose record callback draws in logical units, and
 * RecordGraph must run after record is set and before any replay. The tests check pixels where the
 * fills, outlines and white areas should land.
 */
#include "TestElements.h"

#include "graphics/BackingImage.h"
#include "graphics/PrinterReplay.h"
#include "graphics/QtCanvas.h"
#include "graphics/ReplayImage.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace selvanta;
using namespace selvanta::test;

namespace {

// The pages draw 0x0000FF and the tests read back this red, so recorded colours keep red in the
// low byte.
const QRgb red = qRgb(255, 0, 0);

// A framed square filled red through a border fill, with a label.
std::shared_ptr<ScriptedDrawing> filledSquarePage()
{
    auto page = std::make_shared<ScriptedDrawing>("page");
    page->record = [](tRecordElement& r) {
        r.SetColor(0x0000FF);
        r.Rectangle(2000, 2000, 8000, 8000);
        // Seeded at the square's centre and bounded by its 0x0000FF outline.
        r.FloodFill(5000, 5000, 0x0000FF, FillStyle::Border);
        r.SetFontStyle("DejaVu Sans", 0, 0, 800);
        r.LazTextStyle(TextAlign::Center, TextLayout::Bottom);
        r.OutTextXY(5000, 1500, "Title");
    };
    page->RecordGraph();
    return page;
}

class PageWidget : public QWidget {
public:
    explicit PageWidget(tElement& root) : root_(root) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Replays on each paint at the widget's current size and pixel ratio, then blits the
        // image.
        backing_.replay(root_, {0, 0, width() / 10, height() / 10, 100, 100}, size(), devicePixelRatioF());
        QPainter painter(this);
        backing_.paint(painter);
    }

private:
    tElement& root_;
    BackingImage backing_;
};

}  // namespace

TEST(DeviceReplay, WidgetShowsTheBackingImage)
{
    auto page = filledSquarePage();
    PageWidget widget(*page);
    widget.resize(300, 200);
    const QImage shot = widget.grab().toImage();
    // (150, 100) lies inside the square and (20, 20) outside it.
    EXPECT_EQ(shot.pixel(150, 100), red);
    EXPECT_EQ(shot.pixel(20, 20), qRgb(255, 255, 255));
}

TEST(DeviceReplay, FillSeedsFollowTheDevicePixelRatio)
{
    auto page = filledSquarePage();
    BackingImage backing;
    // A 300×200 area at ratio 2 gives a 600×400 image. The fill reaches (300, 200) only if its
    // seed is scaled by the ratio too.
    backing.replay(*page, {0, 0, 30, 20, 100, 100}, QSize(300, 200), 2.0);
    ASSERT_EQ(backing.image().size(), QSize(600, 400));
    EXPECT_EQ(backing.image().pixel(300, 200), red);
    EXPECT_EQ(backing.image().pixel(250, 150), red);
    EXPECT_EQ(backing.image().pixel(100, 100), qRgb(255, 255, 255));
}

TEST(DeviceReplay, PaperInBlackAndWhiteKeepsBorderedAreasWhite)
{
    // An image stands in for the printer: the device path with its shadow.
    auto page = std::make_shared<ScriptedDrawing>("page");
    page->record = [](tRecordElement& r) {
        r.SetLineStyle(PenStyle::Solid, 3);
        r.SetColor(0x0000FF);
        r.SetBkColor(0x00FF00);
        r.Ellipse(5000, 5000, 3000, 3000);
        r.SetBkColor(0xFFFFFF);
        r.Rectangle(1000, 1000, 2000, 2000);
        r.FloodFill(1500, 1500, 0x0000FF, FillStyle::Border);
    };
    page->RecordGraph();
    struct Row { const char* name; bool bw; QRgb disc; };
    // In colour the disc takes the background colour 0x00FF00. In black and white it stays white.
    for (const Row& row : {Row{"colour", false, qRgb(0, 255, 0)}, Row{"black and white", true, qRgb(255, 255, 255)}}) {
        SCOPED_TRACE(row.name);
        QImage paper = makeReplayImage(QSize(500, 500));
        {
            // The scope ends the canvas before its pixels are read.
            QtCanvas canvas(static_cast<QPaintDevice&>(paper), true);
            page->Print(canvas, {0, 0, 50, 50, 100, 100}, 0, 0, row.bw);
        }
        EXPECT_EQ(paper.pixel(250, 250), row.disc);
        EXPECT_EQ(paper.pixel(75, 75), qRgb(255, 255, 255)) << "the bordered fill is white on paper";
        // The outline comes out black on black-and-white paper.
        EXPECT_EQ(paper.pixel(250, 101), row.bw ? qRgb(0, 0, 0) : red) << "the disc's outline survives";
    }
}

TEST(DeviceReplay, PrintsToPdf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Row { const char* name; bool fills; };
    for (const Row& row : {Row{"with a border fill", true}, Row{"plain", false}}) {
        SCOPED_TRACE(row.name);
        auto page = filledSquarePage();
        if (!row.fills)
            page->record = [](tRecordElement& r) { r.Line(0, 0, 10000, 10000); };
        page->RecordGraph();
        // Only the page with a border fill floods, and only in colour.
        EXPECT_EQ(printFloods(*page, false), row.fills);
        EXPECT_FALSE(printFloods(*page, true)) << "no border fill floods black-and-white paper";
        const QString file = dir.filePath(QString("%1.pdf").arg(row.fills));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QSizeF(60, 60), QPageSize::Millimeter));
        preparePrinter(printer);
        // After preparePrinter, a HighResolution printer works at 384 dpi.
        EXPECT_EQ(printer.resolution(), 384);
        const int w = printer.width(), h = printer.height();
        printDrawing(printer, *page, {500, 500, w / 10, h / 10, 90, 90}, 0, false);
        QFile pdf(file);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.read(4) == "%PDF");
        EXPECT_GT(pdf.size(), 500);
        // Set by the print replay.
        EXPECT_GT(page->ABSPOS.x, 0) << "positions of the print replay";
    }
}
