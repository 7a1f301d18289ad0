#include "i18n/qt_translation.h"

#include "i18n/language_list.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace tw {
namespace {

QLocale::Language LanguageNamed(const QString& name) {
    if (name.isEmpty())
        return QLocale::AnyLanguage;
    for (int n = QLocale::C + 1; n <= QLocale::LastLanguage; ++n) {
        const auto language = static_cast<QLocale::Language>(n);
        if (QLocale::languageToString(language).compare(name, Qt::CaseInsensitive) == 0 ||
            QLocale(language).nativeLanguageName().compare(name, Qt::CaseInsensitive) == 0)
            return language;
    }
    return QLocale::AnyLanguage;
}

} // namespace

QLocale TranslationLocale(const QString& filePath) {
    for (const QString& name : {LanguageName(filePath), QFileInfo(filePath).completeBaseName()}) {
        if (const QLocale::Language language = LanguageNamed(name);
            language != QLocale::AnyLanguage)
            return QLocale(language);
    }
    return QLocale::c();
}

void LoadQtTranslation(const QString& filePath) {
    static std::unique_ptr<QTranslator> installed;
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed = std::make_unique<QTranslator>();
    const QLocale locale = TranslationLocale(filePath);
    if (locale.language() != QLocale::C &&
        installed->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(installed.get());
    else
        installed.reset();
}

} // namespace tw
