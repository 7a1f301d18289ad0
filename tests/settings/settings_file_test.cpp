#include "settings/settings_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace tw {
namespace {

// Points the documents folder lookup at a private home, never the real user's.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
        qunsetenv("XDG_DOCUMENTS_DIR");
    }
    QTemporaryDir home_;
};

TEST_F(SettingsFileTest, LivesInTheDocumentsFolder) {
    EXPECT_EQ(SettingsFilePath(), home_.filePath("Documents/TWS.ini"));
    qputenv("XDG_DOCUMENTS_DIR", home_.filePath("Dokumente").toUtf8());
    EXPECT_EQ(SettingsFilePath(), home_.filePath("Dokumente/TWS.ini"));
}

TEST_F(SettingsFileTest, FollowsTheUserDirsConfiguration) {
    ASSERT_TRUE(QDir(home_.path()).mkpath("config"));
    QFile dirs(home_.filePath("config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Papiere\"\n");
    dirs.close();
    EXPECT_EQ(SettingsFilePath(), home_.filePath("Papiere/TWS.ini"));
}

TEST_F(SettingsFileTest, FolderWithoutFileSystemPathIsAnError) {
    qputenv("XDG_DOCUMENTS_DIR", "relative/folder");
    try {
        SettingsFilePath();
        FAIL() << "a relative documents folder must not be used";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "The folder path cannot be acquired, because the folder is a virtual folder.");
    }
}

} // namespace
} // namespace tw
