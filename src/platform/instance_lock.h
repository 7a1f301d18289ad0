#pragma once
// An exclusive lock on a file, held while the object lives. The system drops it when the
// process ends in any way, crashes included, so a lock file left behind never blocks anyone.

#include <QString>

namespace tw::platform {

class InstanceLock {
public:
    enum LockState {
        Held,       // this object holds the lock
        Busy,       // another holder has it
        Unavailable // the file cannot be opened or locked at all
    };

    // Tries once and never waits; the file is created (owner-only) when missing.
    explicit InstanceLock(const QString& path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    LockState State() const { return state_; }

private:
    int descriptor_ = -1;
    LockState state_ = Unavailable;
};

} // namespace tw::platform
