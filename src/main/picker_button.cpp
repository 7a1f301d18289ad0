#include "main/picker_button.h"

#include "controls/crisp_icon.h"
#include "controls/font_scaled_style.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>

namespace tw {
namespace {
// The arrow part at 9 points, and the arrow drawn in it.
constexpr int kArrowWidth = 14;
constexpr int kArrowGlyph = 8;
// Between the icon and the bevel on either side.
constexpr int kIconMargin = 4;
constexpr int kIconSize = 20;
} // namespace

PickerButton::PickerButton(QWidget* parent) : TAccButton(parent) {
    FitIconToFont();
}

void PickerButton::FitIconToFont() {
    const int side = FontScaled(kIconSize, font());
    setIcon(CrispIcon(QStringLiteral(":/EYEDROPPER"), QStringLiteral(":/resources/eyedropper.svg"),
                      QSize(side, side)));
    setIconSize(QSize(side, side));
    // The grid it sits in gives it no less than the icon and the arrow part need.
    setMinimumWidth(side + ArrowWidth() + 2 * kIconMargin);
}

int PickerButton::ArrowWidth() const {
    return FontScaled(kArrowGlyph, font()) + kArrowWidth - kArrowGlyph;
}

QRect PickerButton::ArrowRect() const {
    return QRect(width() - ArrowWidth(), 0, ArrowWidth(), height());
}

QSize PickerButton::sizeHint() const {
    const QSize button = TAccButton::sizeHint();
    return {button.width() + ArrowWidth(), button.height()};
}

void PickerButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        FitIconToFont();
    TAccButton::changeEvent(event);
}

void PickerButton::DropDown() {
    if (!dropDownMenu_)
        return;
    setDown(true);
    dropDownMenu_->exec(mapToGlobal(QPoint(0, height())));
    setDown(false);
}

void PickerButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // The icon centred in the main part, the arrow in the split part.
    QStyleOptionButton label = option;
    label.rect = option.rect.adjusted(0, 0, -ArrowWidth(), 0);
    painter.drawControl(QStyle::CE_PushButtonLabel, label);
    const QRect arrow = ArrowRect();
    const int inset = height() / 4;
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(arrow.left(), arrow.top() + inset, arrow.left(), arrow.bottom() - inset);
    QStyleOption indicator = option;
    indicator.rect = arrow.adjusted(3, 0, -2, 0);
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, indicator);
}

void PickerButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && dropDownMenu_ &&
        ArrowRect().contains(event->position().toPoint())) {
        DropDown();
        return;
    }
    TAccButton::mousePressEvent(event);
}

void PickerButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier) {
        DropDown();
        return;
    }
    TAccButton::keyPressEvent(event);
}

} // namespace tw
