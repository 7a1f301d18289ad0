#include "controls/acc_track_bar.h"

namespace tw {

using acc::ChildIdSelf;
using acc::HResult;

TAccTrackBar::TAccTrackBar(QWidget* parent)
    : QSlider(Qt::Horizontal, parent), AccListStyleControl(this) {}

HResult TAccTrackBar::get_accChildCount(int& count) const {
    count = ChildControlCount();
    return HResult::Ok;
}

HResult TAccTrackBar::get_accValue(int /*child*/, QString& value) const {
    value = ValueText();
    return HResult::Ok;
}

HResult TAccTrackBar::get_accRole(int child, acc::Variant& role) const {
    const acc::Role answer = child == ChildIdSelf ? acc::Role::Slider : acc::Role::None;
    role = acc::Variant::I4(static_cast<std::int32_t>(answer));
    return HResult::Ok;
}

HResult TAccTrackBar::accDoDefaultAction(int child) {
    if (child == ChildIdSelf) {
        // setValue keeps the position within the range, so 0 becomes a higher minimum.
        setValue(value() < maximum() ? value() + 1 : 0);
    }
    return HResult::Ok;
}

HResult TAccTrackBar::put_accName(int /*child*/, const QString& /*name*/) {
    return HResult::Ok;
}

HResult TAccTrackBar::put_accValue(int /*child*/, const QString& value) {
    bool isNumber = false;
    const int position = value.toInt(&isNumber, 10);
    setValue(isNumber ? position : 0);
    return HResult::Ok;
}

} // namespace tw
