#pragma once
// The colour drop-down: looks like a drop-down list whose only entry is a sample of
// ActiveColor. Opening it, by mouse, by the combo box's keys or by Drop, shows the shared
// palette popup below it instead of a list; a colour chosen there becomes ActiveColor.

#include "color/color_value.h"
#include "controls/acc_combo_base.h"

#include <QFont>

namespace tw {

class TColorDrop : public acc::AccComboBase {
    Q_OBJECT

public:
    explicit TColorDrop(QWidget* parent = nullptr);

    TColor ActiveColor() const { return FActiveColor; }
    // Emits Changed when the colour really changes.
    void SetActiveColor(TColor color);
    // The popup's background while this drop-down has it open.
    TColor DropDnColor() const { return FDropDnColor; }
    void SetDropDnColor(TColor color) { FDropDnColor = color; }
    // The popup's font and the caption of its colour-dialog button. There is one popup for
    // all drop-downs, so the last value set wins.
    QFont Font() const { return FFont; }
    void SetFont(const QFont& font);
    QString Other() const { return FOtherBtn; }
    void SetOther(const QString& caption);

    // Opens the palette popup below the drop-down.
    void Drop();
    void showPopup() override;

    acc::HResult get_accValue(int child, QString& value) const override;
    acc::HResult get_accFocus(acc::Variant& child) const override;
    acc::HResult put_accValue(int child, const QString& value) override;

signals:
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    QString ValueText() const override;
    acc::HResult NavigateFromChild(acc::NavDir direction, int n, acc::Variant& end) const override;

private:
    TColor FDropDnColor;
    TColor FActiveColor = clBlack;
    QFont FFont;
    QString FOtherBtn;
};

} // namespace tw
