#include "platform/picture_memory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tw::platform {
namespace {

bool AllZero(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        if (!std::all_of(row, row + image.width() * 3, [](uchar byte) { return byte == 0; })) {
            return false;
        }
    }
    return true;
}

// Small pictures and those in large pages behave alike: black, rows padded to 4 bytes, and
// copies that part from the original when written.
TEST(PictureMemory, NewImagesAreBlackAndBehaveAsQtImages) {
    for (QSize size : {QSize(1, 1), QSize(23, 5), QSize(683, 1024), QSize(3840, 2160)}) {
        SCOPED_TRACE(size.width());
        QImage image = NewBgrImage(size);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.format(), QImage::Format_BGR888);
        EXPECT_EQ(image.size(), size);
        EXPECT_EQ(image.bytesPerLine(), (size.width() * 3 + 3) / 4 * 4);
        EXPECT_TRUE(AllZero(image));

        image.scanLine(size.height() - 1)[size.width() * 3 - 1] = 7;
        QImage copy = image;
        copy.scanLine(0)[0] = 9;
        EXPECT_EQ(image.constScanLine(0)[0], 0);
        EXPECT_EQ(copy.constScanLine(size.height() - 1)[size.width() * 3 - 1], 7);
    }
    EXPECT_TRUE(NewBgrImage(QSize(0, 10)).isNull());
}

} // namespace
} // namespace tw::platform
