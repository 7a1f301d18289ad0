#include "controls/acc_labeled_edit.h"

#include <QEvent>
#include <QLabel>

namespace tw {
namespace {
constexpr int kLabelSpacing = 3;
}

TAccLabeledEdit::TAccLabeledEdit(QWidget* parent)
    : AccLineEdit(parent), label_(new QLabel(parent)) {
    label_->setBuddy(this);
    label_->setTextFormat(Qt::PlainText);
    label_->hide();
}

TAccLabeledEdit::~TAccLabeledEdit() {
    // The label lives beside the edit, in its parent, so the parent does not free it first.
    delete label_.data();
}

QString TAccLabeledEdit::LabelCaption() const {
    return label_->text();
}

void TAccLabeledEdit::SetLabelCaption(const QString& caption) {
    label_->setText(caption);
    PlaceLabel();
}

void TAccLabeledEdit::PlaceLabel() {
    label_->adjustSize();
    label_->move(x(), y() - label_->height() - kLabelSpacing);
}

acc::HResult TAccLabeledEdit::accSelect(int flags, int child) {
    return TakeFocusOnSelect(flags, child, true);
}

void TAccLabeledEdit::moveEvent(QMoveEvent* event) {
    AccLineEdit::moveEvent(event);
    PlaceLabel();
}

void TAccLabeledEdit::resizeEvent(QResizeEvent* event) {
    AccLineEdit::resizeEvent(event);
    PlaceLabel();
}

void TAccLabeledEdit::showEvent(QShowEvent* event) {
    AccLineEdit::showEvent(event);
    PlaceLabel();
    // Without a parent the label would be a window of its own.
    label_->setVisible(label_->parentWidget() != nullptr);
}

void TAccLabeledEdit::hideEvent(QHideEvent* event) {
    AccLineEdit::hideEvent(event);
    label_->hide();
}

void TAccLabeledEdit::changeEvent(QEvent* event) {
    AccLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        label_->setEnabled(isEnabled());
    } else if (event->type() == QEvent::ParentChange) {
        label_->setParent(parentWidget());
        PlaceLabel();
        label_->setVisible(isVisible() && parentWidget());
    }
}

} // namespace tw
