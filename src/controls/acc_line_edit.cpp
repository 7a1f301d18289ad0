#include "controls/acc_line_edit.h"

namespace tw::acc {

TAccLineEdit::TAccLineEdit(QWidget* parent) : QLineEdit(parent), TAccTextControl(this) {}

} // namespace tw::acc
