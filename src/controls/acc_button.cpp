#include "controls/acc_button.h"

namespace tw {

using acc::ChildIdSelf;
using acc::HResult;

namespace {
// Every operation that takes a child id rejects any but the button itself.
constexpr bool IsSelf(int child) {
    return child == ChildIdSelf;
}
} // namespace

TAccButton::TAccButton(QWidget* parent) : QPushButton(parent), AccControl(this) {}

HResult TAccButton::get_accChild(int child, QWidget*& object) const {
    object = nullptr;
    return IsSelf(child) ? AccControl::get_accChild(child, object) : HResult::InvalidArg;
}

HResult TAccButton::get_accName(int child, QString& name) const {
    name.clear();
    return IsSelf(child) ? AccControl::get_accName(child, name) : HResult::InvalidArg;
}

HResult TAccButton::get_accValue(int child, QString& value) const {
    value.clear();
    return IsSelf(child) ? AccControl::get_accValue(child, value) : HResult::InvalidArg;
}

HResult TAccButton::get_accDescription(int child, QString& description) const {
    description.clear();
    return IsSelf(child) ? AccControl::get_accDescription(child, description) : HResult::InvalidArg;
}

HResult TAccButton::get_accRole(int child, acc::Variant& role) const {
    role = {};
    if (!IsSelf(child)) {
        return HResult::InvalidArg;
    }
    role = acc::Variant::I4(static_cast<std::int32_t>(acc::Role::PushButton));
    return HResult::Ok;
}

HResult TAccButton::get_accState(int child, acc::Variant& state) const {
    state = {};
    return IsSelf(child) ? AccControl::get_accState(child, state) : HResult::InvalidArg;
}

HResult TAccButton::get_accHelp(int child, QString& help) const {
    help.clear();
    return IsSelf(child) ? AccControl::get_accHelp(child, help) : HResult::InvalidArg;
}

HResult TAccButton::get_accHelpTopic(QString& file, int child, int& topic) const {
    file.clear();
    topic = 0;
    return IsSelf(child) ? AccControl::get_accHelpTopic(file, child, topic) : HResult::InvalidArg;
}

HResult TAccButton::get_accKeyboardShortcut(int child, QString& shortcut) const {
    shortcut.clear();
    if (!IsSelf(child)) {
        return HResult::InvalidArg;
    }
    shortcut = AccShortCut();
    return HResult::Ok;
}

HResult TAccButton::get_accSelection(acc::Variant& children) const {
    children = {};
    return HResult::MemberNotFound;
}

HResult TAccButton::get_accDefaultAction(int child, QString& action) const {
    action.clear();
    return IsSelf(child) ? AccControl::get_accDefaultAction(child, action) : HResult::InvalidArg;
}

HResult TAccButton::accSelect(int /*flags*/, int child) {
    return IsSelf(child) ? HResult::MemberNotFound : HResult::InvalidArg;
}

HResult TAccButton::accLocation(acc::Location& /*location*/, int child) const {
    return IsSelf(child) ? HResult::MemberNotFound : HResult::InvalidArg;
}

HResult TAccButton::accNavigate(acc::NavDir /*direction*/, int start, acc::Variant& end) const {
    end = {};
    return IsSelf(start) ? HResult::MemberNotFound : HResult::InvalidArg;
}

HResult TAccButton::accHitTest(int /*x*/, int /*y*/, acc::Variant& child) const {
    child = {};
    return HResult::MemberNotFound;
}

HResult TAccButton::accDoDefaultAction(int child) {
    return IsSelf(child) ? HResult::MemberNotFound : HResult::InvalidArg;
}

HResult TAccButton::put_accName(int child, const QString& name) {
    if (!IsSelf(child)) {
        return HResult::InvalidArg;
    }
    setText(name);
    return HResult::Ok;
}

HResult TAccButton::put_accValue(int child, const QString& value) {
    return put_accName(child, value);
}

} // namespace tw
