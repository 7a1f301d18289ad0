#include "settings/text_encoding.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace tw {
namespace {

// "Section/key" of every key line, with its value.
QMap<QString, QString> Keys(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const DecodedText decoded = DecodeText(file.readAll());
    EXPECT_EQ(decoded.encoding, TextEncoding::Utf8) << path.toStdString();
    QMap<QString, QString> keys;
    QString section;
    static const QRegularExpression header(QStringLiteral("^\\[(.*)\\]$"));
    static const QRegularExpression key(QStringLiteral("^([^;=][^=]*)=(.*)$"));
    for (const QString& line : decoded.text.split(u'\n')) {
        if (const auto m = header.match(line); m.hasMatch())
            section = m.captured(1);
        else if (const auto m = key.match(line); m.hasMatch()) {
            const QString name = section + u'/' + m.captured(1);
            EXPECT_FALSE(keys.contains(name)) << "duplicate " << name.toStdString();
            keys[name] = m.captured(2);
        }
    }
    return keys;
}

// Every translation carries every key of the English file, names its language and keeps the
// product name.
TEST(LanguageFilesTest, EveryTranslationIsComplete) {
    const QDir folder(QStringLiteral(TINTWISE_LANG_SOURCE));
    const QMap<QString, QString> english = Keys(folder.filePath("Default.ini"));
    EXPECT_EQ(english["Translations/Language"], "English");
    EXPECT_EQ(english["Translations/Caption"], "Tintwise");
    EXPECT_EQ(english["HTML/Lang"], "en");

    QStringList wanted = english.keys();
    wanted.removeOne("Translations/Caption");
    const QStringList translations = folder.entryList({"*.ini"}, QDir::Files);
    EXPECT_TRUE(translations.contains("German.ini"));
    EXPECT_TRUE(translations.contains("Japanese.ini"));
    for (const QString& name : translations) {
        if (name == "Default.ini")
            continue;
        SCOPED_TRACE(name.toStdString());
        const QMap<QString, QString> keys = Keys(folder.filePath(name));
        EXPECT_EQ(keys.keys(), wanted);
        EXPECT_NE(keys["Translations/Language"], "English");
        EXPECT_NE(keys["HTML/Lang"], "en");
        EXPECT_EQ(keys["Translations/copied"].isEmpty(), false);
    }
}

} // namespace
} // namespace tw
