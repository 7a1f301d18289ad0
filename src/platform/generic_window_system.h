#pragma once
// The window system through Qt alone: what every platform offers, and no more. Qt knows only
// this program's own windows, so those are the windows it lists and copies; there is no desktop
// window.

#include "platform/window_system.h"

namespace tw::platform {

class GenericWindowSystem final : public WindowSystem {
public:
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
};

} // namespace tw::platform
