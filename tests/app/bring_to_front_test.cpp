#include "app/bring_to_front.h"
#include "views/conv_wnd_form.h"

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

// While the lens is open the main window is hidden out of its way; a later start brings the
// lens forward and leaves the main window hidden.
TEST_F(BringToFrontTest, WhileTheLensIsOpenTheLensComesInstead) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tintwise"));
    TConvWndForm lens;
    lens.Execute(1);
    lens.showMinimized();
    BringToFront(window);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(lens.isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&lens));
}

} // namespace
} // namespace tw
