#include "cli/image_formats.h"

#include "image_files/image_file.h"
#include "image_files/image_limits.h"
#include "platform/whole_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <span>

namespace tw::cli {
namespace {

const QByteArray kPngSignature("\x89PNG\r\n\x1A\n", 8);

// Deflate packs up to about 1000 bytes into one, so a file of under a megabyte can inflate to
// the largest picture allowed. Real pictures of more than the free pixels (4096 x 4096) take
// far more than a byte for 64 of them, even flat drawings.
constexpr std::int64_t kPngPixelsPerByte = 64;
constexpr std::int64_t kPngFreePixels = std::int64_t{1} << 24;

std::string Quoted(const QString& path) {
    return "\"" + QDir::toNativeSeparators(path).toStdString() + "\"";
}

// Only a regular file is opened: a pipe or a device could hang or never end.
QByteArray ReadWholeFile(const QString& path) {
    const platform::ReadResult read = platform::ReadRegularFile(path, kMaxImageFileBytes);
    if (read.tooLarge) {
        throw ImageError("Cannot read " + Quoted(path) + ": The file is larger than 1 GiB.");
    }
    if (!read.error.isEmpty()) {
        throw ImageError("Cannot read " + Quoted(path) + ": " + read.error.toStdString());
    }
    return read.bytes;
}

InputImage ReadPng(const QString& path, QByteArray bytes) {
    const auto fail = [&path](const std::string& reason) {
        throw ImageError("Cannot read " + Quoted(path) + ": " + reason);
    };
    QBuffer source(&bytes);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source, "png");
    reader.setAutoTransform(false);
    try {
        CheckImageSize(reader.size());
        CheckCompressionBudget(reader.size(), bytes.size(), kPngPixelsPerByte, kPngFreePixels);
    } catch (const ImageError& e) {
        fail(e.what());
    }
    // The size is checked above; the decoder's own, smaller limit would refuse what BMP and
    // JPEG files of the same size may hold.
    QImageReader::setAllocationLimit(static_cast<int>(kMaxImagePixels * 4 / (1024 * 1024)));
    QImage image = reader.read();
    if (image.isNull()) {
        fail(reader.errorString().toStdString() + ".");
    }
    InputImage input;
    if (image.hasAlphaChannel()) {
        image.convertTo(QImage::Format_ARGB32);
        input.alpha = image.convertToFormat(QImage::Format_Alpha8);
    }
    input.pixels = image.convertToFormat(QImage::Format_BGR888);
    if (input.pixels.isNull() || (image.hasAlphaChannel() && input.alpha.isNull())) {
        fail("There is not enough memory for the image.");
    }
    return input;
}

void WriteBmp(const QImage& pixels, const QImage&, const QString& path) {
    WriteBmpFile(pixels, path);
}

void WriteJpeg(const QImage& pixels, const QImage&, const QString& path) {
    WriteJpegFile(pixels, path);
}

// Straight (not premultiplied) alpha, so the colours of half-transparent pixels stay exact.
void WritePng(const QImage& pixels, const QImage& alpha, const QString& path) {
    QImage image = pixels;
    if (!alpha.isNull()) {
        image = pixels.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            const uchar* a = alpha.constScanLine(y);
            for (int x = 0; x < image.width(); ++x) {
                row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), a[x]);
            }
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (image.isNull() || !writer.write(image)) {
        throw ImageError("Cannot write " + Quoted(path) + ": " +
                         writer.errorString().toStdString() + ".");
    }
    if (const QString error = platform::ReplaceFile(path, bytes); !error.isEmpty()) {
        throw ImageError("Cannot write " + Quoted(path) + ": " + error.toStdString());
    }
}

} // namespace

InputImage ReadInputImage(const QString& path) {
    // Only the first bytes tell the format: a BMP is read from the file row by row, never whole.
    QByteArray start(kPngSignature.size(), '\0');
    {
        platform::RegularFileReader file(path);
        const std::span<char> piece(start.data(),
                                    std::min<std::size_t>(static_cast<std::size_t>(start.size()),
                                                          static_cast<std::size_t>(file.Size())));
        if (file.Error().isEmpty() && file.ReadAt(0, std::span(&piece, 1))) {
            start.truncate(static_cast<qsizetype>(piece.size()));
        } else {
            start.clear();
        }
    }
    if (start.startsWith(kPngSignature)) {
        return ReadPng(path, ReadWholeFile(path));
    }
    if (!start.isEmpty() && !start.startsWith("BM") && !start.startsWith("\xFF\xD8")) {
        throw ImageError("Cannot read " + Quoted(path) +
                         ": The file is neither a BMP, a JPEG nor a PNG image.");
    }
    // Empty files, and files that cannot be opened, get the reader's own message.
    return {ReadImageFile(path), {}};
}

ImageWriter WriterForExtension(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("bmp")) {
        return WriteBmp;
    }
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg")) {
        return WriteJpeg;
    }
    if (extension == QLatin1String("png")) {
        return WritePng;
    }
    return nullptr;
}

} // namespace tw::cli
