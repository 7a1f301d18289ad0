#include "platform/instance_lock.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tw::platform {

InstanceLock::InstanceLock(const QString& path) {
    descriptor_ = open(QFile::encodeName(path).constData(),
                       O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (descriptor_ < 0)
        return;
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
        state_ = Held;
        return;
    }
    state_ = errno == EWOULDBLOCK ? Busy : Unavailable;
    close(descriptor_);
    descriptor_ = -1;
}

InstanceLock::~InstanceLock() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

} // namespace tw::platform
