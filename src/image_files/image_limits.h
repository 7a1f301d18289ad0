#pragma once
// What an image file may hold before it is refused, and the error that refuses it.

#include <QSize>

#include <cstdint>
#include <stdexcept>

namespace tw {

// An image file that cannot be read or written; the message says why, in a sentence.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Files are read whole into memory.
constexpr std::int64_t kMaxImageFileBytes = std::int64_t{1} << 30;
constexpr int kMaxImageSide = 30000;
// 1 GiB of pixels at 4 bytes a pixel, the widest form a decoder produces.
constexpr std::int64_t kMaxImagePixels = std::int64_t{1} << 28;

// Throws ImageError when an image of this size may not be loaded.
void CheckImageSize(QSize size);

} // namespace tw
