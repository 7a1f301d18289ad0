#include "controls/color_button.h"

#include "color/rounding.h"
#include "controls/qt_color.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QShortcutEvent>

#include <cmath>

namespace tw {
namespace {

constexpr int kButtonShadow = 16;
constexpr int kButtonHighlight = 20;
constexpr int kButtonFace = 15;
constexpr int k3DLight = 22;

// Round((extent - size) / 2) under upward rounding: a half rounds up.
int CentredOffset(int extent, int size) {
    UpwardRounding upward;
    return static_cast<int>(std::lrint((extent - size) / 2.0));
}

// A 1-pixel frame, top and left edges in one colour, bottom and right in the other; the
// top-right and bottom-left corners belong to the bottom-right colour.
void DrawFrame(QPainter& painter, const QRect& r, const QColor& topLeft,
               const QColor& bottomRight) {
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
}

// The desktop's dotted focus rectangle: every other pixel of the outline inverted.
void DrawFocusRect(QPainter& painter, const QRect& r) {
    if (r.width() <= 0 || r.height() <= 0) {
        return;
    }
    QList<QPoint> dots;
    const auto dot = [&](int x, int y) {
        if ((x - r.left() + y - r.top()) % 2 == 0) {
            dots.append(QPoint(x, y));
        }
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        if (r.bottom() != r.top()) {
            dot(x, r.bottom());
        }
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        if (r.right() != r.left()) {
            dot(r.right(), y);
        }
    }
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(Qt::white);
    painter.drawPoints(dots.data(), static_cast<int>(dots.size()));
    painter.restore();
}

} // namespace

TColorButton::TColorButton(QWidget* parent)
    : QWidget(parent), FInColor(SystemColor(k3DLight)), FOutColor(SystemColor(kButtonFace)),
      panelColor_(FOutColor) {
    resize(36, 36);
    setFocusPolicy(Qt::NoFocus);
}

template <typename T> void TColorButton::SetAndRepaint(T& field, T value) {
    if (field != value) {
        field = value;
        update();
    }
}

void TColorButton::SetColorChange(bool colorChange) {
    SetAndRepaint(FColorChange, colorChange);
}

void TColorButton::SetPicture(const QPixmap& picture) {
    FPicture = picture;
    update();
}

void TColorButton::SetInColor(TColor color) {
    FInColor = color;
}

void TColorButton::SetColor(TColor color) {
    if (FOutColor != color) {
        FOutColor = color;
        panelColor_ = color;
        update();
    }
}

void TColorButton::SetStretch(bool stretch) {
    SetAndRepaint(FStretch, stretch);
}

void TColorButton::SetCaptionLeft(int left) {
    SetAndRepaint(FCaptionLeft, left);
}

void TColorButton::SetCaptionTop(int top) {
    SetAndRepaint(FCaptionTop, top);
}

void TColorButton::SetPictureLeft(int left) {
    SetAndRepaint(FPictureLeft, left);
}

void TColorButton::SetPictureTop(int top) {
    SetAndRepaint(FPictureTop, top);
}

void TColorButton::SetCaption(const QString& caption) {
    caption_ = caption;
    if (mnemonicId_ != 0) {
        releaseShortcut(mnemonicId_);
    }
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    mnemonicId_ = mnemonic.isEmpty() ? 0 : grabShortcut(mnemonic);
    update();
}

void TColorButton::PressFace() {
    bevel_ = Bevel::Lowered;
}

void TColorButton::ReleaseFace() {
    bevel_ = bevel_ == Bevel::Raised ? Bevel::None : Bevel::Raised;
}

void TColorButton::EndHold() {
    FMouseDownNow = false;
    ReleaseFace();
    repaint();
}

void TColorButton::Click() {
    FMouseDownNow = false;
    ReleaseFace();
    update();
    emit Clicked();
}

int TColorButton::PressShift() const {
    return (FMouseDownNow ? 1 : 0) + FMouseLeave;
}

TColor TColorButton::FillColor() const {
    if (FMouseDownNow) {
        return FMouseLeave != 0 ? FOutColor : FInColor;
    }
    return panelColor_;
}

void TColorButton::SetMouseInside(bool inside, bool leftButtonDown) {
    if (inside == mouseInside_) {
        return;
    }
    mouseInside_ = inside;
    const QPoint position = mapFromGlobal(QCursor::pos());
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    if (inside) {
        emit MouseEnter(modifiers, position);
        bevel_ = leftButtonDown ? Bevel::Lowered : Bevel::Raised;
        FMouseLeave = 0;
    } else {
        emit MouseLeave(modifiers, position);
        bevel_ = leftButtonDown ? Bevel::Raised : Bevel::None;
        FMouseLeave = FMouseDownNow ? -1 : 0;
    }
    if (FColorChange) {
        panelColor_ = inside ? FInColor : FOutColor;
    }
    update();
}

bool TColorButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent*>(event)->shortcutId() == mnemonicId_) {
        if (isEnabled() && isVisible()) {
            Click();
        }
        return true;
    }
    return QWidget::event(event);
}

void TColorButton::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    SetMouseInside(true, QGuiApplication::mouseButtons() & Qt::LeftButton);
}

void TColorButton::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    SetMouseInside(false, QGuiApplication::mouseButtons() & Qt::LeftButton);
}

// The mouse handlers accept what they get, so the press is not passed on to the parent and
// the button keeps the mouse until the release.
void TColorButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        clickArmed_ = true;
        PressFace();
        FMouseDownNow = true;
        repaint();
    }
}

void TColorButton::mouseMoveEvent(QMouseEvent* event) {
    // While a button is held Qt keeps the mouse here and reports no enter or leave.
    if (event->buttons() & Qt::LeftButton) {
        SetMouseInside(rect().contains(event->position().toPoint()), true);
    }
}

void TColorButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const bool clicked = clickArmed_ && rect().contains(event->position().toPoint());
    clickArmed_ = false;
    // A press and a release both on the button make a click, handled at the release: Clicked
    // goes out first, and the face is reset once whatever it opened has returned.
    if (clicked) {
        Click();
    }
    ReleaseFace();
    FMouseDownNow = false;
    FMouseLeave = 0;
    repaint();
}

void TColorButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
        // A repeat without a press here was begun on another control (the drop-down that
        // opened the palette, say): it holds nothing down, so its release clicks nothing.
        if (!FMouseDownNow && !event->isAutoRepeat()) {
            FMouseDownNow = true;
            PressFace();
            repaint();
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        PressFace();
        FMouseDownNow = true;
        repaint();
        const auto release = qScopeGuard([this] { EndHold(); });
        Click();
        break;
    }
    default:
        if (FMouseDownNow) {
            FMouseDownNow = false;
            ReleaseFace();
            repaint();
        }
        // Arrows, Escape and the rest go on to the parent.
        QWidget::keyPressEvent(event);
    }
}

void TColorButton::keyReleaseEvent(QKeyEvent* event) {
    // Only the real release clicks, never the release of a repeat.
    if (event->key() != Qt::Key_Space || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    if (FMouseDownNow) {
        const auto repaintAfter = qScopeGuard([this] { repaint(); });
        EndHold();
        Click();
    }
}

void TColorButton::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void TColorButton::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void TColorButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QRect r = rect();
    if (bevel_ != Bevel::None) {
        const QColor shadow = ToQColor(SystemColor(kButtonShadow));
        const QColor highlight = ToQColor(SystemColor(kButtonHighlight));
        const bool lowered = bevel_ == Bevel::Lowered;
        DrawFrame(painter, r, lowered ? shadow : highlight, lowered ? highlight : shadow);
        r.adjust(1, 1, -1, -1);
    }
    const QColor fill = ToQColor(FillColor());
    painter.fillRect(r, fill);

    const int s = PressShift();
    if (!FPicture.isNull()) {
        if (FStretch) {
            const QRect target(QPoint(2 + s, 2 + s), QPoint(width() - 5, height() - 5));
            painter.fillRect(target, fill);
            painter.drawPixmap(target, FPicture);
        } else {
            const int x =
                FPictureLeft == -1 ? CentredOffset(width(), FPicture.width()) : FPictureLeft;
            const int y =
                FPictureTop == -1 ? CentredOffset(height(), FPicture.height()) : FPictureTop;
            painter.drawPixmap(x + s, y + s, FPicture);
        }
    }
    if (!caption_.isEmpty()) {
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::ButtonText));
        const QFontMetrics metrics(font());
        const int x =
            FCaptionLeft == -1 ? (width() - metrics.horizontalAdvance(caption_)) / 2 : FCaptionLeft;
        const int y = FCaptionTop == -1 ? (height() - metrics.height()) / 2 : FCaptionTop;
        const QRect box(QPoint(x + s, y + s), QPoint(width() - 1, height() - 1));
        painter.drawText(box,
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic,
                         caption_);
    }
    if (hasFocus()) {
        DrawFocusRect(painter, rect().adjusted(s + 2, s + 2, -s - 2, -s - 2));
    }
}

} // namespace tw
