#pragma once
// Hands Qt's accessibility (and through it the desktop's, AT-SPI on Linux) the interfaces of
// the family controls. The application installs it once, before it makes its first window;
// installing it again does nothing.
//
// What the desktop gets beyond the model's answers: where the model answers an empty name or
// description, the widget's own accessible name or description fills in; buttons whose model
// has no default action still offer the press action, which clicks them.

#include <QAccessible>

class QWidget;

namespace tw::acc {

void InstallAccessibleBridge();

// The role the desktop gets for a plain widget, such as a borderless top-level window Qt would
// otherwise report as a filler. Set it before the widget is first shown.
void SetDesktopRole(QWidget& widget, QAccessible::Role role);

} // namespace tw::acc
