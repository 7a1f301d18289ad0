#include "acc/acc_list_style_control.h"

namespace tw::acc {

HResult AccListStyleControl::get_accState(int child, Variant& state) const {
    if (child == ChildIdSelf) {
        return AccControl::get_accState(child, state);
    }
    state = Variant::I4(static_cast<std::int32_t>(State::Focusable | State::Selectable));
    return HResult::Ok;
}

HResult AccListStyleControl::get_accHelp(int child, QString& help) const {
    help.clear();
    return child == ChildIdSelf ? AccControl::get_accHelp(child, help) : HResult::Ok;
}

HResult AccListStyleControl::get_accDefaultAction(int child, QString& action) const {
    if (child == ChildIdSelf) {
        return AccControl::get_accDefaultAction(child, action);
    }
    action = QStringLiteral("Check or Uncheck");
    return HResult::Ok;
}

} // namespace tw::acc
