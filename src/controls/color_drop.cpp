#include "controls/color_drop.h"

#include "controls/j_color_pick_frm2.h"
#include "controls/qt_color.h"
#include "i18n/translation.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace tw {

using acc::ChildIdSelf;
using acc::HResult;

namespace {
constexpr int kButtonFace = 15;
constexpr int kHeight = 22;
} // namespace

TColorDrop::TColorDrop(QWidget* parent)
    : AccComboBase(parent), FDropDnColor(SystemColor(kButtonFace)) {
    // The first drop-down makes the shared popup, hidden; a choice there is this one's only
    // when it opened the popup last.
    connect(&TJColorPickFrm2::Instance(), &TJColorPickFrm2::ColorChosen, this,
            [this](QWidget* assignedCombo, TColor color) {
                if (assignedCombo == this)
                    SetActiveColor(color);
            });
    SetOther(GetTranslation(QStringLiteral("other"), QStringLiteral("&Others...")));
    setFixedHeight(kHeight);
    addItem(QStringLiteral("1"));
    setCurrentIndex(0);
}

void TColorDrop::SetActiveColor(TColor color) {
    if (color == FActiveColor) {
        return;
    }
    FActiveColor = color;
    emit Changed();
    update();
}

void TColorDrop::SetFont(const QFont& font) {
    FFont = font;
    TJColorPickFrm2::Instance().setFont(font);
}

void TColorDrop::SetOther(const QString& caption) {
    FOtherBtn = caption;
    TJColorPickFrm2::Instance().SetOtherCaption(caption);
}

void TColorDrop::Drop() {
    TJColorPickFrm2& popup = TJColorPickFrm2::Instance();
    popup.SetBackground(FDropDnColor);
    popup.SetAssignedCombo(this);
    // On the monitor that shows the drop-down, which need not be its window's.
    const QRect anchor(mapToGlobal(QPoint(0, 0)), size());
    QScreen* monitor = QGuiApplication::screenAt(anchor.center());
    popup.ShowAt(anchor, monitor ? monitor : screen());
    // After showing, so that a button can take the focus.
    popup.SetPickColor(FActiveColor);
}

void TColorDrop::showPopup() {
    // The popup takes the place of the combo box's own one-entry list.
    Drop();
}

void TColorDrop::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect item =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.fillRect(item, palette().color(QPalette::Base));
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.setBrush(ToQColor(FActiveColor));
    painter.drawRect(item.adjusted(0, 0, -1, -1));
}

QString TColorDrop::ValueText() const {
    return QString::fromStdString(ColorToHex(FActiveColor));
}

HResult TColorDrop::get_accValue(int /*child*/, QString& value) const {
    value = ValueText();
    return HResult::Ok;
}

HResult TColorDrop::get_accFocus(acc::Variant& child) const {
    child = {};
    return HResult::MemberNotFound;
}

HResult TColorDrop::NavigateFromChild(acc::NavDir /*direction*/, int /*n*/,
                                      acc::Variant& /*end*/) const {
    return HResult::Ok;
}

HResult TColorDrop::put_accValue(int child, const QString& value) {
    if (child != ChildIdSelf) {
        return HResult::NotImpl;
    }
    const std::string text = value.toStdString();
    if (IsHexColor(text)) {
        SetActiveColor(HexToColor(text));
    }
    return HResult::Ok;
}

} // namespace tw
