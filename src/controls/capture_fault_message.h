#pragma once
// What the eyedropper, the screen lens and the window list's desktop say where the monitors
// cannot be copied, instead of showing a black picture.

#include "platform/window_system.h"

#include <QString>

class QWidget;

namespace tw {

// The message for fault in the current language; empty where there is nothing to say (none,
// or the user closed the desktop's dialog).
QString CaptureFaultMessage(platform::CaptureFault fault);

// Shows the message for the running desktop's fault (as the last copy met it) over parent and
// returns true, or returns false when the monitors can be copied.
bool RefuseWithoutScreenCopies(QWidget* parent);

} // namespace tw
