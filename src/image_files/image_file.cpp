#include "image_files/image_file.h"

#include "image_files/bmp_codec.h"
#include "image_files/image_limits.h"
#include "image_files/jpeg_codec.h"
#include "platform/whole_file.h"

#include <QDir>

namespace tw {
namespace {

constexpr int kJpegQuality = 75;

std::string Quoted(const QString& path) {
    return "\"" + QDir::toNativeSeparators(path).toStdString() + "\"";
}

[[noreturn]] void FailReading(const QString& path, const std::string& reason) {
    throw ImageError("Cannot read " + Quoted(path) + ": " + reason);
}

QByteArray ReadWholeFile(const QString& path) {
    const platform::ReadResult read = platform::ReadRegularFile(path, kMaxImageFileBytes);
    if (read.tooLarge) {
        FailReading(path, "The file is larger than 1 GiB.");
    }
    if (!read.error.isEmpty()) {
        FailReading(path, read.error.toStdString());
    }
    const QByteArray& bytes = read.bytes;
    if (bytes.isEmpty()) {
        FailReading(path, "The file is empty.");
    }
    return bytes;
}

template <class Decode> QImage ReadWith(const QString& path, Decode decode) {
    const QByteArray bytes = ReadWholeFile(path);
    try {
        return decode(bytes);
    } catch (const ImageError& e) {
        FailReading(path, e.what());
    }
}

void WriteWholeFile(const QByteArray& bytes, const QString& path) {
    if (const QString error = platform::ReplaceFile(path, bytes); !error.isEmpty()) {
        throw ImageError("Cannot write " + Quoted(path) + ": " + error.toStdString());
    }
}

} // namespace

QImage ReadBmpFile(const QString& path) {
    return ReadWith(path, DecodeBmp);
}

QImage ReadJpegFile(const QString& path) {
    return ReadWith(path, DecodeJpeg);
}

QImage ReadImageFile(const QString& path) {
    return ReadWith(path, [](const QByteArray& bytes) {
        if (bytes.startsWith("\xFF\xD8")) {
            return DecodeJpeg(bytes);
        }
        if (bytes.startsWith("BM")) {
            return DecodeBmp(bytes);
        }
        throw ImageError("The file is neither a BMP nor a JPEG image.");
    });
}

void WriteBmpFile(const QImage& image, const QString& path) {
    WriteWholeFile(EncodeBmp(image), path);
}

void WriteJpegFile(const QImage& image, const QString& path) {
    WriteWholeFile(EncodeJpeg(image, kJpegQuality), path);
}

} // namespace tw
