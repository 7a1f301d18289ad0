#pragma once
// The active translation file and the lookup every window uses for its texts.

#include "settings/ini_file.h"

#include <QString>

namespace tw {

void SetTranslationPath(const QString& path);
QString TranslationPath();

// The longest text a window shows from a translation file: longer values (a damaged or hostile
// file) are cut to it, with a note on standard error, so no window lays out a megabyte.
constexpr qsizetype kMaxTranslatedTextLength = 4000;

// A translation file read once, for a window that looks up many of its texts at a time.
class TranslationFile {
public:
    explicit TranslationFile(const QString& path = TranslationPath());
    // The value of key in section, cut to kMaxTranslatedTextLength, or defaultText.
    QString Read(const QString& section, const QString& key, const QString& defaultText) const;

private:
    QString path_;
    IniFile file_;
};

// The text of key in section Translations of the active file, or defaultText. The file is read
// again whenever the active path, its size or its modification time changed since the last
// lookup, so a change of language, or an edit of the file, shows at the next lookup.
QString GetTranslation(const QString& key, const QString& defaultText);

} // namespace tw
