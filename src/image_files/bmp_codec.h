#pragma once
// BMP files: 1, 4, 8, 16, 24 and 32 bits a pixel, top-down and bottom-up, RLE compressed where
// Qt reads it. Images come out and go in as 24-bit blue-green-red (QImage::Format_BGR888).
// Uncompressed 24- and 32-bit files, the common case and the large one, are read row by row
// straight into the image, and 24-bit files written straight from it; the other layouts go
// through Qt's reader.

#include "platform/whole_file.h"

#include <QByteArray>
#include <QImage>

#include <span>

namespace tw {

// Where a BMP is read from: a file, or its bytes in memory.
class BmpSource {
public:
    virtual ~BmpSource() = default;
    virtual qint64 Size() const = 0;
    // Fills the pieces in turn with the bytes from offset on; false when the data ends first.
    // Throws ImageError when the data cannot be read.
    virtual bool ReadAt(qint64 offset, std::span<const std::span<char>> pieces) = 0;
    // All the bytes, for Qt's reader.
    virtual QByteArray ReadAll() = 0;
};

// Throws ImageError for anything that is not a complete BMP image within the size limits.
QImage DecodeBmp(BmpSource& source);
QImage DecodeBmp(const QByteArray& bytes);

// A 24-bit BMP file, handed to write piece by piece.
void EncodeBmp(const QImage& image, const platform::WritePieces& write);

} // namespace tw
