#include "platform/portal_screenshot.h"

#include <QDBusArgument>
#include <QFile>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace tw::platform {
namespace {

// The image the portal saved for this program. It is this program's copy, made for it alone,
// so it is removed once read rather than left in the user's folders.
QImage ReadAndRemove(const QUrl& uri, QString& detail) {
    if (!uri.isLocalFile()) {
        detail = QStringLiteral("the screenshot is not a local file: %1").arg(uri.toString());
        return {};
    }
    const QString path = uri.toLocalFile();
    QImage image(path);
    if (image.isNull())
        detail = QStringLiteral("the screenshot %1 could not be read").arg(path);
    QFile::remove(path);
    return image;
}

} // namespace

PortalScreenshot TakePortalScreenshot() {
    PortalScreenshot shot;
    shot.outcome = CallPortalRequest(
        QString::fromLatin1(kScreenshotInterface), QStringLiteral("Screenshot"), {QString()},
        {{QStringLiteral("interactive"), false}, {QStringLiteral("modal"), true}});
    if (shot.outcome.kind != PortalOutcome::Kind::Answered)
        return shot;
    shot.image = ReadAndRemove(QUrl(shot.outcome.results.value(QStringLiteral("uri")).toString()),
                               shot.outcome.detail);
    if (shot.image.isNull())
        shot.outcome.kind = PortalOutcome::Kind::Failed;
    return shot;
}

int ColorChannelFromPortal(double channel) {
    return std::clamp(static_cast<int>(std::lround(channel * 255.0)), 0, 255);
}

PortalPickedColor PickColorWithPortal() {
    PortalPickedColor picked;
    picked.outcome = CallPortalRequest(QString::fromLatin1(kScreenshotInterface),
                                       QStringLiteral("PickColor"), {QString()}, {});
    if (picked.outcome.kind != PortalOutcome::Kind::Answered)
        return picked;
    const QVariant color = picked.outcome.results.value(QStringLiteral("color"));
    double red = -1, green = -1, blue = -1;
    if (color.canConvert<QDBusArgument>()) {
        const QDBusArgument argument = color.value<QDBusArgument>();
        argument.beginStructure();
        argument >> red >> green >> blue;
        argument.endStructure();
    }
    if (red < 0 || green < 0 || blue < 0) {
        picked.outcome.kind = PortalOutcome::Kind::Failed;
        picked.outcome.detail = QStringLiteral("the picked colour came without its channels");
        return picked;
    }
    picked.color = QColor(ColorChannelFromPortal(red), ColorChannelFromPortal(green),
                          ColorChannelFromPortal(blue));
    return picked;
}

} // namespace tw::platform
