#include "acc/acc_qt_mapping.h"

namespace tw::acc {

QAccessible::Role QtRole(const AccControl& control, int child) {
    Variant role;
    control.get_accRole(child, role);
    return role.vt == Variant::Type::I4 ? static_cast<QAccessible::Role>(role.lVal)
                                        : QAccessible::NoRole;
}

QAccessible::State QtState(const AccControl& control, int child) {
    Variant word;
    control.get_accState(child, word);
    const auto bits = static_cast<std::uint32_t>(word.lVal);
    QAccessible::State state;
    state.disabled = (bits & State::Unavailable) != 0;
    state.selected = (bits & State::Selected) != 0;
    state.focused = (bits & State::Focused) != 0;
    state.checked = (bits & State::Checked) != 0;
    state.readOnly = (bits & State::ReadOnly) != 0;
    state.focusable = (bits & State::Focusable) != 0;
    state.selectable = (bits & State::Selectable) != 0;
    state.hasPopup = (bits & State::HasPopup) != 0;
    return state;
}

std::optional<QString> QtText(const AccControl& control, int child, QAccessible::Text t) {
    QString text;
    switch (t) {
    case QAccessible::Name:
        control.get_accName(child, text);
        return text;
    case QAccessible::Description:
        control.get_accDescription(child, text);
        return text;
    case QAccessible::Value:
        control.get_accValue(child, text);
        return text;
    case QAccessible::Help:
        control.get_accHelp(child, text);
        return text;
    case QAccessible::Accelerator:
        control.get_accKeyboardShortcut(child, text);
        return text;
    default:
        return std::nullopt;
    }
}

void SetQtText(AccControl& control, int child, QAccessible::Text t, const QString& text) {
    if (t == QAccessible::Name) {
        control.put_accName(child, text);
    } else if (t == QAccessible::Value) {
        control.put_accValue(child, text);
    }
}

std::optional<QRect> QtRect(const AccControl& control, int child) {
    Location location;
    if (control.accLocation(location, child) != HResult::Ok) {
        return std::nullopt;
    }
    return QRect(location.left, location.top, location.width, location.height);
}

} // namespace tw::acc
