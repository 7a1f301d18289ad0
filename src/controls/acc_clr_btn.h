#pragma once
// Colour button of the accessible family: it stands for PickerColor, keeps that colour under
// the mouse, and reports it as the desktop toolkit names colours ("clRed", "$00400000").

#include "acc/acc_control.h"
#include "controls/color_button.h"

namespace tw {

class TAccClrBtn : public TColorButton, public acc::AccControl {
    Q_OBJECT

public:
    explicit TAccClrBtn(QWidget* parent = nullptr);

    TColor PickerColor() const { return FPickerColor; }
    void SetPickerColor(TColor color);

    using AccControl::AccShortCut;
    using AccControl::SetAccShortCut;

    DefaultAction DefaultActionKind() const override { return DefaultAction::Click; }

    acc::HResult get_accRole(int child, acc::Variant& role) const override;
    acc::HResult get_accKeyboardShortcut(int child, QString& shortcut) const override;
    acc::HResult accDoDefaultAction(int child) override;
    acc::HResult put_accName(int child, const QString& name) override;
    acc::HResult put_accValue(int child, const QString& value) override;

protected:
    QString ValueText() const override;
    acc::HResult NavigateFromChild(acc::NavDir direction, int n, acc::Variant& end) const override;

private:
    TColor FPickerColor = 0;
};

} // namespace tw
