#pragma once
// A clearly visible keyboard focus: a ring around whichever control has the focus, in any window
// of the program.

#include <QColor>

namespace tw {

// The ring lies just outside the control: two bands of this many pixels, the inner one in
// FocusRingColor, the outer one in the other of black and white.
constexpr int kFocusBandWidth = 2;

// Black or white, whichever stands out more from the background.
QColor FocusRingColor(const QColor& background);

// Follows the focus from now on; call once the application exists.
void InstallFocusRing();

} // namespace tw
