#include "image_fixtures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdlib>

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
