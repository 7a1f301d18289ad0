#include "color/image_conversion.h"

#include "color/box_average.h"
#include "color/dichromacy.h"
#include "color/dichromacy_kernel.h"
#include "color/grayscale.h"

namespace tw {
namespace {

int InvertRow(const std::uint8_t* src, std::uint8_t* out, int width, const CancelFlag& cancel) {
    for (int x = 0; x < width; ++x) {
        if (cancel.load(std::memory_order_relaxed)) {
            return x;
        }
        for (int c = 0; c < kBytesPerPixel; ++c) {
            out[kBytesPerPixel * x + c] = static_cast<std::uint8_t>(~src[kBytesPerPixel * x + c]);
        }
    }
    return width;
}

// The dichromacy type of a mode is the mode number less one.
int DichromacyTypeOf(SimulationMode mode) {
    return static_cast<int>(mode) - 1;
}

// Every row kernel converts a row of pixels into out and returns how many it converted.
template <class RowKernel>
bool ConvertRows(int height, int width, const CancelFlag& cancel,
                 const std::function<void(int y)>& rowDone, RowKernel convertRow) {
    for (int y = 0; y < height; ++y) {
        if (cancel.load(std::memory_order_relaxed) || convertRow(y) < width) {
            return false;
        }
        if (rowDone) {
            rowDone(y);
        }
    }
    return true;
}

} // namespace

bool ConvertImage(SimulationMode mode, ConstBgrView source, BgrView output,
                  const CancelFlag& cancel, const std::function<void(int y)>& rowDone) {
    const int width = source.width;
    const auto pointwise = [&](auto kernel) {
        return ConvertRows(source.height, width, cancel, rowDone, [&](int y) {
            return kernel(source.Row(y), output.Row(y), width, cancel);
        });
    };
    switch (mode) {
    case SimulationMode::Grayscale:
        return pointwise(GrayscaleRow);
    case SimulationMode::Protanopia:
    case SimulationMode::Deuteranopia:
    case SimulationMode::Tritanopia:
        return pointwise([type = DichromacyTypeOf(mode)](const std::uint8_t* src, std::uint8_t* out,
                                                         int w, const CancelFlag& c) {
            return DichromacyRow(type, src, out, w, c);
        });
    case SimulationMode::Invert:
        return pointwise(InvertRow);
    case SimulationMode::Cataracts: {
        BoxAverage box(source, kCataractsBox);
        return ConvertRows(source.height, width, cancel, rowDone,
                           [&](int y) { return box.NextRow(output.Row(y), cancel); });
    }
    }
    return false;
}

void ConvertImageReference(SimulationMode mode, ConstBgrView source, BgrView output) {
    for (int y = 0; y < source.height; ++y) {
        const std::uint8_t* src = source.Row(y);
        std::uint8_t* out = output.Row(y);
        for (int x = 0; x < source.width; ++x) {
            const std::uint8_t* in = src + kBytesPerPixel * x;
            std::uint8_t* pixel = out + kBytesPerPixel * x;
            switch (mode) {
            case SimulationMode::Grayscale:
                pixel[0] = pixel[1] = pixel[2] = GrayPixel(in[2], in[1], in[0]);
                break;
            case SimulationMode::Protanopia:
            case SimulationMode::Deuteranopia:
            case SimulationMode::Tritanopia:
                pixel[0] = in[0];
                pixel[1] = in[1];
                pixel[2] = in[2];
                DichromatPixel(pixel[2], pixel[1], pixel[0], DichromacyTypeOf(mode));
                break;
            case SimulationMode::Invert:
                for (int c = 0; c < kBytesPerPixel; ++c) {
                    pixel[c] = static_cast<std::uint8_t>(255 - in[c]);
                }
                break;
            case SimulationMode::Cataracts:
                BoxAveragePixel(source, kCataractsBox, x, y, pixel);
                break;
            }
        }
    }
}

} // namespace tw
