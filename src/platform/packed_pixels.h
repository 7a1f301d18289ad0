#pragma once
// Rows of packed 8-bit RGB pixels, as compositors and PipeWire hand them over, as the program's
// pictures.

#include <QImage>
#include <QRect>

namespace tw::platform {

// Where one pixel of bytes bytes keeps its red, green and blue bytes; the rest is ignored.
struct PixelLayout {
    int red;
    int green;
    int blue;
    int bytes;
};

// A copy of area as Format_RGB32, alpha dropped, from rows that start rowStep bytes apart with
// row 0 at firstRow (a negative rowStep reads rows stored bottom-up). The caller has checked that
// area lies within the pixels.
QImage ImageFromPackedRows(const uchar* firstRow, qsizetype rowStep, PixelLayout layout,
                           QRect area);

} // namespace tw::platform
