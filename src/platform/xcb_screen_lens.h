#pragma once
// The screen lens's needs on X11: EWMH keyboard move, and the DAMAGE extension's reports of
// drawing on the root window (none where the build has no xcb-damage).

#include "platform/screen_lens.h"

namespace tw::platform {

void XcbStartKeyboardMove(QWidget& window);
std::unique_ptr<RepaintProbe> MakeXcbRepaintProbe();

} // namespace tw::platform
