#pragma once
// What an image file may hold before it is refused, and the error that refuses it.

#include <QSize>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tw {

// The kinds of failure a window names in the user's language; the message holds the details.
enum class ImageFailure {
    NotPicture, // no reader knows the content
    Damaged,    // a known format that does not decode
    TooLarge,   // beyond the limits below, or beyond the memory there is
    Unreadable, // the system refuses the file
    NotAFile,   // a folder, a device or a pipe
};

// An image file that cannot be read or written; the message says why, in a sentence.
class ImageError : public std::runtime_error {
public:
    explicit ImageError(const std::string& message, ImageFailure kind = ImageFailure::Damaged)
        : std::runtime_error(message), kind_(kind) {}
    ImageFailure Kind() const { return kind_; }

private:
    ImageFailure kind_;
};

// Files are read whole into memory.
constexpr std::int64_t kMaxImageFileBytes = std::int64_t{1} << 30;
constexpr int kMaxImageSide = 30000;
// 1 GiB of pixels at 4 bytes a pixel, the widest form a decoder produces.
constexpr std::int64_t kMaxImagePixels = std::int64_t{1} << 28;

// Throws ImageError when an image of this size may not be loaded.
void CheckImageSize(QSize size);

// Compressed pixel data that is far smaller than any real picture of its size is an attack on
// the decoder's memory and time: the file's bytes pay for its pixels, pixelsPerByte each, above
// freePixels that any file may hold. Throws ImageError for a file that does not pay.
void CheckCompressionBudget(QSize size, std::int64_t fileBytes, std::int64_t pixelsPerByte,
                            std::int64_t freePixels);

} // namespace tw
