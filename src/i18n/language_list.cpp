#include "i18n/language_list.h"

#include "i18n/translation.h"

#include <QDirIterator>

namespace tw {

QStringList LanguageFiles(const QString& folder) {
    QStringList files;
    QDirIterator entries(folder, {QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden);
    while (entries.hasNext())
        files.append(entries.nextFileInfo().fileName());
    return files;
}

QString LanguageName(const QString& filePath) {
    return TranslationFile(filePath).Read(QStringLiteral("Translations"),
                                          QStringLiteral("Language"), QStringLiteral("English"));
}

QString MatchingLanguageFile(const QStringList& files, const QString& name) {
    for (const QString& file : files)
        if (file.compare(name, Qt::CaseInsensitive) == 0)
            return file;
    return name;
}

} // namespace tw
