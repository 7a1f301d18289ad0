#pragma once
// Reading and writing image files. Every failure is an ImageError whose message names the
// file and the reason, and whose kind sorts the reason for a window. A file is read whole (up to 1
// GiB); a file is written under a temporary name and renamed into place only when complete, so a
// failed save leaves nothing behind and an existing file untouched.

#include <QImage>
#include <QString>

namespace tw {

QImage ReadBmpFile(const QString& path);
QImage ReadJpegFile(const QString& path);
// BMP, JPEG or PNG, told apart by the file's first bytes, never by its name: Format_BGR888, or
// Format_ARGB32 (straight alpha) for a PNG with transparency.
QImage ReadPictureFile(const QString& path);
// The same as Format_BGR888; transparency is dropped.
QImage ReadImageFile(const QString& path);

void WriteBmpFile(const QImage& image, const QString& path);
// JPEG quality 75.
void WriteJpegFile(const QImage& image, const QString& path);

} // namespace tw
