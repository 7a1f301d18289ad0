#include "image_files/bmp_codec.h"

#include "image_files/image_limits.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace tw {
namespace {

std::uint32_t ReadLittleEndian(const QByteArray& bytes, int offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    }
    return value;
}

struct BmpHeader {
    QSize size;
    std::int64_t dataOffset;
    std::int64_t bitsPerPixel;
    std::int64_t compression;
    std::int64_t compressedSize;
};

// The file header and the two layouts of the bitmap header that matter here: OS/2's 12-byte
// core header and Windows' 40-byte (and longer) info header.
BmpHeader ParseHeader(const QByteArray& bytes) {
    constexpr int kCoreHeaderEnd = 26;
    constexpr int kInfoHeaderEnd = 54;
    if (!bytes.startsWith("BM")) {
        throw ImageError("The file is not a BMP image.");
    }
    if (bytes.size() < kCoreHeaderEnd) {
        throw ImageError("The file is truncated.");
    }
    BmpHeader header{{}, ReadLittleEndian(bytes, 10, 4), 0, 0, 0};
    if (ReadLittleEndian(bytes, 14, 4) == 12) {
        header.size = QSize(static_cast<int>(ReadLittleEndian(bytes, 18, 2)),
                            static_cast<int>(ReadLittleEndian(bytes, 20, 2)));
        header.bitsPerPixel = ReadLittleEndian(bytes, 24, 2);
        return header;
    }
    if (bytes.size() < kInfoHeaderEnd) {
        throw ImageError("The file is truncated.");
    }
    // A negative height stores the rows from the top; the most negative one has no positive.
    const auto height = static_cast<std::int32_t>(ReadLittleEndian(bytes, 22, 4));
    header.size = QSize(static_cast<std::int32_t>(ReadLittleEndian(bytes, 18, 4)),
                        height == INT32_MIN ? INT32_MAX : std::abs(height));
    header.bitsPerPixel = ReadLittleEndian(bytes, 28, 2);
    header.compression = ReadLittleEndian(bytes, 30, 4);
    header.compressedSize = ReadLittleEndian(bytes, 34, 4);
    return header;
}

constexpr std::int64_t kRle8 = 1, kRle4 = 2;

bool IsRle(const BmpHeader& header) {
    return header.compression == kRle8 || header.compression == kRle4;
}

// A run of RLE data gives at most 255 pixels for 2 bytes; end-of-line, end-of-picture and
// skip codes give any number for nothing. Qt fills such pixels all the same, so a file of a
// few bytes could take the memory of the largest picture: the file's bytes pay for its pixels.
constexpr std::int64_t kRlePixelsPerByte = 256;

void CheckRleBudget(const BmpHeader& header, qsizetype fileBytes) {
    const std::int64_t pixels = std::int64_t{header.size.width()} * header.size.height();
    if (IsRle(header) && pixels > kRlePixelsPerByte * fileBytes) {
        throw ImageError("The image is " + std::to_string(header.size.width()) + " x " +
                         std::to_string(header.size.height()) + " pixels from only " +
                         std::to_string(fileBytes) +
                         " bytes of compressed data; a real picture takes more.");
    }
}

// What the header says the pixel data takes, for a size within the limits.
std::int64_t PixelDataSize(const BmpHeader& header) {
    if (IsRle(header)) {
        return header.compressedSize;
    }
    const std::int64_t rowBytes = (header.size.width() * header.bitsPerPixel + 31) / 32 * 4;
    return rowBytes * header.size.height();
}

} // namespace

QImage DecodeBmp(const QByteArray& bytes) {
    // Qt reads a file whose pixel data stops early without complaint, leaving the missing rows
    // undefined, and may not say why it refuses a size; the header is checked here first.
    const BmpHeader header = ParseHeader(bytes);
    CheckImageSize(header.size);
    CheckRleBudget(header, bytes.size());
    if (header.dataOffset + PixelDataSize(header) > bytes.size()) {
        throw ImageError("The file is truncated.");
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    if (!reader.canRead()) {
        throw ImageError("The file is not a BMP image Qt can read.");
    }
    reader.setAllocationLimit(static_cast<int>(kMaxImagePixels * 4 / (1024 * 1024)));
    QImage image;
    if (!reader.read(&image)) {
        throw ImageError("The BMP image cannot be decoded: " + reader.errorString().toStdString() +
                         ".");
    }
    QImage converted = image.convertedTo(QImage::Format_BGR888);
    if (converted.isNull()) {
        throw ImageError("There is not enough memory for the image.");
    }
    return converted;
}

QByteArray EncodeBmp(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image.convertedTo(QImage::Format_BGR888))) {
        throw ImageError("The BMP image cannot be encoded: " + writer.errorString().toStdString() +
                         ".");
    }
    return bytes;
}

} // namespace tw
