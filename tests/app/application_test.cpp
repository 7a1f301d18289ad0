#include "app/application.h"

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

} // namespace
} // namespace tw
