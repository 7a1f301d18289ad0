#pragma once
// The window system through Qt alone: what every platform offers, and no more.

#include "platform/window_system.h"

namespace tw::platform {

class GenericWindowSystem final : public WindowSystem {
public:
    void ActivateWindow(QWidget& window) override;
};

} // namespace tw::platform
