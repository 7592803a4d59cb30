/*
 * Tests the Qt-backed canvas that turns replayed primitives into real pixels on a QImage or
 * another paint device, and the pie-angle conversion it relies on. replayOnImage records a page,
 * replays it at ratios of a tenth of the image size, and returns the image, whose pixels the tests
 * then probe. Stored colour values put red in the low byte, so 0x0000FF paints qRgb(255, 0, 0).
 * Fills, text measurement and text direction are all judged on the resulting pixels.
 */
#include "TestElements.h"

#include "graphics/PieAngles.h"
#include "graphics/QtCanvas.h"
#include "graphics/ReplayImage.h"

#include <gtest/gtest.h>

using namespace selvanta;
using namespace selvanta::test;

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb red = qRgb(255, 0, 0);

// Replays on a 2000 by 2000 image with ratios 200 (one logical unit = 0.2 px).
QImage replayOnImage(const std::function<void(tRecordElement&)>& record, QSize size = {2000, 2000})
{
    auto page = std::make_shared<ScriptedDrawing>("page");
    page->record = record;
    page->RecordGraph();
    QImage image = makeReplayImage(size);
    QtCanvas canvas(image);
    // The ratios are a tenth of the image side, 200 for 2000 pixels, so 10000 logical units span
    // the whole image.
    page->Play(canvas, {0, 0, size.width() / 10, size.height() / 10, 100, 100}, -1);
    return image;
}

// The bounding box of pixels that are not white.
QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != white)
                box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

TEST(QtCanvas, StoredColoursReachThePixelsInTheirOrder)
{
    const QImage image = replayOnImage([](tRecordElement& r) {
        r.SetColor(0xFF0000);     // blue outline
        r.SetBkColor(0x0000FF);   // red interior
        // The centre is at (1000, 1000) with a radius of 400 pixels, so the top of the outline is
        // at y 600.
        r.Ellipse(5000, 5000, 2000, 2000);
        r.SetColor(0x00FF00);
        r.Line(0, 9000, 10000, 9000);
    });
    EXPECT_EQ(image.pixel(1000, 1000), red) << "centre of the disc";
    EXPECT_EQ(image.pixel(1000, 600), qRgb(0, 0, 255)) << "top of the outline";
    EXPECT_EQ(image.pixel(1000, 1800), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(100, 100), white);
    // 3780 dots per metre is about 96 dpi.
    EXPECT_EQ(image.dotsPerMeterX(), 3780);
}

TEST(QtCanvas, BorderFillPaintsTheBoundedInteriorAndDrawingGoesOn)
{
    const QImage image = replayOnImage([](tRecordElement& r) {
        r.SetFontStyle("DejaVu Sans", 0, 0, 800);  // clears the brush: the frame stays empty
        r.SetColor(0x0000FF);
        r.Rectangle(1000, 1000, 5000, 5000);
        // The fill seeds at (600, 600) inside the red frame from 200 to 1000 and stops at red. On
        // screen its brush is the border colour, so the interior turns red.
        r.FloodFill(3000, 3000, 0x0000FF, FillStyle::Border);
        r.SetColor(0x000000);
        r.Line(0, 8000, 10000, 8000);
        // This disc of radius 20 pixels at (600, 600) is drawn with the brush as restored after
        // the fill.
        r.Ellipse(3000, 3000, 100, 100);
    });
    EXPECT_EQ(image.pixel(300, 300), red);
    EXPECT_EQ(image.pixel(201, 201), red);
    EXPECT_EQ(image.pixel(998, 998), red);
    EXPECT_EQ(image.pixel(150, 150), white);
    EXPECT_EQ(image.pixel(1100, 600), white);
    EXPECT_EQ(image.pixel(1000, 1600), qRgb(0, 0, 0)) << "the painter works after the fill";
    // Assigning the fill's colour made the clear brush solid; only the colour
    // (white) comes back, so the small disc covers the red.
    EXPECT_EQ(image.pixel(600, 600), white);
}

TEST(QtCanvas, BorderFillOfARecordedRectangleFillsExactlyItsInterior)
{
    // The rectangle from device 200 to 1000 leaves its right and bottom edge
    // out, as the old canvas did: outline 200..999, interior 201..998.
    const QImage image = replayOnImage([](tRecordElement& r) {
        r.SetColor(0x0000FF);
        r.SetBkColor(0xFFFFFF);
        r.Rectangle(1000, 1000, 5000, 5000);
        r.FloodFill(3000, 3000, 0x0000FF, FillStyle::Border);
    });
    // The count of 800 * 800 includes both the outline, 200..999, and the interior it bounds.
    long long filled = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            filled += image.pixel(x, y) == red;
    EXPECT_EQ(filled, 800LL * 800LL) << "outline and interior are one red area";
    EXPECT_EQ(inkBox(image), QRect(QPoint(200, 200), QPoint(999, 999)));
}

TEST(QtCanvas, ShadowImageFindsBordersForADeviceWithoutPixels)
{
    auto page = std::make_shared<ScriptedDrawing>("page");
    page->record = [](tRecordElement& r) {
        r.SetColor(0x0000FF);
        r.SetBkColor(0xFFFFFF);
        r.Circle(5000, 5000, 3000);
        r.FloodFill(5000, 5000, 0x0000FF, FillStyle::Border);
        r.SetBkColor(0x00FF00);
        r.Rectangle(4900, 4900, 5100, 5100);
    };
    page->RecordGraph();
    QImage device = makeReplayImage(QSize(400, 400));
    {
        // The second argument makes the canvas find fill borders in an image of its own, so fills
        // work through a plain QPaintDevice reference; the device is an image here only so that
        // the result can be read.
        QtCanvas canvas(static_cast<QPaintDevice&>(device), true);
        page->Play(canvas, {0, 0, 40, 40, 100, 100}, -1);
    }
    // The canvas is destroyed at the end of the block, which finishes its painting before the
    // device is read. (200, 120) lies 80 pixels above the circle's centre (200, 200), inside its
    // radius of 120.
    EXPECT_EQ(device.pixel(200, 120), red) << "filled run painted on the device";
    EXPECT_EQ(device.pixel(200, 200), qRgb(0, 255, 0)) << "later calls still reach the device";
    EXPECT_EQ(device.pixel(20, 20), white);
}

TEST(PieAngles, RadialsBecomeParametricAngles)
{
    struct Row { const char* name; DeviceBox box; IntPoint r1, r2; PieAngles expected; };
    const Row rows[] = {
        {"quarter from three to twelve", {0, 0, 200, 200}, {200, 100}, {100, 0}, {0, 90 * 16}},
        {"three quarters back", {0, 0, 200, 200}, {100, 0}, {200, 100}, {90 * 16, 270 * 16}},
        {"same radial is the whole ellipse", {0, 0, 200, 200}, {0, 100}, {0, 100}, {180 * 16, 360 * 16}},
        {"radial far outside the box", {0, 0, 200, 200}, {1100, 100}, {100, 900}, {0, 270 * 16}},
        // On the 9000 by 12000 ellipse the point at parametric 30 degrees,
        // (4500 cos 30, 6000 sin 30), has the polar angle 37.6 degrees.
        {"tall ellipse", {-4500, -6000, 4500, 6000}, {3897, -3000}, {-4500, 0}, {480, 150 * 16}},
        {"box corners swapped", {4500, 6000, -4500, -6000}, {3897, -3000}, {-4500, 0}, {480, 150 * 16}},
    };
    // For the tall ellipse the start is parametric 30 degrees, 30 * 16 = 480. The end radial
    // points straight left at 180, which gives a span of 150 * 16. Swapped corners give the same
    // result.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const PieAngles a = pieAngles(r.box, r.r1, r.r2);
        EXPECT_EQ(a.start16, r.expected.start16);
        EXPECT_EQ(a.span16, r.expected.span16);
    }
}

TEST(QtCanvas, PieRunsCounterClockwiseFromTheFirstRadial)
{
    const QImage image = replayOnImage([](tRecordElement& r) {
        r.SetBkColor(0x0000FF);
        // The box 1000..9000 is 200..1800 pixels with its centre at 1000, and the radials at
        // (1800, 1000) and (1000, 200) are three and twelve o'clock.
        r.Pie(1000, 1000, 9000, 9000, 9000, 5000, 5000, 1000);  // three to twelve o'clock
    });
    EXPECT_EQ(image.pixel(1300, 700), red) << "upper right";
    EXPECT_EQ(image.pixel(700, 700), white) << "upper left";
    EXPECT_EQ(image.pixel(700, 1300), white) << "lower left";
    EXPECT_EQ(image.pixel(1300, 1300), white) << "lower right";
}

TEST(QtCanvas, FontSizesOfZeroOrLessNeverReachQFont)
{
    static QStringList warnings;
    warnings.clear();
    // qInstallMessageHandler takes a plain function pointer, so the lambda cannot capture anything
    // and the collected warnings live in a static list, cleared first.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& msg) { warnings << msg; });
    QImage image = makeReplayImage(QSize(400, 400));
    QtCanvas canvas(image);
    auto height = [&](int32_t size) {
        canvas.state().font.name = "DejaVu Sans";
        canvas.state().font.size = size;
        const DeviceBox b = canvas.measureText({10, 10}, TextSingleLine | TextNoClip, "Mg");
        return b.y2 - b.y1;
    };
    const int zero = height(0);
    const int negative = height(-30);
    const int positive = height(30);
    // The previous handler is restored before any assertion can end the test early.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("; ").toStdString();
    EXPECT_EQ(negative, positive) << "a negative size stands for its magnitude";
    EXPECT_GT(zero, 0);
    EXPECT_LT(zero, positive) << "0 is the default size, not the previous one";
}

TEST(QtCanvas, TextIsMeasuredOnTheTargetDevice)
{
    QImage screen = makeReplayImage(QSize(100, 100));
    QImage paper = makeReplayImage(QSize(100, 100));
    // 23622 dots per metre is 600 dpi, against the 3780 (about 96 dpi) of a default replay image,
    // so widths should grow by about 6.25.
    paper.setDotsPerMeterX(23622);  // 600 dpi
    paper.setDotsPerMeterY(23622);
    auto width = [](QImage& image) {
        QtCanvas canvas(image);
        canvas.state().font = {"DejaVu Sans", 12, 0, 0};
        const DeviceBox b = canvas.measureText({0, 0}, TextSingleLine | TextNoClip, "Measured text");
        return double(b.x2 - b.x1);
    };
    EXPECT_NEAR(width(paper) / width(screen), 600.0 / 96.0, 0.5);
}

TEST(QtCanvas, TextDirectionRotatesCounterClockwiseAroundTheAlignedCorner)
{
    struct Row { const char* name; int32_t direction; bool upright; };
    const Row rows[] = {{"horizontal", 0, false}, {"running upward", 900, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage image = replayOnImage([&](tRecordElement& r) {
            // A direction of 900 turns the text a quarter turn counter-clockwise, and the anchor
            // at 5000 logical is 200 pixels at ratio 40.
            r.SetFontStyle("DejaVu Sans", 0, row.direction, 2000);
            r.OutTextXY(5000, 5000, "HHHHHHHH");
        }, QSize(400, 400));
        const QRect ink = inkBox(image);
        ASSERT_FALSE(ink.isEmpty());
        if (row.upright) {
            EXPECT_GT(ink.height(), 2 * ink.width());
            // Upright text rises from the anchor, so its ink ends at about y 200 and starts at or
            // right of x 200, within two pixels.
            EXPECT_LE(ink.bottom(), 202) << "runs up from the anchor";
            EXPECT_GE(ink.left(), 198);
        } else {
            EXPECT_GT(ink.width(), 2 * ink.height());
            EXPECT_GE(ink.left(), 198);
            EXPECT_GE(ink.top(), 198) << "hangs below the anchor";
        }
    }
}
