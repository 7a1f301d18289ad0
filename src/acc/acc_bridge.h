#pragma once
// Hands Qt's accessibility (and through it the desktop's, AT-SPI on Linux) the interfaces of
// the family controls. The application installs it once, before it makes its first window;
// installing it again does nothing.

namespace tw::acc {

void InstallAccessibleBridge();

} // namespace tw::acc
