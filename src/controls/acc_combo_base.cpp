#include "controls/acc_combo_base.h"

namespace tw::acc {

AccComboBase::AccComboBase(QWidget* parent) : QComboBox(parent), AccListStyleControl(this) {}

HResult AccComboBase::get_accName(int child, QString& name) const {
    if (IsItem(child)) {
        name = itemText(child - 1);
        return HResult::Ok;
    }
    return AccListStyleControl::get_accName(child, name);
}

HResult AccComboBase::get_accRole(int child, Variant& role) const {
    const Role answer = child == ChildIdSelf ? Role::ComboBox : Role::ListItem;
    role = Variant::I4(static_cast<std::int32_t>(answer));
    return HResult::Ok;
}

HResult AccComboBase::accSelect(int flags, int child) {
    if (child == ChildIdSelf) {
        if (flags != 0 && flags != SelFlag::RemoveSelection) {
            setFocus();
        }
        if (flags & SelFlag::RemoveSelection) {
            setCurrentIndex(-1);
        }
    }
    return HResult::Ok;
}

HResult AccComboBase::accDoDefaultAction(int child) {
    if (IsItem(child)) {
        setCurrentIndex(child - 1);
    }
    return HResult::Ok;
}

void AccComboBase::SetTextOf(int child, const QString& text) {
    if (child == ChildIdSelf) {
        // An editable box takes the text; a list-only one selects the entry that has it.
        setCurrentText(text);
    } else if (IsItem(child)) {
        setItemText(child - 1, text);
    }
}

HResult AccComboBase::put_accName(int child, const QString& name) {
    SetTextOf(child, name);
    return HResult::Ok;
}

} // namespace tw::acc
