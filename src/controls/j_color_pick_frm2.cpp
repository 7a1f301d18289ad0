#include "controls/j_color_pick_frm2.h"

#include "acc/acc_bridge.h"
#include "color/color_name.h"
#include "color/palette.h"
#include "controls/acc_clr_btn.h"
#include "controls/hint.h"
#include "controls/qt_color.h"

#include <QApplication>
#include <QColorDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <algorithm>

namespace tw {
namespace {

constexpr int kButtonShadow = 16;
constexpr QSize kClientSize(176, 206);
constexpr int kCell = 21;
constexpr int kMargin = 5;
constexpr int kButtonSize = 20;
constexpr int kShadeTop = 160;
// The dialog button's designed size, and the room beside and below it when it grows.
constexpr QSize kOtherButtonSize(62, 41);
constexpr int kOtherButtonMargin = 3;
constexpr int kCaptionAir = 2;

// The button stands for the colour, keeps it under the mouse and names it in its hint and,
// for listeners, by name and hex; kind is "Tint" or "Shade" for the buttons of the current
// colour.
void ShowColor(TAccClrBtn& button, TColor color, const char* kind = nullptr) {
    button.SetPickerColor(color);
    SetHint(button, QString::fromStdString(ColorToHex(color)));
    button.setAccessibleName(
        kind ? QStringLiteral("%1, %2").arg(QLatin1String(kind),
                                            QString::fromStdString(ColorToHex(color)))
             : QString::fromStdString(SpokenColorName(color)));
}

} // namespace

TJColorPickFrm2& TJColorPickFrm2::Instance() {
    static QPointer<TJColorPickFrm2> popup;
    if (!popup) {
        popup = new TJColorPickFrm2;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, popup, &QObject::deleteLater);
    }
    return *popup;
}

TJColorPickFrm2::TJColorPickFrm2()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      BtnOther(nullptr), ColorDialog1(new QColorDialog(Qt::black, this)) {
    // For listeners: a named dialog, not a nameless filler.
    acc::SetDesktopRole(*this, QAccessible::Dialog);
    setAccessibleName(QStringLiteral("Colour palette"));
    setAutoFillBackground(true);
    SetBackground(clBlack);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive) {
                    hide();
                }
            });
    // The popup sees Escape whichever of its buttons has the focus.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this,
            &TJColorPickFrm2::Close);

    for (int i = 0; i < 56; ++i) {
        TAccClrBtn* button = MakeColorButton(
            QRect(kMargin + i % 8 * kCell, kMargin + i / 8 * kCell, kButtonSize, kButtonSize));
        ShowColor(*button, kPaletteColors.at(static_cast<std::size_t>(i)));
        connect(button, &TColorButton::Clicked, this,
                [this, button] { Choose(button->PickerColor()); });
        arBtns.at(static_cast<std::size_t>(i)) = button;
    }
    for (int j = 0; j < 10; ++j) {
        TAccClrBtn* button = MakeColorButton(
            QRect(kMargin + j % 5 * kCell, kShadeTop + j / 5 * kCell, kButtonSize, kButtonSize));
        connect(button, &TColorButton::Clicked, this, [this, button] { Choose(button->Color()); });
        arBtns2.at(static_cast<std::size_t>(j)) = button;
    }
    SetPickColor(FPickColor);

    BtnOther = new QPushButton(this);
    BtnOther->setAutoDefault(true);
    FitOtherButton();
    connect(BtnOther, &QPushButton::clicked, this, &TJColorPickFrm2::BtnOtherClick);
}

void TJColorPickFrm2::FitOtherButton() {
    const QRect lastTint = arBtns2[4]->geometry();
    // The caption inside the style's frame and a little air; the style's wider minimum of a
    // button would leave the designed size where the caption fits it.
    const int pad =
        2 * (style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, BtnOther) + kCaptionAir);
    const QSize need =
        (BtnOther->fontMetrics().size(Qt::TextShowMnemonic, BtnOther->text()) + QSize(pad, pad))
            .expandedTo(kOtherButtonSize);
    BtnOther->setGeometry(lastTint.x() + lastTint.width() + 1, kShadeTop, need.width(),
                          need.height());
    setFixedSize(
        kClientSize.expandedTo(QSize(BtnOther->geometry().right() + 1 + kOtherButtonMargin,
                                     BtnOther->geometry().bottom() + 1 + kOtherButtonMargin)));
}

// Made in tab order: the 56 palette buttons, the tints and shades, then the dialog button.
TAccClrBtn* TJColorPickFrm2::MakeColorButton(QRect bounds) {
    auto* button = new TAccClrBtn(this);
    button->setGeometry(bounds);
    return button;
}

void TJColorPickFrm2::SetPickColor(TColor value) {
    FPickColor = value;
    bool marked = false;
    for (TAccClrBtn* button : arBtns) {
        if (button->Color() == value) {
            button->setFocus();
            marked = true;
            break;
        }
    }
    const std::array<TColor, 10> shades = TintsAndShades(value);
    for (std::size_t j = 0; j < shades.size(); ++j) {
        TAccClrBtn& button = *arBtns2.at(j);
        ShowColor(button, shades.at(j), kShadeSteps.at(j).towardWhite ? "Tint" : "Shade");
        if (!marked && shades.at(j) == value) {
            button.setFocus();
        }
    }
}

void TJColorPickFrm2::SetBackground(TColor color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(color));
    setPalette(colours);
}

void TJColorPickFrm2::SetOtherCaption(const QString& caption) {
    BtnOther->setText(caption);
    FitOtherButton();
}

void TJColorPickFrm2::ShowAt(QRect anchor, QScreen* screen) {
    FReturning = false;
    setScreen(screen);
    const QRect area = screen->availableGeometry();
    QPoint topLeft(anchor.left(), anchor.bottom() + 1);
    if (topLeft.y() + height() > area.bottom() + 1)
        topLeft.setY(anchor.top() - height() >= area.top()
                         ? anchor.top() - height()
                         : std::max(area.top(), area.bottom() + 1 - height()));
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - width())));
    move(topLeft);
    show();
    raise();
    activateWindow();
}

void TJColorPickFrm2::Choose(TColor color) {
    FPickColor = color;
    if (AssignedCombo) {
        emit ColorChosen(AssignedCombo, color);
    }
    Close();
}

void TJColorPickFrm2::Close() {
    // Closed while it has the keyboard: the window of the drop-down gets it back, whatever the
    // window manager would pick.
    const bool hadActivation = isActiveWindow();
    hide();
    if (hadActivation && AssignedCombo) {
        AssignedCombo->activateWindow();
    }
}

void TJColorPickFrm2::BtnOtherClick() {
    FDlgOpen = true;
    const auto closed = qScopeGuard([this] { FDlgOpen = false; });
    if (ColorDialog1->exec() == QDialog::Accepted) {
        Choose(FromQColor(ColorDialog1->selectedColor()));
    } else {
        // Back to the popup, which stays open.
        FReturning = true;
        activateWindow();
    }
}

void TJColorPickFrm2::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && BtnOther)
        FitOtherButton();
    if (event->type() != QEvent::ActivationChange || FDlgOpen)
        return;
    if (isActiveWindow())
        return;
    if (FReturning && isVisible()) {
        // Taken back once; the next time the popup loses the keyboard, it closes.
        FReturning = false;
        activateWindow();
        return;
    }
    hide();
}

// The arrow keys move the focus like Tab and Shift+Tab.
void TJColorPickFrm2::keyPressEvent(QKeyEvent* event) {
    FReturning = false;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextChild();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusPreviousChild();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TJColorPickFrm2::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(ToQColor(SystemColor(kButtonShadow)));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tw
