#include "platform/screen_capture.h"

#include "platform/window_system.h"

namespace tw::platform {

std::vector<ScreenSnapshot> CaptureScreens() {
    return CurrentWindowSystem().CaptureOutputs();
}

} // namespace tw::platform
