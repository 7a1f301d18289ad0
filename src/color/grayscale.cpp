#include "color/grayscale.h"

#include "color/bgr_view.h"
#include "color/rounding.h"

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

void GrayscaleRow(const std::uint8_t* src, std::uint8_t* out, int width) {
    const Products& p = TheProducts();
    UpwardRounding upward;
    for (int x = 0; x < width; ++x) {
        const std::uint8_t* in = src + kBytesPerPixel * x;
        const std::uint8_t grey = Truncate(p.red[in[2]] + p.green[in[1]] + p.blue[in[0]]);
        std::uint8_t* pixel = out + kBytesPerPixel * x;
        pixel[0] = pixel[1] = pixel[2] = grey;
    }
}

} // namespace tw
