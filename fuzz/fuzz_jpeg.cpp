// libFuzzer target: any bytes through the JPEG decoder must give an image or an ImageError.

#include "image_files/image_limits.h"
#include "image_files/jpeg_codec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        tw::DecodeJpeg(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const tw::ImageError&) {
    }
    return 0;
}
