#include "controls/acc_labeled_edit.h"

#include <QEvent>
#include <QLabel>

namespace tw {
namespace {
constexpr int kLabelSpacing = 3;
}

TAccLabeledEdit::TAccLabeledEdit(QWidget* parent)
    : TAccLineEdit(parent), FLabel(new QLabel(parent)) {
    FLabel->setBuddy(this);
    FLabel->setTextFormat(Qt::PlainText);
    FLabel->hide();
}

TAccLabeledEdit::~TAccLabeledEdit() {
    // The label lives beside the edit, in its parent, so the parent does not free it first.
    delete FLabel.data();
}

QString TAccLabeledEdit::LabelCaption() const {
    return FLabel->text();
}

void TAccLabeledEdit::SetLabelCaption(const QString& caption) {
    FLabel->setText(caption);
    PlaceLabel();
}

void TAccLabeledEdit::PlaceLabel() {
    FLabel->adjustSize();
    FLabel->move(x(), y() - FLabel->height() - kLabelSpacing);
}

acc::HResult TAccLabeledEdit::accSelect(int flags, int child) {
    return TakeFocusOnSelect(flags, child, true);
}

void TAccLabeledEdit::moveEvent(QMoveEvent* event) {
    TAccLineEdit::moveEvent(event);
    PlaceLabel();
}

void TAccLabeledEdit::resizeEvent(QResizeEvent* event) {
    TAccLineEdit::resizeEvent(event);
    PlaceLabel();
}

void TAccLabeledEdit::showEvent(QShowEvent* event) {
    TAccLineEdit::showEvent(event);
    PlaceLabel();
    // Without a parent the label would be a window of its own.
    FLabel->setVisible(FLabel->parentWidget() != nullptr);
}

void TAccLabeledEdit::hideEvent(QHideEvent* event) {
    TAccLineEdit::hideEvent(event);
    FLabel->hide();
}

void TAccLabeledEdit::changeEvent(QEvent* event) {
    TAccLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        FLabel->setEnabled(isEnabled());
    } else if (event->type() == QEvent::ParentChange) {
        FLabel->setParent(parentWidget());
        PlaceLabel();
        FLabel->setVisible(isVisible() && parentWidget());
    }
}

} // namespace tw
