#pragma once
// Group box of the accessible family: child ids name its child controls, which it locates,
// navigates to and hands the focus to.

#include "acc/acc_control.h"

#include <QGroupBox>

namespace tw {

class TAccGroupBox : public QGroupBox, public acc::AccControl {
    Q_OBJECT

public:
    explicit TAccGroupBox(QWidget* parent = nullptr);

    acc::HResult get_accParent(QWidget*& parent) const override;
    acc::HResult get_accChildCount(int& count) const override;
    acc::HResult get_accChild(int child, QWidget*& object) const override;
    acc::HResult get_accDescription(int child, QString& description) const override;
    acc::HResult get_accRole(int child, acc::Variant& role) const override;
    acc::HResult get_accHelpTopic(QString& file, int child, int& topic) const override;
    acc::HResult get_accFocus(acc::Variant& child) const override;
    acc::HResult get_accSelection(acc::Variant& children) const override;
    acc::HResult accSelect(int flags, int child) override;
    acc::HResult accLocation(acc::Location& location, int child) const override;
    acc::HResult accNavigate(acc::NavDir direction, int start, acc::Variant& end) const override;
    acc::HResult accHitTest(int x, int y, acc::Variant& child) const override;
    acc::HResult accDoDefaultAction(int child) override;
    acc::HResult put_accName(int child, const QString& name) override;
    acc::HResult put_accValue(int child, const QString& value) override;

protected:
    QString ValueText() const override { return title(); }
    std::uint32_t StateBits() const override;
};

} // namespace tw
