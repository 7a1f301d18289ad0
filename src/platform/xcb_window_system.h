#pragma once
// The window system on X11: the window manager's lists and requests through EWMH, pixels
// read from the X server. Every reply is checked; an X error (a window that has just gone, for
// one) only makes the call fail.

#include "platform/window_system.h"

namespace tw::platform {

class XcbWindowSystem final : public WindowSystem {
public:
    void ActivateWindow(QWidget& window) override;
    WindowId DesktopWindow() override;
    std::vector<TopLevelWindow> TopLevelWindows() override;
    bool WindowExists(WindowId window) override;
    bool IsMinimised(WindowId window) override;
    void RestoreWindow(WindowId window) override;
    void SetAbsoluteForegroundWindow(WindowId window) override;
    std::optional<QRect> OuterRect(WindowId window) override;
    std::optional<QImage> CopyWindow(WindowId window, const QRect& outer) override;
    void ShowDesktop(bool show) override;
    bool KeyIsDown(std::uint32_t nativeScanCode) override;
    CaptureFault CaptureFaultHere() override;
    QImage CaptureArea(const QRect& area) override;
};

} // namespace tw::platform
