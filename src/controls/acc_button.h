#pragma once
// Push button of the accessible family. It answers only for itself: any other child id is an
// invalid argument, and it has no default action, location, selection or navigation.

#include "acc/acc_control.h"

#include <QPushButton>

namespace tw {

class TAccButton : public QPushButton, public acc::AccControl {
    Q_OBJECT

public:
    explicit TAccButton(QWidget* parent = nullptr);

    using AccControl::AccShortCut;
    using AccControl::SetAccShortCut;

    acc::HResult get_accChild(int child, QWidget*& object) const override;
    acc::HResult get_accName(int child, QString& name) const override;
    acc::HResult get_accValue(int child, QString& value) const override;
    acc::HResult get_accDescription(int child, QString& description) const override;
    acc::HResult get_accRole(int child, acc::Variant& role) const override;
    acc::HResult get_accState(int child, acc::Variant& state) const override;
    acc::HResult get_accHelp(int child, QString& help) const override;
    acc::HResult get_accHelpTopic(QString& file, int child, int& topic) const override;
    acc::HResult get_accKeyboardShortcut(int child, QString& shortcut) const override;
    acc::HResult get_accSelection(acc::Variant& children) const override;
    acc::HResult get_accDefaultAction(int child, QString& action) const override;
    acc::HResult accSelect(int flags, int child) override;
    acc::HResult accLocation(acc::Location& location, int child) const override;
    acc::HResult accNavigate(acc::NavDir direction, int start, acc::Variant& end) const override;
    acc::HResult accHitTest(int x, int y, acc::Variant& child) const override;
    acc::HResult accDoDefaultAction(int child) override;
    acc::HResult put_accName(int child, const QString& name) override;
    acc::HResult put_accValue(int child, const QString& value) override;

protected:
    QString ValueText() const override { return text(); }
};

} // namespace tw
