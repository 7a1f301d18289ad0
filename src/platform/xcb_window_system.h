#pragma once
// The window system on X11, spoken to through EWMH messages to the window manager.

#include "platform/window_system.h"

namespace tw::platform {

class XcbWindowSystem final : public WindowSystem {
public:
    void ActivateWindow(QWidget& window) override;
};

} // namespace tw::platform
