#pragma once
// What the combo box and the colour drop-down answer alike: list item n is child id n for its
// name, role, default action (select it) and renaming, and child 0 takes the focus on select.

#include "acc/acc_list_style_control.h"

#include <QComboBox>

namespace tw::acc {

class AccComboBase : public QComboBox, public AccListStyleControl {
    Q_OBJECT

public:
    HResult get_accName(int child, QString& name) const override;
    HResult get_accRole(int child, Variant& role) const override;
    HResult accSelect(int flags, int child) override;
    HResult accDoDefaultAction(int child) override;
    HResult put_accName(int child, const QString& name) override;

protected:
    explicit AccComboBase(QWidget* parent);

    bool IsItem(int child) const { return child >= 1 && child <= count(); }
    // Child 0 sets the edit part's text, list item n is replaced.
    void SetTextOf(int child, const QString& text);
};

} // namespace tw::acc
