#include "picker/pick_form.h"

#include "support/qt_application.h"

#include <QCursor>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using tw::TPickForm;

class PickFormTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { tw::test::EnsureApplication(); }

    void SetUp() override { QCursor::setPos(400, 300); }

    // Starts a pick and waits until the picker is the active window.
    void Start(bool foreground, int n = 1) {
        picker.StartPick(foreground, n);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&picker));
    }

    TPickForm picker;
    QSignalSpy sampled{&picker, &TPickForm::ColorSampled};
    QSignalSpy ended{&picker, &TPickForm::PickEnded};
};

TEST_F(PickFormTest, IsSizedByTheScaleFactorsAndCentredOnThePointer) {
    struct Case {
        double scaleX, scaleY;
        QSize size;
    };
    for (const Case& c :
         {Case{1.0, 1.0, {202, 202}}, Case{1.5, 1.5, {302, 302}}, Case{1.25, 1.75, {252, 352}}}) {
        picker.ScaleX = c.scaleX;
        picker.ScaleY = c.scaleY;
        Start(true);
        EXPECT_EQ(picker.size(), c.size);
        EXPECT_EQ(picker.pos(), QPoint(400, 300) - QPoint(c.size.width() / 2, c.size.height() / 2));
        QTest::keyClick(&picker, Qt::Key_Escape);
    }
}

TEST_F(PickFormTest, EndsOnceOnLeftClickEnterOrEscapeKeepingTheSide) {
    const std::function<void(QWidget*)> endings[] = {
        [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); },
        [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); },
        [](QWidget* w) { QTest::keyClick(w, Qt::Key_Enter); },
        [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); },
    };
    for (const bool foreground : {true, false}) {
        for (const auto& end : endings) {
            ended.clear();
            Start(foreground);
            end(&picker);
            picker.close(); // a second way of ending right after the first changes nothing
            ASSERT_EQ(ended.count(), 1);
            EXPECT_EQ(ended.front().front().toBool(), foreground);
            EXPECT_TRUE(picker.isHidden());
        }
    }
}

TEST_F(PickFormTest, OtherButtonsAndKeysLeaveThePickRunning) {
    Start(true);
    QTest::mouseClick(&picker, Qt::RightButton);
    QTest::mouseClick(&picker, Qt::MiddleButton);
    QTest::keyClick(&picker, Qt::Key_A);
    QTest::keyClick(&picker, Qt::Key_F11);
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(ended.count(), 0);
    QTest::keyClick(&picker, Qt::Key_Escape);
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(PickFormTest, ArrowKeysStepThePointerOnePixel) {
    Start(true);
    const struct {
        Qt::Key key;
        QPoint step;
    } steps[] = {{Qt::Key_Right, {1, 0}},
                 {Qt::Key_Down, {0, 1}},
                 {Qt::Key_Left, {-1, 0}},
                 {Qt::Key_Up, {0, -1}}};
    for (const auto& s : steps) {
        const QPoint before = QCursor::pos();
        QTest::keyClick(&picker, s.key);
        EXPECT_EQ(QCursor::pos(), before + s.step);
    }
    QTest::keyClick(&picker, Qt::Key_Escape);
}

TEST_F(PickFormTest, SamplesOnEveryMoveAndNotOnTheEndingPress) {
    Start(false, 3);
    const QPoint last(120, 100);
    for (const QPoint at : {QPoint(110, 100), last}) {
        const auto before = sampled.count();
        QTest::mouseMove(&picker, at);
        EXPECT_GT(sampled.count(), before);
    }
    EXPECT_FALSE(sampled.back().front().toBool());
    const auto beforePress = sampled.count();
    QTest::mouseClick(&picker, Qt::LeftButton, {}, last);
    EXPECT_EQ(sampled.count(), beforePress);
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(PickFormTest, AnotherWindowTakingOverEndsThePick) {
    QWidget other;
    other.show();
    Start(true);
    EXPECT_EQ(ended.count(), 0);
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(picker.isHidden());
}

} // namespace
