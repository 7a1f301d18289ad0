#include "image_files/bmp_codec.h"

#include "image_files/image_limits.h"
#include "platform/picture_memory.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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
    std::int64_t headerSize = 0; // of the bitmap header, after the 14-byte file header
    bool topDown = false;
    std::int32_t dotsPerMeterX = 0, dotsPerMeterY = 0; // 0 when the file does not say
};

constexpr int kFileHeaderSize = 14;
// The longest bitmap header (version 5) and the file header before it.
constexpr int kLongestHeaders = kFileHeaderSize + 124;

// The file header and the two layouts of the bitmap header that matter here: OS/2's 12-byte
// core header and Windows' 40-byte (and longer) info header.
BmpHeader ParseHeader(const QByteArray& bytes) {
    constexpr int kCoreHeaderEnd = 26;
    constexpr int kInfoHeaderEnd = 54;
    if (!bytes.startsWith("BM")) {
        throw ImageError("The file is not a BMP image.", ImageFailure::NotPicture);
    }
    if (bytes.size() < kCoreHeaderEnd) {
        throw ImageError("The file is truncated.");
    }
    BmpHeader header{{}, ReadLittleEndian(bytes, 10, 4), 0, 0, 0};
    header.headerSize = ReadLittleEndian(bytes, 14, 4);
    if (header.headerSize == 12) {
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
    header.topDown = height < 0;
    header.size = QSize(static_cast<std::int32_t>(ReadLittleEndian(bytes, 18, 4)),
                        height == INT32_MIN ? INT32_MAX : std::abs(height));
    header.bitsPerPixel = ReadLittleEndian(bytes, 28, 2);
    header.compression = ReadLittleEndian(bytes, 30, 4);
    header.compressedSize = ReadLittleEndian(bytes, 34, 4);
    header.dotsPerMeterX = static_cast<std::int32_t>(ReadLittleEndian(bytes, 38, 4));
    header.dotsPerMeterY = static_cast<std::int32_t>(ReadLittleEndian(bytes, 42, 4));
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
    if (IsRle(header)) {
        CheckCompressionBudget(header.size, fileBytes, kRlePixelsPerByte, 0);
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

constexpr std::int64_t kUncompressed = 0;

// The layouts read here without Qt: the two that hold blue, green, red bytes as they are.
bool IsDirect(const BmpHeader& header) {
    constexpr std::array kHeaderSizes{12, 40, 52, 56, 108, 124};
    return header.compression == kUncompressed &&
           (header.bitsPerPixel == 24 || (header.bitsPerPixel == 32 && header.headerSize != 12)) &&
           std::find(kHeaderSizes.begin(), kHeaderSizes.end(), header.headerSize) !=
               kHeaderSizes.end();
}

[[noreturn]] void FailTruncated() {
    throw ImageError("The file is truncated.");
}

// The resolution is kept as Qt's reader keeps it, so that a picture written again says the same.
QImage NewImage(const BmpHeader& header) {
    QImage image = platform::NewBgrImage(header.size);
    if (image.isNull()) {
        throw ImageError("There is not enough memory for the image.", ImageFailure::TooLarge);
    }
    if (header.dotsPerMeterX > 0) {
        image.setDotsPerMeterX(header.dotsPerMeterX);
    }
    if (header.dotsPerMeterY > 0) {
        image.setDotsPerMeterY(header.dotsPerMeterY);
    }
    return image;
}

// The rows in the order the file holds them.
int RowOfFileRow(const BmpHeader& header, int fileRow) {
    return header.topDown ? fileRow : header.size.height() - 1 - fileRow;
}

// 24-bit rows are padded to whole 4-byte words in the file as in the image: every row goes
// from the file into its place in the image in one system call for many rows.
QImage Read24BitRows(BmpSource& source, const BmpHeader& header, std::int64_t offset) {
    QImage image = NewImage(header);
    const auto rowBytes = static_cast<std::size_t>(image.bytesPerLine());
    auto* pixels = reinterpret_cast<char*>(image.bits());
    std::vector<std::span<char>> rows;
    if (header.topDown) {
        rows.emplace_back(pixels, rowBytes * static_cast<std::size_t>(image.height()));
    } else {
        rows.reserve(static_cast<std::size_t>(image.height()));
        for (int i = 0; i < image.height(); ++i) {
            rows.emplace_back(pixels + rowBytes * static_cast<std::size_t>(RowOfFileRow(header, i)),
                              rowBytes);
        }
    }
    if (!source.ReadAt(offset, rows)) {
        FailTruncated();
    }
    return image;
}

// 32-bit rows hold blue, green, red and a byte Qt ignores; they pass through a small buffer.
QImage Read32BitRows(BmpSource& source, const BmpHeader& header, std::int64_t offset) {
    QImage image = NewImage(header);
    const int width = image.width();
    const std::size_t fileRowBytes = std::size_t{4} * static_cast<std::size_t>(width);
    constexpr std::size_t kBufferBytes = 256 * 1024;
    const int rowsAtOnce =
        static_cast<int>(std::clamp<std::size_t>(kBufferBytes / fileRowBytes, 1, INT_MAX));
    std::vector<char> buffer(fileRowBytes * static_cast<std::size_t>(rowsAtOnce));
    const std::size_t padding = static_cast<std::size_t>(image.bytesPerLine()) - 3 * width;
    for (int first = 0; first < image.height(); first += rowsAtOnce) {
        const int count = std::min(rowsAtOnce, image.height() - first);
        const std::span<char> piece(buffer.data(), fileRowBytes * static_cast<std::size_t>(count));
        if (!source.ReadAt(offset + static_cast<std::int64_t>(fileRowBytes) * first,
                           std::span(&piece, 1))) {
            FailTruncated();
        }
        for (int i = 0; i < count; ++i) {
            const auto* in =
                reinterpret_cast<const std::uint8_t*>(buffer.data()) + fileRowBytes * i;
            std::uint8_t* out = image.scanLine(RowOfFileRow(header, first + i));
            for (int x = 0; x < width; ++x, in += 4, out += 3) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
            std::memset(out, 0, padding);
        }
    }
    return image;
}

QImage DecodeWithQt(const QByteArray& bytes) {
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
    QImage converted = std::move(image).convertedTo(QImage::Format_BGR888);
    if (converted.isNull()) {
        throw ImageError("There is not enough memory for the image.", ImageFailure::TooLarge);
    }
    return converted;
}

class MemorySource final : public BmpSource {
public:
    explicit MemorySource(const QByteArray& bytes) : bytes_(bytes) {}
    qint64 Size() const override { return bytes_.size(); }
    bool ReadAt(qint64 offset, std::span<const std::span<char>> pieces) override {
        for (const std::span<char> piece : pieces) {
            if (offset < 0 || offset + static_cast<qint64>(piece.size()) > bytes_.size()) {
                return false;
            }
            std::memcpy(piece.data(), bytes_.constData() + offset, piece.size());
            offset += static_cast<qint64>(piece.size());
        }
        return true;
    }
    QByteArray ReadAll() override { return bytes_; }

private:
    const QByteArray& bytes_;
};

} // namespace

QImage DecodeBmp(BmpSource& source) {
    const qint64 fileBytes = source.Size();
    QByteArray start(static_cast<qsizetype>(std::min<qint64>(fileBytes, kLongestHeaders)),
                     Qt::Uninitialized);
    const std::span<char> startPiece(start.data(), static_cast<std::size_t>(start.size()));
    if (!source.ReadAt(0, std::span(&startPiece, 1))) {
        FailTruncated();
    }
    // Qt reads a file whose pixel data stops early without complaint, leaving the missing rows
    // undefined, and may not say why it refuses a size; the header is checked here first.
    const BmpHeader header = ParseHeader(start);
    CheckImageSize(header.size);
    CheckRleBudget(header, fileBytes);
    if (!IsDirect(header)) {
        if (header.dataOffset + PixelDataSize(header) > fileBytes) {
            FailTruncated();
        }
        return DecodeWithQt(source.ReadAll());
    }
    // Pixels said to start inside the headers start after them, as Qt reads them.
    const std::int64_t offset =
        std::max<std::int64_t>(header.dataOffset, kFileHeaderSize + header.headerSize);
    if (offset + PixelDataSize(header) > fileBytes) {
        FailTruncated();
    }
    return header.bitsPerPixel == 24 ? Read24BitRows(source, header, offset)
                                     : Read32BitRows(source, header, offset);
}

QImage DecodeBmp(const QByteArray& bytes) {
    MemorySource source(bytes);
    return DecodeBmp(source);
}

void EncodeBmp(const QImage& image, const platform::WritePieces& write) {
    const QImage bgr = image.convertedTo(QImage::Format_BGR888);
    if (bgr.isNull()) {
        throw ImageError("There is no image to write.");
    }
    const int width = bgr.width(), height = bgr.height();
    const auto pixelBytes = static_cast<std::size_t>(width) * 3;
    const std::size_t rowBytes = (pixelBytes + 3) / 4 * 4;
    const std::uint64_t dataBytes = rowBytes * static_cast<std::uint64_t>(height);
    constexpr int kHeadersSize = kFileHeaderSize + 40;
    // Qt's own writer says 72 dots an inch when the image does not know.
    constexpr int kUnknownDotsPerMeter = 2834;
    const auto dots = [](int value) { return value > 0 ? value : kUnknownDotsPerMeter; };

    std::array<char, kHeadersSize> headers{};
    const auto put = [&headers](int offset, std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) {
            headers[static_cast<std::size_t>(offset + i)] = static_cast<char>(value >> (8 * i));
        }
    };
    headers[0] = 'B';
    headers[1] = 'M';
    put(2, kHeadersSize + dataBytes, 4);
    put(10, kHeadersSize, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);  // planes
    put(28, 24, 2); // bits per pixel
    put(34, dataBytes, 4);
    put(38, static_cast<std::uint32_t>(dots(bgr.dotsPerMeterX())), 4);
    put(42, static_cast<std::uint32_t>(dots(bgr.dotsPerMeterY())), 4);

    // The rows from the bottom, each with zero bytes to its 4-byte boundary.
    static constexpr char kZeros[4] = {};
    const std::size_t padding = rowBytes - pixelBytes;
    std::vector<std::span<const char>> pieces;
    pieces.reserve(1 + static_cast<std::size_t>(height) * (padding > 0 ? 2 : 1));
    pieces.emplace_back(headers.data(), headers.size());
    for (int y = height - 1; y >= 0; --y) {
        pieces.emplace_back(reinterpret_cast<const char*>(bgr.constScanLine(y)), pixelBytes);
        if (padding > 0) {
            pieces.emplace_back(kZeros, padding);
        }
    }
    write(pieces);
}

} // namespace tw
