#pragma once
// How a failure reaches the user: a message box with the error's text; the program goes on.

#include <QString>

class QWidget;

namespace tw {

void ShowErrorBox(QWidget* parent, const QString& message);

} // namespace tw
