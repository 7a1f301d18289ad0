// Uncompressed BMP rows go from the file straight into the image and back out of it: checked
// against Qt's own decoder and writer on the same bytes, and against libjpeg for JPEG.

#include "image_files/bmp_codec.h"
#include "image_files/image_file.h"
#include "image_files/image_limits.h"
#include "image_fixtures.h"
#include "support/file_size_limit.h"
#include "support/random_images.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>

#include <jpeglib.h>

namespace tw {
namespace {

using test::DecodedByImageMagick;
using test::FileBytes;
using test::RandomImage;
using test::RunConvert;
using test::WriteFileBytes;

QImage DecodedByQt(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    return reader.read().convertToFormat(QImage::Format_BGR888);
}

void Put(QByteArray& bytes, int offset, std::uint32_t value, int size = 4) {
    for (int i = 0; i < size; ++i) {
        bytes[offset + i] = static_cast<char>(value >> (8 * i));
    }
}

// An uncompressed BMP with a 40-byte header, 24 or 32 bits a pixel, rows from the bottom or
// the top, and `gap` bytes between the headers and the pixels. The fourth byte of a 32-bit
// pixel is noise: readers ignore it.
QByteArray UncompressedBmp(const QImage& image, int bits, bool topDown, int gap = 0) {
    const int width = image.width(), height = image.height();
    const int rowBytes = (width * bits / 8 + 3) / 4 * 4;
    const int offset = 54 + gap;
    QByteArray bytes(offset + rowBytes * height, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    Put(bytes, 10, static_cast<std::uint32_t>(offset));
    Put(bytes, 14, 40);
    Put(bytes, 18, static_cast<std::uint32_t>(width));
    Put(bytes, 22, static_cast<std::uint32_t>(topDown ? -height : height));
    Put(bytes, 26, 1, 2);
    Put(bytes, 28, static_cast<std::uint32_t>(bits), 2);
    Put(bytes, 34, static_cast<std::uint32_t>(rowBytes * height));
    std::mt19937 noise(99);
    for (int y = 0; y < height; ++y) {
        char* out = bytes.data() + offset + rowBytes * (topDown ? y : height - 1 - y);
        const uchar* in = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c) {
                *out++ = static_cast<char>(in[3 * x + c]);
            }
            if (bits == 32) {
                *out++ = static_cast<char>(noise());
            }
        }
    }
    return bytes;
}

class BmpRows : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QString Written(const QString& name, const QByteArray& bytes) const {
        WriteFileBytes(Path(name), bytes);
        return Path(name);
    }

    QTemporaryDir dir_;
};

// Widths with 0 to 3 bytes of row padding, both row orders, pixels right after the headers
// or further on.
TEST_F(BmpRows, UncompressedRowsReadAsQtReadsThem) {
    for (int width : {1, 2, 3, 4, 23, 24}) {
        const QImage image = RandomImage(width, 7, static_cast<unsigned>(width));
        for (int bits : {24, 32}) {
            for (bool topDown : {false, true}) {
                for (int gap : {0, 13}) {
                    SCOPED_TRACE(::testing::Message()
                                 << width << " wide, " << bits << " bits, "
                                 << (topDown ? "top-down" : "bottom-up") << ", gap " << gap);
                    const QByteArray bytes = UncompressedBmp(image, bits, topDown, gap);
                    ASSERT_EQ(DecodedByQt(bytes), image);
                    EXPECT_EQ(ReadBmpFile(Written("direct.bmp", bytes)), image);
                    EXPECT_EQ(DecodeBmp(bytes), image);
                }
            }
        }
    }
}

// What ImageMagick writes in every depth reads as Qt reads it: the uncompressed 24- and 32-bit
// layouts through the direct reader, the others through Qt.
TEST_F(BmpRows, ImageMagickFilesOfEveryDepthReadAsQtReadsThem) {
    const QString reference = test::WriteReferencePpm(dir_.path());
    const struct {
        const char* name;
        QStringList options;
        const char* format;
    } cases[] = {
        {"b1.bmp", {"-monochrome"}, "BMP3:"},
        {"b4.bmp", {"-colors", "16", "-compress", "None"}, "BMP3:"},
        {"b4rle.bmp", {"-colors", "16", "-compress", "RLE"}, "BMP3:"},
        {"b8.bmp", {"-colors", "200", "-compress", "None"}, "BMP3:"},
        {"b8rle.bmp", {"-colors", "200", "-compress", "RLE"}, "BMP3:"},
        {"b16.bmp", {"-define", "bmp:subtype=RGB565"}, "BMP:"},
        {"b24.bmp", {}, "BMP3:"},
        {"b24v5.bmp", {}, "BMP:"},
        {"b24even.bmp", {"-extent", "24x17"}, "BMP3:"},
        {"b32.bmp", {"-alpha", "on"}, "BMP:"},
        {"alpha-dropped.bmp", {"-alpha", "on"}, "BMP3:"},
        {"os2.bmp", {}, "BMP2:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(c.name);
        RunConvert(QStringList{reference} + c.options + QStringList{c.format + path});
        const QByteArray bytes = FileBytes(path);
        const QImage image = ReadBmpFile(path);
        EXPECT_EQ(image, DecodedByQt(bytes));
        EXPECT_EQ(DecodeBmp(bytes), image);
        EXPECT_EQ(ReadImageFile(path), image);
    }
}

// Broken files through the direct reader, from a file and from memory: each refused with its
// reason, never read past its end.
TEST_F(BmpRows, DamagedUncompressedFilesAreRefused) {
    const QImage image = RandomImage(23, 9, 5);
    const QByteArray bottomUp = UncompressedBmp(image, 24, false);
    const QByteArray topDown = UncompressedBmp(image, 24, true);
    const QByteArray wide = UncompressedBmp(image, 32, false);
    const auto with = [](QByteArray bytes, int offset, std::uint32_t value) {
        Put(bytes, offset, value);
        return bytes;
    };
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"last-byte-missing", bottomUp.left(bottomUp.size() - 1), "truncated"},
        {"rows-missing", bottomUp.left(54 + 70 * 4), "truncated"},
        {"top-down-rows-missing", topDown.left(topDown.size() - 100), "truncated"},
        {"32-bit-rows-missing", wide.left(wide.size() - 92 * 3 - 1), "truncated"},
        {"headers-only", bottomUp.left(54), "truncated"},
        {"offset-past-the-end", with(bottomUp, 10, 5000), "truncated"},
        {"offset-far-out", with(bottomUp, 10, 0xFFFFFFFF), "truncated"},
        {"huge", with(with(bottomUp, 18, 100000), 22, 100000), "100000 x 100000"},
        {"too-wide", with(bottomUp, 18, 30001), "30001 x 9"},
        {"too-many-pixels", with(with(bottomUp, 18, 20000), 22, 20000), "20000 x 20000"},
        {"no-width", with(bottomUp, 18, 0), "no pixels"},
        {"negative-width", with(bottomUp, 18, static_cast<std::uint32_t>(-23)), "no pixels"},
        {"most-negative-height", with(bottomUp, 22, 0x80000000), "2147483647"},
        {"most-negative-width", with(bottomUp, 18, 0x80000000), "no pixels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Written(QString(c.name) + ".bmp", c.bytes);
        try {
            ReadBmpFile(path);
            ADD_FAILURE() << "read without complaint";
        } catch (const ImageError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(path.toStdString()), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
        EXPECT_THROW(DecodeBmp(c.bytes), ImageError);
    }
}

// A data offset that points into the headers is taken as the end of the headers, as Qt takes
// it; the picture's own size still has to be there.
TEST_F(BmpRows, DataOffsetInsideTheHeadersReadsAfterThem) {
    const QImage image = RandomImage(6, 5, 6);
    for (std::uint32_t offset : {0u, 14u, 53u}) {
        SCOPED_TRACE(offset);
        QByteArray bytes = UncompressedBmp(image, 24, false);
        Put(bytes, 10, offset);
        EXPECT_EQ(ReadBmpFile(Written("inside.bmp", bytes)), DecodedByQt(bytes));
        EXPECT_EQ(DecodeBmp(bytes), image);
    }
}

QByteArray WrittenByQt(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

// Byte for byte what Qt's writer makes of the same picture, padding and headers included, and
// ImageMagick reads it back as the picture.
TEST_F(BmpRows, WritesWhatQtWrites) {
    for (int width : {1, 2, 3, 4, 23, 24}) {
        SCOPED_TRACE(width);
        const QImage image = RandomImage(width, 11, 100u + static_cast<unsigned>(width));
        const QString path = Path("written.bmp");
        WriteBmpFile(image, path);
        EXPECT_EQ(FileBytes(path), WrittenByQt(image, "bmp"));
        EXPECT_EQ(DecodedByImageMagick(path), image);
    }
}

// libjpeg's plain encoder and decoder on red-green-blue rows, quality 75, as a reference.
QByteArray EncodedByLibjpeg(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    jpeg_mem_dest(&info, &output, &outputSize);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 75, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(output), static_cast<qsizetype>(outputSize));
    std::free(output);
    return bytes;
}

QImage DecodedByLibjpeg(const QByteArray& bytes) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    QImage rgb(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
               QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgb.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return rgb.convertToFormat(QImage::Format_BGR888);
}

// Blue-green-red rows go to libjpeg and come back from it as they are, in one piece or in
// many (noise takes several of the encoder's buffers).
TEST_F(BmpRows, JpegWrittenAndReadAsLibjpegDoes) {
    for (QSize size : {QSize(17, 5), QSize(640, 480)}) {
        SCOPED_TRACE(size.width());
        const QImage image = RandomImage(size.width(), size.height(), 7);
        const QString path = Path("written.jpg");
        WriteJpegFile(image, path);
        const QByteArray bytes = FileBytes(path);
        EXPECT_EQ(bytes, EncodedByLibjpeg(image));
        EXPECT_EQ(ReadJpegFile(path), DecodedByLibjpeg(bytes));
    }
    EXPECT_GT(FileBytes(Path("written.jpg")).size(), 2 * 64 * 1024);
}

// A disk that fills up in the middle of a large JPEG: the save fails with the system's reason,
// the old file keeps its bytes, nothing is left behind.
TEST_F(BmpRows, AFullDiskInTheMiddleOfAJpegKeepsTheOldFile) {
    const QString path = Path("old.jpg");
    WriteFileBytes(path, "old bytes");
    std::string error;
    try {
        const test::FileSizeLimit limit(100 * 1024);
        WriteJpegFile(RandomImage(640, 480, 8), path);
    } catch (const ImageError& e) {
        error = e.what();
    }
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_EQ(FileBytes(path), "old bytes");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.jpg"});
}

} // namespace
} // namespace tw
