#include "image_fixtures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <zlib.h>

namespace tw::test {

QString WriteReferencePpm(const QString& dir) {
    constexpr int kWidth = 23, kHeight = 17;
    QByteArray bytes = QByteArray("P6\n") + QByteArray::number(kWidth) + " " +
                       QByteArray::number(kHeight) + "\n255\n";
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool edge = (x / 4 + y / 4) % 2 == 0;
            bytes.append(static_cast<char>(x * 11));
            bytes.append(static_cast<char>(edge ? 255 - y * 15 : y * 9));
            bytes.append(static_cast<char>(edge ? 40 : 200 + x));
        }
    }
    const QString path = dir + "/reference.ppm";
    WriteFileBytes(path, bytes);
    return path;
}

void RunConvert(const QStringList& arguments) {
    QProcess convert;
    convert.start("convert", arguments);
    const bool finished = convert.waitForFinished(30000);
    ASSERT_TRUE(finished && convert.exitStatus() == QProcess::NormalExit && convert.exitCode() == 0)
        << "convert " << arguments.join(' ').toStdString() << ": "
        << convert.readAllStandardError().toStdString();
}

QImage DecodedByImageMagick(const QString& path) {
    QProcess identify;
    identify.start("identify", {"-format", "%w %h", path});
    identify.waitForFinished(30000);
    const QList<QByteArray> size = identify.readAllStandardOutput().split(' ');
    QProcess convert;
    convert.start("convert", {path, "-depth", "8", "bgr:-"});
    convert.waitForFinished(30000);
    const QByteArray pixels = convert.readAllStandardOutput();
    if (size.size() != 2) {
        return {};
    }
    QImage image(size[0].toInt(), size[1].toInt(), QImage::Format_BGR888);
    const int rowBytes = image.width() * 3;
    if (pixels.size() != rowBytes * image.height()) {
        return {};
    }
    for (int y = 0; y < image.height(); ++y) {
        std::copy_n(pixels.constData() + y * rowBytes, rowBytes, image.scanLine(y));
    }
    return image;
}

int LargestChannelDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) {
        return 256;
    }
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* rowA = a.constScanLine(y);
        const uchar* rowB = b.constScanLine(y);
        for (int i = 0; i < a.width() * 3; ++i) {
            largest = std::max(largest, std::abs(rowA[i] - rowB[i]));
        }
    }
    return largest;
}

double MeanChannelDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* rowA = a.constScanLine(y);
        const uchar* rowB = b.constScanLine(y);
        for (int i = 0; i < a.width() * 3; ++i) {
            sum += std::abs(rowA[i] - rowB[i]);
        }
    }
    return sum / (a.width() * a.height() * 3.0);
}

namespace {

void AppendLittleEndian(QByteArray& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>(value >> (8 * i) & 0xFF));
}

void AppendBigEndian(QByteArray& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(static_cast<char>(value >> shift & 0xFF));
}

void AppendPngChunk(QByteArray& png, const char* type, const QByteArray& data) {
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    png += typed;
    AppendBigEndian(
        png, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()),
                                              static_cast<uInt>(typed.size()))));
}

} // namespace

QByteArray ZeroPng(int width, int height, int colorType, int bitDepth) {
    const int channels = colorType == 2 ? 3 : colorType == 6 ? 4 : colorType == 4 ? 2 : 1;
    const auto rowBytes = static_cast<std::size_t>(1 + (width * channels * bitDepth + 7) / 8);
    QByteArray header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    header.append(static_cast<char>(bitDepth)).append(static_cast<char>(colorType));
    header.append(QByteArray(3, '\0')); // deflate, adaptive filters, no interlace

    // Row by row: the inflated rows of the large fixtures do not fit in memory.
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::vector<unsigned char> row(rowBytes, 0); // filter type 0, then black pixels
    std::vector<unsigned char> out(1 << 16);
    QByteArray data;
    for (int y = 0; y <= height; ++y) {
        const bool last = y == height;
        stream.next_in = last ? nullptr : row.data();
        stream.avail_in = last ? 0 : static_cast<uInt>(row.size());
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            data.append(reinterpret_cast<const char*>(out.data()),
                        static_cast<qsizetype>(out.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);

    QByteArray png("\x89PNG\r\n\x1A\n", 8);
    AppendPngChunk(png, "IHDR", header);
    AppendPngChunk(png, "IDAT", data);
    AppendPngChunk(png, "IEND", {});
    return png;
}

QByteArray RleBomb(int bitsPerPixel, int width, int height) {
    const int palette = 4 << bitsPerPixel;
    const QByteArray data("\x00\x01", 2); // end of picture
    QByteArray bytes("BM");
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(54 + palette + data.size()), 4);
    AppendLittleEndian(bytes, 0, 4);
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(54 + palette), 4);
    AppendLittleEndian(bytes, 40, 4);
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(width), 4);
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(height), 4);
    AppendLittleEndian(bytes, 1, 2);
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(bitsPerPixel), 2);
    AppendLittleEndian(bytes, bitsPerPixel == 8 ? 1 : 2, 4); // BI_RLE8, BI_RLE4
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(data.size()), 4);
    for (int i = 0; i < 4; ++i)
        AppendLittleEndian(bytes, 0, 4);
    bytes.append(QByteArray(palette, '\0'));
    return bytes + data;
}

QByteArray ManyScanJpeg(int side, int refinements) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    jpeg_mem_dest(&info, &output, &outputSize);
    info.image_width = static_cast<JDIMENSION>(side);
    info.image_height = static_cast<JDIMENSION>(side);
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    std::vector<jpeg_scan_info> scans{{1, {0, 0, 0, 0}, 0, 0, 0, 0}};
    for (int k = 1; k < 64; ++k) {
        scans.push_back({1, {0, 0, 0, 0}, k, k, 0, refinements});
        for (int bit = refinements; bit > 0; --bit)
            scans.push_back({1, {0, 0, 0, 0}, k, k, bit, bit - 1});
    }
    info.scan_info = scans.data();
    info.num_scans = static_cast<int>(scans.size());
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(side), 128);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&info, &rowPointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(output), static_cast<qsizetype>(outputSize));
    std::free(output);
    return bytes;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

} // namespace tw::test
