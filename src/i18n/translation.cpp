#include "i18n/translation.h"

#include "settings/ini_file.h"

namespace tw {
namespace {

// Only the user-interface thread sets or reads it.
QString& ActivePath() {
    static QString path;
    return path;
}

} // namespace

void SetTranslationPath(const QString& path) {
    ActivePath() = path;
}

QString TranslationPath() {
    return ActivePath();
}

QString GetTranslation(const QString& key, const QString& defaultText) {
    const IniFile file(ActivePath(), IniFile::Encoding::Utf8);
    return file.ReadString(QStringLiteral("Translations"), key, defaultText);
}

} // namespace tw
