#pragma once
// The window system through Qt alone: what every platform offers, and no more. Qt knows only
// this program's own windows, so those are the windows it lists and copies; there is no desktop
// window.

#include "platform/window_system.h"

namespace tw::platform {

class GenericWindowSystem final : public WindowSystem {
public:
    GenericWindowSystem() = default;
    // A desktop that lets the program do less than Qt's defaults suppose, and why copies of its
    // outputs fail.
    GenericWindowSystem(DesktopAbilities abilities, CaptureFault fault)
        : abilities_(abilities), fault_(fault) {}

    DesktopAbilities Abilities() override { return abilities_; }
    CaptureFault CaptureFaultHere() override { return fault_; }
    void ActivateWindow(QWidget& window) override;
    WindowId DesktopWindow() override { return 0; }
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
    DesktopAbilities abilities_;
    CaptureFault fault_ = CaptureFault::None;
};

} // namespace tw::platform
