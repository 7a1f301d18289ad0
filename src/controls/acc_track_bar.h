#pragma once
// Track bar (horizontal slider) of the accessible family. Its value is the position as
// decimal text; the default action steps it by one and wraps to the minimum at the maximum.

#include "acc/acc_list_style_control.h"

#include <QSlider>

namespace tw {

class TAccTrackBar : public QSlider, public acc::AccListStyleControl {
    Q_OBJECT

public:
    explicit TAccTrackBar(QWidget* parent = nullptr);

    DefaultAction DefaultActionKind() const override { return DefaultAction::Step; }

    acc::HResult get_accChildCount(int& count) const override;
    acc::HResult get_accValue(int child, QString& value) const override;
    acc::HResult get_accRole(int child, acc::Variant& role) const override;
    acc::HResult accDoDefaultAction(int child) override;
    acc::HResult put_accName(int child, const QString& name) override;
    acc::HResult put_accValue(int child, const QString& value) override;

protected:
    QString ValueText() const override { return QString::number(value()); }
};

} // namespace tw
