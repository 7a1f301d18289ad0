#pragma once
// One running instance per executable name, user and desktop session (X display). The first
// start holds a lock named after the executable and the display and listens on a local socket
// beside it; a later start finds the lock taken,
// tells the first through the socket to come forward, and ends. Both live in a folder only the
// user can enter, so other users can neither reach nor block them.

#include "platform/instance_lock.h"

#include <QLocalServer>
#include <QString>
#include <functional>

class QWidget;
#include <memory>

namespace tw {

// "htws_100 - <title>:TApplication MutexObject" without backslashes, at most 260 characters.
// The title is the executable's file name up to its first dot, lower case after the first
// character, so copies under another file name have names of their own.
QString MutexName(const QString& executableFilePath);

// The desktop session the program runs in: the X display without its screen number (":0" for
// ":0.1" and "unix:0"), else the Wayland display, else the login session.
QString DesktopSession();

class NoMultipleBoot {
public:
    explicit NoMultipleBoot(const QString& mutexName);

    bool AlreadyRunning() const;

    // Why there is no single-instance lock (no private folder for it); empty when there is one.
    QString Problem() const { return problem_; }
    // Tells the user about the problem, if any, in a message box.
    void ReportProblem(QWidget* parent) const;

    // In a later start: asks the running instance to come forward. Returns at once, whether or
    // not the running instance could be reached (it may still be starting).
    void CallRunningInstance() const;

    // In the first start: calls comeForward whenever a later start asks.
    void Listen(std::function<void()> comeForward);

private:
    QString problem_;
    QString lockPath_;
    QString socketPath_;
    std::unique_ptr<platform::InstanceLock> lock_;
    QLocalServer server_;
};

} // namespace tw
