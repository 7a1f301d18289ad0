#pragma once
// The translation files of the language folder and what the Language menu shows of them.

#include <QString>
#include <QStringList>

namespace tw {

// File names (without folder) of the "*.ini" files in folder, in the order the file system lists
// them; the name pattern ignores letter case.
QStringList LanguageFiles(const QString& folder);

// The language's own name from its file: key Language of section Translations, else "English".
QString LanguageName(const QString& filePath);

// The entry of files naming the same file as name, letter case aside (translation file names are
// compared that way throughout); name itself when there is none.
QString MatchingLanguageFile(const QStringList& files, const QString& name);

} // namespace tw
