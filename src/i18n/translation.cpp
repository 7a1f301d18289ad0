#include "i18n/translation.h"

#include <QSet>

#include <cstdio>

namespace tw {
namespace {

// Only the user-interface thread sets or reads it.
QString& ActivePath() {
    static QString path;
    return path;
}

// Once per file and key: windows look their texts up again and again.
void NoteCutText(const QString& path, const QString& key, qsizetype length) {
    static QSet<QString> noted;
    const QString id = path + u'\n' + key.toLower();
    if (noted.contains(id))
        return;
    noted.insert(id);
    std::fprintf(stderr,
                 "tintwise: the text of \"%s\" in %s is %lld characters long; only the first "
                 "%lld are shown.\n",
                 qPrintable(key), qPrintable(path), static_cast<long long>(length),
                 static_cast<long long>(kMaxTranslatedTextLength));
}

} // namespace

void SetTranslationPath(const QString& path) {
    ActivePath() = path;
}

QString TranslationPath() {
    return ActivePath();
}

TranslationFile::TranslationFile(const QString& path)
    : path_(path), file_(path, IniFile::Encoding::Utf8) {}

QString TranslationFile::Read(const QString& section, const QString& key,
                              const QString& defaultText) const {
    QString text = file_.ReadString(section, key, defaultText);
    if (text.size() > kMaxTranslatedTextLength) {
        NoteCutText(path_, key, text.size());
        // Never half a character.
        qsizetype cut = kMaxTranslatedTextLength;
        if (text[cut - 1].isHighSurrogate())
            --cut;
        text.truncate(cut);
    }
    return text;
}

QString GetTranslation(const QString& key, const QString& defaultText) {
    return TranslationFile().Read(QStringLiteral("Translations"), key, defaultText);
}

} // namespace tw
