#include "picker/pick_form.h"

#include "acc/announcer.h"
#include "color/color_name.h"
#include "color/color_value.h"
#include "color/round_value.h"
#include "controls/capture_fault_message.h"
#include "controls/error_box.h"
#include "dpi/per_monitor_api.h"
#include "dpi/scale_factors.h"
#include "i18n/translation.h"
#include "platform/device_pixels.h"
#include "platform/screen_capture.h"
#include "platform/window_system.h"

#include <QApplication>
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
    connect(&frozen_, &FrozenFrame::PointerMoved, this, &TPickForm::FollowPointer);
    connect(&frozen_, &FrozenFrame::Pressed, this, &TPickForm::EndPick);
    connect(&frozen_, &FrozenFrame::Left, this, &TPickForm::EndPick);
    connect(&frozen_, &FrozenFrame::KeyPressed, this,
            [this](QKeyEvent* event) { StepPointer(*event); });
}

void TPickForm::StartPick(bool foreground, int sampleSize) {
    foreground_ = foreground;
    sampleSize_ = sampleSize;
    if (RefuseWithoutScreenCopies(parentWidget())) {
        emit PickEnded(foreground_);
        return;
    }
    std::vector<platform::ScreenSnapshot> snapshots = platform::CaptureScreens();
    if (snapshots.empty()) {
        PickWithoutCopies();
        return;
    }
    magnifier_.SetSnapshots(snapshots);
    if (!platform::CurrentWindowSystem().Abilities().pointerAnywhere) {
        StartOnFrozenFrame(std::move(snapshots));
        return;
    }
    const QPoint pointer = platform::DevicePointerPos();
    const QScreen* screen = platform::ScreenAtDevice(pointer);
    setFixedSize(LogicalPickerSize(screen ? screen->devicePixelRatio() : 1.0));
    PlaceAround(pointer);
    magnifier_.ShowAround(pointer);
    lastPointer_ = pointer;
    grabTaken_ = false;
    show();
}

QSize TPickForm::LogicalPickerSize(double ratio) const {
    // The factors are over 96 DPI; Qt's pixel ratio draws its share.
    return {qRound(dpi::LogicalScaledLength(RoundValue(ScaleX * DesignedViewSize), 0, ratio)) + 2,
            qRound(dpi::LogicalScaledLength(RoundValue(ScaleY * DesignedViewSize), 0, ratio)) + 2};
}

// Where no copy of the screen came, the desktop's own picker chooses one pixel if it can: no
// magnifier, no average. The user hears why before it starts.
void TPickForm::PickWithoutCopies() {
    platform::WindowSystem& windows = platform::CurrentWindowSystem();
    if (!windows.Abilities().desktopPicksColor) {
        RefuseWithoutScreenCopies(parentWidget());
        emit PickEnded(foreground_);
        return;
    }
    const QString why = CaptureFaultMessage(windows.CaptureFaultHere());
    ShowWarningBox(parentWidget(),
                   (why.isEmpty() ? QString() : why + QStringLiteral("\n\n")) +
                       GetTranslation(QStringLiteral("pick_desktop"),
                                      QStringLiteral("Pick one pixel with the desktop's own colour "
                                                     "picker instead; the magnifier and the "
                                                     "average are not available there.")),
                   windows.CaptureFaultDetail());
    if (const std::optional<QRgb> picked = windows.PickColorOnDesktop())
        emit ColorSampled(foreground_,
                          ColorFromRGB(qRed(*picked), qGreen(*picked), qBlue(*picked)));
    else
        RefuseWithoutScreenCopies(parentWidget());
    emit PickEnded(foreground_);
}

void TPickForm::StartOnFrozenFrame(std::vector<platform::ScreenSnapshot> snapshots) {
    startedFrom_ = QApplication::activeWindow();
    frozen_.Show(std::move(snapshots), [this](QPainter& painter) { PaintPicker(painter); });
    const double scale = frozen_.Snapshots().empty() ? 1.0 : frozen_.Snapshots().front().scale;
    magnifier_.Resize(platform::DeviceSize(LogicalPickerSize(scale), scale));
    // Until the pointer enters a copy the pick starts in the middle of the first one.
    FollowPointer(frozen_.Centre());
}

void TPickForm::PaintPicker(QPainter& painter) {
    if (canvas_.size() != magnifier_.PickerSize())
        canvas_ = QImage(magnifier_.PickerSize(), QImage::Format_RGB32);
    canvas_.setDevicePixelRatio(1.0);
    {
        QPainter onCanvas(&canvas_);
        magnifier_.Paint(onCanvas, sampleSize_);
    }
    painter.drawImage(magnifier_.PickerRect(lastPointer_).topLeft(), canvas_);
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
    magnifier_.ShowAround(pointer);
    if (frozen_.IsShown()) {
        frozen_.Refresh();
    } else {
        PlaceAround(pointer);
        update();
    }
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
    StepPointer(*event);
}

void TPickForm::StepPointer(QKeyEvent& event) {
    // One device pixel per key, whatever the screen's ratio.
    QPoint pointer = frozen_.IsShown() ? lastPointer_ : platform::DevicePointerPos();
    switch (event.key()) {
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
    if (frozen_.IsShown()) {
        FollowPointer(pointer);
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
    if (frozen_.IsShown()) {
        // The window the pick started from asks for the keyboard back while a frozen copy still
        // has it; a desktop may refuse (sway leaves it to the pointer).
        if (startedFrom_)
            startedFrom_->activateWindow();
        frozen_.Hide();
        emit PickEnded(foreground_);
        return;
    }
    if (isHidden()) {
        return;
    }
    releaseMouse();
    hide();
    emit PickEnded(foreground_);
}

} // namespace tw
