#pragma once
// Masked edit of the accessible family: the edit mask is the line edit's input mask, and the
// text a client reads or writes goes through it.
//
// Tab puts the caret on the mask's first blank. Qt moves it there before it reports the focus,
// and a screen reader takes that caret move for the focus change and reads nothing; so while
// the field has no focus its caret waits on that blank already.

#include "controls/acc_line_edit.h"

namespace tw {

class TAccMaskEdit : public acc::AccLineEdit {
    Q_OBJECT

public:
    explicit TAccMaskEdit(QWidget* parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ParkCaret();
};

// The position of the first character a user fills in of an input mask: the first one that is
// not written as it stands.
int FirstMaskBlank(const QString& mask);

} // namespace tw
