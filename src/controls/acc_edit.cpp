#include "controls/acc_edit.h"

namespace tw {

acc::HResult TAccEdit::get_accValue(int /*child*/, QString& value) const {
    value = Text();
    return acc::HResult::Ok;
}

} // namespace tw
