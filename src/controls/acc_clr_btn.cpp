#include "controls/acc_clr_btn.h"

#include "color/color_to_string.h"

namespace tw {

using acc::ChildIdSelf;
using acc::HResult;

TAccClrBtn::TAccClrBtn(QWidget* parent) : TColorButton(parent), AccControl(this) {
    resize(14, 14);
    setFocusPolicy(Qt::TabFocus);
}

void TAccClrBtn::SetPickerColor(TColor color) {
    FPickerColor = color;
    SetColor(color);
    SetInColor(color);
}

QString TAccClrBtn::ValueText() const {
    return QString::fromStdString(ColorToString(FPickerColor));
}

HResult TAccClrBtn::get_accRole(int child, acc::Variant& role) const {
    const acc::Role answer = child == ChildIdSelf ? acc::Role::PushButton : acc::Role::Window;
    role = acc::Variant::I4(static_cast<std::int32_t>(answer));
    return HResult::Ok;
}

HResult TAccClrBtn::get_accKeyboardShortcut(int /*child*/, QString& shortcut) const {
    shortcut = AccShortCut();
    return HResult::Ok;
}

HResult TAccClrBtn::NavigateFromChild(acc::NavDir /*direction*/, int /*n*/,
                                      acc::Variant& /*end*/) const {
    return HResult::Ok;
}

HResult TAccClrBtn::accDoDefaultAction(int child) {
    if (child == ChildIdSelf) {
        Click();
    }
    return HResult::Ok;
}

HResult TAccClrBtn::put_accName(int child, const QString& name) {
    if (child == ChildIdSelf) {
        SetCaption(name);
    }
    return HResult::Ok;
}

HResult TAccClrBtn::put_accValue(int child, const QString& value) {
    return put_accName(child, value);
}

} // namespace tw
