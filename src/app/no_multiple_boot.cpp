#include "app/no_multiple_boot.h"

#include "platform/private_folder.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalSocket>
#include <cstdio>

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

} // namespace

QString MutexName(const QString& executableFilePath) {
    QString name = QStringLiteral("htws_100 - %1:%2 MutexObject")
                       .arg(ApplicationTitle(executableFilePath), QStringLiteral("TApplication"));
    name.remove(u'\\');
    return name.left(260);
}

NoMultipleBoot::NoMultipleBoot(const QString& mutexName) {
    const QString folder = platform::PrivateFolder();
    if (folder.isEmpty()) {
        std::fputs("tintwise: no private folder for the single-instance lock; running anyway\n",
                   stderr);
        return;
    }
    const QString stem = folder + RendezvousStem(mutexName);
    lockPath_ = stem + QStringLiteral(".lock");
    socketPath_ = stem + QStringLiteral(".socket");
    lock_ = std::make_unique<platform::InstanceLock>(lockPath_);
}

bool NoMultipleBoot::AlreadyRunning() const {
    return lock_ && lock_->State() == platform::InstanceLock::Busy;
}

void NoMultipleBoot::CallRunningInstance() const {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (socket.waitForConnected(kConnectTimeoutMs))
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
    QObject::connect(&server_, &QLocalServer::newConnection, &server_,
                     [this, comeForward = std::move(comeForward)] {
                         while (QLocalSocket* caller = server_.nextPendingConnection())
                             caller->deleteLater();
                         comeForward();
                     });
}

} // namespace tw
