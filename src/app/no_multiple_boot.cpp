#include "app/no_multiple_boot.h"

#include "platform/private_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace tw {
namespace {

QString ApplicationTitle(const QString& executableFilePath) {
    const QString fileName = QFileInfo(executableFilePath).fileName();
    const QString stem = fileName.left(fileName.indexOf(u'.'));
    return stem.left(1) + stem.mid(1).toLower();
}

// Socket paths are short; the name can be 260 characters of anything.
QString RendezvousStem(const QString& mutexName) {
    const QByteArray digest =
        QCryptographicHash::hash(mutexName.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("/tintwise-") + QString::fromLatin1(digest.left(32));
}

constexpr int kConnectTimeoutMs = 2000;
// A launcher's activation token is short printable text; anything else is not passed on.
constexpr int kLongestToken = 255;
constexpr char kActivationToken[] = "XDG_ACTIVATION_TOKEN";

bool IsActivationToken(const QByteArray& token) {
    if (token.isEmpty() || token.size() > kLongestToken)
        return false;
    return std::all_of(token.begin(), token.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               std::strchr("-_.:+/=", c) != nullptr;
    });
}

} // namespace

QString DesktopSession() {
    QString display = qEnvironmentVariable("DISPLAY");
    if (!display.isEmpty()) {
        // host:display.screen; the screens of one display are one session.
        const qsizetype colon = display.lastIndexOf(u':');
        const qsizetype dot = display.indexOf(u'.', colon);
        if (dot > colon && colon >= 0)
            display.truncate(dot);
        if (display.startsWith(QLatin1String("unix:")))
            display.remove(0, 4);
        return QStringLiteral("x11") + display;
    }
    if (const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY"); !wayland.isEmpty())
        return QStringLiteral("wayland:") + wayland;
    return QStringLiteral("session:") + qEnvironmentVariable("XDG_SESSION_ID");
}

QString MutexName(const QString& executableFilePath) {
    QString name = QStringLiteral("htws_100 - %1:%2 MutexObject")
                       .arg(ApplicationTitle(executableFilePath), QStringLiteral("TApplication"));
    name.remove(u'\\');
    return name.left(260);
}

NoMultipleBoot::NoMultipleBoot(const QString& mutexName) {
    const QString folder = platform::PrivateFolder();
    if (folder.isEmpty()) {
        problem_ =
            QStringLiteral(
                "Tintwise has no private folder for noticing a second start: neither the runtime "
                "folder \"%1\" nor \"%2\" belongs to you alone (owned by you, closed to "
                "others). Tintwise runs anyway, and a second start opens a second window.")
                .arg(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                     QDir::tempPath() + QStringLiteral("/tintwise-") + QString::number(geteuid()));
        std::fprintf(stderr, "tintwise: %s\n", qPrintable(problem_));
        return;
    }
    // The user's other desktop sessions (a remote one beside the local one) run their own.
    const QString stem = folder + RendezvousStem(mutexName + u'\n' + DesktopSession());
    lockPath_ = stem + QStringLiteral(".lock");
    socketPath_ = stem + QStringLiteral(".socket");
    lock_ = std::make_unique<platform::InstanceLock>(lockPath_);
}

void NoMultipleBoot::ReportProblem(QWidget* parent) const {
    if (problem_.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), problem_,
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool NoMultipleBoot::AlreadyRunning() const {
    return lock_ && lock_->State() == platform::InstanceLock::Busy;
}

void NoMultipleBoot::CallRunningInstance() const {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return;
    // On Wayland only the launcher's token lets the running instance come to the front.
    const QByteArray token = qgetenv(kActivationToken);
    if (IsActivationToken(token)) {
        socket.write(token);
        socket.waitForBytesWritten(kConnectTimeoutMs);
    }
    socket.disconnectFromServer();
}

void NoMultipleBoot::Listen(std::function<void()> comeForward) {
    if (!lock_ || lock_->State() != platform::InstanceLock::Held)
        return;
    // Holding the lock, any socket found is a leftover of a process that ended without cleaning.
    QLocalServer::removeServer(socketPath_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socketPath_)) {
        std::fprintf(stderr, "tintwise: cannot listen for later starts: %s\n",
                     qPrintable(server_.errorString()));
        return;
    }
    // A caller says all it has to say (an activation token, or nothing) before it hangs up; one
    // that keeps the line open is cut off.
    QObject::connect(&server_, &QLocalServer::newConnection, &server_,
                     [this, comeForward = std::move(comeForward)] {
                         while (QLocalSocket* caller = server_.nextPendingConnection()) {
                             QObject::connect(caller, &QLocalSocket::disconnected, caller,
                                              [caller, comeForward] {
                                                  const QByteArray token =
                                                      caller->read(kLongestToken + 1);
                                                  caller->deleteLater();
                                                  if (IsActivationToken(token))
                                                      qputenv(kActivationToken, token);
                                                  comeForward();
                                              });
                             QTimer::singleShot(kConnectTimeoutMs, caller, &QLocalSocket::abort);
                         }
                     });
}

} // namespace tw
