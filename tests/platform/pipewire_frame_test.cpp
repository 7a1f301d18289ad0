#include "platform/pipewire_frame.h"

#include <gtest/gtest.h>
#include <spa/param/video/raw.h>

#include <algorithm>
#include <array>
#include <vector>

namespace tw::platform {
namespace {

// A 3 x 2 picture in a format's byte order; the bytes other than red, green and blue (alpha,
// padding, rows' ends) are filled with a pattern that shows when it is read as colour.
constexpr QRgb kColors[2][3] = {
    {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)},
    {qRgb(9, 99, 199), qRgb(1, 2, 3), qRgb(250, 128, 7)},
};
constexpr int kPadding = 5; // an odd padding, so rows start off any word boundary

std::vector<uchar> Pixels(std::array<int, 3> order, int pixelBytes, int stride) {
    std::vector<uchar> bytes(static_cast<size_t>(stride * 2), 0x40);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            uchar* pixel = &bytes[static_cast<size_t>(y * stride + x * pixelBytes)];
            pixel[order[0]] = static_cast<uchar>(qRed(kColors[y][x]));
            pixel[order[1]] = static_cast<uchar>(qGreen(kColors[y][x]));
            pixel[order[2]] = static_cast<uchar>(qBlue(kColors[y][x]));
        }
    }
    return bytes;
}

struct FormatCase {
    spa_video_format format;
    std::array<int, 3> order; // bytes of red, green, blue
    int pixelBytes;
};

// The formats a screen cast may come in, by their bytes in memory.
constexpr FormatCase kFormats[] = {
    {SPA_VIDEO_FORMAT_BGRx, {2, 1, 0}, 4}, {SPA_VIDEO_FORMAT_RGBx, {0, 1, 2}, 4},
    {SPA_VIDEO_FORMAT_BGRA, {2, 1, 0}, 4}, {SPA_VIDEO_FORMAT_RGBA, {0, 1, 2}, 4},
    {SPA_VIDEO_FORMAT_RGB, {0, 1, 2}, 3},  {SPA_VIDEO_FORMAT_BGR, {2, 1, 0}, 3},
};

VideoFrame Frame(const FormatCase& c, const std::vector<uchar>& bytes, int stride) {
    VideoFrame frame;
    frame.pixels = bytes.data();
    frame.bytes = static_cast<qsizetype>(bytes.size());
    frame.format = c.format;
    frame.size = QSize(3, 2);
    frame.stride = stride;
    return frame;
}

TEST(PipeWireFrame, ReadsEachFormatOnPaddedRowsWholeAndCropped) {
    const std::vector<std::uint32_t> offered = ReadableVideoFormats();
    EXPECT_EQ(offered.size(), std::size(kFormats));
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.format);
        EXPECT_NE(std::find(offered.begin(), offered.end(), c.format), offered.end());
        const int stride = 3 * c.pixelBytes + kPadding;
        const std::vector<uchar> bytes = Pixels(c.order, c.pixelBytes, stride);
        VideoFrame frame = Frame(c, bytes, stride);

        const QImage whole = ImageFromVideoFrame(frame);
        ASSERT_EQ(whole.format(), QImage::Format_RGB32);
        ASSERT_EQ(whole.size(), QSize(3, 2));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(whole.pixel(x, y), kColors[y][x]) << x << "," << y;

        // The crop takes the right two columns of the lower row only.
        frame.crop = QRect(1, 1, 2, 1);
        const QImage cropped = ImageFromVideoFrame(frame);
        ASSERT_EQ(cropped.size(), QSize(2, 1));
        EXPECT_EQ(cropped.pixel(0, 0), kColors[1][1]);
        EXPECT_EQ(cropped.pixel(1, 0), kColors[1][2]);
    }
}

// A producer that leaves the stride out (0) shares the bytes evenly among the rows, padded or
// not; with a stride told, the last row needs no padding after it.
TEST(PipeWireFrame, FindsRowsWithoutStrideAndReadsAShortLastRow) {
    for (const FormatCase& c : {kFormats[0], kFormats[4]}) {
        SCOPED_TRACE(c.format);
        for (int padding : {0, kPadding}) {
            const std::vector<uchar> bytes =
                Pixels(c.order, c.pixelBytes, 3 * c.pixelBytes + padding);
            const QImage image = ImageFromVideoFrame(Frame(c, bytes, 0));
            ASSERT_EQ(image.size(), QSize(3, 2)) << padding;
            EXPECT_EQ(image.pixel(0, 1), kColors[1][0]) << padding;
            EXPECT_EQ(image.pixel(2, 1), kColors[1][2]) << padding;
        }
    }

    const FormatCase& bgrx = kFormats[0];
    std::vector<uchar> bytes = Pixels(bgrx.order, 4, 12 + kPadding);
    bytes.resize(bytes.size() - kPadding);
    EXPECT_EQ(ImageFromVideoFrame(Frame(bgrx, bytes, 12 + kPadding)).pixel(2, 1), kColors[1][2]);
}

TEST(PipeWireFrame, RefusesWhatItCannotReadSafely) {
    const FormatCase& bgrx = kFormats[0];
    const int stride = 12 + kPadding;
    const std::vector<uchar> bytes = Pixels(bgrx.order, 4, stride);

    VideoFrame frame = Frame(bgrx, bytes, stride);
    frame.format = SPA_VIDEO_FORMAT_I420;
    EXPECT_TRUE(ImageFromVideoFrame(frame).isNull()) << "a YUV format";

    frame = Frame(bgrx, bytes, 11);
    EXPECT_TRUE(ImageFromVideoFrame(frame).isNull()) << "rows shorter than the width";

    frame = Frame(bgrx, bytes, stride);
    frame.bytes = stride + 11;
    EXPECT_TRUE(ImageFromVideoFrame(frame).isNull()) << "a last row cut short";

    const QRect outside[] = {QRect(2, 0, 2, 1), QRect(0, 1, 1, 2), QRect(-1, 0, 2, 2)};
    for (const QRect& crop : outside) {
        frame = Frame(bgrx, bytes, stride);
        frame.crop = crop;
        EXPECT_TRUE(ImageFromVideoFrame(frame).isNull()) << "crop " << crop.x() << "," << crop.y();
    }

    frame = Frame(bgrx, bytes, stride);
    frame.pixels = nullptr;
    EXPECT_TRUE(ImageFromVideoFrame(frame).isNull()) << "no memory";
}

} // namespace
} // namespace tw::platform
