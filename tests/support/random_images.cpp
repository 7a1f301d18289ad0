#include "support/random_images.h"

#include "image_files/qimage_view.h"

#include <random>

namespace tw::test {

QImage RandomImage(int width, int height, unsigned seed) {
    QImage image(width, height, QImage::Format_BGR888);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int i = 0; i < width * 3; ++i) {
            row[i] = static_cast<uchar>(random());
        }
    }
    return image;
}

QImage Converted(const QImage& source, SimulationMode mode) {
    QImage output(source.size(), QImage::Format_BGR888);
    const CancelFlag never{false};
    ConvertImage(mode, ViewOf(source), ViewOf(output), never);
    return output;
}

} // namespace tw::test
