#include "controls/acc_memo.h"

namespace tw {

TAccMemo::TAccMemo(QWidget* parent) : QPlainTextEdit(parent), AccTextControl(this) {}

acc::HResult TAccMemo::get_accParent(QWidget*& parent) const {
    parent = parentWidget();
    return acc::HResult::Ok;
}

acc::HResult TAccMemo::accSelect(int flags, int child) {
    return TakeFocusOnSelect(flags, child, true);
}

} // namespace tw
