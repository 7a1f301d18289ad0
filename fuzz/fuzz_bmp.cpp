// libFuzzer target: any bytes through the BMP decoder must give an image or an ImageError.

#include "image_files/bmp_codec.h"
#include "image_files/image_limits.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        tw::DecodeBmp(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const tw::ImageError&) {
    }
    return 0;
}
