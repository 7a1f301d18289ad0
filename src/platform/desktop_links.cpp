#include "platform/desktop_links.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace tw::platform {
namespace {

bool IsHtmlName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"html" || suffix == u"htm";
}

} // namespace

bool IsOpenableLink(const QUrl& url) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme();
    if (scheme == u"http" || scheme == u"https")
        return !url.host().isEmpty();
    if (scheme == u"mailto")
        return !url.hasQuery() && !url.path().isEmpty();
    if (scheme != u"file" || !url.host().isEmpty() || url.hasQuery())
        return false;
    const QFileInfo document(url.toLocalFile());
    // A link is judged by what it points to.
    if (document.exists() && (!document.isFile() || !IsHtmlName(document.canonicalFilePath())))
        return false;
    return IsHtmlName(document.filePath());
}

bool OpenLink(const QUrl& url) {
    return IsOpenableLink(url) && QDesktopServices::openUrl(url);
}

} // namespace tw::platform
