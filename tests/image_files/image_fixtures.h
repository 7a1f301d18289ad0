#pragma once
// Image files for tests, written by ImageMagick's `convert` (an encoder independent of ours),
// and ImageMagick's own decoding of a file to compare ours with.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace tw::test {

// A 23 x 17 picture with smooth gradients and hard edges, as a binary PPM file in dir.
QString WriteReferencePpm(const QString& dir);

// Runs convert with the arguments; fails the calling test when it does not succeed.
void RunConvert(const QStringList& arguments);

// How ImageMagick decodes the file: 24-bit blue-green-red.
QImage DecodedByImageMagick(const QString& path);

// The largest difference of any channel of any pixel; images of different sizes give 256.
int LargestChannelDifference(const QImage& a, const QImage& b);

// The mean difference of all channels of all pixels (images of the same size).
double MeanChannelDifference(const QImage& a, const QImage& b);

// A BMP of width x height pixels at 4 or 8 bits a pixel, RLE compressed, whose pixel data is
// nothing but the end-of-picture mark: a decompression bomb of 120 or 1080 bytes.
QByteArray RleBomb(int bitsPerPixel, int width, int height);

// A grey side x side progressive JPEG that sends each coefficient in its own scans: one scan
// and `refinements` refinement scans a coefficient, all valid, each a pass over every block.
QByteArray ManyScanJpeg(int side, int refinements);

// A width x height PNG whose pixels are all zero, deflated as tightly as zlib can: colorType and
// bitDepth as in its header (2 and 8 for RGB, 0 and 1 for black and white).
QByteArray ZeroPng(int width, int height, int colorType, int bitDepth);

QByteArray FileBytes(const QString& path);
void WriteFileBytes(const QString& path, const QByteArray& bytes);

} // namespace tw::test
