#include "platform/wayland_shm_image.h"

#include <wayland-client-protocol.h>

namespace tw::platform {
namespace {

// wl_shm formats are little-endian words: XRGB8888 lies in memory as B, G, R, X.
struct ByteOrder {
    int red;
    int green;
    int blue;
};

bool OrderOf(std::uint32_t format, ByteOrder& order) {
    switch (format) {
    case WL_SHM_FORMAT_XRGB8888:
    case WL_SHM_FORMAT_ARGB8888:
        order = {2, 1, 0};
        return true;
    case WL_SHM_FORMAT_XBGR8888:
    case WL_SHM_FORMAT_ABGR8888:
        order = {0, 1, 2};
        return true;
    default:
        return false;
    }
}

} // namespace

bool ShmFormatReadable(std::uint32_t format) {
    ByteOrder order{};
    return OrderOf(format, order);
}

QImage ImageFromShm(const uchar* pixels, std::uint32_t format, QSize size, int stride,
                    bool yInverted) {
    ByteOrder order{};
    if (!OrderOf(format, order) || size.isEmpty() || stride < size.width() * 4)
        return {};
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    for (int y = 0; y < size.height(); ++y) {
        const int sourceRow = yInverted ? size.height() - 1 - y : y;
        const uchar* source = pixels + static_cast<qsizetype>(sourceRow) * stride;
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x, source += 4)
            target[x] = qRgb(source[order.red], source[order.green], source[order.blue]);
    }
    return image;
}

} // namespace tw::platform
