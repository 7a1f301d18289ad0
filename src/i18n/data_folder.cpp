#include "i18n/data_folder.h"

#include <QDir>
#include <QFileInfo>

namespace tw {

QString ProgramDataFolder(const QString& executablePath) {
    const QDir beside = QFileInfo(executablePath).absoluteDir();
    if (beside.exists(QStringLiteral("Lang")))
        return beside.path() + u'/';
    const QString installed = QDir::cleanPath(beside.filePath(QStringLiteral("../share/tintwise")));
    if (QFileInfo(installed).isDir())
        return installed + u'/';
    return beside.path() + u'/';
}

} // namespace tw
