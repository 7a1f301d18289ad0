#pragma once
// Qt's own texts (its dialogs and standard buttons) in the language of the active translation
// file, from the translations the system installs for Qt.

#include <QLocale>
#include <QString>

namespace tw {

// The language a translation file is written in: its Language name or its file name matched
// against the languages' own and English names ("Deutsch", "German.ini"); C when none matches.
QLocale TranslationLocale(const QString& filePath);

// Replaces the Qt translation installed before with the one for filePath's language; with none
// installed Qt speaks English. Needs the application object.
void LoadQtTranslation(const QString& filePath);

} // namespace tw
