#pragma once
// Where the user keeps documents: the home of the settings file.

#include <QString>

namespace tw::platform {

// The user's documents folder as an absolute path, or an empty string when there is none.
// XDG_DOCUMENTS_DIR in the environment wins over the user-dirs configuration, as for
// xdg-user-dir. The folder need not exist yet.
QString DocumentsFolder();

} // namespace tw::platform
