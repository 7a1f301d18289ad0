// The eyedropper button: its main part clicks, its arrow part and Alt+Down open the sample sizes.

#include "main/picker_button.h"

#include "support/qt_application.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tw::test {
namespace {

class PickerButtonTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    void SetUp() override {
        menu.addAction(QStringLiteral("1pixel"));
        button.SetDropDownMenu(&menu);
        button.resize(60, 30);
        button.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    }

    // Runs an action; answers whether the menu opened, closing it again.
    bool OpensMenu(const std::function<void()>& action) {
        bool opened = false;
        QTimer close;
        QObject::connect(&close, &QTimer::timeout, [this, &opened] {
            if (menu.isVisible()) {
                opened = true;
                menu.close();
            }
        });
        close.start(10);
        // A fallback of this call only: one left over from an earlier call would close the next
        // call's menu before it is seen open.
        QTimer fallback;
        fallback.setSingleShot(true);
        QObject::connect(&fallback, &QTimer::timeout, &menu, &QMenu::close);
        fallback.start(500);
        action();
        return opened;
    }

    QMenu menu;
    PickerButton button;
};

TEST_F(PickerButtonTest, TheMainPartClicksAndTheArrowPartOpensTheMenu) {
    QSignalSpy clicks(&button, &QPushButton::clicked);
    EXPECT_FALSE(OpensMenu([this] { QTest::mouseClick(&button, Qt::LeftButton, {}, {20, 15}); }));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(OpensMenu([this] { QTest::mouseClick(&button, Qt::LeftButton, {}, {55, 15}); }));
    EXPECT_TRUE(OpensMenu([this] { QTest::keyClick(&button, Qt::Key_Down, Qt::AltModifier); }));
    EXPECT_FALSE(OpensMenu([this] { QTest::keyClick(&button, Qt::Key_Space); }));
    EXPECT_EQ(clicks.count(), 2);
}

} // namespace
} // namespace tw::test
