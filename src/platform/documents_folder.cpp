#include "platform/documents_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace tw::platform {

QString DocumentsFolder() {
    QString folder = qEnvironmentVariable("XDG_DOCUMENTS_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return {};
    return QDir::cleanPath(folder);
}

} // namespace tw::platform
