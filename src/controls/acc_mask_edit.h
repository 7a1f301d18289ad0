#pragma once
// Masked edit of the accessible family: the edit mask is the line edit's input mask, and the
// text a client reads or writes goes through it.

#include "controls/acc_line_edit.h"

namespace tw {

class TAccMaskEdit : public acc::AccLineEdit {
    Q_OBJECT

public:
    explicit TAccMaskEdit(QWidget* parent = nullptr) : AccLineEdit(parent) {}
};

} // namespace tw
