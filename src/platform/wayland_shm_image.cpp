#include "platform/wayland_shm_image.h"

#include "platform/packed_pixels.h"

#include <wayland-client-protocol.h>

namespace tw::platform {
namespace {

// wl_shm formats are little-endian words: XRGB8888 lies in memory as B, G, R, X.
bool OrderOf(std::uint32_t format, PixelLayout& order) {
    switch (format) {
    case WL_SHM_FORMAT_XRGB8888:
    case WL_SHM_FORMAT_ARGB8888:
        order = {2, 1, 0, 4};
        return true;
    case WL_SHM_FORMAT_XBGR8888:
    case WL_SHM_FORMAT_ABGR8888:
        order = {0, 1, 2, 4};
        return true;
    default:
        return false;
    }
}

} // namespace

bool ShmFormatReadable(std::uint32_t format) {
    PixelLayout order{};
    return OrderOf(format, order);
}

QImage ImageFromShm(const uchar* pixels, std::uint32_t format, QSize size, int stride,
                    bool yInverted) {
    PixelLayout order{};
    if (!OrderOf(format, order) || size.isEmpty() || stride < size.width() * 4)
        return {};
    if (yInverted)
        return ImageFromPackedRows(pixels + static_cast<qsizetype>(size.height() - 1) * stride,
                                   -static_cast<qsizetype>(stride), order, QRect(QPoint(), size));
    return ImageFromPackedRows(pixels, stride, order, QRect(QPoint(), size));
}

} // namespace tw::platform
