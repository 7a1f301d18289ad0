#pragma once
// A flat, self-painted button: a fill colour, optionally a picture and a caption, a second
// colour while the mouse is over it, a 1-pixel raised or lowered bevel for hover and press.
// It clicks by mouse, by Space (on release) or Enter, and by its caption's mnemonic.

#include "color/color_value.h"

#include <QPixmap>
#include <QWidget>

namespace tw {

class TColorButton : public QWidget {
    Q_OBJECT

public:
    enum class Bevel { None, Raised, Lowered };

    explicit TColorButton(QWidget* parent = nullptr);

    bool ColorChange() const { return FColorChange; }
    void SetColorChange(bool colorChange);
    QPixmap Picture() const { return FPicture; }
    void SetPicture(const QPixmap& picture);
    TColor InColor() const { return FInColor; }
    void SetInColor(TColor color);
    TColor Color() const { return FOutColor; }
    void SetColor(TColor color);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool stretch);
    // Positions of the caption and the picture; -1 centres them.
    int CaptionLeft() const { return FCaptionLeft; }
    void SetCaptionLeft(int left);
    int CaptionTop() const { return FCaptionTop; }
    void SetCaptionTop(int top);
    int PictureLeft() const { return FPictureLeft; }
    void SetPictureLeft(int left);
    int PictureTop() const { return FPictureTop; }
    void SetPictureTop(int top);
    // "&" marks the mnemonic letter, which clicks the button with Alt.
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    Bevel OuterBevel() const { return bevel_; }
    bool IsHeldDown() const { return FMouseDownNow; }

    // Clicks as the mouse does: releases the face, then emits Clicked.
    void Click();

signals:
    void Clicked();
    void MouseEnter(Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseLeave(Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PressFace();
    void ReleaseFace();
    void EndHold();
    // Mouse enter and leave; also while the button is held, when Qt sends neither.
    void SetMouseInside(bool inside, bool leftButtonDown);
    // 1 while held down with the mouse over it: shifts the picture and the caption.
    int PressShift() const;
    TColor FillColor() const;
    template <typename T> void SetAndRepaint(T& field, T value);

    bool FColorChange = true;
    QPixmap FPicture;
    TColor FInColor;
    TColor FOutColor;
    // The panel's own colour, which mouse enter and leave switch between the two above.
    TColor panelColor_;
    bool FStretch = false;
    bool FMouseDownNow = false;
    int FMouseLeave = 0; // -1 when the mouse left while the button was held down
    int FCaptionLeft = -1;
    int FPictureLeft = -1;
    int FPictureTop = -1;
    int FCaptionTop = -1;
    QString caption_;
    int mnemonicId_ = 0;
    Bevel bevel_ = Bevel::None;
    bool mouseInside_ = false;
    bool clickArmed_ = false; // the left button went down on the button
};

} // namespace tw
