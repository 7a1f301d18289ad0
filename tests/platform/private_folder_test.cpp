#include "platform/private_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw::platform {
namespace {

// The runtime folder and the temporary folder both point into a scratch folder.
class PrivateFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(scratch_.path()).mkdir("runtime"));
        ASSERT_TRUE(QDir(scratch_.path()).mkdir("tmp"));
        qputenv("XDG_RUNTIME_DIR", runtime_.toUtf8());
        qputenv("TMPDIR", temp_.toUtf8());
    }
    void TearDown() override { qunsetenv("TMPDIR"); }

    static void SetMode(const QString& path, mode_t mode) {
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0);
    }

    QTemporaryDir scratch_;
    const QString runtime_ = scratch_.filePath("runtime");
    const QString temp_ = scratch_.filePath("tmp");
    const QString fallback_ = temp_ + QStringLiteral("/tintwise-%1").arg(geteuid());
};

TEST_F(PrivateFolderTest, UsesAPrivateRuntimeFolder) {
    SetMode(runtime_, 0700);
    EXPECT_EQ(PrivateFolder(), runtime_);
}

TEST_F(PrivateFolderTest, MakesItsOwnWhenTheRuntimeFolderIsOpenToOthers) {
    SetMode(runtime_, 0755);
    EXPECT_EQ(PrivateFolder(), fallback_);
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(fallback_).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST_F(PrivateFolderTest, RefusesAFolderOthersCouldHavePrepared) {
    qunsetenv("XDG_RUNTIME_DIR");
    ASSERT_TRUE(QDir(temp_).mkdir(QFileInfo(fallback_).fileName()));
    SetMode(fallback_, 0777);
    EXPECT_EQ(PrivateFolder(), QString());

    ASSERT_TRUE(QDir(fallback_).removeRecursively());
    ASSERT_TRUE(QFile::link(runtime_, fallback_));
    SetMode(runtime_, 0700);
    EXPECT_EQ(PrivateFolder(), QString());
}

} // namespace
} // namespace tw::platform
