#pragma once
// Combo box of the accessible family: child ids are its list items, which a client can read,
// select, step through and rename.

#include "controls/acc_combo_base.h"

namespace tw {

class TAccComboBox : public acc::AccComboBase {
    Q_OBJECT

public:
    explicit TAccComboBox(QWidget* parent = nullptr) : AccComboBase(parent) {}

    acc::HResult get_accChildCount(int& count) const override;
    acc::HResult get_accValue(int child, QString& value) const override;
    acc::HResult accSelect(int flags, int child) override;
    acc::HResult accNavigate(acc::NavDir direction, int start, acc::Variant& end) const override;
    acc::HResult put_accValue(int child, const QString& value) override;

protected:
    QString ValueText() const override { return currentText(); }
    int NavigableChildCount() const override { return count(); }
    acc::HResult NavigateFromChild(acc::NavDir direction, int n, acc::Variant& end) const override;
};

} // namespace tw
