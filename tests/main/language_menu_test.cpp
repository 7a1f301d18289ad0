#include "main_form_fixture.h"

#include "i18n/translation.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <dirent.h>

namespace tw::test {
namespace {

QStringList ItemTexts(const TMainForm& form) {
    QStringList texts;
    for (const QAction* item : Child<QMenu>(form, "mnuLang")->actions())
        texts.append(item->text());
    return texts;
}

QStringList CheckedItems(const TMainForm& form) {
    QStringList texts;
    for (const QAction* item : Child<QMenu>(form, "mnuLang")->actions())
        if (item->isChecked())
            texts.append(item->text());
    return texts;
}

QAction* Item(const TMainForm& form, const QString& text) {
    for (QAction* item : Child<QMenu>(form, "mnuLang")->actions())
        if (item->text() == text)
            return item;
    return nullptr;
}

// The "*.ini" names as the file system lists the folder, read without Qt.
QStringList DirectoryOrder(const QString& folder) {
    QStringList names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    while (const dirent* entry = readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name.endsWith(".ini", Qt::CaseInsensitive))
            names.append(name);
    }
    closedir(dir);
    return names;
}

class LanguageMenuTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        WriteAppFile("Lang/Default.ini", "[Translations]\nLanguage=English\n");
        for (const char* name : {"zeta", "alpha", "mu", "beta", "omega"})
            WriteAppFile(QStringLiteral("Lang/%1.ini").arg(QLatin1String(name)),
                         QStringLiteral("[Translations]\nLanguage=Lang-%1\nForeground=Fore-%1\n")
                             .arg(QLatin1String(name))
                             .toUtf8());
    }
    void StoreLanguage(const QByteArray& file) {
        IniFile settings(settings_);
        settings.WriteString("Settings", "LangFile", QString::fromUtf8(file));
        settings.UpdateFile();
    }
};

TEST_F(LanguageMenuTest, ListsTheFilesInFileSystemOrderWithTheStoredOneChecked) {
    StoreLanguage("mu.ini");
    const TMainForm& form = Create();
    QStringList expected;
    for (const QString& file : DirectoryOrder(app_ + "/Lang"))
        expected.append(file == "Default.ini" ? "English" : "Lang-" + file.chopped(4));
    EXPECT_TRUE(Child<QMenu>(form, "mnuLang")->menuAction()->isVisible());
    EXPECT_EQ(ItemTexts(form), expected);
    EXPECT_EQ(CheckedItems(form), QStringList{"Lang-mu"});
    EXPECT_EQ(Child<TAccGroupBox>(form, "gbFore")->title(), "Fore-mu");
}

TEST_F(LanguageMenuTest, ChoosingALanguageRecaptionsAndStoresItWithTheFont) {
    TMainForm& form = Create();
    EXPECT_EQ(CheckedItems(form), QStringList{"English"});
    Item(form, "Lang-beta")->trigger();
    EXPECT_EQ(CheckedItems(form), QStringList{"Lang-beta"});
    EXPECT_EQ(Child<TAccGroupBox>(form, "gbFore")->title(), "Fore-beta");
    EXPECT_EQ(TranslationPath(), app_ + "/Lang/beta.ini");
    const IniFile settings(settings_);
    EXPECT_EQ(settings.ReadString("Settings", "LangFile", ""), "beta.ini");
    EXPECT_EQ(settings.ReadString("Settings", "FontName", ""), "Arial");
    EXPECT_EQ(settings.ReadInteger("Settings", "FontSize", 0), 9);
    EXPECT_EQ(settings.ReadInteger("Settings", "Charset", -1), 0);
}

TEST_F(LanguageMenuTest, ChoosingTheLanguageInUseWritesNothing) {
    TMainForm& form = Create();
    Item(form, "English")->trigger();
    EXPECT_EQ(CheckedItems(form), QStringList{"English"});
    EXPECT_FALSE(QFile::exists(settings_));
}

TEST_F(LanguageMenuTest, AStoredNameInOtherLetterCaseIsTheSameLanguage) {
    StoreLanguage("OMEGA.INI");
    TMainForm& form = Create();
    EXPECT_EQ(CheckedItems(form), QStringList{"Lang-omega"});
    EXPECT_EQ(Child<TAccGroupBox>(form, "gbFore")->title(), "Fore-omega");
    Item(form, "Lang-omega")->trigger();
    EXPECT_EQ(IniFile(settings_).ReadString("Settings", "LangFile", ""), "OMEGA.INI");
}

TEST_F(LanguageMenuTest, AStoredFileThatIsGoneLeavesNothingChecked) {
    StoreLanguage("gone.ini");
    const TMainForm& form = Create();
    EXPECT_EQ(CheckedItems(form), QStringList{});
    EXPECT_EQ(Child<TAccGroupBox>(form, "gbFore")->title(), "Foreground");
}

TEST_F(LanguageMenuTest, ASingleFileIsAlwaysChecked) {
    for (const char* name : {"zeta", "alpha", "mu", "beta", "omega"})
        QFile::remove(app_ + QStringLiteral("/Lang/%1.ini").arg(QLatin1String(name)));
    StoreLanguage("gone.ini");
    const TMainForm& form = Create();
    EXPECT_EQ(CheckedItems(form), QStringList{"English"});
}

// The program as built finds its language files beside it.
TEST_F(MainFormTest, TheBuiltProgramOffersEnglishGermanAndJapanese) {
    TMainForm& form = Create(QStringLiteral(TINTWISE_BUILT_EXECUTABLE));
    QStringList names = ItemTexts(form);
    names.sort();
    EXPECT_EQ(names, (QStringList{"Deutsch", "English", "日本語"}));

    Item(form, "Deutsch")->trigger();
    EXPECT_EQ(Child<TAccGroupBox>(form, "gbFore")->title(), "Vordergrund");
    EXPECT_EQ(Child<QMenu>(form, "mnuLang")->title(), "Deutsch");
    EXPECT_EQ(form.windowTitle(), "Tintwise");
    Item(form, "日本語")->trigger();
    EXPECT_EQ(Child<TAccGroupBox>(form, "gbFore")->title(), "前景色");
    EXPECT_EQ(Child<QMenu>(form, "mnuOptions")->title(), "オプション");
    EXPECT_EQ(IniFile(settings_).ReadString("Settings", "LangFile", ""), "Japanese.ini");
}

// The built program shown and active, so focus changes reach the status bar.
TMainForm& ShowActive(TMainForm& form) {
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    return form;
}

// The hint of the control with the focus is read again in the language chosen.
TEST_F(MainFormTest, TheStatusBarShowsItsHintInTheNewLanguageAtOnce) {
    TMainForm& form = ShowActive(Create(QStringLiteral(TINTWISE_BUILT_EXECUTABLE)));
    const auto* bar = Child<QStatusBar>(form, "StatusBar1");
    Child<TColorDrop>(form, "FJColor")->setFocus();
    EXPECT_EQ(bar->currentMessage(),
              "The dropdown is the F9 key. Afterwards, please select the colour.");
    const struct {
        const char* language;
        QString hint;
    } cases[] = {
        {"Deutsch", QStringLiteral("F9 öffnet die Farbliste. Wählen Sie dann die Farbe aus.")},
        {"日本語",
         QStringLiteral("F9キーでドロップダウンを開きます。その後、色を選択してください。")},
        {"English", "The dropdown is the F9 key. Afterwards, please select the colour."},
    };
    for (const auto& row : cases) {
        Item(form, QString::fromUtf8(row.language))->trigger();
        EXPECT_EQ(bar->currentMessage(), row.hint) << row.language;
    }
}

// Qt's own standard buttons follow the Language menu, and go back to English with it.
TEST_F(MainFormTest, StandardButtonsSpeakTheChosenLanguage) {
    TMainForm& form = Create(QStringLiteral(TINTWISE_BUILT_EXECUTABLE));
    const auto cancelText = [] {
        const QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    };
    const struct {
        const char* language;
        QString cancel;
    } cases[] = {{"Deutsch", "Abbrechen"}, {"日本語", "キャンセル"}, {"English", "Cancel"}};
    for (const auto& row : cases) {
        Item(form, QString::fromUtf8(row.language))->trigger();
        EXPECT_EQ(cancelText(), row.cancel) << row.language;
    }
}

// The window opens with the focus on the foreground colour list, its first control.
TEST_F(MainFormTest, OpensWithTheFocusOnTheFirstColourList) {
    TMainForm& form = ShowActive(Create());
    EXPECT_EQ(QApplication::focusWidget(), Child<TColorDrop>(form, "FJColor"));
}

} // namespace
} // namespace tw::test
