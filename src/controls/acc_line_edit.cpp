#include "controls/acc_line_edit.h"

namespace tw::acc {

AccLineEdit::AccLineEdit(QWidget* parent) : QLineEdit(parent), AccTextControl(this) {}

} // namespace tw::acc
