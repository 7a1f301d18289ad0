#include "i18n/translation.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tw {
namespace {

class TranslationTest : public ::testing::Test {
protected:
    QString Write(const QString& name, const QByteArray& bytes) const {
        QFile file(dir_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    void TearDown() override { SetTranslationPath(QString()); }

    QTemporaryDir dir_;
};

TEST_F(TranslationTest, ReadsTheActiveFileAfreshOnEveryCall) {
    const QString path = Write("de.ini", "[Translations]\nFont=Schrift...\n");
    SetTranslationPath(path);
    EXPECT_EQ(TranslationPath(), path);
    EXPECT_EQ(GetTranslation("font", "Font..."), "Schrift...");
    EXPECT_EQ(GetTranslation("missing", "Default text"), "Default text");

    Write("de.ini", "[Translations]\nfont=Zeichensatz...\n");
    EXPECT_EQ(GetTranslation("font", "Font..."), "Zeichensatz...");
}

TEST_F(TranslationTest, MarkOrNoMarkReadsTheSame) {
    const QByteArray body = QStringLiteral("[Translations]\nLanguage=日本語\n").toUtf8();
    for (const QByteArray& bytes : {body, QByteArray("\xEF\xBB\xBF") + body}) {
        SetTranslationPath(Write("ja.ini", bytes));
        EXPECT_EQ(GetTranslation("Language", "English"), QStringLiteral("日本語"));
    }
}

TEST_F(TranslationTest, MissingFileOrSectionGivesTheDefault) {
    SetTranslationPath(dir_.filePath("absent.ini"));
    EXPECT_EQ(GetTranslation("Language", "English"), "English");
    SetTranslationPath(Write("other.ini", "[HTML]\nLanguage=Deutsch\n"));
    EXPECT_EQ(GetTranslation("Language", "English"), "English");
}

} // namespace
} // namespace tw
