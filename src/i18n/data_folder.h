#pragma once
// Where the program finds the files it reads: its translations (Lang/) and its guide (docs/).

#include <QString>

namespace tw {

// The folder of the executable when Lang/ lies beside it (the build tree, an unpacked copy);
// otherwise the installed share/tintwise/ beside its bin/. Ends in a separator.
QString ProgramDataFolder(const QString& executablePath);

} // namespace tw
