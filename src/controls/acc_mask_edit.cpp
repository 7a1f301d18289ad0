#include "controls/acc_mask_edit.h"

namespace tw {

TAccMaskEdit::TAccMaskEdit(QWidget* parent) : AccLineEdit(parent) {
    connect(this, &QLineEdit::cursorPositionChanged, this, &TAccMaskEdit::ParkCaret);
}

void TAccMaskEdit::focusOutEvent(QFocusEvent* event) {
    AccLineEdit::focusOutEvent(event);
    ParkCaret();
}

void TAccMaskEdit::ParkCaret() {
    if (hasFocus() || inputMask().isEmpty())
        return;
    const int blank = FirstMaskBlank(inputMask());
    if (cursorPosition() != blank)
        setCursorPosition(blank);
}

int FirstMaskBlank(const QString& mask) {
    static const QString kBlanks = QStringLiteral("AaNnXx90Dd#HhBb");
    static const QString kModifiers = QStringLiteral("<>![]{}");
    int position = 0;
    for (qsizetype i = 0; i < mask.size() && mask[i] != u';'; ++i) {
        if (mask[i] == u'\\') {
            ++i; // an escaped character stands as written
            ++position;
        } else if (kBlanks.contains(mask[i])) {
            return position;
        } else if (!kModifiers.contains(mask[i])) {
            ++position;
        }
    }
    return position;
}

} // namespace tw
