#include "picker/magnifier.h"

#include "picker/sampling.h"

#include <gtest/gtest.h>

namespace {

using tw::Magnifier;

// Every pixel distinct: red and green from the position, blue names the screen.
QImage Screen(QSize size, int blue) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, qRgb(x % 251, y % 241, blue));
        }
    }
    return image;
}

// Two screens side by side; blue 10 on the left one, 20 on the right one.
std::vector<tw::platform::ScreenSnapshot> TwoScreens() {
    return {{QRect(0, 0, 300, 200), Screen({300, 200}, 10), {}, 1.0},
            {QRect(300, 0, 300, 200), Screen({300, 200}, 20), {}, 1.0}};
}

Magnifier MagnifierAt(double scale, QPoint pointer) {
    Magnifier magnifier;
    magnifier.SetSnapshots(TwoScreens());
    const int view = static_cast<int>(scale * 200);
    magnifier.Resize(QSize(view + 2, view + 2));
    magnifier.ShowAround(pointer);
    return magnifier;
}

QImage Painted(const Magnifier& magnifier, int n) {
    QImage canvas(magnifier.PickerSize(), QImage::Format_RGB32);
    canvas.fill(Qt::magenta);
    QPainter painter(&canvas);
    magnifier.Paint(painter, n);
    return canvas;
}

// What the picker reads back from its own painted window: one point inside the enlarged block of
// each of the n x n pixels, averaged.
tw::TColor ReadBack(const QImage& canvas, int n) {
    QImage samples(n, n, QImage::Format_RGB32);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const QPoint at(canvas.width() / 2 + 5 * i, canvas.height() / 2 + 5 * j);
            samples.setPixel(i, j, canvas.pixel(at));
        }
    }
    return tw::AverageSquare(samples, {0, 0}, n);
}

struct Case {
    const char* what;
    double scale;
    QPoint pointer;
    tw::TColor expected; // the 2 x 2 average
};

TEST(Magnifier, SamplesWhatTheViewShows) {
    const Case cases[] = {
        {"inside the left screen", 1.0, {100, 50}, tw::ColorFromRGB(100, 50, 10)},
        {"at scale 1.5", 1.5, {100, 50}, tw::ColorFromRGB(100, 50, 10)},
        {"on the right screen", 1.0, {450, 60}, tw::ColorFromRGB(150, 60, 20)},
        {"left screen's right edge: the right screen's pixels beyond it",
         1.0,
         {299, 30},
         tw::ColorFromRGB(24, 30, 15)},
        {"bottom edge", 1.0, {40, 199}, tw::ColorFromRGB(20, 99, 5)},
        {"top-left corner, the square beyond", 1.0, {-1, -1}, tw::ColorFromRGB(0, 0, 2)},
    };
    for (const Case& c : cases) {
        const Magnifier magnifier = MagnifierAt(c.scale, c.pointer);
        EXPECT_EQ(magnifier.Sample(2), c.expected) << c.what;
        for (int n = 1; n <= 8; ++n) {
            EXPECT_EQ(ReadBack(Painted(magnifier, n), n), magnifier.Sample(n))
                << c.what << ", n = " << n;
        }
    }
}

TEST(Magnifier, EnlargesFiveTimesAroundThePointerAtEveryScale) {
    for (const double scale : {1.0, 1.5}) {
        const QPoint pointer(150, 100);
        const QImage canvas = Painted(MagnifierAt(scale, pointer), 1);
        const int half = static_cast<int>(scale * 100); // source pixels shown: 2 * half / 5
        ASSERT_EQ(canvas.size(), QSize(2 * half + 2, 2 * half + 2));
        // The view's first pixel shows the screen 2 * half / 10 pixels up and left of the pointer
        // as a 5 x 5 block; the pointer's own block starts at the centre.
        const int reach = half / 5;
        const QRgb corner = qRgb(pointer.x() - reach, pointer.y() - reach, 10);
        const QRgb own = qRgb(pointer.x(), pointer.y(), 10);
        for (int d = 0; d < 5; ++d) {
            EXPECT_EQ(canvas.pixel(1 + d, 1 + d), corner) << scale;
            EXPECT_EQ(canvas.pixel(half + 1 + d, half + 1 + d), own) << scale;
        }
        EXPECT_EQ(canvas.pixel(1 + 5, 1), qRgb(pointer.x() - reach + 1, pointer.y() - reach, 10));
    }
}

// On a scaled screen the picker's device size is its logical size times the ratio: 303 device
// pixels for 202 logical ones at 1.5, 404 at 2. Whatever the size, every device pixel of the
// screen becomes one 5 x 5 block, the pointer's own starting at the view's centre, and the frame
// encloses exactly the sampled blocks there.
TEST(Magnifier, EnlargesDevicePixelsFiveTimesAtAnyPickerSize) {
    const QPoint pointer(150, 100);
    for (const int pickerSize : {303, 404, 254}) {
        Magnifier magnifier;
        magnifier.SetSnapshots(TwoScreens());
        magnifier.Resize(QSize(pickerSize, pickerSize));
        magnifier.ShowAround(pointer);
        const QImage canvas = Painted(magnifier, 2);
        ASSERT_EQ(canvas.size(), QSize(pickerSize, pickerSize));
        const int view = pickerSize - 2;
        const int centre = view / 2;
        const auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
        const int frameFirst = centre;     // picker coordinates
        const int frameLast = centre + 11; // 5 x 2 enlarged pixels and the frame's two lines
        for (int y = 1; y <= view; ++y) {
            for (int x = 1; x <= view; ++x) {
                const bool onFrame =
                    (x == frameFirst || x == frameLast || y == frameFirst || y == frameLast) &&
                    x >= frameFirst && x <= frameLast && y >= frameFirst && y <= frameLast;
                const QPoint source =
                    pointer + QPoint(floorDiv(x - 1 - centre, 5), floorDiv(y - 1 - centre, 5));
                const QRgb expected = onFrame ? qRgb(0, 0, 0) : qRgb(source.x(), source.y(), 10);
                ASSERT_EQ(canvas.pixel(x, y), expected)
                    << "picker " << pickerSize << " at " << x << "," << y;
            }
        }
        EXPECT_EQ(magnifier.Sample(2), tw::ColorFromRGB(150, 100, 10));
    }
}

TEST(Magnifier, FramesExactlyTheSampledPixelsInsideTheBorder) {
    for (const int n : {1, 2, 8}) {
        const QImage canvas = Painted(MagnifierAt(1.0, {150, 100}), n);
        const QRgb black = qRgb(0, 0, 0);
        for (int i = 0; i < 202; ++i) {
            EXPECT_EQ(canvas.pixel(i, 0), black);
            EXPECT_EQ(canvas.pixel(i, 201), black);
            EXPECT_EQ(canvas.pixel(0, i), black);
            EXPECT_EQ(canvas.pixel(201, i), black);
        }
        // The frame runs on pixels 100 and 101 + 5n; between them the n x n enlarged pixels.
        const int last = 101 + 5 * n;
        for (int i = 100; i <= last; ++i) {
            EXPECT_EQ(canvas.pixel(i, 100), black) << n;
            EXPECT_EQ(canvas.pixel(i, last), black) << n;
            EXPECT_EQ(canvas.pixel(100, i), black) << n;
            EXPECT_EQ(canvas.pixel(last, i), black) << n;
        }
        EXPECT_EQ(canvas.pixel(99, 110), qRgb(149, 101, 10)) << n;
        EXPECT_EQ(canvas.pixel(101, 101), qRgb(150, 100, 10)) << n;
        EXPECT_EQ(canvas.pixel(last - 1, last - 1), qRgb(149 + n, 99 + n, 10)) << n;
        EXPECT_EQ(canvas.pixel(last + 1, last + 1), qRgb(150 + n, 100 + n, 10)) << n;
    }
}

} // namespace
