#include "picker/magnifier.h"

#include "picker/nearest_screen.h"
#include "picker/sampling.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tw {

namespace {

int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The source pixels the view shows along one axis of length size: the pointer's pixel becomes
// the block starting at the view's centre, every other one a whole block of Zoom pixels
// beside it (cut only at the view's edges). Returns the first source offset and the count.
std::pair<int, int> SourceSpan(int size, int zoom) {
    const int centre = size / 2;
    const int first = FloorDiv(-centre, zoom);
    const int last = FloorDiv(size - 1 - centre, zoom);
    return {first, last - first + 1};
}

// Enlarges region (whose pixel 0 is source offset first) into view, Zoom device pixels per
// source pixel, the pointer's block at the view's centre.
void Enlarge(const QImage& region, QPoint first, int zoom, QImage& view) {
    const int width = view.width();
    const int height = view.height();
    const int centreX = width / 2;
    const int centreY = height / 2;
    int previousY = -1;
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(view.scanLine(y));
        const int sourceY = FloorDiv(y - centreY, zoom) - first.y();
        if (y > 0 && sourceY == previousY) {
            std::memcpy(out, view.constScanLine(y - 1), static_cast<std::size_t>(width) * 4);
            continue;
        }
        previousY = sourceY;
        const auto* in = reinterpret_cast<const QRgb*>(region.constScanLine(sourceY));
        for (int x = 0; x < width; ++x)
            out[x] = in[FloorDiv(x - centreX, zoom) - first.x()];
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
    // The pointer's enlarged pixel starts at the centre of the view, where the frame is; each
    // device pixel of the screens becomes Zoom x Zoom device pixels of the view, whatever the
    // view's size. The part of the desktop shown is put together from every monitor, black
    // beyond them all.
    const auto [firstX, countX] = SourceSpan(view_.width(), Zoom);
    const auto [firstY, countY] = SourceSpan(view_.height(), Zoom);
    const QRect source(pointer + QPoint(firstX, firstY), QSize(countX, countY));
    QImage region(source.size(), QImage::Format_RGB32);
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
    Enlarge(region, QPoint(firstX, firstY), Zoom, view_);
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
