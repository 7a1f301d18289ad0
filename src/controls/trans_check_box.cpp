#include "controls/trans_check_box.h"

namespace tw {

using acc::ChildIdSelf;
using acc::HResult;

TTransCheckBox::TTransCheckBox(QWidget* parent) : QCheckBox(parent), AccControl(this) {}

HResult TTransCheckBox::get_accChildCount(int& count) const {
    count = ChildControlCount();
    return HResult::Ok;
}

HResult TTransCheckBox::get_accChild(int child, QWidget*& object) const {
    return FamilyChild(child, object);
}

HResult TTransCheckBox::get_accRole(int child, acc::Variant& role) const {
    const acc::Role answer = child == ChildIdSelf ? acc::Role::CheckButton : acc::Role::Window;
    role = acc::Variant::I4(static_cast<std::int32_t>(answer));
    return HResult::Ok;
}

std::uint32_t TTransCheckBox::StateBits() const {
    return FocusBits() | (isChecked() ? acc::State::Checked : 0);
}

HResult TTransCheckBox::accSelect(int flags, int child) {
    return TakeFocusOnSelect(flags, child, true);
}

HResult TTransCheckBox::accDoDefaultAction(int child) {
    if (child == ChildIdSelf) {
        // A user's click both changes the state and reports the click.
        setChecked(!isChecked());
        emit clicked(isChecked());
    }
    return HResult::Ok;
}

HResult TTransCheckBox::put_accName(int child, const QString& name) {
    if (child == ChildIdSelf) {
        setText(name);
    }
    return HResult::Ok;
}

HResult TTransCheckBox::put_accValue(int child, const QString& value) {
    return put_accName(child, value);
}

} // namespace tw
