#include "graphics/FloodFill.h"
#include "graphics/ReplayImage.h"

#include <gtest/gtest.h>

using namespace selvanta;

namespace {

const QRgb border = qRgb(255, 0, 0);
const QRgb white = qRgb(255, 255, 255);

// A 2000 by 2000 white image with a one-pixel square frame of `border` from
// 100 to 1899 and a diagonal of `border` through the inside, which splits it
// into two triangles that touch only at corners.
QImage framedSquare()
{
    QImage image = makeReplayImage(QSize(2000, 2000));
    for (int i = 100; i <= 1899; ++i) {
        image.setPixel(i, 100, border);
        image.setPixel(i, 1899, border);
        image.setPixel(100, i, border);
        image.setPixel(1899, i, border);
        image.setPixel(i, i, border);
    }
    return image;
}

long long count(const QImage& image, QRgb color)
{
    long long n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += (line[x] & 0xFFFFFF) == (color & 0xFFFFFF);
    }
    return n;
}

long long spanPixels(const std::vector<FillSpan>& spans)
{
    long long n = 0;
    for (const FillSpan& s : spans)
        n += s.x2 - s.x1 + 1;
    return n;
}

// Inside the frame: 1798 pixels a side; below the diagonal (x < y) lie
// 1798 * 1797 / 2 of them.
constexpr long long side = 1798;
constexpr long long triangle = side * (side - 1) / 2;
constexpr long long frame = 4 * 1800 - 4 + side;

}  // namespace

TEST(FloodFill, BorderFillFillsExactlyTheFourConnectedInterior)
{
    QImage image = framedSquare();
    const QRgb fill = qRgb(0, 0, 255);
    const auto spans = floodFillImage(image, 300, 1500, border, fill, FillStyle::Border);
    EXPECT_EQ(count(image, fill), triangle);
    EXPECT_EQ(spanPixels(spans), triangle);
    EXPECT_EQ(count(image, border), frame);
    EXPECT_EQ(image.pixel(1500, 300), white) << "the diagonal is not crossed";
    EXPECT_EQ(image.pixel(50, 50), white) << "outside the frame";
}

TEST(FloodFill, BorderFillInTheBorderColourAsOnScreen)
{
    QImage image = framedSquare();
    floodFillImage(image, 300, 1500, border, border, FillStyle::Border);
    EXPECT_EQ(count(image, border), frame + triangle);
}

TEST(FloodFill, FillColourThatIsStillFillableEnds)
{
    // On paper the fill is white inside a white area: every pixel is filled once.
    QImage image = framedSquare();
    const auto spans = floodFillImage(image, 1500, 300, border, white, FillStyle::Border);
    EXPECT_EQ(spanPixels(spans), triangle);
    EXPECT_EQ(count(image, border), frame);
}

TEST(FloodFill, SeedOnTheBorderOrOutsideFillsNothing)
{
    QImage image = framedSquare();
    EXPECT_TRUE(floodFillImage(image, 100, 500, border, qRgb(0, 0, 255), FillStyle::Border).empty());
    EXPECT_TRUE(floodFillImage(image, -1, 5, border, qRgb(0, 0, 255), FillStyle::Border).empty());
    EXPECT_TRUE(floodFillImage(image, 5, 2000, border, qRgb(0, 0, 255), FillStyle::Border).empty());
    EXPECT_EQ(count(image, qRgb(0, 0, 255)), 0);
}

TEST(FloodFill, SurfaceFillFillsTheConnectedAreaOfItsColour)
{
    QImage image = framedSquare();
    const QRgb fill = qRgb(0, 128, 0);
    floodFillImage(image, 200, 100, border, fill, FillStyle::Surface);
    // The diagonal's pixels touch one another only at corners: of it only the
    // two ends, which share an edge with the frame, are reached.
    EXPECT_EQ(count(image, fill), 4 * 1800 - 4 + 2);
    EXPECT_EQ(count(image, border), side - 2);
}
