#include "picker/sampling.h"

namespace tw {

TColor AverageSquare(const QImage& image, QPoint topLeft, int n) {
    const QRect inside = QRect(topLeft, QSize(n, n)).intersected(image.rect());
    int red = 0;
    int green = 0;
    int blue = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            red += qRed(line[x]);
            green += qGreen(line[x]);
            blue += qBlue(line[x]);
        }
    }
    const int count = n * n;
    return ColorFromRGB(red / count, green / count, blue / count);
}

} // namespace tw
