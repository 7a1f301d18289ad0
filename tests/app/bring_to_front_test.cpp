#include "app/bring_to_front.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/qt_application.h"

namespace tw {
namespace {

class BringToFrontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureApplication(); }
};

TEST_F(BringToFrontTest, RestoresAndActivatesTheWindowTitledTintwise) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tintwise"));
    window.showMinimized();
    BringToFront(window);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

// A later start looks the window up by its title, so a translated title is not found.
TEST_F(BringToFrontTest, LeavesAWindowWithATranslatedTitleAlone) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Farbkontrast"));
    window.showMinimized();
    BringToFront(window);
    EXPECT_TRUE(window.isMinimized());
}

} // namespace
} // namespace tw
