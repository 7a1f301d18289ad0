#include "app/application.h"

#include "acc/acc_control_interface.h"
#include "color/color_value.h"
#include "controls/acc_button.h"
#include "controls/qt_color.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

#include "support/message_box.h"

namespace tw {
namespace {

class ApplicationTest : public ::testing::Test {
protected:
    // Never destroyed: see tests/support/qt_application.h.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "tintwise";
        static char* argv[] = {name, nullptr};
        new TApplication(argc, argv);
    }
};

// The controls' accessibility answers reach Qt's accessibility (and AT-SPI) from the start:
// the application hands Qt the bridge, not the first control made.
TEST_F(ApplicationTest, TheControlsAnswerAccessibilityClients) {
    TAccButton button;
    button.SetAccName(QStringLiteral("Copy results"));
    QAccessibleInterface* answer = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(dynamic_cast<acc::AccControlInterface*>(answer), nullptr);
    EXPECT_EQ(answer->text(QAccessible::Name), "Copy results");
}

// An error escaping a handler is shown with its text, and the program goes on.
TEST_F(ApplicationTest, AnEscapingErrorIsShownAndTheProgramGoesOn) {
    QPushButton button(QStringLiteral("Fail"));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] {
        if (++clicks == 1)
            throw std::runtime_error("The file cannot be written.");
    });
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));

    EXPECT_EQ(test::MessageBoxTextOf([&button] { QTest::mouseClick(&button, Qt::LeftButton); }),
              "The file cannot be written.");

    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
}

// System colours are the desktop's, and follow it when its palette changes.
TEST_F(ApplicationTest, SystemColorsFollowTheDesktopPalette) {
    const QPalette original = QApplication::palette();
    const TColor buttonFace = SystemColor(15);
    EXPECT_EQ(ColorToRGB(buttonFace), FromQColor(original.color(QPalette::Button)));

    QPalette changed = original;
    changed.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
    changed.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    QApplication::setPalette(changed);
    EXPECT_EQ(ColorToHex(buttonFace), "#123456");
    EXPECT_EQ(ColorToHex(SystemColor(5)), "#202020");
    // A slot the desktop has no colour for keeps the classic one.
    EXPECT_EQ(ColorToRGB(SystemColor(25)), ClassicSystemColor(25));
    QApplication::setPalette(original);
}

} // namespace
} // namespace tw
