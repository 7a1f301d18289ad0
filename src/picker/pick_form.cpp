#include "picker/pick_form.h"

#include "color/hsv.h"
#include "dpi/per_monitor_api.h"
#include "dpi/scale_factors.h"
#include "platform/screen_capture.h"

#include <QCursor>
#include <QGuiApplication>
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
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    // The window sits under the pointer from the start and holds the mouse from the first move
    // on, so its blank cursor hides the pointer exactly as long as the window shows.
    setCursor(Qt::BlankCursor);
    setMouseTracking(true);
    // Its own factor on a new DPI: the DPI over 96, whatever the display's.
    connect(new DpiChangeWatch(this), &DpiChangeWatch::DpiChanged, this,
            [this](double dpiX, double) { ScaleX = dpi::EyedropperFactor(dpiX); });
}

void TPickForm::StartPick(bool foreground, int sampleSize) {
    foreground_ = foreground;
    sampleSize_ = sampleSize;
    magnifier_.SetSnapshots(platform::CaptureScreens());
    // The factors are over 96 DPI; Qt's pixel ratio on the pointer's screen draws its share.
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    magnifier_.Resize(QSize(
        qRound(dpi::LogicalScaledLength(RoundValue(ScaleX * DesignedViewSize), 0, ratio)) + 2,
        qRound(dpi::LogicalScaledLength(RoundValue(ScaleY * DesignedViewSize), 0, ratio)) + 2));
    setFixedSize(magnifier_.PickerSize());
    const QPoint pointer = QCursor::pos();
    move(magnifier_.PickerRect(pointer).topLeft());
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
        if (QCursor::pos() != lastPointer_) {
            QTimer::singleShot(0, this, [this] {
                if (isVisible())
                    FollowPointer(QCursor::pos());
            });
        }
    }
    QPainter painter(this);
    magnifier_.Paint(painter, sampleSize_);
}

void TPickForm::mouseMoveEvent(QMouseEvent* event) {
    // From the first move on the picker follows the pointer over the whole desktop.
    if (mouseGrabber() != this) {
        grabMouse();
    }
    FollowPointer(event->globalPosition().toPoint());
}

void TPickForm::FollowPointer(QPoint pointer) {
    lastPointer_ = pointer;
    move(magnifier_.PickerRect(pointer).topLeft());
    magnifier_.ShowAround(pointer);
    update();
    emit ColorSampled(foreground_, magnifier_.Sample(sampleSize_));
}

void TPickForm::mousePressEvent(QMouseEvent* event) {
    // The press samples nothing: the colour of the last move stays. Other buttons do nothing.
    if (event->button() == Qt::LeftButton) {
        EndPick();
    }
}

void TPickForm::keyPressEvent(QKeyEvent* event) {
    QPoint pointer = QCursor::pos();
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
    QCursor::setPos(pointer);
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
