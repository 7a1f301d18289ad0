#include "image_files/image_file.h"
#include "image_files/image_limits.h"
#include "image_fixtures.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <sys/stat.h>

namespace tw {
namespace {

using test::DecodedByImageMagick;
using test::FileBytes;
using test::LargestChannelDifference;
using test::ManyScanJpeg;
using test::RleBomb;
using test::RunConvert;
using test::WriteFileBytes;

class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        reference_ = test::WriteReferencePpm(dir_.path());
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // ImageMagick writes the reference picture to `name` with the given options, in the
    // given format ("BMP3:" and the like; by the name's extension when empty).
    QString Converted(const QString& name, const QStringList& options, const QString& format = {}) {
        const QString path = Path(name);
        RunConvert(QStringList{reference_} + options + QStringList{format + path});
        return path;
    }

    QTemporaryDir dir_;
    QString reference_;
};

// The CRC-32 of PNG chunks (ISO 3309), bit by bit.
std::uint32_t PngCrc(const QByteArray& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t BmpField(const QByteArray& bytes, int offset) {
    std::uint32_t value;
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

// Every BMP layout ImageMagick writes, decoded exactly as ImageMagick decodes it.
TEST_F(ImageFiles, ReadsEveryBmpDepthAsImageMagickDoes) {
    struct Case {
        const char* name;
        QStringList options;
        const char* format;
        int bitsPerPixel;
        int tolerance;
    };
    // Qt widens 5- and 6-bit channels by repeating their top bits, ImageMagick by scaling.
    const Case cases[] = {
        {"b1.bmp", {"-monochrome"}, "BMP3:", 1, 0},
        {"b4.bmp", {"-colors", "16"}, "BMP3:", 4, 0},
        {"b8.bmp", {"-colors", "200", "-compress", "None"}, "BMP3:", 8, 0},
        {"b8rle.bmp", {"-colors", "200", "-compress", "RLE"}, "BMP3:", 8, 0},
        {"b16.bmp", {"-define", "bmp:subtype=RGB565"}, "BMP:", 16, 7},
        {"b24.bmp", {}, "BMP3:", 24, 0},
        {"b32.bmp", {"-alpha", "on"}, "BMP:", 32, 0},
        {"os2.bmp", {}, "BMP2:", 24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Converted(c.name, c.options, c.format);
        const QByteArray bytes = FileBytes(path);
        const int headerSize = static_cast<int>(BmpField(bytes, 14));
        EXPECT_EQ(bytes[headerSize == 12 ? 24 : 28], c.bitsPerPixel);

        const QImage image = ReadBmpFile(path);
        EXPECT_EQ(image.format(), QImage::Format_BGR888);
        EXPECT_LE(LargestChannelDifference(image, DecodedByImageMagick(path)), c.tolerance);
    }
}

// A negative height in the header stores the rows from the top.
TEST_F(ImageFiles, ReadsTopDownBmp) {
    const QString bottomUp = Converted("bottom-up.bmp", {}, "BMP3:");
    QByteArray bytes = FileBytes(bottomUp);
    const int offset = static_cast<int>(BmpField(bytes, 10));
    const int height = static_cast<int>(BmpField(bytes, 22));
    const int rowBytes = (bytes.size() - offset) / height;
    QByteArray topDown = bytes.left(offset);
    for (int y = height - 1; y >= 0; --y) {
        topDown.append(bytes.mid(offset + y * rowBytes, rowBytes));
    }
    const std::int32_t negative = -height;
    topDown.replace(22, 4, reinterpret_cast<const char*>(&negative), 4);
    const QString path = Path("top-down.bmp");
    WriteFileBytes(path, topDown);

    EXPECT_EQ(ReadBmpFile(path), ReadBmpFile(bottomUp));
}

// libjpeg here and in ImageMagick may upsample chroma or convert CMYK a little differently.
TEST_F(ImageFiles, ReadsBaselineProgressiveGreyscaleAndCmykJpeg) {
    struct Case {
        const char* name;
        QStringList options;
        int tolerance;
    };
    const Case cases[] = {
        {"baseline.jpg", {"-quality", "90"}, 2},
        {"progressive.jpg", {"-quality", "90", "-interlace", "Plane"}, 2},
        {"grey.jpg", {"-colorspace", "Gray"}, 0},
        {"cmyk.jpg", {"-colorspace", "CMYK"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Converted(c.name, c.options);
        const QImage image = ReadJpegFile(path);
        EXPECT_EQ(image.format(), QImage::Format_BGR888);
        EXPECT_LE(LargestChannelDifference(image, DecodedByImageMagick(path)), c.tolerance);
    }
}

TEST_F(ImageFiles, RoundTrips) {
    const QImage original = ReadBmpFile(Converted("original.bmp", {}, "BMP3:"));

    WriteBmpFile(original, Path("copy.bmp"));
    EXPECT_EQ(ReadBmpFile(Path("copy.bmp")), original);
    EXPECT_EQ(FileBytes(Path("copy.bmp"))[28], 24); // bits per pixel

    // On a smooth picture JPEG keeps the colours closely: a swap of channels would not.
    RunConvert({"-size", "64x48", "gradient:#FF8000-#0040C0", "BMP3:" + Path("smooth.bmp")});
    const QImage smooth = ReadBmpFile(Path("smooth.bmp"));
    WriteJpegFile(smooth, Path("smooth.jpg"));
    EXPECT_LE(LargestChannelDifference(ReadJpegFile(Path("smooth.jpg")), smooth), 8);

    WriteJpegFile(original, Path("copy.jpg"));
    EXPECT_EQ(LargestChannelDifference(ReadJpegFile(Path("copy.jpg")),
                                       DecodedByImageMagick(Path("copy.jpg"))),
              0);
    QProcess identify;
    identify.start("identify", {"-format", "%Q", Path("copy.jpg")});
    identify.waitForFinished(30000);
    EXPECT_EQ(identify.readAllStandardOutput(), "75");

    // Told apart by content, not by name.
    QFile::copy(Path("copy.jpg"), Path("jpeg-named.bmp"));
    EXPECT_EQ(ReadImageFile(Path("jpeg-named.bmp")), ReadJpegFile(Path("copy.jpg")));
    EXPECT_EQ(ReadImageFile(Path("copy.bmp")), original);
    // A PNG brings its colour space along; its pixels are the picture's.
    EXPECT_EQ(
        LargestChannelDifference(ReadImageFile(Converted("png-named.jpeg", {}, "PNG:")), original),
        0);
    // A PNG's transparency is kept where it is asked for, and dropped for the windows.
    const QString seeThrough =
        Converted("see-through.png", {"-alpha", "set", "-channel", "A", "-evaluate", "set", "50%"});
    EXPECT_TRUE(ReadPictureFile(seeThrough).hasAlphaChannel());
    EXPECT_EQ(LargestChannelDifference(ReadImageFile(seeThrough), original), 0);
}

// Damaged files are refused with a message that names the file and the reason.
TEST_F(ImageFiles, RefusesDamagedFiles) {
    const QByteArray bmp = FileBytes(Converted("good.bmp", {}, "BMP3:"));
    const QByteArray rle =
        FileBytes(Converted("good-rle.bmp", {"-colors", "200", "-compress", "RLE"}, "BMP3:"));
    const QByteArray jpeg = FileBytes(Converted("good.jpg", {}));
    const QByteArray progressive = FileBytes(Converted("good-p.jpg", {"-interlace", "Plane"}));
    const QByteArray png = FileBytes(Converted("good.png", {}));
    // The header chunk (IHDR) holds the width and the height after its length and name; its
    // checksum follows its 13 bytes.
    QByteArray hugePng = png;
    hugePng.replace(16, 8, QByteArray("\x00\x00\xC3\x50\x00\x00\xC3\x50", 8));
    const std::uint32_t crc = PngCrc(hugePng.mid(12, 17));
    const char crcBytes[] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
    hugePng.replace(29, 4, QByteArray(crcBytes, 4));

    QByteArray hugeBmp = bmp;
    const std::int32_t huge = 100000;
    hugeBmp.replace(18, 4, reinterpret_cast<const char*>(&huge), 4);
    hugeBmp.replace(22, 4, reinterpret_cast<const char*>(&huge), 4);
    // The baseline frame header (FF C0): length, precision, then height and width.
    QByteArray hugeJpeg = jpeg;
    const qsizetype frame = hugeJpeg.indexOf("\xFF\xC0");
    ASSERT_GE(frame, 0);
    hugeJpeg.replace(frame + 5, 4, "\xC3\x50\xC3\x50");

    using Reader = std::function<QImage(const QString&)>;
    struct Case {
        const char* name;
        QByteArray bytes;
        Reader read;
        const char* reason;
        ImageFailure kind;
    };
    const Reader readBmp = ReadBmpFile, readJpeg = ReadJpegFile, readAny = ReadImageFile;
    constexpr auto notPicture = ImageFailure::NotPicture, damaged = ImageFailure::Damaged,
                   tooLarge = ImageFailure::TooLarge;
    const Case cases[] = {
        {"empty.bmp", {}, readBmp, "empty", notPicture},
        {"empty.jpg", {}, readJpeg, "empty", notPicture},
        {"text.bmp", "just some text, not a picture", readBmp, "not a BMP", notPicture},
        {"text.jpg", "just some text, not a picture", readJpeg, "Not a JPEG", notPicture},
        {"text.png", "just some text, not a picture", readAny, "neither", notPicture},
        {"jpeg-data.bmp", jpeg, readBmp, "not a BMP", notPicture},
        {"short-header.bmp", bmp.left(30), readBmp, "truncated", damaged},
        {"truncated.bmp", bmp.left(bmp.size() / 2), readBmp, "truncated", damaged},
        {"truncated-rle.bmp", rle.left(rle.size() - 40), readBmp, "truncated", damaged},
        {"truncated.jpg", jpeg.left(jpeg.size() / 2), readJpeg, "Premature end", damaged},
        {"truncated-p.jpg", progressive.left(progressive.size() / 2), readJpeg, "Premature",
         damaged},
        {"truncated.png", png.left(png.size() / 2), readAny, ".", damaged},
        {"huge.bmp", hugeBmp, readBmp, "100000 x 100000", tooLarge},
        {"huge.jpg", hugeJpeg, readJpeg, "50000 x 50000", tooLarge},
        {"huge.png", hugePng, readAny, "50000 x 50000", tooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(c.name);
        WriteFileBytes(path, c.bytes);
        try {
            c.read(path);
            ADD_FAILURE() << "read without complaint";
        } catch (const ImageError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(path.toStdString()), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
            EXPECT_EQ(e.Kind(), c.kind) << message;
        }
    }
    EXPECT_THROW(ReadBmpFile(Path("missing.bmp")), ImageError);
}

TEST_F(ImageFiles, AFailedSaveLeavesNoFileAndTheOldOneUntouched) {
    const QImage image = ReadBmpFile(Converted("image.bmp", {}, "BMP3:"));
    const QString inMissingFolder = Path("no-such-folder/out.jpg");
    EXPECT_THROW(WriteJpegFile(image, inMissingFolder), ImageError);
    EXPECT_FALSE(QFile::exists(inMissingFolder));

    // An image libjpeg cannot encode fails before the existing file is touched.
    const QString existing = Path("existing.jpg");
    WriteJpegFile(image, existing);
    const QByteArray before = FileBytes(existing);
    EXPECT_THROW(WriteJpegFile(QImage(), existing), ImageError);
    EXPECT_EQ(FileBytes(existing), before);
    EXPECT_EQ(QDir(dir_.path()).entryList({"existing*"}, QDir::Files).size(), 1);
}

// The reason a read of the file fails, or an empty text when it succeeds.
std::string ReadError(const QString& path) {
    try {
        ReadImageFile(path);
    } catch (const ImageError& e) {
        return e.what();
    }
    return {};
}

// A device or a pipe is refused before it is opened: /dev/zero never ends, a pipe without a
// writer never answers.
TEST_F(ImageFiles, OnlyRegularFilesAreRead) {
    const QString fifo = Path("fifo.bmp");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), dir_.path()}) {
        SCOPED_TRACE(path.toStdString());
        const std::string error = ReadError(path);
        EXPECT_NE(error.find(path.toStdString()), std::string::npos) << error;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
        try {
            ReadImageFile(path);
        } catch (const ImageError& e) {
            EXPECT_EQ(e.Kind(), ImageFailure::NotAFile);
        }
    }
}

// A few bytes may not stand for a picture of any size: compressed data pays for its pixels.
TEST_F(ImageFiles, DecompressionBombsAreRefused) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } bombs[] = {
        {"rle4.bmp", RleBomb(4, 4000, 3000), "compressed"},
        {"rle8.bmp", RleBomb(8, 4000, 3000), "compressed"},
        {"scans.jpg", ManyScanJpeg(2048, 5), "scans"},
    };
    for (const auto& bomb : bombs) {
        SCOPED_TRACE(bomb.name);
        const QString path = Path(bomb.name);
        WriteFileBytes(path, bomb.bytes);
        const std::string error = ReadError(path);
        EXPECT_NE(error.find(bomb.reason), std::string::npos) << error;
    }
    EXPECT_EQ(RleBomb(4, 4000, 3000).size(), 120);
    // A plain picture of the same size, compressed as well as JPEG can, still reads.
    RunConvert({"-size", "2048x2048", "xc:gray50", "-interlace", "Plane", Path("plain.jpg")});
    EXPECT_EQ(ReadImageFile(Path("plain.jpg")).size(), QSize(2048, 2048));
}

// A full disk (a file-size limit here) fails the save with the system's reason; the old file
// keeps its bytes and no temporary file is left.
TEST_F(ImageFiles, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
    const QImage image = ReadBmpFile(Converted("image.bmp", {}, "BMP3:"));
    const QImage large = image.scaled(400, 300);
    for (const char* name : {"old.bmp", "old.jpg"}) {
        SCOPED_TRACE(name);
        const QString path = Path(name);
        WriteFileBytes(path, "old bytes");
        const auto write = QString(name).endsWith(".bmp") ? WriteBmpFile : WriteJpegFile;
        std::string error;
        try {
            const test::FileSizeLimit limit(4096);
            write(large, path);
        } catch (const ImageError& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(path.toStdString()), std::string::npos) << error;
        EXPECT_NE(error.find("File too large"), std::string::npos) << error;
        EXPECT_EQ(FileBytes(path), "old bytes");
        EXPECT_EQ(QDir(dir_.path()).entryList({QString(name) + "*"}, QDir::Files | QDir::Hidden),
                  QStringList{name});
    }
}

} // namespace
} // namespace tw
