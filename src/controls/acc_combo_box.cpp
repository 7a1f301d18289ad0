#include "controls/acc_combo_box.h"

namespace tw {

using acc::ChildIdSelf;
using acc::HResult;
using acc::NavDir;
namespace SelFlag = acc::SelFlag;

HResult TAccComboBox::get_accChildCount(int& items) const {
    items = count();
    return HResult::Ok;
}

HResult TAccComboBox::get_accValue(int child, QString& value) const {
    if (IsItem(child)) {
        value = itemText(child - 1);
        return HResult::Ok;
    }
    return AccComboBase::get_accValue(child, value);
}

HResult TAccComboBox::accSelect(int flags, int child) {
    if (child == ChildIdSelf) {
        return AccComboBase::accSelect(flags, child);
    }
    // Applied one after the other, so a later flag overrides an earlier one.
    const auto selectItem = [&] { setCurrentIndex(child - 1); };
    if (flags & SelFlag::TakeSelection) {
        selectItem();
    }
    if (flags & SelFlag::AddSelection) {
        selectItem();
    }
    if (flags & SelFlag::RemoveSelection) {
        setCurrentIndex(-1);
    }
    if (flags & SelFlag::TakeFocus) {
        selectItem();
    }
    if (flags & SelFlag::ExtendSelection) {
        selectItem();
    }
    return HResult::Ok;
}

HResult TAccComboBox::accNavigate(NavDir direction, int start, acc::Variant& end) const {
    end = {};
    if (start != ChildIdSelf) {
        return AccComboBase::accNavigate(direction, start, end);
    }
    switch (direction) {
    case NavDir::FirstChild:
        end = acc::Variant::I4(1);
        return HResult::Ok;
    case NavDir::LastChild:
        end = acc::Variant::I4(count());
        return HResult::Ok;
    default:
        return direction < NavDir::Up || direction > NavDir::LastChild
                   ? HResult::NotImpl
                   : NavigateLink(direction, end);
    }
}

HResult TAccComboBox::NavigateFromChild(NavDir direction, int n, acc::Variant& end) const {
    switch (direction) {
    case NavDir::Next:
        if (n >= count()) {
            return HResult::False;
        }
        end = acc::Variant::I4(n + 1);
        return HResult::Ok;
    case NavDir::Previous:
        end = acc::Variant::I4(n - 1);
        return HResult::Ok;
    default:
        return HResult::NotImpl;
    }
}

HResult TAccComboBox::put_accValue(int child, const QString& value) {
    SetTextOf(child, value);
    return HResult::Ok;
}

} // namespace tw
