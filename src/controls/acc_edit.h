#pragma once
// Single-line edit of the accessible family; its value is the same for every child id.

#include "controls/acc_line_edit.h"

namespace tw {

class TAccEdit : public acc::TAccLineEdit {
    Q_OBJECT

public:
    explicit TAccEdit(QWidget* parent = nullptr) : TAccLineEdit(parent) {}

    acc::HResult get_accValue(int child, QString& value) const override;
};

} // namespace tw
