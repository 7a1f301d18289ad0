#pragma once
// The entries of the window list: the desktop first, then every top-level window the user can
// pick, front to back, each written as its title followed by its id in hexadecimal.

#include "platform/window_system.h"

#include <QString>

#include <vector>

namespace tw {

// One entry of the window list.
struct TWnd {
    QString Title;              // the window's title, or its class name when it has none
    platform::WindowId hWindow; // the window
};

// The title of the desktop's entry, in every language.
inline constexpr const char* kDesktopTitle = "Desktop";

// The entries for the desktop window (none when 0) and the windows in their front-to-back
// order: hidden windows are left out, and so are windows of the classes "progman" and
// "tapplication" (in any letter case) and the windows in excluded (this program's main
// window).
std::vector<TWnd> BuildWindowList(platform::WindowId desktop,
                                  const std::vector<platform::TopLevelWindow>& windows,
                                  const std::vector<platform::WindowId>& excluded);

// "Title(1A2B)": the title, then the id in upper-case hexadecimal of at least two digits.
QString ItemText(const TWnd& entry);

} // namespace tw
