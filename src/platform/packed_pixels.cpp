#include "platform/packed_pixels.h"

namespace tw::platform {

QImage ImageFromPackedRows(const uchar* firstRow, qsizetype rowStep, PixelLayout layout,
                           QRect area) {
    QImage image(area.size(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    for (int y = 0; y < area.height(); ++y) {
        const uchar* source =
            firstRow + (area.y() + y) * rowStep + static_cast<qsizetype>(area.x()) * layout.bytes;
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < area.width(); ++x, source += layout.bytes)
            target[x] = qRgb(source[layout.red], source[layout.green], source[layout.blue]);
    }
    return image;
}

} // namespace tw::platform
