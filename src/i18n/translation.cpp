#include "i18n/translation.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>

#include <cstdio>
#include <optional>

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

// What tells one state of the file on disk from another.
struct FileStamp {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const QString& path) {
    const QFileInfo info(path);
    return {path, info.exists() ? info.size() : -1, info.lastModified()};
}

// Windows look up dozens of texts at a time; reading the whole file for each one made a start
// with a large file take seconds.
const TranslationFile& ActiveTranslationFile() {
    static FileStamp stamp;
    static std::optional<TranslationFile> file;
    FileStamp now = StampOf(ActivePath());
    if (!file || now != stamp) {
        file.emplace(now.path);
        stamp = std::move(now);
    }
    return *file;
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
    return ActiveTranslationFile().Read(QStringLiteral("Translations"), key, defaultText);
}

} // namespace tw
