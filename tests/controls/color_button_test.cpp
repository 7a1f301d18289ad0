// The colour button's faces under real mouse and key input, read back from its painting.

#include "controls/acc_clr_btn.h"
#include "controls/qt_color.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tw {
namespace {

constexpr QRgb kShadow = 0xFFA0A0A0;    // button shadow of the classic palette
constexpr QRgb kHighlight = 0xFFFFFFFF; // button highlight
constexpr TColor kOut = 0x00C000;       // Color: green
constexpr TColor kIn = 0xC00000;        // InColor: blue
constexpr QRgb kOutRgb = 0xFF00C000;
constexpr QRgb kInRgb = 0xFF0000C0;
constexpr QRgb kPicture = 0xFFFF00FF;

struct Face {
    TColorButton::Bevel bevel;
    QRgb fill;
    int shift; // where the picture's top-left corner moved, in pixels
};

class ColorButton : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 200);
        button->move(20, 20);
        button->SetColor(kOut);
        button->SetInColor(kIn);
        QPixmap picture(20, 15);
        picture.fill(QColor::fromRgb(kPicture));
        button->SetPicture(picture);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Start with the mouse away from the button.
        QTest::mouseMove(&window, QPoint(150, 150));
    }

    QImage Painted() const {
        return button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // What the face shows: the bevel from its corner pixels, the fill beside the picture and the
    // picture's position (centred at (8, 11) when not shifted).
    Face Shown() const {
        const QImage image = Painted();
        Face face{TColorButton::Bevel::None, image.pixel(2, 2), -1};
        if (image.pixel(0, 5) == kShadow && image.pixel(35, 5) == kHighlight) {
            face.bevel = TColorButton::Bevel::Lowered;
        } else if (image.pixel(0, 5) == kHighlight && image.pixel(35, 5) == kShadow) {
            face.bevel = TColorButton::Bevel::Raised;
        }
        for (int s = 0; s <= 1; ++s) {
            if (image.pixel(8 + s, 11 + s) == kPicture && image.pixel(7 + s, 11 + s) != kPicture &&
                image.pixel(8 + s, 10 + s) != kPicture) {
                face.shift = s;
            }
        }
        return face;
    }

    void ExpectFace(TColorButton::Bevel bevel, QRgb fill, int shift) const {
        const Face face = Shown();
        EXPECT_EQ(face.bevel, bevel);
        EXPECT_EQ(face.fill, fill);
        EXPECT_EQ(face.shift, shift);
    }

    QWidget window;
    TColorButton* button = new TColorButton(&window);
};

TEST_F(ColorButton, HoverPressLeaveAndComeBack) {
    QSignalSpy clicks(button, &TColorButton::Clicked);
    ExpectFace(TColorButton::Bevel::None, kOutRgb, 0);

    QTest::mouseMove(button, QPoint(10, 10));
    ExpectFace(TColorButton::Bevel::Raised, kInRgb, 0);

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    ExpectFace(TColorButton::Bevel::Lowered, kInRgb, 1);

    QTest::mouseMove(button, QPoint(60, 60));
    ExpectFace(TColorButton::Bevel::Raised, kOutRgb, 0);

    QTest::mouseMove(button, QPoint(12, 12));
    ExpectFace(TColorButton::Bevel::Lowered, kInRgb, 1);

    QTest::mouseMove(button, QPoint(60, 60));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(clicks.count(), 0) << "released outside";
    ExpectFace(TColorButton::Bevel::None, kOutRgb, 0);

    QTest::mouseMove(button, QPoint(10, 10));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(button->IsHeldDown());
}

TEST_F(ColorButton, SpaceClicksOnReleaseAndEnterClicksAtOnce) {
    button->setFocusPolicy(Qt::TabFocus);
    button->setFocus();
    QSignalSpy clicks(button, &TColorButton::Clicked);

    QTest::keyPress(button, Qt::Key_Space);
    EXPECT_EQ(Shown().bevel, TColorButton::Bevel::Lowered);
    EXPECT_EQ(clicks.count(), 0);
    // A held key repeats as release and press pairs; only the real release clicks.
    QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_Space, {}, " ", true);
    QKeyEvent repeatedPress(QEvent::KeyPress, Qt::Key_Space, {}, " ", true);
    QApplication::sendEvent(button, &repeatedRelease);
    QApplication::sendEvent(button, &repeatedPress);
    EXPECT_EQ(clicks.count(), 0);
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(Shown().bevel, TColorButton::Bevel::None);

    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(Shown().bevel, TColorButton::Bevel::None);
    EXPECT_FALSE(button->IsHeldDown());

    // Another key lets go of a held Space without a click.
    QTest::keyPress(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_A);
    EXPECT_FALSE(button->IsHeldDown());
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 2);

    // Repeats of a Space held down on another control, then its release: nothing held here.
    QKeyEvent strayRepeat(QEvent::KeyPress, Qt::Key_Space, {}, " ", true);
    QApplication::sendEvent(button, &strayRepeat);
    EXPECT_FALSE(button->IsHeldDown());
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ColorButton, EnterReleasesTheFaceEvenWhenTheClickThrows) {
    button->setFocusPolicy(Qt::TabFocus);
    button->setFocus();
    QObject::connect(button, &TColorButton::Clicked, [] { throw std::runtime_error("handler"); });
    EXPECT_THROW(QTest::keyClick(button, Qt::Key_Return), std::runtime_error);
    EXPECT_FALSE(button->IsHeldDown());
    EXPECT_EQ(Shown().bevel, TColorButton::Bevel::None);
}

TEST_F(ColorButton, DisabledButtonIgnoresKeysAndItsMnemonic) {
    button->setFocusPolicy(Qt::TabFocus);
    button->SetCaption("&Others");
    button->setFocus();
    QSignalSpy clicks(button, &TColorButton::Clicked);
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 1);

    button->setEnabled(false);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ColorButton, PicturePlacement) {
    // (36 - 20) / 2 = 8 and (36 - 15) / 2 = 10.5, which rounds up.
    EXPECT_EQ(Shown().shift, 0);
    button->SetPictureLeft(3);
    button->SetPictureTop(4);
    const QImage placed = Painted();
    EXPECT_EQ(placed.pixel(3, 4), kPicture);
    EXPECT_NE(placed.pixel(2, 4), kPicture);

    button->SetStretch(true);
    const QImage stretched = Painted();
    EXPECT_EQ(stretched.pixel(2, 2), kPicture);
    EXPECT_EQ(stretched.pixel(31, 31), kPicture);
    EXPECT_EQ(stretched.pixel(32, 32), kOutRgb);
}

TEST_F(ColorButton, FocusRectangleSitsTwoPixelsInsideAndThreeWhileHeld) {
    button->SetPicture(QPixmap());
    button->setFocusPolicy(Qt::TabFocus);
    const QRgb inverted = kOutRgb ^ 0x00FFFFFF;
    EXPECT_EQ(Painted().pixel(2, 2), kOutRgb) << "no focus, no rectangle";

    button->setFocus();
    QImage image = Painted();
    EXPECT_EQ(image.pixel(2, 2), inverted);
    EXPECT_EQ(image.pixel(3, 2), kOutRgb) << "dotted";
    EXPECT_EQ(image.pixel(4, 2), inverted);
    EXPECT_EQ(image.pixel(33, 33), inverted);
    EXPECT_EQ(image.pixel(1, 1), kOutRgb);

    // Held down, the face fills with InColor.
    QTest::keyPress(button, Qt::Key_Space);
    image = Painted();
    EXPECT_EQ(image.pixel(3, 3), kInRgb ^ 0x00FFFFFF);
    EXPECT_EQ(image.pixel(2, 2), kInRgb);
    EXPECT_EQ(image.pixel(0, 2), kShadow) << "the lowered bevel";
    QTest::keyRelease(button, Qt::Key_Space);
}

TEST(AccClrBtn, ShowsAndReportsItsPickerColorUnderTheMouse) {
    QWidget window;
    window.resize(100, 100);
    auto* button = new TAccClrBtn(&window);
    button->move(10, 10);
    button->SetPickerColor(0x0000FF);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(button->size(), QSize(14, 14));

    QTest::mouseMove(button, QPoint(7, 7));
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(7, 7), 0xFFFF0000u) << "red, also under the mouse";
    QString value;
    button->get_accValue(0, value);
    EXPECT_EQ(value, "clRed");
    button->SetPickerColor(0x000040);
    button->get_accValue(0, value);
    EXPECT_EQ(value, "$00000040");

    QSignalSpy clicks(button, &TColorButton::Clicked);
    EXPECT_EQ(button->accDoDefaultAction(0), acc::HResult::Ok);
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
} // namespace tw
