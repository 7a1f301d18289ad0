#include "platform/sway_tree.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>

#include <cstring>

namespace tw::platform {
namespace {

constexpr char kMagic[] = "i3-ipc";
constexpr qsizetype kMagicLength = sizeof kMagic - 1;
constexpr qsizetype kHeaderLength = kMagicLength + 8;
constexpr quint32 kGetTree = 4;
constexpr int kAnswerMs = 2000;
// Far beyond any real tree; a larger length is taken for a broken answer.
constexpr quint32 kMaxAnswer = 64u << 20;

QString SocketPath() {
    return QString::fromLocal8Bit(qgetenv("SWAYSOCK"));
}

// sway's messages: the magic, payload length and type in the machine's byte order, payload.
QByteArray Message(quint32 type) {
    QByteArray message(kMagic, kMagicLength);
    const quint32 header[2] = {0, type};
    message.append(reinterpret_cast<const char*>(header), sizeof header);
    return message;
}

QRect RectOf(const QJsonObject& node, const char* key) {
    const QJsonObject rect = node.value(QLatin1String(key)).toObject();
    return {rect.value(QLatin1String("x")).toInt(), rect.value(QLatin1String("y")).toInt(),
            rect.value(QLatin1String("width")).toInt(),
            rect.value(QLatin1String("height")).toInt()};
}

struct Match {
    SwayPlace place;
    int rank = -1;
};

bool Shows(const QJsonObject& node, const QString& appId, const QString& title) {
    if (node.value(QLatin1String("name")).toString() != title)
        return false;
    if (appId.isEmpty() || node.value(QLatin1String("app_id")).toString() == appId)
        return true;
    const QJsonObject x11 = node.value(QLatin1String("window_properties")).toObject();
    return x11.value(QLatin1String("class")).toString() == appId;
}

void Search(const QJsonObject& node, const QString& output, const QString& appId,
            const QString& title, Match& best) {
    const QString type = node.value(QLatin1String("type")).toString();
    const QString here =
        type == QLatin1String("output") ? node.value(QLatin1String("name")).toString() : output;
    const bool window = type == QLatin1String("con") || type == QLatin1String("floating_con");
    if (window && node.contains(QLatin1String("pid")) && Shows(node, appId, title)) {
        const int rank = (node.value(QLatin1String("focused")).toBool() ? 2 : 0) +
                         (node.value(QLatin1String("visible")).toBool() ? 1 : 0);
        if (rank > best.rank) {
            // sway's rectangle leaves out the title bar above it.
            const int titleBar = RectOf(node, "deco_rect").height();
            best.place = {RectOf(node, "rect").adjusted(0, -titleBar, 0, 0), here};
            best.rank = rank;
        }
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            Search(child.toObject(), here, appId, title, best);
    }
}

} // namespace

bool SwayReachable() {
    const QString path = SocketPath();
    return !path.isEmpty() && QFileInfo(path).exists();
}

QJsonObject SwayTree() {
    if (!SwayReachable())
        return {};
    const QDeadlineTimer deadline(kAnswerMs);
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(kAnswerMs))
        return {};
    socket.write(Message(kGetTree));
    QByteArray answer;
    qsizetype expected = kHeaderLength;
    while (answer.size() < expected) {
        if (!socket.bytesAvailable() &&
            !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return {};
        answer.append(socket.read(expected - answer.size()));
        if (answer.size() == kHeaderLength && expected == kHeaderLength) {
            if (!answer.startsWith(QByteArray(kMagic, kMagicLength)))
                return {};
            quint32 length = 0;
            std::memcpy(&length, answer.constData() + kMagicLength, sizeof length);
            if (length > kMaxAnswer)
                return {};
            expected += length;
        }
    }
    return QJsonDocument::fromJson(answer.mid(kHeaderLength)).object();
}

std::optional<SwayPlace> FindSwayWindow(const QJsonObject& tree, const QString& appId,
                                        const QString& title) {
    Match best;
    Search(tree, QString(), appId, title, best);
    if (best.rank < 0)
        return std::nullopt;
    return best.place;
}

} // namespace tw::platform
