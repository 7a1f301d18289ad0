// On a screen scaled by 2 the result icons and the eyedropper picture come in the screen's device
// pixels, not as the 20 x 20 pictures enlarged.

#include "main_form_widgets.h"

#include "main/picker_button.h"

#include <QLabel>

namespace tw::test {
namespace {

// Before the application exists: every screen is scaled by 2.
const bool kScaled = qputenv("QT_SCALE_FACTOR", "2");

class CrispIconsTest : public ShownMainFormTest {};

TEST_F(CrispIconsTest, ResultIconsAreDrawnForTheDevicePixels) {
    const TMainForm& form = Show();
    ASSERT_TRUE(kScaled);
    ASSERT_EQ(form.devicePixelRatioF(), 2.0);
    for (const char* name : {"Image1", "Image7", "Image8", "Image9"}) {
        const QLabel* label = Child<QLabel>(form, name);
        const QPixmap icon = label->pixmap();
        EXPECT_EQ(icon.devicePixelRatio(), 2.0) << name;
        EXPECT_EQ(icon.size(), label->size() * 2) << name;
        // Black on white passes everywhere: a tick, light green inside near its upper right,
        // on nothing.
        const QImage picture = icon.toImage();
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << name;
        EXPECT_EQ(picture.pixelColor(35, 6), QColor(0x00, 0xFF, 0x00)) << name;
    }
}

TEST_F(CrispIconsTest, TheEyedropperPictureComesAtTheDevicePixels) {
    const auto* button = Child<PickerButton>(Show(), "sbtnFore");
    const QPixmap picture = button->icon().pixmap(button->iconSize(), 2.0);
    EXPECT_EQ(picture.size(), button->iconSize() * 2);
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
}

} // namespace
} // namespace tw::test
