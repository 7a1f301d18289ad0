#include "image_files/image_limits.h"

#include <string>

namespace tw {

void CheckImageSize(QSize size) {
    const std::int64_t pixels = std::int64_t{size.width()} * size.height();
    if (size.width() <= 0 || size.height() <= 0) {
        throw ImageError("The image has no pixels (" + std::to_string(size.width()) + " x " +
                         std::to_string(size.height()) + ").");
    }
    if (size.width() > kMaxImageSide || size.height() > kMaxImageSide || pixels > kMaxImagePixels) {
        throw ImageError("The image is " + std::to_string(size.width()) + " x " +
                             std::to_string(size.height()) + " pixels; at most " +
                             std::to_string(kMaxImageSide) + " pixels a side and " +
                             std::to_string(kMaxImagePixels) + " pixels in all can be loaded.",
                         ImageFailure::TooLarge);
    }
}

void CheckCompressionBudget(QSize size, std::int64_t fileBytes, std::int64_t pixelsPerByte,
                            std::int64_t freePixels) {
    const std::int64_t pixels = std::int64_t{size.width()} * size.height();
    if (pixels > freePixels + pixelsPerByte * fileBytes) {
        throw ImageError("The image is " + std::to_string(size.width()) + " x " +
                             std::to_string(size.height()) + " pixels from only " +
                             std::to_string(fileBytes) +
                             " bytes of compressed data; a real picture takes more.",
                         ImageFailure::TooLarge);
    }
}

} // namespace tw
