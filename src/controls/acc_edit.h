#pragma once
// Single-line edit of the accessible family; its value is the same for every child id.

#include "controls/acc_line_edit.h"

namespace tw {

class TAccEdit : public acc::AccLineEdit {
    Q_OBJECT

public:
    explicit TAccEdit(QWidget* parent = nullptr) : AccLineEdit(parent) {}

    acc::HResult get_accValue(int child, QString& value) const override;
};

} // namespace tw
