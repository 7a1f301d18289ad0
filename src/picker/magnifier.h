#pragma once
// What the eyedropper shows and samples: copies of the screens, seen five times enlarged around
// the pointer, inside a one-pixel black border, with a black frame around the sampled pixels.
// Everything here is in device pixels: the screens' pixels, the pointer, the picker's size.

#include "color/color_value.h"
#include "platform/screen_capture.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace tw {

class Magnifier {
public:
    static constexpr int Zoom = 5;

    // Keeps the copies until the next ones replace them.
    void SetSnapshots(std::vector<platform::ScreenSnapshot> snapshots);

    // The picker's size, border included; the view is two pixels smaller each way.
    void Resize(QSize pickerSize);
    QSize PickerSize() const { return view_.size() + QSize(2, 2); }
    // Where the picker sits when centred on the pointer (desktop coordinates).
    QRect PickerRect(QPoint pointer) const;

    // Shows the copy of the screen nearest to the picker around the pointer. Whatever lies
    // beyond that copy's edges shows black.
    void ShowAround(QPoint pointer);
    // The average of the n x n square whose top-left is the pointer's pixel: the same pixels
    // the view shows inside the frame.
    TColor Sample(int n) const;
    // Paints the picker at the painter's origin, one device pixel per painter unit.
    void Paint(QPainter& painter, int n) const;

private:
    std::vector<platform::ScreenSnapshot> snapshots_;
    QImage view_;
    const QImage* shown_ = nullptr; // the copy the view shows
    QPoint pointerPixel_;           // the pointer in that copy's coordinates
    QPoint pointer_;                // the pointer on the desktop
};

} // namespace tw
