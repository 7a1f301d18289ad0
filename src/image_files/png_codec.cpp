#include "image_files/png_codec.h"

#include "image_files/image_limits.h"

#include <QBuffer>
#include <QImageReader>

namespace tw {
namespace {

// Deflate packs up to about 1000 bytes into one, so a file of under a megabyte can inflate to
// the largest picture allowed. Real pictures of more than the free pixels (4096 x 4096) take
// far more than a byte for 64 of them, even flat drawings.
constexpr std::int64_t kPngPixelsPerByte = 64;
constexpr std::int64_t kPngFreePixels = std::int64_t{1} << 24;

} // namespace

QImage DecodePng(QByteArray bytes) {
    QBuffer source(&bytes);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source, "png");
    reader.setAutoTransform(false);
    CheckImageSize(reader.size());
    CheckCompressionBudget(reader.size(), bytes.size(), kPngPixelsPerByte, kPngFreePixels);
    // The size is checked above; the decoder's own, smaller limit would refuse what BMP and
    // JPEG files of the same size may hold.
    QImageReader::setAllocationLimit(static_cast<int>(kMaxImagePixels * 4 / (1024 * 1024)));
    QImage image = reader.read();
    if (image.isNull()) {
        throw ImageError(reader.errorString().toStdString() + ".");
    }
    image = std::move(image).convertedTo(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                 : QImage::Format_BGR888);
    if (image.isNull()) {
        throw ImageError("There is not enough memory for the image.", ImageFailure::TooLarge);
    }
    return image;
}

} // namespace tw
