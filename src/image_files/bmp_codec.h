#pragma once
// BMP files through Qt's reader and writer: 1, 4, 8, 16, 24 and 32 bits a pixel, top-down and
// bottom-up, RLE compressed where Qt reads it. Images come out and go in as 24-bit
// blue-green-red (QImage::Format_BGR888).

#include <QByteArray>
#include <QImage>

namespace tw {

// Throws ImageError for anything that is not a complete BMP image within the size limits.
QImage DecodeBmp(const QByteArray& bytes);

// A 24-bit BMP file.
QByteArray EncodeBmp(const QImage& image);

} // namespace tw
