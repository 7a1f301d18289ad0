#pragma once
// Hands Qt's accessibility (and through it the desktop's, AT-SPI on Linux) the interfaces of
// the family controls. The controls install it themselves when the first one is made.

namespace tw::acc {

void InstallAccessibleBridge();

} // namespace tw::acc
