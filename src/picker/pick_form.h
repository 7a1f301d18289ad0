#pragma once
// The eyedropper window. It follows the pointer across every screen, shows the screens as they
// were when the pick started five times enlarged, and reports on every move the average colour
// of the n x n pixels whose top-left is the pointer's pixel. The pointer stays hidden while the
// window shows. It works on device pixels: at any ratio a pixel is one the monitor shows.
// Where the pointer cannot be followed over other programs' windows (Wayland), the pick happens
// on a frozen frame of the monitors instead, with the picker drawn on it.

#include "color/color_value.h"
#include "controls/frozen_frame.h"
#include "picker/magnifier.h"

#include <QPointer>
#include <QWidget>

namespace tw {

namespace acc {
class Announcer;
}

class TPickForm : public QWidget {
    Q_OBJECT

public:
    explicit TPickForm(QWidget* parent = nullptr);

    // The display scale factors; the main window sets them before each pick.
    double ScaleX = 1.0;
    double ScaleY = 1.0;

    // Copies every screen, then shows the picker centred on the pointer. sampleSize is n, 1..8.
    void StartPick(bool foreground, int sampleSize);

signals:
    // On every pointer move during a pick: the colour now under the frame.
    void ColorSampled(bool foreground, tw::TColor color);
    // Once per pick, by whatever means it ended; the colour sampled last is the one picked.
    void PickEnded(bool foreground);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QSize LogicalPickerSize(double ratio) const;
    // Both take the pointer in device pixels.
    void PlaceAround(QPoint pointer);
    void FollowPointer(QPoint pointer);
    // The arrow keys: one device pixel.
    void StepPointer(QKeyEvent& event);
    void EndPick();
    void StartOnFrozenFrame(std::vector<platform::ScreenSnapshot> snapshots);
    void PickWithoutCopies();
    void PaintPicker(QPainter& painter);

    Magnifier magnifier_;
    FrozenFrame frozen_;
    QPointer<QWidget> startedFrom_; // the window that has the keyboard back after a frozen pick
    acc::Announcer* announcer_;
    bool foreground_ = true;
    int sampleSize_ = 1;
    bool grabTaken_ = false;
    QPoint lastPointer_; // device pixels; on the frozen frame the sampled point
    QImage canvas_;      // the picker's picture in device pixels
};

} // namespace tw
