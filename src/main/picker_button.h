#pragma once
// The eyedropper button of a colour group: a push button of the accessible family with a split
// part on its right. A click on the main part clicks the button; a click on the arrow part, or
// Alt+Down, opens the drop-down menu (the sample sizes) below it instead.

#include "controls/acc_button.h"

class QMenu;

namespace tw {

class PickerButton : public TAccButton {
    Q_OBJECT

public:
    explicit PickerButton(QWidget* parent = nullptr);

    QMenu* DropDownMenu() const { return dropDownMenu_; }
    void SetDropDownMenu(QMenu* menu) { dropDownMenu_ = menu; }
    // Opens the drop-down menu below the button.
    void DropDown();

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The eyedropper and the arrow part grow with the font.
    void FitIconToFont();
    int ArrowWidth() const;
    QRect ArrowRect() const;

    QMenu* dropDownMenu_ = nullptr;
};

} // namespace tw
