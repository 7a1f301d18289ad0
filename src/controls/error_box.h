#pragma once
// How a failure reaches the user: a message box with the error's text; the program goes on.

#include <QString>

class QWidget;

namespace tw {

void ShowErrorBox(QWidget* parent, const QString& message);

// A short reason in the language of the translation file, with the technical details (in
// English, as the system and the libraries give them) behind the box's Details button.
void ShowErrorBox(QWidget* parent, const QString& reason, const QString& details);

// A refusal the user should know of: a warning box with the window's title, and the technical
// details, if any, behind its Details button. Like the error box it shows its text as written,
// never as markup.
void ShowWarningBox(QWidget* parent, const QString& message, const QString& details = {});

} // namespace tw
