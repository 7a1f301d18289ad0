#include "settings/settings_file.h"

#include "platform/documents_folder.h"

#include <stdexcept>

namespace tw {

QString SettingsFilePath() {
    const QString folder = platform::DocumentsFolder();
    if (folder.isEmpty())
        throw std::runtime_error(
            "The folder path cannot be acquired, because the folder is a virtual folder.");
    return folder + QStringLiteral("/TWS.ini");
}

} // namespace tw
