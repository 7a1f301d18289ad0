#pragma once
// The program's version: the four parts of the build's project version, compiled in.

#include <QString>

namespace tw {

// "major.minor.release.build", e.g. "1.2.0.3".
QString GetVersionText();

} // namespace tw
