#include "platform/portal_request.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEventLoop>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>

#include <optional>

namespace tw::platform {
namespace {

constexpr const char* kRequestInterface = "org.freedesktop.portal.Request";

// Receives the Response signal of one Request object.
class ResponseCatcher : public QObject {
    Q_OBJECT

public:
    std::optional<uint> code;
    QVariantMap results;

signals:
    void Answered();

public slots:
    void Catch(uint response, const QVariantMap& answer) {
        if (code)
            return;
        code = response;
        results = answer;
        emit Answered();
    }
};

// The Request object the portal makes for token: its path is known before the call, so the
// answer cannot come before anybody listens.
QString RequestPath(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

bool Listen(QDBusConnection& bus, const QString& path, ResponseCatcher& catcher) {
    return bus.connect(QString::fromLatin1(kPortalService), path,
                       QString::fromLatin1(kRequestInterface), QStringLiteral("Response"), &catcher,
                       SLOT(Catch(uint, QVariantMap)));
}

void StopListening(QDBusConnection& bus, const QString& path, ResponseCatcher& catcher) {
    bus.disconnect(QString::fromLatin1(kPortalService), path,
                   QString::fromLatin1(kRequestInterface), QStringLiteral("Response"), &catcher,
                   SLOT(Catch(uint, QVariantMap)));
}

bool IsMissing(const QDBusError& error) {
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownObject:
        return true;
    default:
        return false;
    }
}

PortalOutcome CallFailed(const QDBusMessage& reply, const QString& interface) {
    PortalOutcome outcome;
    const QDBusError error(reply);
    outcome.kind = IsMissing(error)                      ? PortalOutcome::Kind::NoPortal
                   : error.type() == QDBusError::NoReply ? PortalOutcome::Kind::TimedOut
                                                         : PortalOutcome::Kind::Failed;
    outcome.detail = QStringLiteral("%1: %2").arg(interface, error.message());
    return outcome;
}

} // namespace

QString NewPortalToken() {
    return QStringLiteral("tintwise%1").arg(QRandomGenerator::global()->generate());
}

PortalOutcome CallPortalRequest(const QString& interface, const QString& method,
                                QVariantList arguments, QVariantMap options, int answerMs) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return {PortalOutcome::Kind::NoPortal, {}, QStringLiteral("no D-Bus session bus")};
    const QString token = NewPortalToken();
    options.insert(QStringLiteral("handle_token"), token);
    ResponseCatcher catcher;
    QString path = RequestPath(bus, token);
    Listen(bus, path, catcher);

    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(kPortalService), QString::fromLatin1(kPortalPath), interface, method);
    arguments.append(options);
    call.setArguments(arguments);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kPortalCallMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        StopListening(bus, path, catcher);
        return CallFailed(reply, interface + QLatin1Char('.') + method);
    }
    // Portals older than the handle token answer on a path of their own choosing.
    const QString handle = reply.arguments().constFirst().value<QDBusObjectPath>().path();
    if (!handle.isEmpty() && handle != path) {
        StopListening(bus, path, catcher);
        path = handle;
        Listen(bus, path, catcher);
    }

    if (!catcher.code) {
        QEventLoop loop;
        QObject::connect(&catcher, &ResponseCatcher::Answered, &loop, &QEventLoop::quit);
        QTimer::singleShot(answerMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    StopListening(bus, path, catcher);

    if (!catcher.code) {
        // Nobody waits any more: the desktop may close its dialog.
        bus.call(QDBusMessage::createMethodCall(QString::fromLatin1(kPortalService), path,
                                                QString::fromLatin1(kRequestInterface),
                                                QStringLiteral("Close")),
                 QDBus::NoBlock);
        return {PortalOutcome::Kind::TimedOut,
                {},
                QStringLiteral("%1.%2 gave no answer within %3 s")
                    .arg(interface, method)
                    .arg(answerMs / 1000)};
    }
    switch (*catcher.code) {
    case 0:
        return {PortalOutcome::Kind::Answered, catcher.results, {}};
    case 1:
        return {PortalOutcome::Kind::Cancelled,
                {},
                QStringLiteral("%1.%2 was cancelled").arg(interface, method)};
    default:
        return {PortalOutcome::Kind::Failed,
                {},
                QStringLiteral("%1.%2 was refused or failed (response %3)")
                    .arg(interface, method)
                    .arg(*catcher.code)};
    }
}

uint PortalInterfaceVersion(const QString& interface) {
    QDBusMessage get = QDBusMessage::createMethodCall(
        QString::fromLatin1(kPortalService), QString::fromLatin1(kPortalPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get.setArguments({interface, QStringLiteral("version")});
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::Block, kPortalCallMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return 0;
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toUInt();
}

} // namespace tw::platform

#include "portal_request.moc"
