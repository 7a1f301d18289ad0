#include "color/grayscale.h"

#include "color/bgr_view.h"
#include "color/rounding.h"
#include "color/vector_clones.h"

#include <algorithm>
#include <array>

namespace tw {
namespace {

constexpr double kRedWeight = 0.289;
constexpr double kGreenWeight = 0.586;
constexpr double kBlueWeight = 0.114;

std::uint8_t Truncate(double grey) {
    if (grey >= 255) {
        return 255;
    }
    return grey > 0 ? static_cast<std::uint8_t>(grey) : 0;
}

// Each product is one rounded operation, so a table of them holds exactly what the formula
// computes; the two sums stay per pixel, in the formula's order.
struct Products {
    std::array<double, 256> red, green, blue;
};

const Products& TheProducts() {
    static const Products products = [] {
        UpwardRounding upward;
        Products p{};
        for (int v = 0; v < 256; ++v) {
            p.red[v] = kRedWeight * v;
            p.green[v] = kGreenWeight * v;
            p.blue[v] = kBlueWeight * v;
        }
        return p;
    }();
    return products;
}

} // namespace

std::uint8_t GrayPixel(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    UpwardRounding upward;
    return Truncate(kRedWeight * r + kGreenWeight * g + kBlueWeight * b);
}

TW_ALSO_FOR_AVX2 void GrayscaleRow(const std::uint8_t* src, std::uint8_t* out, int width) {
    // In whole numbers the formula is t / 1000 with t = 289 R + 586 G + 114 B. The doubles
    // come within 10^-12 of that value, so where t is no multiple of 1000 (the value then at
    // least 0.001 from an integer) both round down alike; at a multiple of 1000 the doubles may
    // land just below the integer, so those few pixels take the formula itself. In blocks: the
    // loops without branches vectorise, and a block is read whole before it is written, so out
    // may be src.
    constexpr int kBlock = 64;
    const Products& p = TheProducts();
    UpwardRounding upward;
    std::uint8_t grey[kBlock];
    for (int start = 0; start < width; start += kBlock) {
        const int count = std::min(kBlock, width - start);
        const std::uint8_t* in = src + kBytesPerPixel * start;
        int multiples = 0;
        for (int i = 0; i < count; ++i) {
            const int t = 289 * in[3 * i + 2] + 586 * in[3 * i + 1] + 114 * in[3 * i];
            grey[i] = static_cast<std::uint8_t>(t / 1000);
            multiples += t % 1000 == 0 ? 1 : 0;
        }
        if (multiples != 0) {
            for (int i = 0; i < count; ++i) {
                const std::uint8_t* bgr = in + 3 * i;
                if ((289 * bgr[2] + 586 * bgr[1] + 114 * bgr[0]) % 1000 == 0) {
                    grey[i] = Truncate(p.red[bgr[2]] + p.green[bgr[1]] + p.blue[bgr[0]]);
                }
            }
        }
        std::uint8_t* pixel = out + kBytesPerPixel * start;
        for (int i = 0; i < count; ++i) {
            pixel[3 * i] = pixel[3 * i + 1] = pixel[3 * i + 2] = grey[i];
        }
    }
}

} // namespace tw
