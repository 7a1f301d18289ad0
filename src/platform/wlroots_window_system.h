#pragma once
// The window system on a wlroots compositor (sway and its kin), through a Wayland connection of
// its own: the outputs copied at their native scale (screencopy), the windows of every program
// (foreign-toplevel). The protocols keep window places and the pointer from other programs, so
// the eyedropper and the lens work on copies, and single windows are found through sway's IPC
// where sway runs.

#include "platform/window_system.h"

#include <memory>

namespace tw::platform {

class WaylandConnection;
class WlrToplevels;

class WlrootsWindowSystem final : public WindowSystem {
public:
    WlrootsWindowSystem();
    ~WlrootsWindowSystem() override;
    // Connected to a compositor that lets its outputs be copied.
    bool Usable() const;

    DesktopAbilities Abilities() override;
    CaptureFault CaptureFaultHere() override;
    std::vector<ScreenSnapshot> CaptureOutputs() override;
    QImage CaptureArea(const QRect& area) override;
    void ActivateWindow(QWidget& window) override;
    WindowId DesktopWindow() override;
    std::vector<TopLevelWindow> TopLevelWindows() override;
    bool WindowExists(WindowId window) override;
    bool IsMinimised(WindowId window) override;
    void RestoreWindow(WindowId window) override;
    void SetAbsoluteForegroundWindow(WindowId window) override;
    std::optional<QRect> OuterRect(WindowId window) override;
    std::optional<QImage> CopyWindow(WindowId window, const QRect& outer) override;
    void ShowDesktop(bool) override {}
    bool KeyIsDown(std::uint32_t) override { return false; }

private:
    // Copies of the outputs that show part of area (device pixels), or of all without one.
    std::vector<ScreenSnapshot> Copy(const std::optional<QRect>& area);

    std::unique_ptr<WaylandConnection> connection_;
    std::unique_ptr<WlrToplevels> toplevels_;
};

} // namespace tw::platform
