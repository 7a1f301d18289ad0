#pragma once
// JPEG files through libjpeg-turbo's C API. Decoding takes colour, greyscale and CMYK files,
// baseline and progressive, to 24-bit blue-green-red (QImage::Format_BGR888); encoding writes
// baseline JPEG at a given quality. libjpeg's errors come back as exceptions, never as an end of
// the process.

#include "platform/whole_file.h"

#include <QByteArray>
#include <QImage>

namespace tw {

// Throws ImageError for anything that is not a complete JPEG image within the size limits;
// corrupt data that libjpeg only warns about (a truncated file among it) is refused too.
QImage DecodeJpeg(const QByteArray& bytes);

// Baseline JPEG handed to write piece by piece as libjpeg produces it. Throws ImageError when
// libjpeg refuses the image; stops early once write has failed.
void EncodeJpeg(const QImage& image, int quality, const platform::WritePieces& write);

} // namespace tw
