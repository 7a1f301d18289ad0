#pragma once
// The window system on a Wayland desktop that lets programs reach the screen only through the
// desktop portals (GNOME, KDE Plasma): still copies of the desktop from the Screenshot portal,
// the desktop's own colour picker, and windows and live monitors from ScreenCast streams. The
// desktop keeps its windows to itself: the user chooses one in the desktop's dialog, and the
// restore token the portal gives opens the same window, or monitor, again without asking.

#include "platform/window_system.h"

#include <QTimer>

#include <memory>

namespace tw::platform {

class PortalScreenCast;
struct PortalOutcome;

class PortalWindowSystem final : public WindowSystem {
public:
    PortalWindowSystem();
    ~PortalWindowSystem() override;
    // Whether the session's portal offers screenshots.
    bool Usable() const { return screenshotVersion_ > 0; }

    DesktopAbilities Abilities() override;
    CaptureFault CaptureFaultHere() override { return fault_; }
    QString CaptureFaultDetail() override { return faultDetail_; }
    std::vector<ScreenSnapshot> CaptureOutputs() override;
    QImage CaptureArea(const QRect& area) override;
    std::optional<QRgb> PickColorOnDesktop() override;
    void ActivateWindow(QWidget& window) override;
    WindowId DesktopWindow() override;
    std::vector<TopLevelWindow> TopLevelWindows() override;
    WindowChoice ChoiceOf(WindowId window) override;
    bool WindowExists(WindowId window) override;
    bool IsMinimised(WindowId) override { return false; }
    void RestoreWindow(WindowId) override {}
    void SetAbsoluteForegroundWindow(WindowId) override {}
    std::optional<QRect> OuterRect(WindowId window) override;
    std::optional<QImage> CopyWindow(WindowId window, const QRect& outer) override;
    void ShowDesktop(bool) override {}
    bool KeyIsDown(std::uint32_t) override { return false; }

private:
    // Keeps the fault of a failed portal call, or clears it after one that worked.
    void Note(const PortalOutcome& outcome);
    void NoteStreamFault(PortalScreenCast& cast);
    // The window the user chooses (or chose last, with token) as its stream's first frame.
    std::optional<QImage> CopyChosenWindow(const QString& token);
    // Opens the monitor stream (the token skips the dialog) and waits for its first frame.
    bool OpenMonitorStream();

    uint screenshotVersion_ = 0;
    CaptureFault fault_ = CaptureFault::None;
    QString faultDetail_;
    QString windowToken_;
    QString monitorToken_;
    std::unique_ptr<PortalScreenCast> monitor_;
    // The monitor stream closes once nobody has asked for its pictures for a while.
    QTimer monitorIdle_;
    bool opening_ = false;
};

} // namespace tw::platform
