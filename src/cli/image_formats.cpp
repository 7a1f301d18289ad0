#include "cli/image_formats.h"

#include "image_files/image_file.h"
#include "image_files/image_limits.h"
#include "platform/whole_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace tw::cli {
namespace {

std::string Quoted(const QString& path) {
    return "\"" + QDir::toNativeSeparators(path).toStdString() + "\"";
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
    QImage image = ReadPictureFile(path);
    InputImage input;
    if (image.hasAlphaChannel()) {
        input.alpha = image.convertToFormat(QImage::Format_Alpha8);
        input.pixels = image.convertToFormat(QImage::Format_BGR888);
        if (input.pixels.isNull() || input.alpha.isNull()) {
            throw ImageError("Cannot read " + Quoted(path) +
                                 ": There is not enough memory for the image.",
                             ImageFailure::TooLarge);
        }
    } else {
        input.pixels = std::move(image);
    }
    return input;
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
