#include "platform/portal_screencast.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>

#include <unistd.h>

namespace tw::platform {
namespace {

constexpr const char* kScreenCastInterface = "org.freedesktop.portal.ScreenCast";
// The cursor is left out of the pictures.
constexpr uint kCursorHidden = 1;
// The token stays valid until the user revokes it.
constexpr uint kPersistUntilRevoked = 2;

struct StreamInfo {
    uint node = 0;
    QPoint position;
};

std::optional<StreamInfo> FirstStream(const QVariant& streams) {
    if (!streams.canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = streams.value<QDBusArgument>();
    std::optional<StreamInfo> first;
    argument.beginArray();
    while (!argument.atEnd()) {
        StreamInfo info;
        QVariantMap properties;
        argument.beginStructure();
        argument >> info.node >> properties;
        argument.endStructure();
        const QVariant position = properties.value(QStringLiteral("position"));
        if (position.canConvert<QDBusArgument>()) {
            const QDBusArgument pair = position.value<QDBusArgument>();
            int x = 0, y = 0;
            pair.beginStructure();
            pair >> x >> y;
            pair.endStructure();
            info.position = {x, y};
        }
        if (!first)
            first = info;
    }
    argument.endArray();
    return first;
}

PortalOutcome Failure(PortalOutcome::Kind kind, QString detail) {
    return {kind, {}, std::move(detail)};
}

} // namespace

std::unique_ptr<PortalScreenCast> PortalScreenCast::Open(Source source, const QString& restoreToken,
                                                         PortalOutcome& outcome) {
    const QString interface = QString::fromLatin1(kScreenCastInterface);
    outcome = CallPortalRequest(interface, QStringLiteral("CreateSession"), {},
                                {{QStringLiteral("session_handle_token"), NewPortalToken()}},
                                kPortalCallMs);
    if (outcome.kind != PortalOutcome::Kind::Answered)
        return nullptr;
    const QString session = outcome.results.value(QStringLiteral("session_handle")).toString();
    if (session.isEmpty()) {
        outcome = Failure(PortalOutcome::Kind::Failed,
                          QStringLiteral("ScreenCast.CreateSession gave no session"));
        return nullptr;
    }
    std::unique_ptr<PortalScreenCast> cast(new PortalScreenCast(session));
    const QVariant handle = QVariant::fromValue(QDBusObjectPath(session));

    QVariantMap selection{{QStringLiteral("types"), static_cast<uint>(source)},
                          {QStringLiteral("multiple"), false},
                          {QStringLiteral("cursor_mode"), kCursorHidden},
                          {QStringLiteral("persist_mode"), kPersistUntilRevoked}};
    if (!restoreToken.isEmpty())
        selection.insert(QStringLiteral("restore_token"), restoreToken);
    outcome = CallPortalRequest(interface, QStringLiteral("SelectSources"), {handle}, selection,
                                kPortalCallMs);
    if (outcome.kind != PortalOutcome::Kind::Answered)
        return nullptr;

    outcome = CallPortalRequest(interface, QStringLiteral("Start"), {handle, QString()}, {});
    if (outcome.kind != PortalOutcome::Kind::Answered)
        return nullptr;
    const std::optional<StreamInfo> stream =
        FirstStream(outcome.results.value(QStringLiteral("streams")));
    if (!stream) {
        outcome =
            Failure(PortalOutcome::Kind::Failed, QStringLiteral("ScreenCast.Start gave no stream"));
        return nullptr;
    }
    cast->restoreToken_ = outcome.results.value(QStringLiteral("restore_token")).toString();
    cast->position_ = stream->position;

    QDBusMessage open = QDBusMessage::createMethodCall(QString::fromLatin1(kPortalService),
                                                       QString::fromLatin1(kPortalPath), interface,
                                                       QStringLiteral("OpenPipeWireRemote"));
    open.setArguments({handle, QVariantMap()});
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(open, QDBus::Block, kPortalCallMs);
    const QDBusUnixFileDescriptor remote =
        reply.arguments().isEmpty()
            ? QDBusUnixFileDescriptor()
            : reply.arguments().constFirst().value<QDBusUnixFileDescriptor>();
    if (reply.type() != QDBusMessage::ReplyMessage || !remote.isValid()) {
        outcome =
            Failure(PortalOutcome::Kind::Failed,
                    QStringLiteral("ScreenCast.OpenPipeWireRemote: %1").arg(reply.errorMessage()));
        return nullptr;
    }
    // The descriptor of the message goes with it; the stream owns a duplicate.
    cast->stream_ = std::make_unique<PipeWireStream>(::dup(remote.fileDescriptor()), stream->node);
    outcome = {PortalOutcome::Kind::Answered, {}, {}};
    return cast;
}

PortalScreenCast::~PortalScreenCast() {
    stream_.reset();
    QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(QString::fromLatin1(kPortalService), session_,
                                       QStringLiteral("org.freedesktop.portal.Session"),
                                       QStringLiteral("Close")),
        QDBus::NoBlock);
}

} // namespace tw::platform
