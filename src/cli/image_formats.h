#pragma once
// The image files the command line reads and writes: BMP and JPEG as the windows do, and PNG,
// whose transparency goes through a simulation unchanged.

#include <QImage>
#include <QString>

namespace tw::cli {

struct InputImage {
    QImage pixels; // Format_BGR888, as the simulation takes it
    QImage alpha;  // Format_Alpha8 for a PNG with transparency; null otherwise
};

// BMP, JPEG or PNG, told apart by the file's first bytes. Throws ImageError.
InputImage ReadInputImage(const QString& path);

using ImageWriter = void (*)(const QImage& pixels, const QImage& alpha, const QString& path);
// The writer for the output's extension (.bmp, .jpg, .jpeg, .png in any case); nullptr for
// any other.
ImageWriter WriterForExtension(const QString& path);

} // namespace tw::cli
