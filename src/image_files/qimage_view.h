#pragma once
// The colour core's pixel view of a 24-bit QImage (QImage::Format_BGR888).

#include "color/bgr_view.h"

#include <QImage>

#include <cstdlib>

namespace tw {

inline BgrView ViewOf(QImage& image) {
    Q_ASSERT(image.format() == QImage::Format_BGR888);
    return {image.bits(), image.width(), image.height(), image.bytesPerLine()};
}

inline ConstBgrView ViewOf(const QImage& image) {
    Q_ASSERT(image.format() == QImage::Format_BGR888);
    return {image.constBits(), image.width(), image.height(), image.bytesPerLine()};
}

// A 24-bit image of zero pixels in memory from calloc: fresh pages are zero already, so the
// image costs nothing until its rows are written. Null when there is no memory for it.
inline QImage ZeroedBgrImage(QSize size) {
    if (size.isEmpty()) {
        return {};
    }
    const qsizetype rowBytes = (qsizetype{size.width()} * kBytesPerPixel + 3) / 4 * 4;
    void* pixels =
        std::calloc(static_cast<std::size_t>(size.height()), static_cast<std::size_t>(rowBytes));
    if (pixels == nullptr) {
        return {};
    }
    return QImage(static_cast<uchar*>(pixels), size.width(), size.height(), rowBytes,
                  QImage::Format_BGR888, std::free, pixels);
}

} // namespace tw
