#include "platform/private_folder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tw::platform {
namespace {

// A real folder (not a link), owned by this user, closed to everybody else.
bool IsPrivate(const QString& folder) {
    struct stat status {};
    if (folder.isEmpty() || lstat(QFile::encodeName(folder).constData(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace

QString PrivateFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (IsPrivate(runtime))
        return runtime;

    const QString folder = QDir::tempPath() + QStringLiteral("/tintwise-%1").arg(geteuid());
    if (mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST)
        return {};
    return IsPrivate(folder) ? folder : QString();
}

} // namespace tw::platform
