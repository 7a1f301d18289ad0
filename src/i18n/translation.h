#pragma once
// The active translation file and the lookup every window uses for its texts.

#include <QString>

namespace tw {

void SetTranslationPath(const QString& path);
QString TranslationPath();

// The text of key in section Translations of the active file, or defaultText. The file is read
// afresh on every call, so a change of language shows at the next lookup.
QString GetTranslation(const QString& key, const QString& defaultText);

} // namespace tw
