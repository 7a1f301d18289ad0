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

TEST_F(TranslationTest, AnEditOfTheActiveFileShowsAtTheNextLookup) {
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

// A translator's one bad byte (here in a comment) must not garble every other text.
TEST_F(TranslationTest, OneInvalidByteCostsOnlyItsLine) {
    const QByteArray bytes =
        "; \xFF edited by hand\n" +
        QStringLiteral("[Translations]\nLanguage=日本語\nFont=フォント...\n").toUtf8();
    for (const QByteArray& file : {bytes, QByteArray("\xEF\xBB\xBF") + bytes}) {
        SetTranslationPath(Write("ja.ini", file));
        EXPECT_EQ(GetTranslation("Language", "English"), QStringLiteral("日本語"));
        EXPECT_EQ(GetTranslation("Font", "Font..."), QStringLiteral("フォント..."));
    }
}

// A megabyte in one value is cut to what a window can show, with one note on standard error
// however often it is looked up; never half a character.
TEST_F(TranslationTest, HugeValuesAreCutWithOneNote) {
    const QByteArray huge = QString(kMaxTranslatedTextLength - 1, u'x').toUtf8() +
                            QStringLiteral("😀").toUtf8() + QByteArray(1 << 20, 'y');
    SetTranslationPath(Write("huge.ini", "[Translations]\nFont=" + huge + "\nLanguage=Ok\n"));
    testing::internal::CaptureStderr();
    const QString first = GetTranslation("Font", "Font...");
    const QString second = GetTranslation("font", "Font...");
    const std::string notes = testing::internal::GetCapturedStderr();
    EXPECT_EQ(first, QString(kMaxTranslatedTextLength - 1, u'x'));
    EXPECT_EQ(second, first);
    EXPECT_EQ(GetTranslation("Language", "English"), "Ok");
    EXPECT_NE(notes.find("\"Font\""), std::string::npos) << notes;
    EXPECT_EQ(notes.find("tintwise:"), notes.rfind("tintwise:")) << notes;
}

TEST_F(TranslationTest, MissingFileOrSectionGivesTheDefault) {
    SetTranslationPath(dir_.filePath("absent.ini"));
    EXPECT_EQ(GetTranslation("Language", "English"), "English");
    SetTranslationPath(Write("other.ini", "[HTML]\nLanguage=Deutsch\n"));
    EXPECT_EQ(GetTranslation("Language", "English"), "English");
}

} // namespace
} // namespace tw
