#pragma once
// PNG files through Qt's reader, within the same size limits as BMP and JPEG.

#include <QByteArray>
#include <QImage>

namespace tw {

// Format_ARGB32 (straight alpha) for a picture with transparency, Format_BGR888 otherwise.
// Throws ImageError for anything that is not a complete PNG image within the size limits.
QImage DecodePng(QByteArray bytes);

} // namespace tw
