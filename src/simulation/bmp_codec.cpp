#include "simulation/bmp_codec.h"

#include "simulation/image_limits.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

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
    std::int64_t dataSize; // what the header says the pixel data takes
};

// The file header and the two layouts of the bitmap header that matter here: OS/2's 12-byte
// core header and Windows' 40-byte (and longer) info header.
BmpHeader ParseHeader(const QByteArray& bytes) {
    constexpr int kCoreHeaderEnd = 26;
    constexpr int kInfoHeaderEnd = 54;
    if (!bytes.startsWith("BM")) {
        throw EImageError("The file is not a BMP image.");
    }
    if (bytes.size() < kCoreHeaderEnd) {
        throw EImageError("The file is truncated.");
    }
    const std::int64_t dataOffset = ReadLittleEndian(bytes, 10, 4);
    std::int64_t width, height, bitsPerPixel, compression = 0, compressedSize = 0;
    if (ReadLittleEndian(bytes, 14, 4) == 12) {
        width = ReadLittleEndian(bytes, 18, 2);
        height = ReadLittleEndian(bytes, 20, 2);
        bitsPerPixel = ReadLittleEndian(bytes, 24, 2);
    } else {
        if (bytes.size() < kInfoHeaderEnd) {
            throw EImageError("The file is truncated.");
        }
        width = static_cast<std::int32_t>(ReadLittleEndian(bytes, 18, 4));
        height = static_cast<std::int32_t>(ReadLittleEndian(bytes, 22, 4));
        bitsPerPixel = ReadLittleEndian(bytes, 28, 2);
        compression = ReadLittleEndian(bytes, 30, 4);
        compressedSize = ReadLittleEndian(bytes, 34, 4);
    }
    // Negative heights store the rows from the top.
    height = std::abs(height);
    constexpr std::int64_t kRle8 = 1, kRle4 = 2;
    const std::int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    const bool rle = compression == kRle8 || compression == kRle4;
    return {QSize(static_cast<int>(std::clamp<std::int64_t>(width, -1, INT32_MAX)),
                  static_cast<int>(std::min<std::int64_t>(height, INT32_MAX))),
            dataOffset, rle ? compressedSize : rowBytes * height};
}

} // namespace

QImage DecodeBmp(const QByteArray& bytes) {
    // Qt reads a file whose pixel data stops early without complaint, leaving the missing rows
    // undefined, and may not say why it refuses a size; the header is checked here first.
    const BmpHeader header = ParseHeader(bytes);
    CheckImageSize(header.size);
    if (header.dataOffset + header.dataSize > bytes.size()) {
        throw EImageError("The file is truncated.");
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    if (!reader.canRead()) {
        throw EImageError("The file is not a BMP image Qt can read.");
    }
    reader.setAllocationLimit(static_cast<int>(kMaxImagePixels * 4 / (1024 * 1024)));
    QImage image;
    if (!reader.read(&image)) {
        throw EImageError("The BMP image cannot be decoded: " + reader.errorString().toStdString() +
                          ".");
    }
    QImage converted = image.convertedTo(QImage::Format_BGR888);
    if (converted.isNull()) {
        throw EImageError("There is not enough memory for the image.");
    }
    return converted;
}

QByteArray EncodeBmp(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image.convertedTo(QImage::Format_BGR888))) {
        throw EImageError("The BMP image cannot be encoded: " + writer.errorString().toStdString() +
                          ".");
    }
    return bytes;
}

} // namespace tw
