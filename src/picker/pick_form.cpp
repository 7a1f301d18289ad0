#include "picker/pick_form.h"

#include "acc/announcer.h"
#include "color/color_name.h"
#include "color/round_value.h"
#include "dpi/per_monitor_api.h"
#include "dpi/scale_factors.h"
#include "platform/device_pixels.h"
#include "platform/screen_capture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace tw {

namespace {

constexpr int DesignedViewSize = 200;

} // namespace

TPickForm::TPickForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      announcer_(new acc::Announcer(this)) {
    // The window sits under the pointer from the start and holds the mouse from the first move
    // on, so its blank cursor hides the pointer exactly as long as the window shows.
    setCursor(Qt::BlankCursor);
    setMouseTracking(true);
    // Its own factor on a new DPI: the DPI over 96, whatever the display's.
    connect(new DpiChangeWatch(this), &DpiChangeWatch::DpiChanged, this,
            [this](double dpiX, double dpiY) {
                ScaleX = dpi::EyedropperFactor(dpiX);
                ScaleY = dpi::EyedropperFactor(dpiY);
            });
}

void TPickForm::StartPick(bool foreground, int sampleSize) {
    foreground_ = foreground;
    sampleSize_ = sampleSize;
    magnifier_.SetSnapshots(platform::CaptureScreens());
    const QPoint pointer = platform::DevicePointerPos();
    // The factors are over 96 DPI; Qt's pixel ratio on the pointer's screen draws its share.
    const QScreen* screen = platform::ScreenAtDevice(pointer);
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    setFixedSize(
        qRound(dpi::LogicalScaledLength(RoundValue(ScaleX * DesignedViewSize), 0, ratio)) + 2,
        qRound(dpi::LogicalScaledLength(RoundValue(ScaleY * DesignedViewSize), 0, ratio)) + 2);
    PlaceAround(pointer);
    magnifier_.ShowAround(pointer);
    lastPointer_ = pointer;
    grabTaken_ = false;
    show();
}

void TPickForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    raise();
    activateWindow();
}

void TPickForm::paintEvent(QPaintEvent*) {
    // The grab is taken when the pick starts, as soon as the window shows (X refuses a grab
    // before): a first move that jumps beyond the view (a tablet, a touch screen) is still
    // followed. The pointer may have moved already; the view catches up.
    if (!grabTaken_) {
        grabTaken_ = true;
        grabMouse();
        if (platform::DevicePointerPos() != lastPointer_) {
            QTimer::singleShot(0, this, [this] {
                if (isVisible())
                    FollowPointer(platform::DevicePointerPos());
            });
        }
    }
    // The picture is put together in device pixels and drawn one to one, so the enlarged
    // pixels, the border and the frame stay sharp at any ratio.
    if (canvas_.size() != magnifier_.PickerSize())
        canvas_ = QImage(magnifier_.PickerSize(), QImage::Format_RGB32);
    canvas_.setDevicePixelRatio(1.0);
    {
        QPainter onCanvas(&canvas_);
        magnifier_.Paint(onCanvas, sampleSize_);
    }
    canvas_.setDevicePixelRatio(devicePixelRatioF());
    QPainter(this).drawImage(0, 0, canvas_);
}

void TPickForm::mouseMoveEvent(QMouseEvent* /*event*/) {
    // From the first move on the picker follows the pointer over the whole desktop.
    if (mouseGrabber() != this) {
        grabMouse();
    }
    // Not the event's position: it is logical, off by a fraction of a device pixel at some
    // ratios.
    FollowPointer(platform::DevicePointerPos());
}

void TPickForm::PlaceAround(QPoint pointer) {
    // The window's device size follows the ratio of the screen under the pointer, where the
    // window is about to be.
    const QScreen* screen = platform::ScreenAtDevice(pointer);
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QSize deviceSize = platform::DeviceSize(size(), ratio);
    if (magnifier_.PickerSize() != deviceSize)
        magnifier_.Resize(deviceSize);
    const QPoint topLeft = magnifier_.PickerRect(pointer).topLeft();
    move(screen ? platform::LogicalFromDevice(topLeft, *screen) : topLeft);
}

void TPickForm::FollowPointer(QPoint pointer) {
    lastPointer_ = pointer;
    PlaceAround(pointer);
    magnifier_.ShowAround(pointer);
    update();
    const TColor sampled = magnifier_.Sample(sampleSize_);
    // A listener hears the colour under the pointer once the pointer rests.
    announcer_->Post(QString::fromStdString(SpokenColorName(sampled)));
    emit ColorSampled(foreground_, sampled);
}

void TPickForm::mousePressEvent(QMouseEvent* event) {
    // The press samples nothing: the colour of the last move stays. Other buttons do nothing.
    if (event->button() == Qt::LeftButton) {
        EndPick();
    }
}

void TPickForm::keyPressEvent(QKeyEvent* event) {
    // One device pixel per key, whatever the screen's ratio.
    QPoint pointer = platform::DevicePointerPos();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // There is no cancel: Escape keeps the colour too.
        EndPick();
        return;
    case Qt::Key_Up:
        pointer.ry() -= 1;
        break;
    case Qt::Key_Down:
        pointer.ry() += 1;
        break;
    case Qt::Key_Left:
        pointer.rx() -= 1;
        break;
    case Qt::Key_Right:
        pointer.rx() += 1;
        break;
    default:
        return;
    }
    // The platform turns the pointer's step into a mouse move, which moves the view and samples.
    platform::WarpPointer(pointer);
}

void TPickForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Another window taking over ends the pick like a click.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        EndPick();
    }
}

void TPickForm::closeEvent(QCloseEvent* event) {
    EndPick();
    QWidget::closeEvent(event);
}

void TPickForm::EndPick() {
    // Every way of ending comes here, some nested inside others (hiding deactivates the
    // window); only the first run ends the pick.
    if (isHidden()) {
        return;
    }
    releaseMouse();
    hide();
    emit PickEnded(foreground_);
}

} // namespace tw
