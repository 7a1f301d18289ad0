#pragma once
// System colours (the classic desktop colour slots 0..30) as the running desktop's palette shows
// them, for the colour core's resolver.

namespace tw {

// Reads the application palette into the table the resolver answers from, and installs the
// resolver. Call again when the palette changes.
void InstallDesktopColors();

} // namespace tw
