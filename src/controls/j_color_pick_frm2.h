#pragma once
// The palette popup that every colour drop-down of the process shares: 56 palette colours,
// five tints and five shades of the current colour, and a button that opens the colour dialog.
// Borderless and on top; a choice, Escape, or losing the activation closes (hides) it.

#include "color/color_value.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QColorDialog;
class QPushButton;
class QScreen;

namespace tw {

class TAccClrBtn;

class TJColorPickFrm2 : public QWidget {
    Q_OBJECT

public:
    // Made by the first call, hidden; it lives until the application quits.
    static TJColorPickFrm2& Instance();

    TColor PickColor() const { return FPickColor; }
    // Marks the colour: focuses the first palette button that holds it, or else the last tint
    // or shade that equals it, and recomputes the tints and shades from it.
    void SetPickColor(TColor value);

    // The drop-down that receives the next choice: ColorChosen names it.
    void SetAssignedCombo(QWidget* combo) { AssignedCombo = combo; }
    void SetBackground(TColor color);
    void SetOtherCaption(const QString& caption);
    // Shows the popup with its top-left corner at a screen point, and activates it.
    // Opens below anchor (a drop-down, in desktop coordinates), kept on screen: above the anchor
    // when there is no room below, moved left when there is none to the right.
    void ShowAt(QRect anchor, QScreen* screen);

    TAccClrBtn& PaletteButton(int i) const { return *arBtns.at(static_cast<std::size_t>(i)); }
    TAccClrBtn& ShadeButton(int j) const { return *arBtns2.at(static_cast<std::size_t>(j)); }
    QPushButton& OtherButton() const { return *BtnOther; }
    QColorDialog& ColorDialog() const { return *ColorDialog1; }

signals:
    // A colour was chosen for the drop-down that opened the popup last; only that one takes it.
    void ColorChosen(QWidget* assignedCombo, TColor color);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TJColorPickFrm2();
    TAccClrBtn* MakeColorButton(QRect bounds);
    // The dialog button grows to show its caption whole in the popup's font, and the popup
    // around it.
    void FitOtherButton();
    void Choose(TColor color);
    void Close();
    void BtnOtherClick();

    TColor FPickColor = clBlack;
    bool FDlgOpen = false;
    // After the colour dialog is cancelled, until the popup has the keyboard again: the window
    // manager may first hand the activation to another window, which is not the user leaving.
    bool FReturning = false;
    QPointer<QWidget> AssignedCombo;
    std::array<TAccClrBtn*, 56> arBtns{};
    std::array<TAccClrBtn*, 10> arBtns2{};
    QPushButton* BtnOther;
    QColorDialog* ColorDialog1;
};

} // namespace tw
