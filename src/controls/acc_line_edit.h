#pragma once
// The single-line edit under the three single-line text classes.

#include "acc/acc_text_control.h"

#include <QLineEdit>

namespace tw::acc {

class AccLineEdit : public QLineEdit, public AccTextControl {
    Q_OBJECT

protected:
    explicit AccLineEdit(QWidget* parent);

    bool IsReadOnly() const override { return isReadOnly(); }
    bool HasSelectedText() const override { return hasSelectedText(); }
    QString Text() const override { return text(); }
    // With an input mask set, setText fits the text into the mask.
    void SetText(const QString& text) override { setText(text); }
};

} // namespace tw::acc
