#include "picker/sampling.h"

#include <gtest/gtest.h>

namespace {

using tw::ColorFromRGB;

// Red grows with x, green with y; blue 101 shows the truncation. At (20, 20) a 2 x 2 patch:
// the left column black, the right one white.
QImage Gradient() {
    QImage image(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(8 * x, 8 * y, 101));
        }
    }
    for (int y = 20; y <= 21; ++y) {
        image.setPixel(20, y, qRgb(0, 0, 0));
        image.setPixel(21, y, qRgb(255, 255, 255));
    }
    return image;
}

struct Case {
    const char* what;
    QPoint topLeft;
    int n;
    tw::TColor expected;
};

TEST(AverageSquare, AveragesTheSquareRightAndBelowThePointer) {
    const QImage image = Gradient();
    const Case cases[] = {
        {"one pixel is the pixel itself", {3, 4}, 1, ColorFromRGB(24, 32, 101)},
        {"the square grows right and down, not around", {2, 2}, 3, ColorFromRGB(24, 24, 101)},
        {"510 / 4 truncates to 127", {20, 20}, 2, ColorFromRGB(127, 127, 127)},
        {"the largest square", {0, 0}, 8, ColorFromRGB(28, 28, 101)},
        {"beyond the right and bottom edges is black", {31, 31}, 2, ColorFromRGB(62, 62, 25)},
        {"beyond the left and top edges is black", {-1, -1}, 2, ColorFromRGB(0, 0, 25)},
        {"wholly outside is black", {40, 3}, 4, tw::clBlack},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tw::AverageSquare(image, c.topLeft, c.n), c.expected) << c.what;
    }
}

} // namespace
