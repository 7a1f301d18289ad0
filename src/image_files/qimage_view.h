#pragma once
// The colour core's pixel view of a 24-bit QImage (QImage::Format_BGR888).

#include "color/bgr_view.h"

#include <QImage>

namespace tw {

inline BgrView ViewOf(QImage& image) {
    Q_ASSERT(image.format() == QImage::Format_BGR888);
    return {image.bits(), image.width(), image.height(), image.bytesPerLine()};
}

inline ConstBgrView ViewOf(const QImage& image) {
    Q_ASSERT(image.format() == QImage::Format_BGR888);
    return {image.constBits(), image.width(), image.height(), image.bytesPerLine()};
}

} // namespace tw
