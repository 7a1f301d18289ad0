#include "controls/acc_group_box.h"

namespace tw {

using acc::ChildIdSelf;
using acc::HResult;
using acc::NavDir;
using acc::SelFlag::AddSelection;
using acc::SelFlag::ExtendSelection;
using acc::SelFlag::RemoveSelection;
using acc::SelFlag::TakeFocus;
using acc::SelFlag::TakeSelection;

TAccGroupBox::TAccGroupBox(QWidget* parent) : QGroupBox(parent), AccControl(this) {}

HResult TAccGroupBox::get_accParent(QWidget*& parent) const {
    parent = parentWidget();
    return HResult::Ok;
}

HResult TAccGroupBox::get_accChildCount(int& count) const {
    count = ChildControlCount();
    return HResult::Ok;
}

HResult TAccGroupBox::get_accChild(int child, QWidget*& object) const {
    return FamilyChild(child, object);
}

HResult TAccGroupBox::get_accDescription(int child, QString& description) const {
    AccControl::get_accDescription(child, description);
    return description.isEmpty() ? HResult::False : HResult::Ok;
}

HResult TAccGroupBox::get_accRole(int /*child*/, acc::Variant& role) const {
    role = acc::Variant::I4(static_cast<std::int32_t>(acc::Role::Grouping));
    return HResult::Ok;
}

std::uint32_t TAccGroupBox::StateBits() const {
    return hasFocus() ? acc::State::Focused : 0;
}

HResult TAccGroupBox::get_accHelpTopic(QString& file, int /*child*/, int& topic) const {
    HelpTopic(file, topic);
    return HResult::Ok;
}

HResult TAccGroupBox::get_accFocus(acc::Variant& child) const {
    child = {};
    return HResult::MemberNotFound;
}

HResult TAccGroupBox::get_accSelection(acc::Variant& children) const {
    children = {};
    return HResult::MemberNotFound;
}

HResult TAccGroupBox::accSelect(int flags, int child) {
    if (child == ChildIdSelf) {
        if (!(flags & RemoveSelection)) {
            setFocus();
            for (QWidget* control : ChildControls()) {
                if (IsWindowed(*control)) {
                    control->setFocus();
                    break;
                }
            }
        }
    } else if (flags & (TakeSelection | AddSelection | TakeFocus | ExtendSelection)) {
        QWidget* control = ChildControl(child);
        if (control && IsWindowed(*control)) {
            control->setFocus();
        }
    }
    return HResult::Ok;
}

HResult TAccGroupBox::accLocation(acc::Location& location, int child) const {
    if (child == ChildIdSelf) {
        return AccControl::accLocation(location, child);
    }
    QWidget* control = ChildControl(child);
    if (!control) {
        return HResult::False;
    }
    location = ScreenLocation(*control);
    return HResult::Ok;
}

HResult TAccGroupBox::accNavigate(NavDir direction, int start, acc::Variant& end) const {
    const bool toChild = direction == NavDir::FirstChild || direction == NavDir::LastChild;
    const int count = ChildControlCount();
    if (start == ChildIdSelf && toChild && !Link(direction) && count > 0) {
        end = acc::Variant::I4(direction == NavDir::FirstChild ? 1 : count);
        return HResult::Ok;
    }
    return AccControl::accNavigate(direction, start, end);
}

HResult TAccGroupBox::accHitTest(int x, int y, acc::Variant& child) const {
    const int n = ChildControlAt(x, y, true);
    QWidget* control = ChildControl(n);
    child = control && IsWindowed(*control) ? acc::Variant::Dispatch(control) : acc::Variant::I4(n);
    return HResult::Ok;
}

HResult TAccGroupBox::accDoDefaultAction(int /*child*/) {
    return HResult::MemberNotFound;
}

HResult TAccGroupBox::put_accName(int child, const QString& name) {
    if (child == ChildIdSelf) {
        SetAccName(name);
    }
    return HResult::Ok;
}

HResult TAccGroupBox::put_accValue(int child, const QString& value) {
    if (child == ChildIdSelf) {
        setTitle(value);
    }
    return HResult::Ok;
}

} // namespace tw
