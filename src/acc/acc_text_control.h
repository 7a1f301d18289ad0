#pragma once
// What the four text classes (memo, edit, masked edit, labelled edit) answer alike: the text
// role for every child id, a state word that starts from has-popup and focusable, the text as
// value, no default action, and AccName as the name a client may set.

#include "acc/acc_control.h"

namespace tw::acc {

class AccTextControl : public AccControl {
public:
    HResult get_accChild(int child, QWidget*& object) const override;
    HResult get_accRole(int child, Variant& role) const override;
    HResult get_accHelpTopic(QString& file, int child, int& topic) const override;
    HResult accHitTest(int x, int y, Variant& child) const override;
    HResult accDoDefaultAction(int child) override;
    HResult put_accName(int child, const QString& name) override;
    HResult put_accValue(int child, const QString& value) override;

protected:
    using AccControl::AccControl;

    virtual bool IsReadOnly() const = 0;
    virtual bool HasSelectedText() const = 0;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;

    QString ValueText() const override { return Text(); }
    std::uint32_t StateBits() const override;
};

} // namespace tw::acc
