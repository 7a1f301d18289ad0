// The plain program a whole-file conversion is measured against: fread of a 24-bit BMP, the
// per-pixel routines of the colour core for every pixel into a second buffer, fwrite. No
// checks beyond what it needs to run on a file it was made for.
//
//   per_pixel_convert MODE INPUT.bmp OUTPUT.bmp

#include "color/image_conversion.h"
#include "color/simulation_mode.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace {

std::int32_t Field(const unsigned char* header, int offset) {
    std::int32_t value;
    std::memcpy(&value, header + offset, sizeof value);
    return value;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<tw::SimulationMode> mode =
        argc == 4 ? tw::SimulationModeFromName(argv[1]) : std::nullopt;
    if (!mode) {
        std::fprintf(stderr, "usage: per_pixel_convert MODE INPUT.bmp OUTPUT.bmp\n");
        return 2;
    }
    std::FILE* in = std::fopen(argv[2], "rb");
    unsigned char header[54];
    if (in == nullptr || std::fread(header, 1, sizeof header, in) != sizeof header ||
        Field(header, 28) % 65536 != 24 || Field(header, 30) != 0) {
        std::fprintf(stderr, "not a 24-bit uncompressed BMP: %s\n", argv[2]);
        return 1;
    }
    const int width = Field(header, 18), height = Field(header, 22);
    const std::ptrdiff_t stride = (width * 3 + 3) / 4 * 4;
    const auto bytes = static_cast<std::size_t>(stride * height);
    std::vector<std::uint8_t> source(bytes), output(bytes);
    std::fseek(in, Field(header, 10), SEEK_SET);
    if (std::fread(source.data(), 1, bytes, in) != bytes) {
        std::fprintf(stderr, "truncated: %s\n", argv[2]);
        return 1;
    }
    std::fclose(in);

    // Bottom-up rows: the last row of the buffer is the top of the picture.
    const std::ptrdiff_t top = stride * (height - 1);
    tw::ConvertImageReference(*mode, {source.data() + top, width, height, -stride},
                              {output.data() + top, width, height, -stride});

    const std::int32_t dataOffset = sizeof header;
    std::memcpy(header + 10, &dataOffset, sizeof dataOffset);
    std::FILE* out = std::fopen(argv[3], "wb");
    if (out == nullptr || std::fwrite(header, 1, sizeof header, out) != sizeof header ||
        std::fwrite(output.data(), 1, bytes, out) != bytes || std::fclose(out) != 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
