#include "platform/portal_window_system.h"

#include "platform/device_pixels.h"
#include "platform/portal_screencast.h"
#include "platform/portal_screenshot.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace tw::platform {
namespace {

constexpr WindowId kDesktop = 1;
constexpr WindowId kChooseWindow = 2;
constexpr WindowId kWindowAsBefore = 3;

// How long a stream may take to deliver its first frame once the desktop has started it.
constexpr int kFirstFrameMs = 5000;
// The lens asks for a picture every 100 ms; a stream unasked for this long is closed.
constexpr int kMonitorIdleMs = 3000;

// PickColor came with version 2 of the Screenshot interface.
constexpr uint kPickColorVersion = 2;

// The portal answers a refusal and a failure alike (response 2 for a screenshot the
// permissions forbid), so both get the same message, with the portal's words in its details.
CaptureFault FaultOf(PortalOutcome::Kind kind) {
    switch (kind) {
    case PortalOutcome::Kind::Answered:
        return CaptureFault::None;
    case PortalOutcome::Kind::Cancelled:
        return CaptureFault::Cancelled;
    case PortalOutcome::Kind::Failed:
        return CaptureFault::Refused;
    case PortalOutcome::Kind::TimedOut:
        return CaptureFault::NoAnswer;
    case PortalOutcome::Kind::NoPortal:
        break;
    }
    return CaptureFault::PortalError;
}

// The screens' logical places on the desktop.
QRect LogicalDesktop() {
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    return desktop;
}

QRect DeviceDesktop() {
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop |= DeviceGeometry(*screen);
    return desktop;
}

// The screenshot spans the whole desktop; each screen's part of it, in the screenshot's own
// pixels, becomes that screen's copy.
std::vector<ScreenSnapshot> SplitByScreen(const QImage& shot) {
    std::vector<ScreenSnapshot> snapshots;
    const QRect logical = LogicalDesktop();
    if (logical.isEmpty())
        return snapshots;
    const double factor = double(shot.width()) / logical.width();
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect place = screen->geometry().translated(-logical.topLeft());
        const QRect part(QPoint(qRound(place.x() * factor), qRound(place.y() * factor)),
                         QSize(qRound(place.width() * factor), qRound(place.height() * factor)));
        QImage image = shot.copy(part).convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1.0);
        QRect geometry = DeviceGeometry(*screen);
        geometry.setSize(image.size());
        snapshots.push_back(
            {geometry, std::move(image), screen->name(), screen->devicePixelRatio()});
    }
    return snapshots;
}

// The device rectangle a monitor stream at logical position shows.
QRect MonitorPlace(QPoint position, QSize frame) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().topLeft() == position)
            return {DeviceGeometry(*screen).topLeft(), frame};
    }
    return {position, frame};
}

} // namespace

PortalWindowSystem::PortalWindowSystem()
    : screenshotVersion_(PortalInterfaceVersion(QString::fromLatin1(kScreenshotInterface))) {
    monitorIdle_.setSingleShot(true);
    monitorIdle_.setInterval(kMonitorIdleMs);
    QObject::connect(&monitorIdle_, &QTimer::timeout, [this] { monitor_.reset(); });
}

PortalWindowSystem::~PortalWindowSystem() = default;

DesktopAbilities PortalWindowSystem::Abilities() {
    DesktopAbilities abilities;
    abilities.pointerAnywhere = false;
    abilities.windowPlaces = false;
    abilities.copiesWindows = false;
    abilities.desktopPicksColor = screenshotVersion_ >= kPickColorVersion;
    abilities.restoresMinimised = false;
    return abilities;
}

void PortalWindowSystem::Note(const PortalOutcome& outcome) {
    fault_ = FaultOf(outcome.kind);
    faultDetail_ = outcome.detail;
}

void PortalWindowSystem::NoteStreamFault(PortalScreenCast& cast) {
    const PipeWireStream& stream = cast.Stream();
    // A stream that never delivered a frame could not reach PipeWire; one that did has been
    // ended by the desktop.
    fault_ = stream.FrameCount() == 0 ? CaptureFault::NoPipeWire : CaptureFault::StreamEnded;
    faultDetail_ = stream.Error();
}

std::vector<ScreenSnapshot> PortalWindowSystem::CaptureOutputs() {
    const PortalScreenshot shot = TakePortalScreenshot();
    Note(shot.outcome);
    if (shot.image.isNull())
        return {};
    return SplitByScreen(shot.image);
}

QImage PortalWindowSystem::CaptureArea(const QRect& area) {
    if (opening_)
        return {};
    if (monitor_ && monitor_->Stream().Ended()) {
        NoteStreamFault(*monitor_);
        monitor_.reset();
        return {};
    }
    if (!monitor_ && !OpenMonitorStream())
        return {};
    monitorIdle_.start();
    const QImage frame = monitor_->Stream().LatestFrame();
    if (frame.isNull())
        return {};
    QImage result(area.size(), QImage::Format_RGB32);
    result.fill(Qt::black);
    const QRect place = MonitorPlace(monitor_->Position(), frame.size());
    const QRect part = area & place;
    QPainter(&result).drawImage(part.topLeft() - area.topLeft(), frame,
                                part.translated(-place.topLeft()));
    return result;
}

bool PortalWindowSystem::OpenMonitorStream() {
    // The desktop's dialog runs an event loop, in which the lens asks again.
    opening_ = true;
    PortalOutcome outcome;
    monitor_ = PortalScreenCast::Open(PortalScreenCast::Source::Monitor, monitorToken_, outcome);
    opening_ = false;
    Note(outcome);
    if (!monitor_)
        return false;
    monitorToken_ = monitor_->RestoreToken();
    if (!monitor_->Stream().WaitForFrame(kFirstFrameMs)) {
        NoteStreamFault(*monitor_);
        monitor_.reset();
        return false;
    }
    return true;
}

std::optional<QRgb> PortalWindowSystem::PickColorOnDesktop() {
    const PortalPickedColor picked = PickColorWithPortal();
    Note(picked.outcome);
    if (!picked.color.isValid())
        return std::nullopt;
    return picked.color.rgb();
}

void PortalWindowSystem::ActivateWindow(QWidget& window) {
    window.raise();
    window.activateWindow();
}

WindowId PortalWindowSystem::DesktopWindow() {
    return kDesktop;
}

std::vector<TopLevelWindow> PortalWindowSystem::TopLevelWindows() {
    std::vector<TopLevelWindow> entries;
    if (!windowToken_.isEmpty())
        entries.push_back({kWindowAsBefore, {}, {}, false, true});
    entries.push_back({kChooseWindow, {}, {}, false, true});
    return entries;
}

WindowChoice PortalWindowSystem::ChoiceOf(WindowId window) {
    switch (window) {
    case kChooseWindow:
        return WindowChoice::InDialog;
    case kWindowAsBefore:
        return WindowChoice::AsBefore;
    default:
        return WindowChoice::None;
    }
}

bool PortalWindowSystem::WindowExists(WindowId window) {
    return window == kDesktop || window == kChooseWindow ||
           (window == kWindowAsBefore && !windowToken_.isEmpty());
}

std::optional<QRect> PortalWindowSystem::OuterRect(WindowId window) {
    // The desktop tells no window's place: a chosen window lies somewhere on the desktop.
    if (!WindowExists(window))
        return std::nullopt;
    const QRect desktop = DeviceDesktop();
    return desktop.isEmpty() ? std::nullopt : std::optional<QRect>(desktop);
}

std::optional<QImage> PortalWindowSystem::CopyWindow(WindowId window, const QRect& outer) {
    switch (window) {
    case kChooseWindow:
        return CopyChosenWindow({});
    case kWindowAsBefore:
        return CopyChosenWindow(windowToken_);
    case kDesktop:
        break;
    default:
        return std::nullopt;
    }
    const PortalScreenshot shot = TakePortalScreenshot();
    Note(shot.outcome);
    if (shot.image.isNull())
        return std::nullopt;
    // The screenshot in the desktop's device pixels, as large as outer.
    QImage image = shot.image.convertToFormat(QImage::Format_RGB32);
    if (image.size() != outer.size())
        image = image.scaled(outer.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return image;
}

std::optional<QImage> PortalWindowSystem::CopyChosenWindow(const QString& token) {
    PortalOutcome outcome;
    const std::unique_ptr<PortalScreenCast> cast =
        PortalScreenCast::Open(PortalScreenCast::Source::Window, token, outcome);
    Note(outcome);
    if (!cast)
        return std::nullopt;
    if (!cast->RestoreToken().isEmpty())
        windowToken_ = cast->RestoreToken();
    if (!cast->Stream().WaitForFrame(kFirstFrameMs)) {
        NoteStreamFault(*cast);
        return std::nullopt;
    }
    return cast->Stream().LatestFrame();
}

} // namespace tw::platform
