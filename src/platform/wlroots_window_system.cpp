#include "platform/wlroots_window_system.h"

#include "platform/sway_tree.h"
#include "platform/wayland_connection.h"
#include "platform/wayland_screencopy.h"
#include "platform/wlr_toplevels.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tw::platform {
namespace {

// The whole desktop; the windows count on from the next id.
constexpr WindowId kDesktop = 1;

// Where Qt lists the screen of this name; screens Qt does not know yet come last.
qsizetype ScreenIndex(const QString& name) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto found = std::find_if(screens.begin(), screens.end(), [&name](const QScreen* screen) {
        return screen->name() == name;
    });
    return found - screens.begin();
}

} // namespace

WlrootsWindowSystem::WlrootsWindowSystem() : connection_(std::make_unique<WaylandConnection>()) {
    if (!connection_->Connected())
        return;
    toplevels_ = std::make_unique<WlrToplevels>(*connection_, kDesktop + 1);
    connection_->Roundtrip();
}

WlrootsWindowSystem::~WlrootsWindowSystem() = default;

bool WlrootsWindowSystem::Usable() const {
    return connection_->Connected() && connection_->ScreenCopy() && connection_->Shm();
}

DesktopAbilities WlrootsWindowSystem::Abilities() {
    DesktopAbilities abilities;
    abilities.pointerAnywhere = false;
    abilities.windowPlaces = false;
    abilities.copiesWindows = SwayReachable();
    abilities.restoresMinimised = false;
    return abilities;
}

CaptureFault WlrootsWindowSystem::CaptureFaultHere() {
    return Usable() ? CaptureFault::None : CaptureFault::NoScreenCopy;
}

std::vector<ScreenSnapshot> WlrootsWindowSystem::Copy(const std::optional<QRect>& area) {
    std::vector<ScreenSnapshot> snapshots;
    // Outputs come and go; the list is brought up to date first.
    if (!connection_->Roundtrip())
        return snapshots;
    const double spread = connection_->Spread();
    for (const std::unique_ptr<WaylandOutput>& output : connection_->Outputs()) {
        const QRect place = output->DevicePlace(spread);
        if (place.isEmpty() || (area && !area->intersects(place)))
            continue;
        QImage image = CopyOutput(*connection_, output->output);
        if (image.isNull()) {
            image = QImage(place.size(), QImage::Format_RGB32);
            image.fill(Qt::black);
        }
        snapshots.push_back({QRect(place.topLeft(), image.size()), std::move(image), output->name,
                             output->Scale()});
    }
    std::stable_sort(snapshots.begin(), snapshots.end(),
                     [](const ScreenSnapshot& a, const ScreenSnapshot& b) {
                         return ScreenIndex(a.name) < ScreenIndex(b.name);
                     });
    return snapshots;
}

std::vector<ScreenSnapshot> WlrootsWindowSystem::CaptureOutputs() {
    return Copy(std::nullopt);
}

QImage WlrootsWindowSystem::CaptureArea(const QRect& area) {
    const std::vector<ScreenSnapshot> snapshots = Copy(area);
    if (snapshots.empty())
        return {};
    QImage result(area.size(), QImage::Format_RGB32);
    if (result.isNull())
        return result;
    result.fill(Qt::black);
    QPainter painter(&result);
    for (const ScreenSnapshot& snapshot : snapshots) {
        const QRect part = area & snapshot.geometry;
        painter.drawImage(part.topLeft() - area.topLeft(), snapshot.image,
                          part.translated(-snapshot.geometry.topLeft()));
    }
    return result;
}

void WlrootsWindowSystem::ActivateWindow(QWidget& window) {
    window.raise();
    window.activateWindow();
}

WindowId WlrootsWindowSystem::DesktopWindow() {
    return kDesktop;
}

std::vector<TopLevelWindow> WlrootsWindowSystem::TopLevelWindows() {
    std::vector<TopLevelWindow> windows;
    if (!toplevels_ || !connection_->Roundtrip())
        return windows;
    for (const WlrToplevels::Toplevel& toplevel : toplevels_->List())
        windows.push_back({toplevel.id, toplevel.title, toplevel.appId, true, true});
    return windows;
}

bool WlrootsWindowSystem::WindowExists(WindowId window) {
    if (window == kDesktop)
        return true;
    return toplevels_ && connection_->Roundtrip() && toplevels_->Find(window);
}

bool WlrootsWindowSystem::IsMinimised(WindowId window) {
    const WlrToplevels::Toplevel* toplevel = toplevels_ ? toplevels_->Find(window) : nullptr;
    return toplevel && toplevel->minimised;
}

void WlrootsWindowSystem::RestoreWindow(WindowId window) {
    if (toplevels_)
        toplevels_->Unminimise(window);
}

void WlrootsWindowSystem::SetAbsoluteForegroundWindow(WindowId window) {
    if (toplevels_)
        toplevels_->Activate(window);
}

std::optional<QRect> WlrootsWindowSystem::OuterRect(WindowId window) {
    if (window == kDesktop) {
        QRect desktop;
        for (const std::unique_ptr<WaylandOutput>& output : connection_->Outputs())
            desktop |= output->DevicePlace(connection_->Spread());
        return desktop.isEmpty() ? std::nullopt : std::optional<QRect>(desktop);
    }
    const WlrToplevels::Toplevel* toplevel = toplevels_ ? toplevels_->Find(window) : nullptr;
    if (!toplevel)
        return std::nullopt;
    const std::optional<SwayPlace> place =
        FindSwayWindow(SwayTree(), toplevel->appId, toplevel->title);
    if (!place)
        return std::nullopt;
    for (const std::unique_ptr<WaylandOutput>& output : connection_->Outputs()) {
        if (output->name == place->output)
            return output->DeviceFromLogical(place->logical, connection_->Spread());
    }
    return std::nullopt;
}

std::optional<QImage> WlrootsWindowSystem::CopyWindow(WindowId window, const QRect& outer) {
    if (!WindowExists(window))
        return std::nullopt;
    QImage image = CaptureArea(outer);
    if (image.isNull())
        return std::nullopt;
    return image;
}

} // namespace tw::platform
