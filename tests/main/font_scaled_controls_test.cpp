// The controls beside text grow with the font: a check box's indicator, the eyedropper's icon and
// a drop-down's arrow, each measured through the style, keep their own sizes at 9 points.

#include "controls/font_scaled_style.h"
#include "main/picker_button.h"

#include "support/qt_application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>

#include <memory>

namespace tw::test {
namespace {

struct Sizes {
    QRect indicator;
    QSize icon;
    // The picture the icon gives at that size: the small pixel art is never blown up.
    QSize iconDrawn;
    QRect arrow;
    QRect field;
    QSize checkBoxHint;
};

// The three controls in a window of the given font, measured by style (the window's own when
// null).
Sizes Measure(int points, const QStyle* style = nullptr) {
    QWidget window;
    QFont font = window.font();
    font.setPointSize(points);
    window.setFont(font);
    QCheckBox check(QStringLiteral("Colour-blind"), &window);
    PickerButton picker(&window);
    QComboBox combo(&window);
    combo.addItem(QStringLiteral("1 pixel"));
    combo.resize(combo.sizeHint());
    if (!style)
        style = window.style();

    QStyleOptionButton checkOption;
    checkOption.initFrom(&check);
    checkOption.text = check.text();
    QStyleOptionComboBox comboOption;
    comboOption.initFrom(&combo);
    comboOption.subControls = QStyle::SC_All;
    comboOption.frame = true;
    comboOption.currentText = combo.currentText();
    return {
        style->subElementRect(QStyle::SE_CheckBoxIndicator, &checkOption, &check),
        picker.iconSize(),
        picker.icon().pixmap(picker.iconSize(), 1.0).size(),
        style->subControlRect(QStyle::CC_ComboBox, &comboOption, QStyle::SC_ComboBoxArrow, &combo),
        style->subControlRect(QStyle::CC_ComboBox, &comboOption, QStyle::SC_ComboBoxEditField,
                              &combo),
        check.sizeHint()};
}

class FontScaledControls : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        EnsureApplication();
        static const bool installed = [] {
            InstallFontScaledStyle();
            return true;
        }();
        (void)installed;
    }
};

TEST_P(FontScaledControls, GrowWithTheFontFromTheirSizesAtNinePoints) {
    const int points = GetParam();
    const double scale = points / 9.0;
    // What the plain style draws at 9 points: the sizes the program has always had.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    const Sizes before = Measure(9, plain.get());
    const Sizes now = Measure(points);

    EXPECT_NEAR(now.indicator.width(), before.indicator.width() * scale, 1.0);
    EXPECT_NEAR(now.indicator.height(), before.indicator.height() * scale, 1.0);
    EXPECT_NEAR(now.icon.width(), 20 * scale, 1.0);
    EXPECT_EQ(now.iconDrawn, now.icon);
    EXPECT_NEAR(now.arrow.width(), before.arrow.width() * scale, 1.0);
    if (points == 9) {
        EXPECT_EQ(now.indicator, before.indicator);
        EXPECT_EQ(now.arrow, before.arrow);
        EXPECT_EQ(now.field, before.field);
    }
    // The larger parts still fit: the indicator in the check box, the text beside the arrow.
    EXPECT_GE(now.checkBoxHint.height(), now.indicator.height());
    EXPECT_GT(now.checkBoxHint.width(), now.indicator.width());
    EXPECT_LT(now.field.right(), now.arrow.left());
}

INSTANTIATE_TEST_SUITE_P(PointSizes, FontScaledControls, ::testing::Values(9, 16, 24));

} // namespace
} // namespace tw::test
