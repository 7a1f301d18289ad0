#pragma once
// The settings file TWS.ini, shared by every window that keeps settings.

#include <QString>

namespace tw {

// The documents folder + "/TWS.ini". Throws std::runtime_error when there is no documents
// folder with a file-system path.
QString SettingsFilePath();

} // namespace tw
