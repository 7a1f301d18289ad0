#pragma once
// Writes a field only when its text differs. Qt reports every write to screen readers as the
// text replaced, so an evaluation that rewrote every field would flood them with changes.

#include <QLineEdit>
#include <QPlainTextEdit>

namespace tw {

inline void SetChangedText(QLineEdit& field, const QString& text) {
    if (field.text() != text)
        field.setText(text);
}

inline void SetChangedText(QPlainTextEdit& field, const QString& text) {
    if (field.toPlainText() != text)
        field.setPlainText(text);
}

} // namespace tw
