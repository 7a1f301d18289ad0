#pragma once
// Multi-line text of the accessible family.

#include "acc/acc_text_control.h"

#include <QPlainTextEdit>

namespace tw {

class TAccMemo : public QPlainTextEdit, public acc::AccTextControl {
    Q_OBJECT

public:
    explicit TAccMemo(QWidget* parent = nullptr);

    acc::HResult get_accParent(QWidget*& parent) const override;
    acc::HResult accSelect(int flags, int child) override;

protected:
    bool IsReadOnly() const override { return isReadOnly(); }
    bool HasSelectedText() const override { return textCursor().hasSelection(); }
    QString Text() const override { return toPlainText(); }
    void SetText(const QString& text) override { setPlainText(text); }
};

} // namespace tw
