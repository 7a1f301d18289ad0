// Where the program looks for its translations and guide: beside itself in the build tree,
// under share/tintwise/ when installed.

#include "i18n/data_folder.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(DataFolder, BesideTheProgramFirstThenTheInstalledShareFolder) {
    struct Case {
        const char* folders; // made under the scratch root, ';' between them
        const char* expected;
    };
    const Case cases[] = {
        {"bin/Lang", "bin/"},
        {"bin/Lang;share/tintwise/Lang", "bin/"},
        {"bin;share/tintwise/Lang", "share/tintwise/"},
        {"bin;share/tintwise", "share/tintwise/"},
        {"bin", "bin/"},
        {"bin;share/other", "bin/"},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        for (const QString& folder : QString::fromUtf8(c.folders).split(u';'))
            ASSERT_TRUE(QDir(root.path()).mkpath(folder));
        EXPECT_EQ(ProgramDataFolder(root.filePath(QStringLiteral("bin/tintwise"))),
                  root.path() + u'/' + QString::fromUtf8(c.expected))
            << c.folders;
    }
}

} // namespace
} // namespace tw
