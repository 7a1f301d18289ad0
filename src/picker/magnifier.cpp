#include "picker/magnifier.h"

#include "picker/nearest_screen.h"
#include "picker/sampling.h"

#include <algorithm>
#include <cstring>

namespace tw {

namespace {

constexpr QRgb Black = 0xFF000000;

// Nearest-neighbour stretch of source (which may reach beyond image) onto the whole of view.
void Stretch(const QImage& image, const QRect& source, QImage& view) {
    const int width = view.width();
    const int height = view.height();
    int previousY = -1;
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(view.scanLine(y));
        const int sourceY = source.top() + y * source.height() / height;
        if (y > 0 && sourceY == previousY) {
            std::memcpy(out, view.constScanLine(y - 1), static_cast<std::size_t>(width) * 4);
            continue;
        }
        previousY = sourceY;
        if (sourceY < 0 || sourceY >= image.height()) {
            std::fill(out, out + width, Black);
            continue;
        }
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(sourceY));
        for (int x = 0; x < width; ++x) {
            const int sourceX = source.left() + x * source.width() / width;
            out[x] = sourceX >= 0 && sourceX < image.width() ? in[sourceX] : Black;
        }
    }
}

} // namespace

void Magnifier::SetSnapshots(std::vector<platform::ScreenSnapshot> snapshots) {
    snapshots_ = std::move(snapshots);
    shown_ = nullptr;
}

void Magnifier::Resize(QSize pickerSize) {
    view_ = QImage(pickerSize - QSize(2, 2), QImage::Format_RGB32);
    view_.fill(Qt::black);
}

QRect Magnifier::PickerRect(QPoint pointer) const {
    const QSize size = PickerSize();
    return {pointer - QPoint(size.width() / 2, size.height() / 2), size};
}

void Magnifier::ShowAround(QPoint pointer) {
    if (snapshots_.empty()) {
        view_.fill(Qt::black);
        return;
    }
    const auto& snapshot = snapshots_[NearestScreen(snapshots_, PickerRect(pointer), pointer)];
    shown_ = &snapshot.image;
    pointer_ = pointer;
    pointerPixel_ = pointer - snapshot.geometry.topLeft();
    // The pointer's enlarged pixel starts at the centre of the view, where the frame is. The
    // part of the desktop shown is put together from every monitor, black beyond them all.
    const QSize sourceSize(view_.width() / Zoom, view_.height() / Zoom);
    const QRect source(pointer - QPoint(view_.width() / (2 * Zoom), view_.height() / (2 * Zoom)),
                       sourceSize);
    QImage region(sourceSize, QImage::Format_RGB32);
    region.fill(Qt::black);
    for (const platform::ScreenSnapshot& screen : snapshots_) {
        const QRect shared = source.intersected(
            QRect(screen.geometry.topLeft(), screen.image.size()).intersected(screen.geometry));
        for (int y = shared.top(); y <= shared.bottom(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(
                screen.image.constScanLine(y - screen.geometry.top()));
            auto* out = reinterpret_cast<QRgb*>(region.scanLine(y - source.top()));
            for (int x = shared.left(); x <= shared.right(); ++x)
                out[x - source.left()] = in[x - screen.geometry.left()];
        }
    }
    Stretch(region, QRect(QPoint(0, 0), sourceSize), view_);
}

TColor Magnifier::Sample(int n) const {
    if (!shown_)
        return clBlack;
    // The view may show another monitor's copy (the one the picker lies on most); each sampled
    // pixel comes from the monitor that shows it, black only beyond every monitor.
    QImage square(n, n, QImage::Format_RGB32);
    square.fill(Qt::black);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const QPoint at = pointer_ + QPoint(x, y);
            for (const platform::ScreenSnapshot& snapshot : snapshots_) {
                const QPoint local = at - snapshot.geometry.topLeft();
                if (snapshot.geometry.contains(at) && snapshot.image.rect().contains(local)) {
                    square.setPixel(x, y, snapshot.image.pixel(local));
                    break;
                }
            }
        }
    }
    return AverageSquare(square, QPoint(0, 0), n);
}

void Magnifier::Paint(QPainter& painter, int n) const {
    const QSize size = PickerSize();
    painter.drawImage(1, 1, view_);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // An outlined rectangle covers width + 1 by height + 1 pixels.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    painter.drawRect(view_.width() / 2, view_.height() / 2, Zoom * n + 1, Zoom * n + 1);
}

} // namespace tw
