#pragma once
// Check box of the accessible family. Its default action toggles the check mark the way a
// user's click does.

#include "acc/acc_control.h"

#include <QCheckBox>

namespace tw {

class TTransCheckBox : public QCheckBox, public acc::AccControl {
    Q_OBJECT

public:
    explicit TTransCheckBox(QWidget* parent = nullptr);

    DefaultAction DefaultActionKind() const override { return DefaultAction::Toggle; }

    acc::HResult get_accChildCount(int& count) const override;
    acc::HResult get_accChild(int child, QWidget*& object) const override;
    acc::HResult get_accRole(int child, acc::Variant& role) const override;
    acc::HResult accSelect(int flags, int child) override;
    acc::HResult accDoDefaultAction(int child) override;
    acc::HResult put_accName(int child, const QString& name) override;
    acc::HResult put_accValue(int child, const QString& value) override;

protected:
    QString ValueText() const override { return text(); }
    std::uint32_t StateBits() const override;
};

} // namespace tw
