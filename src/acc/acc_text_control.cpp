#include "acc/acc_text_control.h"

#include <QWidget>

namespace tw::acc {

HResult AccTextControl::get_accChild(int child, QWidget*& object) const {
    return FamilyChild(child, object);
}

HResult AccTextControl::get_accRole(int /*child*/, Variant& role) const {
    role = Variant::I4(static_cast<std::int32_t>(Role::Text));
    return HResult::Ok;
}

std::uint32_t AccTextControl::StateBits() const {
    std::uint32_t bits = State::HasPopup | FocusBits();
    if (IsReadOnly()) {
        bits |= State::ReadOnly;
    }
    if (HasSelectedText()) {
        bits |= State::Selected;
    }
    return bits;
}

HResult AccTextControl::get_accHelpTopic(QString& file, int /*child*/, int& topic) const {
    HelpTopic(file, topic);
    return HResult::Ok;
}

HResult AccTextControl::accHitTest(int /*x*/, int /*y*/, Variant& child) const {
    child = Variant::I4(ChildIdSelf);
    return HResult::Ok;
}

HResult AccTextControl::accDoDefaultAction(int /*child*/) {
    return HResult::Ok;
}

HResult AccTextControl::put_accName(int child, const QString& name) {
    if (child == ChildIdSelf) {
        SetAccName(name);
    }
    return HResult::Ok;
}

HResult AccTextControl::put_accValue(int child, const QString& value) {
    if (child == ChildIdSelf) {
        SetText(value);
    }
    return HResult::Ok;
}

} // namespace tw::acc
