#include "image_files/image_file.h"

#include "image_files/bmp_codec.h"
#include "image_files/image_limits.h"
#include "image_files/jpeg_codec.h"
#include "image_files/png_codec.h"
#include "platform/whole_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <span>

namespace tw {
namespace {

constexpr int kJpegQuality = 75;

std::string Quoted(const QString& path) {
    return "\"" + QDir::toNativeSeparators(path).toStdString() + "\"";
}

const QByteArray kPngSignature("\x89PNG\r\n\x1A\n", 8);

[[noreturn]] void FailReading(const QString& path, const std::string& reason, ImageFailure kind) {
    throw ImageError("Cannot read " + Quoted(path) + ": " + reason, kind);
}

// The system refused the file: something other than a file in its place, or a file it will
// not hand out.
[[noreturn]] void FailOpening(const QString& path, const QString& reason) {
    const QFileInfo info(path);
    FailReading(path, reason.toStdString(),
                info.exists() && !info.isFile() ? ImageFailure::NotAFile
                                                : ImageFailure::Unreadable);
}

QByteArray ReadWholeFile(const QString& path) {
    const platform::ReadResult read = platform::ReadRegularFile(path, kMaxImageFileBytes);
    if (read.tooLarge) {
        FailReading(path, "The file is larger than 1 GiB.", ImageFailure::TooLarge);
    }
    if (!read.error.isEmpty()) {
        FailOpening(path, read.error);
    }
    const QByteArray& bytes = read.bytes;
    if (bytes.isEmpty()) {
        FailReading(path, "The file is empty.", ImageFailure::NotPicture);
    }
    return bytes;
}

template <class Decode> QImage ReadWith(const QString& path, Decode decode) {
    const QByteArray bytes = ReadWholeFile(path);
    try {
        return decode(bytes);
    } catch (const ImageError& e) {
        FailReading(path, e.what(), e.Kind());
    }
}

// The file itself as the BMP decoder's source: rows go from the file into the image.
class FileSource final : public BmpSource {
public:
    explicit FileSource(const QString& path) : file_(path) {
        if (!file_.Error().isEmpty()) {
            FailOpening(path, file_.Error());
        }
        if (file_.Size() > kMaxImageFileBytes) {
            FailReading(path, "The file is larger than 1 GiB.", ImageFailure::TooLarge);
        }
        if (file_.Size() == 0) {
            FailReading(path, "The file is empty.", ImageFailure::NotPicture);
        }
    }
    qint64 Size() const override { return file_.Size(); }
    bool ReadAt(qint64 offset, std::span<const std::span<char>> pieces) override {
        if (file_.ReadAt(offset, pieces)) {
            return true;
        }
        if (!file_.Error().isEmpty()) {
            throw ImageError(file_.Error().toStdString(), ImageFailure::Unreadable);
        }
        return false;
    }
    QByteArray ReadAll() override {
        QByteArray bytes(static_cast<qsizetype>(file_.Size()), Qt::Uninitialized);
        const std::span<char> whole(bytes.data(), static_cast<std::size_t>(bytes.size()));
        if (!ReadAt(0, std::span(&whole, 1))) {
            throw ImageError("The file is truncated.");
        }
        return bytes;
    }

private:
    platform::RegularFileReader file_;
};

QImage ReadBmpFrom(FileSource& source, const QString& path) {
    try {
        return DecodeBmp(source);
    } catch (const ImageError& e) {
        FailReading(path, e.what(), e.Kind());
    }
}

// The new contents are written straight into the file; the encoder's own failure leaves the
// target as it was.
void WriteFileWith(const QString& path,
                   const std::function<void(const platform::WritePieces&)>& produce) {
    QString error;
    try {
        error = platform::ReplaceFile(path, produce);
    } catch (const ImageError& e) {
        throw ImageError("Cannot write " + Quoted(path) + ": " + e.what());
    }
    if (!error.isEmpty()) {
        throw ImageError("Cannot write " + Quoted(path) + ": " + error.toStdString());
    }
}

} // namespace

QImage ReadBmpFile(const QString& path) {
    FileSource source(path);
    return ReadBmpFrom(source, path);
}

QImage ReadJpegFile(const QString& path) {
    return ReadWith(path, DecodeJpeg);
}

QImage ReadPictureFile(const QString& path) {
    // Only the first bytes tell the format: a BMP is read from the file row by row, never whole.
    {
        FileSource source(path);
        QByteArray start(
            static_cast<qsizetype>(std::min<qint64>(source.Size(), kPngSignature.size())), '\0');
        const std::span<char> piece(start.data(), static_cast<std::size_t>(start.size()));
        if (source.ReadAt(0, std::span(&piece, 1)) && start.startsWith("BM")) {
            return ReadBmpFrom(source, path);
        }
    }
    return ReadWith(path, [](const QByteArray& bytes) {
        if (bytes.startsWith("\xFF\xD8")) {
            return DecodeJpeg(bytes);
        }
        if (bytes.startsWith(kPngSignature)) {
            return DecodePng(bytes);
        }
        throw ImageError("The file is neither a BMP, a JPEG nor a PNG image.",
                         ImageFailure::NotPicture);
    });
}

QImage ReadImageFile(const QString& path) {
    QImage image = ReadPictureFile(path);
    if (image.format() == QImage::Format_BGR888) {
        return image;
    }
    QImage opaque = std::move(image).convertedTo(QImage::Format_BGR888);
    if (opaque.isNull()) {
        FailReading(path, "There is not enough memory for the image.", ImageFailure::TooLarge);
    }
    return opaque;
}

void WriteBmpFile(const QImage& image, const QString& path) {
    if (image.isNull()) {
        throw ImageError("Cannot write " + Quoted(path) + ": There is no image to write.");
    }
    WriteFileWith(path, [&image](const platform::WritePieces& write) { EncodeBmp(image, write); });
}

void WriteJpegFile(const QImage& image, const QString& path) {
    if (image.isNull()) {
        throw ImageError("Cannot write " + Quoted(path) + ": There is no image to write.");
    }
    WriteFileWith(path, [&image](const platform::WritePieces& write) {
        EncodeJpeg(image, kJpegQuality, write);
    });
}

} // namespace tw
